import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import ZoomLevel 1.0
import PreviewZoneMode 1.0

// The toolbar's zoom controls: fit, fill, 1:1 and the list of fixed ratios. The side-by-side
// preview modes show two half-size images, so fitting and filling use the half levels there.
RowLayout {
    id: root

    readonly property var ratios: [
        { text: "2:1", level: ZoomLevel.TWO },
        { text: "3:1", level: ZoomLevel.THREE },
        { text: "1:2", level: ZoomLevel.HALF },
        { text: "1:3", level: ZoomLevel.ONE_THIRD },
        { text: "1:4", level: ZoomLevel.ONE_QUARTER },
        { text: "1:8", level: ZoomLevel.ONE_EIGHTH }
    ]

    function isHalfLevel(level) {
        return level === ZoomLevel.FIT_V_HALF || level === ZoomLevel.FIT_H_HALF
                || level === ZoomLevel.FILL_V_HALF || level === ZoomLevel.FILL_H_HALF
    }

    // `whole`, `verticalHalf` and `horizontalHalf`: the plain level and its two half variants.
    function levelForMode(whole, verticalHalf, horizontalHalf) {
        switch (PreviewZoneController.mode) {
        case PreviewZoneMode.SIDE_BY_SIDE_VERTICAL:
            return verticalHalf
        case PreviewZoneMode.SIDE_BY_SIDE_HORIZONTAL:
            return horizontalHalf
        default:
            return whole
        }
    }

    Button {
        objectName: "fitButton"
        text: qsTr("Fit")
        highlighted: ZoomController.zoomLevel === root.levelForMode(ZoomLevel.FIT, ZoomLevel.FIT_V_HALF,
                                                                ZoomLevel.FIT_H_HALF)
        onClicked: ZoomController.zoom(root.levelForMode(ZoomLevel.FIT, ZoomLevel.FIT_V_HALF,
                                                         ZoomLevel.FIT_H_HALF))
    }

    Button {
        objectName: "fillButton"
        text: qsTr("Fill")
        highlighted: ZoomController.zoomLevel === root.levelForMode(ZoomLevel.FILL, ZoomLevel.FILL_V_HALF,
                                                                ZoomLevel.FILL_H_HALF)
        onClicked: ZoomController.zoom(root.levelForMode(ZoomLevel.FILL, ZoomLevel.FILL_V_HALF,
                                                         ZoomLevel.FILL_H_HALF))
    }

    Button {
        objectName: "originalButton"
        text: qsTr("1:1")
        highlighted: ZoomController.zoomLevel === ZoomLevel.ORIGINAL
        onClicked: ZoomController.zoom(ZoomLevel.ORIGINAL)
    }

    ComboBox {
        objectName: "ratioList"
        model: root.ratios
        textRole: "text"
        valueRole: "level"
        currentIndex: count > 0 ? indexOfValue(ZoomController.zoomLevel) : -1
        displayText: currentIndex < 0 ? qsTr("Ratio") : currentText
        onActivated: ZoomController.zoom(currentValue)
    }

    // Leaving the side-by-side modes returns a half level to the whole preview.
    Connections {
        target: PreviewZoneController
        function onModeChanged(mode) {
            if (mode !== PreviewZoneMode.SIDE_BY_SIDE_VERTICAL
                    && mode !== PreviewZoneMode.SIDE_BY_SIDE_HORIZONTAL
                    && root.isHalfLevel(ZoomController.zoomLevel)) {
                ZoomController.zoom(ZoomLevel.FIT)
            }
        }
    }
}
