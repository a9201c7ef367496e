#include "window/PopupKeys.h"

namespace ui::window::popupKeys {

const QString kApplyPreset = QStringLiteral("showApplyPresetPopup");
const QString kUpdatePreset = QStringLiteral("showUpdatePresetPopup");
const QString kDeletePreset = QStringLiteral("showDeletePresetPopup");
const QString kDeleteControlPoint = QStringLiteral("showDeleteCpPopup");
const QString kSmartLayer = QStringLiteral("showSmartLayerPopup");
const QString kFileKind = QStringLiteral("showJpegOrTiff");

const QStringList& all() {
    // The question about unsaved edits is asked every time now; its old key may still hold an
    // answer.
    static const QStringList keys = {kApplyPreset,
                                     kUpdatePreset,
                                     kDeletePreset,
                                     kDeleteControlPoint,
                                     kSmartLayer,
                                     kFileKind,
                                     QStringLiteral("showUnsavedEditsPopup")};
    return keys;
}

}  // namespace ui::window::popupKeys
