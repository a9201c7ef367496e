import QtQuick 2.15
import QtQuick.Controls 2.15

// The non-destructive workflow, offered while the file shown is a TIFF: its results keep the
// unedited image and the edit, so that editing can be resumed later. Its label is light, to be
// read on the bottom panel's dark grey.
CheckBox {
    id: control
    objectName: "nonDestructiveSwitch"
    palette.windowText: "#e0e0e0"
    visible: ImageContainer.imageTypeTIFF
    text: qsTr("Non-destructive")
    checked: ImageContainer.imageTypeTIFF && ImageContainer.nonDestrWorkflow

    onToggled: {
        ImageContainer.setNonDestrWorkflow(checked)
        // A click replaces the binding with its own value; the controller's state decides.
        checked = Qt.binding(function() {
            return ImageContainer.imageTypeTIFF && ImageContainer.nonDestrWorkflow
        })
    }
}
