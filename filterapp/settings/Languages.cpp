#include "settings/Languages.h"

#include <QSettings>

namespace ui::language {

const std::vector<std::pair<QString, QString>> LANGUAGE_CODES = {
    {QStringLiteral("de"), QString::fromUtf8("Deutsch")},
    {QStringLiteral("gb"), QString::fromUtf8("English (United Kingdom)")},
    {QStringLiteral("us"), QString::fromUtf8("English (United States)")},
    {QStringLiteral("es"), QString::fromUtf8("Español (España)")},
    {QStringLiteral("419"), QString::fromUtf8("Español (Latinoamérica)")},
    {QStringLiteral("fr"), QString::fromUtf8("Français (France)")},
    {QStringLiteral("it"), QString::fromUtf8("Italiano")},
    {QStringLiteral("nl"), QString::fromUtf8("Nederlands")},
    {QStringLiteral("pl"), QString::fromUtf8("Polski")},
    {QStringLiteral("br"), QString::fromUtf8("Português (Brasil)")},
    {QStringLiteral("ru"), QString::fromUtf8("Русский")},
    {QStringLiteral("tr"), QString::fromUtf8("Türkçe")},
    {QStringLiteral("jp"), QString::fromUtf8("日本語")},
    {QStringLiteral("cn"), QString::fromUtf8("简体中文")},
    {QStringLiteral("tw"), QString::fromUtf8("繁體中文")},
    {QStringLiteral("kr"), QString::fromUtf8("한국어")},
    {QStringLiteral("th"), QString::fromUtf8("ไทย")},
};

QString currentLanguageCode(const QSettings& settings) {
    int index = settings.value(QStringLiteral("currentLanguage"), DEFAULT_LANGUAGE_INDEX).toInt();
    if (index < 0 || index >= static_cast<int>(LANGUAGE_CODES.size()))
        index = DEFAULT_LANGUAGE_INDEX;
    return LANGUAGE_CODES[static_cast<std::size_t>(index)].first;
}

QString qtLocaleName(const QString& code) {
    static const std::vector<std::pair<QString, QString>> locales = {
        {QStringLiteral("gb"), QStringLiteral("en_GB")},
        {QStringLiteral("us"), QStringLiteral("en_US")},
        {QStringLiteral("419"), QStringLiteral("es_419")},
        {QStringLiteral("br"), QStringLiteral("pt_BR")},
        {QStringLiteral("jp"), QStringLiteral("ja")},
        {QStringLiteral("cn"), QStringLiteral("zh_CN")},
        {QStringLiteral("tw"), QStringLiteral("zh_TW")},
        {QStringLiteral("kr"), QStringLiteral("ko")},
    };
    for (const auto& [own, locale] : locales)
        if (own == code) return locale;
    return code;
}

}  // namespace ui::language
