import QtQuick 2.15

// Stands in for the settings facade: the open or folded state of each section, by its key, kept
// in memory.
QtObject {
    property var sectionStates: ({})

    function getSectionCheckedState(sectionKey, defaultState) {
        return sectionStates.hasOwnProperty(sectionKey) ? sectionStates[sectionKey] : defaultState
    }

    function setSectionCheckedState(sectionKey, state) {
        var states = sectionStates
        states[sectionKey] = state
        sectionStates = states
    }
}
