#include "app/TranslationController.h"

#include <spdlog/spdlog.h>

namespace ui {

TranslationController::TranslationController(const QString& code) : QTranslator(nullptr) {
    spdlog::debug("Translation ID: {}", code.toStdString());
    const QString path = QStringLiteral(":/localizations/KavCollection_%1.qm").arg(code);
    const bool loaded = load(path);
    spdlog::debug("Translation file {} was loaded : {}", path.toStdString(), loaded);
}

}  // namespace ui
