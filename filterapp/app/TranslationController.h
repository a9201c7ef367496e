#pragma once

#include <QTranslator>
#include <memory>
#include <vector>

namespace ui {

// The translator of the interface language; loads ":/localizations/KavCollection_<code>.qm".
// A missing file leaves it empty, so every text shows in its source form. Beside it, Qt's own
// catalogues of the language (its base and its Quick dialogs: the file dialogs' buttons and
// columns) from Qt's translations folder, where the system has them.
class TranslationController : public QTranslator {
    Q_OBJECT
public:
    explicit TranslationController(const QString& code);

    // Installs this translator and Qt's catalogues into the application; false when this one
    // could not be.
    bool install();
    // How many of Qt's catalogues were found for the language.
    int qtCatalogueCount() const { return static_cast<int>(qtCatalogues.size()); }

private:
    std::vector<std::unique_ptr<QTranslator>> qtCatalogues;
};

}  // namespace ui
