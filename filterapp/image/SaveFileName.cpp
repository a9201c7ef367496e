#include "image/SaveFileName.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

namespace ui::image {

QUrl saveFileUrl(const QUrl& folder, const QString& name, bool tiff) {
    const QString trimmed = name.trimmed();
    if (trimmed.isEmpty()) return {};
    QString path =
        QDir::isAbsolutePath(trimmed) ? trimmed : QDir(folder.toLocalFile()).filePath(trimmed);
    static const QStringList known{"jpg", "jpeg", "jpe", "tif", "tiff"};
    if (!known.contains(QFileInfo(path).suffix(), Qt::CaseInsensitive))
        path += tiff ? QStringLiteral(".tif") : QStringLiteral(".jpg");
    return QUrl::fromLocalFile(QDir::cleanPath(path));
}

QString suggestedSaveName(const QUrl& file) {
    return QFileInfo(file.toLocalFile()).completeBaseName();
}

}  // namespace ui::image
