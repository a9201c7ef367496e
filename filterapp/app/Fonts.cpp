#include "app/Fonts.h"

#include <QFont>
#include <QFontDatabase>
#include <QStringList>
#include <QtGlobal>

#include "settings/Languages.h"

namespace ui::fonts {

const std::map<QString, QString> APPLICATION_FONTS = {
    {QStringLiteral("HelveticaNeueLt"), QStringLiteral(":/res/fonts/DejaVuSans.ttf")},
};

namespace {
// Further family names used by the interface that the same bundled font stands in for.
const std::map<QString, QString> FAMILY_ALIASES = {
    {QStringLiteral("HelveticaNeue"), QStringLiteral("HelveticaNeueLt")},
};
}  // namespace

void preferFontsForLanguage(const QString& code) {
    const QByteArray language = language::hanFormsLanguage(code);
    if (language.isEmpty() || qEnvironmentVariableIsSet("FC_LANG")) return;
    qputenv("FC_LANG", language);
}

void registerApplicationFonts() {
    QFontDatabase database;
    const QStringList installed = database.families();
    for (const auto& [family, file] : APPLICATION_FONTS) {
        if (installed.contains(family, Qt::CaseInsensitive)) continue;
        const int id = QFontDatabase::addApplicationFont(file);
        if (id < 0) continue;
        // The bundled file carries its own family name; the interface's name maps onto it.
        for (const QString& bundled : QFontDatabase::applicationFontFamilies(id)) {
            QFont::insertSubstitution(family, bundled);
            for (const auto& [alias, target] : FAMILY_ALIASES) {
                if (target == family && !installed.contains(alias, Qt::CaseInsensitive))
                    QFont::insertSubstitution(alias, bundled);
            }
        }
    }
}

}  // namespace ui::fonts
