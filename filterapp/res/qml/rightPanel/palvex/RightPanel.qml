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
        onResetRequested: LACController.reset()

        LevelsAndCurves {}
    }

    RightPanelSection {
        objectName: "WhiteBalance"
        title: qsTr("White Balance")
        enableModel: WhiteBalanceController
        onSwitchToggled: WhiteBalanceController.enabled = on
        onResetRequested: WhiteBalanceController.reset(true)

        WhiteBalance {}
    }

    RightPanelSection {
        objectName: "ControlPoints"
        title: qsTr("Control Points")
        resettable: false

        ControlPointsPanel {}
    }
}
