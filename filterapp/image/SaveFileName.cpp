#include "image/SaveFileName.h"

#include <QFileInfo>
#include <QMimeDatabase>
#include <filesystem>
#include <string>

#include "platform/LocalFileUrl.h"
#include "qelframework/Image.h"

namespace ui::image {

namespace {

bool isJpegOrTiff(const std::string& path) {
    const int format = Qel::GetFileFormatFromPath(path);
    return format == Qel::kFileFormatJPEG || format == Qel::kFileFormatTIFF;
}

}  // namespace

QUrl saveFileUrl(const QUrl& folder, const QString& name, bool tiff) {
    const QString trimmed = name.trimmed();
    // A name that ends in a separator, "." or ".." names a folder, not a file in it.
    const QString last = trimmed.section(QLatin1Char('/'), -1);
    if (last.isEmpty() || last == QLatin1String(".") || last == QLatin1String("..") ||
        namesOtherFileType(trimmed))
        return {};
    std::filesystem::path path(trimmed.toStdString());
    if (!path.is_absolute()) path = std::filesystem::path(platform::localFilePath(folder)) / path;
    std::string text = path.lexically_normal().string();
    while (text.size() > 1 && text.back() == '/') text.pop_back();
    if (!isJpegOrTiff(text)) text += tiff ? ".tif" : ".jpg";
    return platform::localFileUrl(QByteArray::fromStdString(text));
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
