import QtQuick 2.15
import Geometry 1.0
import ui.history 1.0
import ".."
import "../../widgets"
import "../../widgets/curve"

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

        KavLevelAndCurves {
            anchors.horizontalCenter: parent.horizontalCenter
            scalingFactor: ScalingProvider.scaling
        }
    }

    RightPanelSection {
        objectName: "WhiteBalance"
        title: qsTr("White Balance")
        enableModel: WhiteBalanceController
        onSwitchToggled: WhiteBalanceController.enabled = on
        onResetRequested: WhiteBalanceController.reset(true)

        // The colour dropper works on the preview and comes with it. A drag of either slider is
        // one history entry, which the controller keeps from the first change to the release.
        Column {
            x: Geometry.defaultMargin
            width: parent.width - 2 * Geometry.defaultMargin

            KavSlider {
                objectName: "WhiteBalanceTemperature"
                label: qsTr("Temperature")
                units: "K"
                from: 2000
                to: 10000
                defaultValue: 5200
                value: WhiteBalanceController.temperature
                onValueEdited: WhiteBalanceController.temperature = newValue
                onEditFinished: WhiteBalanceController.storeHistoryCommand()
            }

            KavSlider {
                objectName: "WhiteBalanceRadius"
                label: qsTr("Dropper Radius")
                units: "px"
                from: 1
                to: 50
                defaultValue: 5
                value: WhiteBalanceController.colorPickerRadius
                onValueEdited: WhiteBalanceController.colorPickerRadius = newValue
                onEditFinished: WhiteBalanceController.storeHistoryCommand()
            }
        }
    }

    RightPanelSection {
        objectName: "ControlPoints"
        title: qsTr("Control Points")
        resettable: false

        ControlPointsPanel {}
    }
}
