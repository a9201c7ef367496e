#include "image/SaveFileName.h"

#include <QFileInfo>
#include <QMimeDatabase>
#include <filesystem>
#include <string>
#include <system_error>

#include "platform/LocalFileUrl.h"
#include "qelframework/Image.h"

namespace ui::image {

namespace {

bool isJpegOrTiff(const std::string& path) {
    const int format = Qel::GetFileFormatFromPath(path);
    return format == Qel::kFileFormatJPEG || format == Qel::kFileFormatTIFF;
}

// The path a trimmed name typed names: itself when absolute, else in `folder`; made normal,
// without the separators that end it but the root's.
std::string typedPath(const QUrl& folder, const QString& trimmed) {
    std::filesystem::path path(trimmed.toStdString());
    if (!path.is_absolute()) path = std::filesystem::path(platform::localFilePath(folder)) / path;
    std::string text = path.lexically_normal().string();
    while (text.size() > 1 && text.back() == '/') text.pop_back();
    return text;
}

}  // namespace

QUrl saveFileUrl(const QUrl& folder, const QString& name, bool tiff) {
    const QString trimmed = name.trimmed();
    // A name that ends in a separator, "." or ".." names a folder, not a file in it.
    const QString last = trimmed.section(QLatin1Char('/'), -1);
    if (last.isEmpty() || last == QLatin1String(".") || last == QLatin1String("..") ||
        namesOtherFileType(trimmed))
        return {};
    std::string text = typedPath(folder, trimmed);
    if (!isJpegOrTiff(text)) text += tiff ? ".tif" : ".jpg";
    return platform::localFileUrl(QByteArray::fromStdString(text));
}

QUrl typedFolderUrl(const QUrl& folder, const QString& name) {
    const QString trimmed = name.trimmed();
    if (trimmed.isEmpty()) return {};
    const std::string path = typedPath(folder, trimmed);
    std::error_code error;
    if (!std::filesystem::is_directory(path, error)) return {};
    return platform::localFileUrl(QByteArray::fromStdString(path));
}

bool namesOtherFileType(const QString& name) {
    const QString fileName = QFileInfo(name.trimmed()).fileName();
    return !QMimeDatabase().suffixForFileName(fileName).isEmpty() &&
           !isJpegOrTiff(fileName.toStdString());
}

QString suggestedSaveName(const QUrl& file) {
    return QFileInfo(QString::fromStdString(platform::localFilePath(file))).completeBaseName();
}

}  // namespace ui::image
