#pragma once

#include <QString>
#include <map>

namespace ui::fonts {

// Family name the interface asks for -> bundled font file that stands in for it.
extern const std::map<QString, QString> APPLICATION_FONTS;

// Adds each bundled font whose family is not installed (compared without regard to case) and
// makes the families the interface names ("HelveticaNeueLt", "HelveticaNeue") resolve to it.
void registerApplicationFonts();

}  // namespace ui::fonts
