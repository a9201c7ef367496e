pragma Singleton
import QtQuick 2.15
import Fonts 1.0

// The key sequences that the menus show and use. These objects sit in no window, so they never
// catch a key themselves: the menus' actions take their first sequence.
QtObject {
    // Shown in menus only; the control-point panel handles these keys itself.
    readonly property Shortcut copyCP: Shortcut { enabled: false; sequence: "Ctrl+D" }
    readonly property Shortcut groupCP: Shortcut { enabled: false; sequence: "Ctrl+G" }
    readonly property Shortcut ungroupCP: Shortcut { enabled: false; sequence: "Ctrl+Shift+G" }
    readonly property Shortcut selectAllCPs: Shortcut { enabled: false; sequence: "Ctrl+A" }

    // The platform's standard keys; where a platform has several bindings for one, the menus use
    // the first.
    readonly property Shortcut open: Shortcut { sequences: [Fonts.isWindows ? "Ctrl+O" : StandardKey.Open] }
    readonly property Shortcut save: Shortcut { sequences: [Fonts.isWindows ? "Ctrl+S" : StandardKey.Save] }
    readonly property Shortcut saveAs: Shortcut { sequences: [Fonts.isWindows ? "Ctrl+Shift+S" : StandardKey.SaveAs] }
    readonly property Shortcut undo: Shortcut { sequences: [Fonts.isWindows ? "Ctrl+Z" : StandardKey.Undo] }
    readonly property Shortcut redo: Shortcut { sequences: [Fonts.isWindows ? "Ctrl+Y" : StandardKey.Redo] }
    readonly property Shortcut quit: Shortcut { sequences: [Fonts.isWindows ? "Ctrl+Q" : StandardKey.Quit] }
    readonly property Shortcut help: Shortcut { sequences: [Fonts.isWindows ? "F1" : StandardKey.HelpContents] }

    readonly property Shortcut nextBackground: Shortcut { sequence: "B" }
    readonly property Shortcut togglePanels: Shortcut { sequence: "Tab" }
    readonly property Shortcut toggleSliders: Shortcut { sequence: "E" }
    readonly property Shortcut deleteCP: Shortcut { sequences: [StandardKey.Delete] }
    readonly property Shortcut dumpCrashReport: Shortcut { sequence: "Ctrl+Shift+Alt+K" }
    readonly property Shortcut toggleLeftPanel: Shortcut { sequence: "L" }
    readonly property Shortcut toggleRightPanel: Shortcut { sequence: "R" }
}
