#pragma once

#include <QString>
#include <map>

namespace ui::fonts {

// Family name the interface asks for -> bundled font file that stands in for it.
extern const std::map<QString, QString> APPLICATION_FONTS;

// Adds each bundled font whose family is not installed (compared without regard to case) and
// makes the families the interface names ("HelveticaNeueLt", "HelveticaNeue") resolve to it.
void registerApplicationFonts();

// Han characters are shared by Chinese, Japanese and Korean but drawn in each one's own forms, by
// the fallback font that fontconfig picks for its default language. For an interface language
// that writes them (its row of the language table names fontconfig's language) that language
// becomes fontconfig's default, unless the environment names one (FC_LANG). Takes effect only
// before fontconfig first matches a font: before the application object exists.
void preferFontsForLanguage(const QString& code);

}  // namespace ui::fonts
