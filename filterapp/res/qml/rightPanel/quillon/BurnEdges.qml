import QtQuick 2.15
import QtQuick.Controls 2.15
import Geometry 1.0
import Fonts 1.0
import ui.history 1.0
import ".."
import "../../widgets"

// The burn edges: their presets, one button per side, and the sliders of the chosen side.
Column {
    id: burnEdges

    // The sides in the order of their buttons; the model's selected side index is the button's.
    readonly property var sides: [
        { side: "BurnEdgesLeft", text: QT_TRANSLATE_NOOP("BurnEdge", "Left") },
        { side: "BurnEdgesTop", text: QT_TRANSLATE_NOOP("BurnEdge", "Top") },
        { side: "BurnEdgesRight", text: QT_TRANSLATE_NOOP("BurnEdge", "Right") },
        { side: "BurnEdgesBottom", text: QT_TRANSLATE_NOOP("BurnEdge", "Bottom") }
    ]
    // The chosen side's model name, read again whenever another side is chosen.
    readonly property string sideName: BurnEdgesCorrectionModel.selectedSideIndex >= 0
                                       ? BurnEdgesCorrectionModel.modelName() : ""

    width: parent ? parent.width : 0
    spacing: Geometry.rightPanel.spacing

    PresetChoice {
        objectName: "burnEdgesPresets"
        model: FilterParametersModelBurnEdgesPresets
        listName: "burnEdgesPresets"
        commandId: Command.FINISHING_ADJUSTMENTS
    }

    TabBar {
        objectName: "burnEdgesSides"
        width: parent.width
        currentIndex: BurnEdgesCorrectionModel.selectedSideIndex

        Repeater {
            model: burnEdges.sides

            KavTabButton {
                objectName: modelData.side
                text: qsTranslate("BurnEdge", modelData.text)
                font.family: Fonts.defaultFontName
                font.pixelSize: Geometry.slider.smallFontPixelSize
                onClicked: BurnEdgesController.selectSide(modelData.side)
            }
        }
    }

    ParameterSliders {
        parameterModel: BurnEdgesCorrectionModel
        modelName: burnEdges.sideName
        commandId: Command.FINISHING_ADJUSTMENTS
    }
}
