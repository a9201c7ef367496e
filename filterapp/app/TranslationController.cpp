/*
 * Loads the interface's own translations and the Qt catalogues that exist for the same language,
 * and installs them all into the application in an order that gives the interface's own texts the
 * last word.
 */
#include "app/TranslationController.h"

#include <spdlog/spdlog.h>

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>

#include "settings/Languages.h"

namespace ui {

TranslationController::TranslationController(const QString& code) : QTranslator(nullptr) {
    spdlog::debug("Translation ID: {}", code.toStdString());
    const QString path = QStringLiteral(":/localizations/KavCollection_%1.qm").arg(code);
    const bool loaded = load(path);
    spdlog::debug("Translation file {} was loaded : {}", path.toStdString(), loaded);

    const QLocale locale(language::qtLocaleName(code));
    const QString folder = QLibraryInfo::location(QLibraryInfo::TranslationsPath);
    for (const QString& catalogue : {QStringLiteral("qtbase"), QStringLiteral("qtquickcontrols")}) {
        auto translator = std::make_unique<QTranslator>();
        // Tries the locale's names from the most to the least specific ("es_419", then "es").
        if (translator->load(locale, catalogue, QStringLiteral("_"), folder))
            qtCatalogues.push_back(std::move(translator));
        else
            spdlog::debug("Qt has no {} catalogue for {}", catalogue.toStdString(),
                          locale.name().toStdString());
    }
}

// Qt asks the translator installed last first, so this one goes in after Qt's catalogues: a text
// known to both comes from it. The application keeps only pointers, so this object must live as
// long as the translators are installed.
bool TranslationController::install() {
    for (const auto& catalogue : qtCatalogues) QCoreApplication::installTranslator(catalogue.get());
    return QCoreApplication::installTranslator(this);
}

}  // namespace ui
