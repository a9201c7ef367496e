import QtQuick 2.15
import "PreviewTools.js" as PreviewTools

// Escape ends the tool that would take the next press on the preview.
Shortcut {
    objectName: "PreviewToolEscape"
    sequence: StandardKey.Cancel
    enabled: PreviewTools.anyOn()
    onActivated: PreviewTools.endAll()
}
