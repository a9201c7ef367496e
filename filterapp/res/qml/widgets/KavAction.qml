import QtQuick 2.15
import QtQuick.Controls 2.15

// A menu action whose key comes from one of the `Shortcuts` objects: its single sequence, or the
// first of its sequences that has a key on this platform. With `keyActive` false the key is only
// shown: another part of the window handles it.
Action {
    property Shortcut keys
    property bool keyActive: true
    readonly property var keySequence: !keys ? "" : keys.sequences.length > 0
                                                    ? KeySequences.firstBound(keys.sequences)
                                                    : keys.sequence
    readonly property string keyText: KeySequences.nativeText(keySequence)

    shortcut: keyActive ? keySequence : ""
}
