#pragma once

#include <string>

namespace ui::common {

// The name of the configured filter ("Palvex", "Quillon"; "Invalid" before one is chosen), as the
// image files record which filter applied their edit.
std::string applicationTypeName();

}  // namespace ui::common
