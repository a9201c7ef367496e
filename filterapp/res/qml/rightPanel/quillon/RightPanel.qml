import QtQuick 2.15
import Geometry 1.0
import ui.history 1.0
import ".."
import "../../widgets"
import "../../widgets/curve"

// Quillon's right panel: one section per group of its correction model.
RightPanelFrame {
    RightPanelSection {
        objectName: "GlobalAdjustments"
        title: qsTr("Global Adjustments")
        enableModel: FilterParametersModelGlobalAdj
        onSwitchToggled: FilterParametersControl.setEnableValue(on, "GlobalAdj")
        onResetRequested: FilterParametersControl.resetModels(["GlobalAdjustments"],
                                                              Command.FILTER_RESET)

        ParameterSliders {
            parameterModel: FilterParametersModelGlobalAdj
            modelName: "GlobalAdj"
        }
    }

    RightPanelSection {
        objectName: "ColorFilter"
        title: qsTr("Color Filter")
        enableModel: FilterParametersModelColorFilterM
        onSwitchToggled: FilterParametersControl.setEnableValue(on, "ColorFilterM")
        onResetRequested: FilterParametersControl.resetModels(["ColorFilter"],
                                                              Command.COLOR_FILTER_RESET)

        Column {
            width: parent.width
            spacing: Geometry.rightPanel.spacing

            PresetChoice {
                objectName: "colorFilterPresets"
                model: FilterParametersModelColorFilterPresets
                listName: "colorFilterPresets"
                commandId: Command.COLOR_FILTER_PRESET
            }

            ParameterSliders {
                parameterModel: FilterParametersModelColorFilterM
                modelName: "ColorFilterM"
                commandId: Command.COLOR_FILTER
            }
        }
    }

    RightPanelSection {
        objectName: "FilmTypes"
        title: qsTr("Film Types")
        enableModel: FilterParametersModelGrain
        onSwitchToggled: FilterParametersControl.setEnableValue(on, "Grain")
        onResetRequested: FilterParametersControl.resetModels(["FilmTypes"],
                                                              Command.FILM_TYPES_RESET)

        Column {
            width: parent.width
            spacing: Geometry.rightPanel.spacing

            PresetChoice {
                objectName: "filmTypesPresets"
                model: FilterParametersModelFilmTypesPresets
                listName: "filmTypesPresets"
                commandId: Command.FILM_TYPES_PRESET
            }

            ParameterSliders {
                parameterModel: FilterParametersModelGrain
                modelName: "Grain"
                commandId: Command.FILM_TYPES
            }

            SubsectionTitle { text: qsTr("Sensitivity") }

            ParameterSliders {
                parameterModel: FilterParametersModelSensitivity
                modelName: "Sensitivity"
                commandId: Command.FILM_SENSITIVITY
            }

            // The film's tone curve: one channel, so no channel buttons.
            KavLevelAndCurves {
                anchors.horizontalCenter: parent.horizontalCenter
                scalingFactor: ScalingProvider.scaling
                visibleButtons: false
            }
        }
    }

    RightPanelSection {
        objectName: "FinishingAdjustments"
        title: qsTr("Finishing Adjustments")
        enableModel: FilterParametersModelToning
        onSwitchToggled: FilterParametersControl.setEnableValue(on, "Toning")
        onResetRequested: FilterParametersControl.resetModels(["FinishingAdjustments"],
                                                              Command.FINISHING_ADJUSTMENTS_RESET)

        Column {
            width: parent.width
            spacing: Geometry.rightPanel.spacing

            SubsectionTitle { text: qsTr("Toning") }

            PresetChoice {
                objectName: "toningPresets"
                model: FilterParametersModelToningPresets
                listName: "toningPresets"
                commandId: Command.TONNING_PRESET
            }

            ParameterSliders {
                parameterModel: FilterParametersModelToning
                modelName: "Toning"
                commandId: Command.FINISHING_ADJUSTMENTS
            }

            SubsectionTitle { text: qsTr("Vignette") }

            PresetChoice {
                objectName: "vignettePresets"
                model: FilterParametersModelVignettePresets
                listName: "vignettePresets"
                commandId: Command.VIGNETTE_PRESET
            }

            ParameterSliders {
                parameterModel: FilterParametersModelVignette
                modelName: "Vignette"
                commandId: Command.VIGNETTE
            }

            VignetteCenter {}

            SubsectionTitle { text: qsTr("Burn Edges") }

            BurnEdges {}

            SubsectionTitle { text: qsTr("Border") }

            Border {}
        }
    }

    RightPanelSection {
        objectName: "FilmGrain"
        title: qsTr("Film Grain")
        enableModel: FilterParametersModelRealGrain
        onSwitchToggled: FilterParametersControl.setEnableValue(on, "RealGrain")
        onResetRequested: FilterParametersControl.resetModels(["GrainType", "RealGrain"],
                                                              Command.GRAIN_RESET)

        Column {
            width: parent.width
            spacing: Geometry.rightPanel.spacing

            KavChoiceBox {
                objectName: "GrainType"
                model: FilterParametersModelGrainType
                currentIndex: FilterParametersModelGrainType.selectedIndex
                onPreviewed: FilterParametersControl.applyStringModelParameters(
                                 index, "GrainType", "RealGrain", Command.GRAIN_TYPE, true)
                onPreviewEnded: FilterParametersControl.restoreCachedParametersPreset()
                onChosen: FilterParametersControl.applyStringModelParameters(
                              index, "GrainType", "RealGrain", Command.GRAIN_TYPE, false)
            }

            ParameterSliders {
                parameterModel: FilterParametersModelRealGrain
                modelName: "RealGrain"
                commandId: Command.GRAIN_PARAM
            }
        }
    }

    RightPanelSection {
        objectName: "Haze"
        title: qsTr("Haze")
        enableModel: FilterParametersModelHaze
        onSwitchToggled: FilterParametersControl.setEnableValue(on, "Haze")
        onResetRequested: FilterParametersControl.resetModels(["Haze"], Command.MOR_VANE_RESET)

        ParameterSliders {
            parameterModel: FilterParametersModelHaze
            modelName: "Haze"
            commandId: Command.MOR_VANE_PARAM
        }
    }

    RightPanelSection {
        objectName: "ControlPoints"
        title: qsTr("Control Points")
        resettable: false

        ControlPointsPanel {}
    }
}
