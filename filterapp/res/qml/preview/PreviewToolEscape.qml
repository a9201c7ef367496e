import QtQuick 2.15
import QtQuick.Controls 2.15
// After QtQuick, whose Binding has no restoreMode.
import QtQml 2.15
import "PreviewTools.js" as PreviewTools

// Escape ends the tool that would take the next press on the preview, in one press wherever the
// pointer is. While a tool is on, the tooltip shown under the pointer leaves Escape to it: two
// holders of one key share its presses in turn, and the tool would end only at the second or
// third press.
Item {
    id: toolEscape

    readonly property bool toolOn: PreviewTools.anyOn()

    // Every attached tooltip of the window is this one shared tooltip.
    Binding {
        target: toolEscape.ToolTip.toolTip
        property: "closePolicy"
        value: Popup.CloseOnPressOutsideParent | Popup.CloseOnReleaseOutsideParent
        when: toolEscape.toolOn
        restoreMode: Binding.RestoreBindingOrValue
    }

    Shortcut {
        objectName: "PreviewToolEscape"
        sequence: StandardKey.Cancel
        enabled: toolEscape.toolOn
        onActivated: PreviewTools.endAll()
    }
}
