pragma Singleton
import QtQuick 2.15
import Fonts 1.0

// The key sequences that the menus show and use. These objects sit in no window, so they never
// catch a key themselves: the menus' actions take them.
QtObject {
    // Shown in menus only: the menu's entries take these keys while the keyboard is in one of
    // `controlPointKeyParts` (the preview and the control-point panel, by object name).
    readonly property var controlPointKeyParts: ["PreviewZoneObjectName", "ControlPointsPanel"]
    readonly property Shortcut copyCP: Shortcut { enabled: false; sequence: "Ctrl+D" }
    readonly property Shortcut groupCP: Shortcut { enabled: false; sequence: "Ctrl+G" }
    readonly property Shortcut ungroupCP: Shortcut { enabled: false; sequence: "Ctrl+Shift+G" }
    readonly property Shortcut selectAllCPs: Shortcut { enabled: false; sequence: "Ctrl+A" }

    // The platform's standard keys, with the fixed Windows sequence where a platform has no
    // standard one (X11 has no standard Save As); menus use the first sequence bound here.
    readonly property Shortcut open: Shortcut { sequences: Fonts.isWindows ? ["Ctrl+O"] : [StandardKey.Open, "Ctrl+O"] }
    readonly property Shortcut save: Shortcut { sequences: Fonts.isWindows ? ["Ctrl+S"] : [StandardKey.Save, "Ctrl+S"] }
    readonly property Shortcut saveAs: Shortcut { sequences: Fonts.isWindows ? ["Ctrl+Shift+S"] : [StandardKey.SaveAs, "Ctrl+Shift+S"] }
    readonly property Shortcut undo: Shortcut { sequences: Fonts.isWindows ? ["Ctrl+Z"] : [StandardKey.Undo, "Ctrl+Z"] }
    readonly property Shortcut redo: Shortcut { sequences: Fonts.isWindows ? ["Ctrl+Y"] : [StandardKey.Redo, "Ctrl+Y"] }
    readonly property Shortcut quit: Shortcut { sequences: Fonts.isWindows ? ["Ctrl+Q"] : [StandardKey.Quit, "Ctrl+Q"] }
    readonly property Shortcut help: Shortcut { sequences: Fonts.isWindows ? ["F1"] : [StandardKey.HelpContents, "F1"] }

    readonly property Shortcut nextBackground: Shortcut { sequence: "B" }
    readonly property Shortcut togglePanels: Shortcut { sequence: "Tab" }
    readonly property Shortcut toggleSliders: Shortcut { sequence: "E" }
    readonly property Shortcut deleteCP: Shortcut { sequences: [StandardKey.Delete] }
    readonly property Shortcut dumpCrashReport: Shortcut { sequence: "Ctrl+Shift+Alt+K" }
    readonly property Shortcut toggleLeftPanel: Shortcut { sequence: "L" }
    readonly property Shortcut toggleRightPanel: Shortcut { sequence: "R" }
}
