#include "platform/LocalFileUrl.h"

#include <QString>
#include <filesystem>
#include <system_error>

namespace ui::platform {

QUrl localFileUrl(const QByteArray& path) {
    const QString text = QString::fromUtf8(path);
    if (text.toUtf8() == path) return QUrl::fromLocalFile(text);
    // Percent-encoded, every byte but the separators; QUrl keeps sequences that are not UTF-8
    // encoded in every form.
    QUrl url;
    url.setScheme(QStringLiteral("file"));
    url.setPath(QString::fromLatin1(path.toPercentEncoding("/")), QUrl::StrictMode);
    return url;
}

std::string localFilePath(const QUrl& url) {
    if (!url.isLocalFile()) return {};
    // A file on another host ("//server/share") keeps Qt's own form.
    if (!url.host().isEmpty()) return url.toLocalFile().toStdString();
    return QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1()).toStdString();
}

bool sameLocalFile(const QUrl& a, const QUrl& b) {
    const std::string first = localFilePath(a), second = localFilePath(b);
    if (first.empty() || second.empty()) return false;
    std::error_code error;
    return std::filesystem::equivalent(first, second, error) && !error;
}

}  // namespace ui::platform
