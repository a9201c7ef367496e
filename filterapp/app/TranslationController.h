#pragma once

#include <QTranslator>

namespace ui {

// The translator of the interface language; loads ":/localizations/KavCollection_<code>.qm".
// A missing file leaves it empty, so every text shows in its source form.
class TranslationController : public QTranslator {
    Q_OBJECT
public:
    explicit TranslationController(const QString& code);
};

}  // namespace ui
