import QtQuick 2.15
import QtQuick.Controls 2.15

// A menu action whose key comes from one of the `Shortcuts` objects: its single sequence, or the
// first of its sequences. With `keyActive` false the key is only shown: another part of the
// window handles it.
Action {
    property Shortcut keys
    property bool keyActive: true
    readonly property var keySequence: !keys ? "" : keys.sequences.length > 0 ? keys.sequences[0]
                                                                              : keys.sequence
    readonly property string keyText: KeySequences.nativeText(keySequence)

    shortcut: keyActive ? keySequence : ""
}
