#pragma once

#include <QString>
#include <QUrl>

namespace ui::image {

// The file a save dialog's name field names: `name` in `folder`, or `name` itself when it is an
// absolute path. A name without a JPEG or TIFF extension (.jpg .jpeg .jpe .tif .tiff, any letter
// case) gets the chosen type's: ".tif" when `tiff`, else ".jpg". An empty name names no file.
QUrl saveFileUrl(const QUrl& folder, const QString& name, bool tiff);

// The name a save dialog offers for a copy of `file`: its name without the extension.
QString suggestedSaveName(const QUrl& file);

}  // namespace ui::image
