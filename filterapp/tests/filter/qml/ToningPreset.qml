import QtQuick 2.15
import ui.history 1.0

// A toning preset chosen from its list.
Item {
    function choose(row) {
        FilterParametersControl.applyParametersPreset(row, "toningPresets",
                                                      Command.TONNING_PRESET, false);
    }
}
