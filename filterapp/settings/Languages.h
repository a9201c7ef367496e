#pragma once

#include <QByteArray>
#include <QString>
#include <utility>
#include <vector>

class QSettings;

namespace ui::language {

// The interface languages in the order the settings store's "currentLanguage" indexes them:
// (code used in the translation file name, name shown to the user in its own script). Written at
// build time from the one table of languages, filterapp/res/translations/languages.tsv.
extern const std::vector<std::pair<QString, QString>> LANGUAGE_CODES;

constexpr int DEFAULT_LANGUAGE_INDEX = 1;

// The code of the language stored under "currentLanguage" (default index 1). A stored value that
// is not a number counts as 0; an index outside the table falls back to the default.
QString currentLanguageCode(const QSettings& settings);

// The locale of Qt's own translation files for a language code of the table ("jp" is "ja",
// "br" "pt_BR", "419" "es_419"); a code outside the table is returned as it is.
QString qtLocaleName(const QString& code);

// fontconfig's name of a language of the table that writes Han characters ("ja" for "jp", "zh-tw"
// for "tw"); empty for every other code.
QByteArray hanFormsLanguage(const QString& code);

}  // namespace ui::language
