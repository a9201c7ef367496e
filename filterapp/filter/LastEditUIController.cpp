/*
 * Joins the filter's corrections to the stored last edit: saving takes the corrections from the
 * filter controller and hands them to the last-edit controller, applying goes the other way.
 * Whether a last edit exists is cached at construction and refreshed after each save, so QML reads
 * the flag without asking the store.
 */
#include "filter/LastEditUIController.h"

#include <spdlog/spdlog.h>

#include <exception>

#include "filter/KavCorrectionController.h"

namespace ui::filter {

LastEditUIController::LastEditUIController(
    const std::shared_ptr<kav::plugin::logic::ILastEditController>& lastEditController,
    const std::shared_ptr<KavCorrectionController>& filterController)
    : lastEditController(lastEditController),
      filterController(filterController),
      lastEditExists(lastEditController->hasLastEditFile()) {}

bool LastEditUIController::hasLastEdit() const { return lastEditExists; }

bool LastEditUIController::saveLastEdit() {
    const bool saved = lastEditController->saveLastEdit(filterController->getCorrections(true));
    // The store is asked again instead of trusting the save's result, since a failed save does not
    // by itself say whether a last edit exists.
    lastEditExists = lastEditController->hasLastEditFile();
    Q_EMIT hasLastEditUpdated(lastEditExists);
    return saved;
}

bool LastEditUIController::applyLastEdit() {
    const std::optional<Qel::Dictionary> lastEdit = lastEditController->loadLastEdit();
    if (!lastEdit) return false;
    try {
        filterController->applyLastEditCommand(*lastEdit);
    } catch (const std::exception& error) {
        // An exception ends here as a log line and false, so it does not travel on into the QML
        // call.
        spdlog::error("error applying lastedit: {}", error.what());
        return false;
    }
    return true;
}

}  // namespace ui::filter
