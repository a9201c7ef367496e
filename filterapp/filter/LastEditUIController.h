#pragma once

#include <QObject>
#include <memory>

#include "image/ILastEditKeeper.h"
#include "logic/ILastEditController.h"

class KavCorrectionController;

namespace ui::filter {

// The last-edit feature for QML: saves the filter's current settings as the last edit and
// applies a saved last edit to the current image as one history entry. The image files keep the
// last edit through it when the user saves.
class LastEditUIController : public QObject, public ui::image::ILastEditKeeper {
    Q_OBJECT
    Q_PROPERTY(bool hasLastEdit READ hasLastEdit NOTIFY hasLastEditUpdated)
public:
    LastEditUIController(
        const std::shared_ptr<kav::plugin::logic::ILastEditController>& lastEditController,
        const std::shared_ptr<KavCorrectionController>& filterController);

    bool hasLastEdit() const;

    // Saves the current settings; announces whether a last edit exists afterwards, after every
    // save, successful or not.
    Q_INVOKABLE bool saveLastEdit() override;
    // False when no last edit could be read or applied.
    Q_INVOKABLE bool applyLastEdit();

Q_SIGNALS:
    void hasLastEditUpdated(bool newValue);

private:
    std::shared_ptr<kav::plugin::logic::ILastEditController> lastEditController;
    std::shared_ptr<KavCorrectionController> filterController;
    bool lastEditExists = false;
};

}  // namespace ui::filter
