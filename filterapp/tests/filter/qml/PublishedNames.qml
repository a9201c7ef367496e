import QtQuick 2.15
import ui.history 1.0

// Reads and calls every name the filter controller publishes; `report` collects what it saw.
Item {
    id: root
    property var report: ({})

    readonly property var sliderModels: [
        FilterParametersModelBorder, FilterParametersModelColorFilterM,
        FilterParametersModelGlobalAdj, FilterParametersModelGrain, FilterParametersModelHaze,
        FilterParametersModelNonSliders, FilterParametersModelRealGrain,
        FilterParametersModelSensitivity, FilterParametersModelToning,
        FilterParametersModelVignette, FilterParametersModelVignettePosition
    ]
    readonly property var presetModels: [
        FilterParametersModelBurnEdgesPresets, FilterParametersModelColorFilterPresets,
        FilterParametersModelFilmTypesPresets, FilterParametersModelToningPresets,
        FilterParametersModelVignettePresets
    ]

    Repeater {
        id: toningRows
        model: FilterParametersModelToning
        Item {
            readonly property string line: name + " " + UIname + " " + currentValue + " "
                                           + minValue + "/" + maxValue + units
        }
    }
    Repeater {
        id: toningPresetRows
        model: FilterParametersModelToningPresets
        Item { readonly property string line: engineKey + " " + label + " " + header }
    }
    Repeater {
        id: grainRows
        model: FilterParametersModelGrainType
        Item { readonly property string line: engineKey + " " + label }
    }
    Repeater {
        id: borderRows
        model: BorderTypeUIModel
        Item { readonly property string line: engineKey + " " + value + " " + specialUIbehavior }
    }
    Repeater {
        id: burnEdgesRows
        model: BurnEdgesCorrectionModel
        Item { readonly property string line: name + " " + UIname + " " + currentValue }
    }

    function lines(repeater) {
        var result = [];
        for (var i = 0; i < repeater.count; ++i)
            result.push(repeater.itemAt(i).line);
        return result;
    }

    function run() {
        var names = [];
        for (var i = 0; i < sliderModels.length; ++i)
            names.push(sliderModels[i].modelName() + ":" + sliderModels[i].rowCount());
        for (i = 0; i < presetModels.length; ++i)
            names.push(presetModels[i].modelName() + ":" + presetModels[i].selectedIndex + ":"
                       + presetModels[i].getIconRoleId());
        report.models = names;
        report.grain = FilterParametersModelGrainType.modelName() + ":"
                       + FilterParametersModelGrainType.selectedIndex;
        report.borderTypes = BorderTypeUIModel.modelName() + ":" + BorderTypeUIModel.rowCount();
        report.toningRows = lines(toningRows);
        report.toningPresetRows = lines(toningPresetRows).length;
        report.grainRows = lines(grainRows)[0];
        report.borderRows = lines(borderRows)[13];

        FilterParametersControl.setValue(1, 64, "Toning");
        FilterParametersControl.setValueByParameterName("borderType", 3, "NonSliders",
                                                        Command.BORDER_TYPE, false);
        FilterParametersControl.createParameterHistoryCommand(0, "Vignette", Command.VIGNETTE);
        FilterParametersControl.setValue(0, -40, "Vignette");
        FilterParametersControl.storeHistoryCommand();
        FilterParametersControl.addParameterHistoryCommand(0, 77, "NonSliders", Command.BORDER);
        FilterParametersControl.setEnableValue(false, "Haze");
        FilterParametersControl.setLocalParametersEnabled(true);
        FilterParametersControl.applyParametersPreset(2, "vignettePresets",
                                                      Command.VIGNETTE_PRESET, true);
        FilterParametersControl.restoreCachedParametersPreset();
        FilterParametersControl.applyParametersPreset(1, "colorFilterPresets",
                                                      Command.COLOR_FILTER_PRESET);
        FilterParametersControl.applyStringModelParameters(1, "GrainType", "RealGrain",
                                                           Command.GRAIN_TYPE, false);
        FilterParametersControl.resetModels(["FilmTypes"], Command.FILM_TYPES_RESET);
        FilterParametersModelFilmTypesPresets.selectedIndex = 2;

        BurnEdgesController.selectSide("BurnEdgesTop");
        BurnEdgesController.setValue(2, 35, BurnEdgesCorrectionModel.modelName());
        report.burnEdges = BurnEdgesController.burnEdgesKey() + ":"
                           + BurnEdgesCorrectionModel.selectedSideIndex + ":"
                           + BurnEdgesCorrectionModel.modelName();
        report.burnEdgesRows = lines(burnEdgesRows);

        report.history = HistoryCommandController.currentIndex + ":"
                         + HistoryCommandControllerModel.rowCount();
        report.lastEdit = LastEditController.hasLastEdit + ":" + LastEditController.saveLastEdit()
                          + ":" + LastEditController.hasLastEdit;
        report.vignetteCommand = Command.VIGNETTE;
    }
}
