import QtQuick 2.15
import ui.history 1.0
import ".."

// Palvex's right panel: the global sliders with the selective tones, then levels and curves,
// white balance and control points.
RightPanelFrame {
    RightPanelSection {
        objectName: "GlobalAdjustments"
        title: qsTr("Global Adjustments")
        onResetRequested: FilterParametersControl.resetModels(["PalvexParams"],
                                                              Command.FILTER_RESET)

        ParameterSliders {
            parameterModel: FilterParametersModelPalvexParams
            modelName: "PalvexParams"
        }
    }

    RightPanelSection {
        objectName: "LevelsAndCurves"
        title: qsTr("Levels and Curves")
        resettable: false

        // Slot: the levels-and-curves widget with its histogram (the "LAC_channels" model)
        // takes this place.
        Item {
            objectName: "LevelsAndCurvesSlot"
            width: parent.width
            height: 0
        }
    }

    RightPanelSection {
        objectName: "WhiteBalance"
        title: qsTr("White Balance")
        resettable: false

        // Slot: the white-balance controls (switch, dropper, temperature and radius) take this
        // place.
        Item {
            objectName: "WhiteBalanceSlot"
            width: parent.width
            height: 0
        }
    }

    RightPanelSection {
        objectName: "ControlPoints"
        title: qsTr("Control Points")
        resettable: false

        // Slot: the control-point panel (the list of points, their sliders and buttons) takes
        // this place.
        Item {
            objectName: "ControlPointsSlot"
            width: parent.width
            height: 0
        }
    }
}
