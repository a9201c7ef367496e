import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15

// A field for a preset name with the rule of preset names: the characters and length the
// presets controller accepts, and no other preset of that name in any letter case. A preset's
// own name in another letter case stays acceptable. Without a controller every name is.
ColumnLayout {
    id: root

    // The presets controller ("PresetsController"), or null.
    property var presets: null
    // The name of the preset being renamed; empty for a new preset.
    property string ownName: ""
    property alias text: input.text
    readonly property bool acceptable: presets === null
                                       || (meetsCharacterRule(text)
                                           && (presets.isPresetNameUnique(text)
                                               || (ownName !== ""
                                                   && text.toLowerCase() === ownName.toLowerCase())))
    // Return or Enter with an acceptable name.
    signal accepted()

    spacing: 2

    function meetsCharacterRule(name) {
        return presets === null || presets.isPresetNameValid(name)
    }

    function focusInput() {
        input.forceActiveFocus()
        input.selectAll()
    }

    TextField {
        id: input
        objectName: "PresetNameInput"
        Layout.fillWidth: true
        selectByMouse: true
        onAccepted: if (root.acceptable) root.accepted()
    }

    Label {
        objectName: "PresetNameWarning"
        Layout.fillWidth: true
        visible: !root.acceptable && input.text !== ""
        text: qsTr("This name is already taken. Please choose a different name.")
        color: "red"
        wrapMode: Text.Wrap
    }
}
