#pragma once

#include <QString>
#include <QUrl>

namespace ui::common {

// An address on the filter's help site: the scheme and host of the help links of the filter's
// correction model ("urls"/"helpMenu") with the given path. Empty when the model names no help
// link.
QUrl helpAddress(const QString& path);

}  // namespace ui::common
