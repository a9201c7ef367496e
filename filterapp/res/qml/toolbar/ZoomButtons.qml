import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import ZoomLevel 1.0

// The toolbar's zoom controls: fit, fill, 1:1 and the list of fixed ratios. Fit and fill take the
// form the preview mode shows them in (ZoomController.levelForMode).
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

    readonly property int fitLevel: ZoomController.levelForMode(ZoomLevel.FIT,
                                                                 PreviewZoneController.mode)
    readonly property int fillLevel: ZoomController.levelForMode(ZoomLevel.FILL,
                                                                  PreviewZoneController.mode)

    ToolbarButton {
        objectName: "fitButton"
        text: qsTr("Fit")
        highlighted: ZoomController.zoomLevel === root.fitLevel
        onClicked: ZoomController.zoom(root.fitLevel)
    }

    ToolbarButton {
        objectName: "fillButton"
        text: qsTr("Fill")
        highlighted: ZoomController.zoomLevel === root.fillLevel
        onClicked: ZoomController.zoom(root.fillLevel)
    }

    ToolbarButton {
        objectName: "originalButton"
        text: qsTr("1:1")
        highlighted: ZoomController.zoomLevel === ZoomLevel.ORIGINAL
        onClicked: ZoomController.zoom(ZoomLevel.ORIGINAL)
    }

    // As wide as the longest of its texts: the name shown while no ratio is chosen, or a ratio.
    ComboBox {
        id: ratioList
        objectName: "ratioList"

        readonly property string noRatioText: qsTr("Ratio")

        implicitWidth: leftPadding + rightPadding + contentItem.leftPadding
                       + contentItem.rightPadding
                       + Math.ceil(Math.max.apply(null, [noRatioText].concat(
                             root.ratios.map(r => r.text)).map(t => metrics.advanceWidth(t))))
        model: root.ratios
        textRole: "text"
        valueRole: "level"
        currentIndex: count > 0 ? indexOfValue(ZoomController.zoomLevel) : -1
        displayText: currentIndex < 0 ? noRatioText : currentText
        onActivated: ZoomController.zoom(currentValue)

        FontMetrics {
            id: metrics
            font: ratioList.font
        }
    }
}
