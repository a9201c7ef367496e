/*
 * Looks up language data in a table compiled in from an include file. The stored setting is a row
 * index, which `currentLanguageCode` turns into a code; the other lookups search by that code.
 */
#include "settings/Languages.h"

#include <QSettings>

namespace ui::language {

namespace {
struct Language {
    QString code;
    QString name;
    QString qtLocale;
    QByteArray hanForms;
};

// The rows of filterapp/res/translations/languages.tsv, in its order.
const std::vector<Language> LANGUAGES = {
#include "LanguageTable.inc"
};

// The pointer refers into the constant table, so it stays valid while the table exists; null means
// an unknown code.
const Language* find(const QString& code) {
    for (const Language& language : LANGUAGES)
        if (language.code == code) return &language;
    return nullptr;
}
}  // namespace

// Must stay below `LANGUAGES`, since globals in one source file initialise in order.
const std::vector<std::pair<QString, QString>> LANGUAGE_CODES = [] {
    std::vector<std::pair<QString, QString>> codes;
    for (const Language& language : LANGUAGES) codes.emplace_back(language.code, language.name);
    return codes;
}();

QString currentLanguageCode(const QSettings& settings) {
    int index = settings.value(QStringLiteral("currentLanguage"), DEFAULT_LANGUAGE_INDEX).toInt();
    // An index of -1 or one equal to the row count falls back to the default.
    if (index < 0 || index >= static_cast<int>(LANGUAGE_CODES.size()))
        index = DEFAULT_LANGUAGE_INDEX;
    return LANGUAGE_CODES[static_cast<std::size_t>(index)].first;
}

QString qtLocaleName(const QString& code) {
    const Language* language = find(code);
    return language ? language->qtLocale : code;
}

QByteArray hanFormsLanguage(const QString& code) {
    const Language* language = find(code);
    return language ? language->hanForms : QByteArray();
}

}  // namespace ui::language
