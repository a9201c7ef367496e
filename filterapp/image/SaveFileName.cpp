#include "image/SaveFileName.h"

#include <QDir>
#include <QFileInfo>

#include "qelframework/Image.h"

namespace ui::image {

QUrl saveFileUrl(const QUrl& folder, const QString& name, bool tiff) {
    const QString trimmed = name.trimmed();
    if (trimmed.isEmpty()) return {};
    QString path =
        QDir::isAbsolutePath(trimmed) ? trimmed : QDir(folder.toLocalFile()).filePath(trimmed);
    const int format = Qel::GetFileFormatFromPath(path.toStdString());
    if (format != Qel::kFileFormatJPEG && format != Qel::kFileFormatTIFF)
        path += tiff ? QStringLiteral(".tif") : QStringLiteral(".jpg");
    return QUrl::fromLocalFile(QDir::cleanPath(path));
}

QString suggestedSaveName(const QUrl& file) {
    return QFileInfo(file.toLocalFile()).completeBaseName();
}

}  // namespace ui::image
