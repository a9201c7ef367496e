#pragma once

#include <QString>
#include <QUrl>

namespace ui::image {

// The file a save dialog's name field names: `name` in `folder`, or `name` itself when it is an
// absolute path. A name without an extension gets the chosen type's: ".tif" when `tiff`, else
// ".jpg"; its own JPEG or TIFF extension (.jpg .jpeg .jpe .tif .tiff, any letter case) wins over
// the type chosen. An empty name, one that names a folder (ending in "/", "." or ".."), or one
// whose extension is another type's, names no file. The URL keeps every byte of the folder's path
// (platform/LocalFileUrl.h).
QUrl saveFileUrl(const QUrl& folder, const QString& name, bool tiff);

// The folder a save dialog's name field names, found as saveFileUrl finds a file (in `folder`,
// unless absolute), when one exists there: as desktop file windows do, typing a folder's name or
// path opens it. Empty when the name names no existing folder.
QUrl typedFolderUrl(const QUrl& folder, const QString& name);

// Whether the name typed ends in the extension of a file type other than JPEG and TIFF (such as
// ".png"), which a save cannot write. A dot followed by what names no type (as in "holiday.2024")
// is part of the name.
bool namesOtherFileType(const QString& name);

// The name a save dialog offers for a copy of `file`: its name without the extension.
QString suggestedSaveName(const QUrl& file);

}  // namespace ui::image
