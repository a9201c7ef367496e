#pragma once

#include <QByteArray>
#include <QUrl>
#include <string>

// Local file names are bytes: a name that is not valid UTF-8 (written under another locale,
// copied from an old disk) is still a name the user can give. Qt decodes such bytes to U+FFFD,
// which names another file; a file URL keeps them percent-encoded, so the names travel as URLs
// and become bytes again only where a file is opened.
namespace ui::platform {

// The file URL of `path` as given (absolute or relative), every byte kept.
QUrl localFileUrl(const QByteArray& path);

// The local file name of a file URL as bytes, also those that are not UTF-8; empty for a URL
// that names no local file.
std::string localFilePath(const QUrl& url);

// Whether two file URLs name one existing file: the same name, a link to it, or another spelling
// of its path.
bool sameLocalFile(const QUrl& a, const QUrl& b);

}  // namespace ui::platform
