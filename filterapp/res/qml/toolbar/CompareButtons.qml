import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import PreviewZoneMode 1.0

// The toolbar's comparison buttons: the unedited image while held, the split view, and the two
// images side by side. The zoom level follows the mode by itself (ZoomController.levelForMode).
RowLayout {
    id: root

    readonly property int mode: PreviewZoneController.mode

    function isSplit() {
        return mode === PreviewZoneMode.SPLIT_HORIZONTAL || mode === PreviewZoneMode.SPLIT_VERTICAL
    }

    function isSideBySide() {
        return mode === PreviewZoneMode.SIDE_BY_SIDE_HORIZONTAL
                || mode === PreviewZoneMode.SIDE_BY_SIDE_VERTICAL
    }

    ToolbarButton {
        objectName: "originalImageButton"
        text: qsTr("Before")
        hoverEnabled: true
        onPressed: PreviewZoneController.mode = PreviewZoneMode.INPUT
        onReleased: PreviewZoneController.mode = PreviewZoneMode.OUTPUT
        onHoveredChanged: {
            if (!hovered && root.mode === PreviewZoneMode.INPUT) {
                PreviewZoneController.mode = PreviewZoneMode.OUTPUT
            }
        }
    }

    ToolbarButton {
        objectName: "splitButton"
        text: qsTr("Split")
        highlighted: root.isSplit()
        onClicked: {
            if (!root.isSplit()) {
                PreviewZoneController.mode = PreviewZoneMode.SPLIT_VERTICAL
            }
        }
    }

    ToolbarButton {
        objectName: "sideBySideButton"
        text: qsTr("Side by side")
        highlighted: root.isSideBySide()
        onClicked: {
            if (!root.isSideBySide()) {
                PreviewZoneController.mode = PreviewZoneMode.SIDE_BY_SIDE_VERTICAL
            }
        }
    }
}
