import QtQuick 2.15
import QtTest 1.15
import Geometry 1.0
import Fonts 1.0
import Shortcuts 1.0
import QEvent 1.0
import ui.appconfig 1.0
import HostInfo 1.0
import PopupButtonRoles 1.0
import CurveQuickItem 1.0
import HistogramQuickItem 1.0
import LACHandleType 1.0
import ui.common 1.0
import ui.history 1.0
import EventFilter 1.0
import RingMouseArea 1.0
import ZoomLevel 1.0
import PinState 1.0
import PreviewZoneMode 1.0
import PresetType 1.0
import PresetMask 1.0
import ControlPointType 1.0
import ColorDropperMode 1.0
import KeyboardHandler 1.0

// The QML types that the application registers: enumeration values, the errors of creating the
// types that QML may not create, the single version 1.0, and the singletons' values.
TestCase {
    name: "RegisteredTypes"

    function test_enumerationValues_data() {
        return [
            { tag: "Config.Palvex", value: Config.Palvex, expected: 0 },
            { tag: "Config.Quillon", value: Config.Quillon, expected: 1 },
            { tag: "Config.Invalid", value: Config.Invalid, expected: -1 },
            { tag: "HostInfo.Standalone", value: HostInfo.Standalone, expected: 0 },
            { tag: "HostInfo.Photoshop", value: HostInfo.Photoshop, expected: 1 },
            { tag: "HostInfo.Bryndle", value: HostInfo.Bryndle, expected: 3 },
            { tag: "HostInfo.Others", value: HostInfo.Others, expected: 4 },
            { tag: "HostInfo.InvalidHost", value: HostInfo.InvalidHost, expected: -1 },
            { tag: "PopupButtonRoles.CLOSE_BUTTON", value: PopupButtonRoles.CLOSE_BUTTON, expected: -1 },
            { tag: "PopupButtonRoles.DEFAULT_OK_BUTTON", value: PopupButtonRoles.DEFAULT_OK_BUTTON, expected: 0 },
            { tag: "PopupButtonRoles.CANCEL_BUTTON", value: PopupButtonRoles.CANCEL_BUTTON, expected: 1 },
            { tag: "QEvent.MouseButtonDblClick", value: QEvent.MouseButtonDblClick, expected: 4 },
            { tag: "QEvent.FileOpen", value: QEvent.FileOpen, expected: 116 },
            { tag: "LACHandleType.LOW_POINT", value: LACHandleType.LOW_POINT, expected: 0 },
            { tag: "LACHandleType.MIDTONE", value: LACHandleType.MIDTONE, expected: 1 },
            { tag: "LACHandleType.HIGH_POINT", value: LACHandleType.HIGH_POINT, expected: 2 },
            { tag: "UICommon.R", value: UICommon.R, expected: 0 },
            { tag: "UICommon.RGB", value: UICommon.RGB, expected: 3 },
            { tag: "UICommon.L", value: UICommon.L, expected: 4 },
            { tag: "UICommon.TOTAL", value: UICommon.TOTAL, expected: 5 },
            { tag: "HistogramQuickItem.SOURCE_OVER", value: HistogramQuickItem.SOURCE_OVER, expected: 3 },
            { tag: "HistogramQuickItem.SRC_PLUS_DEST", value: HistogramQuickItem.SRC_PLUS_DEST, expected: 12 },
            { tag: "ZoomLevel.ORIGINAL", value: ZoomLevel.ORIGINAL, expected: 0 },
            { tag: "ZoomLevel.FIT", value: ZoomLevel.FIT, expected: 7 },
            { tag: "ZoomLevel.FIT_H_HALF", value: ZoomLevel.FIT_H_HALF, expected: 9 },
            { tag: "ZoomLevel.FILL_H_HALF", value: ZoomLevel.FILL_H_HALF, expected: 12 },
            { tag: "PinState.Unpinned", value: PinState.Unpinned, expected: 0 },
            { tag: "PinState.Pinned", value: PinState.Pinned, expected: 2 },
            { tag: "PreviewZoneMode.INPUT", value: PreviewZoneMode.INPUT, expected: 0 },
            { tag: "PreviewZoneMode.SIDE_BY_SIDE_VERTICAL", value: PreviewZoneMode.SIDE_BY_SIDE_VERTICAL, expected: 5 },
            { tag: "PresetType.DEFAULT", value: PresetType.DEFAULT, expected: 0 },
            { tag: "PresetType.IMPORTED", value: PresetType.IMPORTED, expected: 2 },
            { tag: "PresetMask.PresetAppliedMask", value: PresetMask.PresetAppliedMask, expected: 0 },
            { tag: "PresetMask.RecentAppliedMask", value: PresetMask.RecentAppliedMask, expected: 2 },
            { tag: "PresetMask.AmountOfMasks", value: PresetMask.AmountOfMasks, expected: 4 },
            { tag: "ControlPointType.REGULAR", value: ControlPointType.REGULAR, expected: 0 },
            { tag: "ControlPointType.GROUP", value: ControlPointType.GROUP, expected: 1 },
            { tag: "ControlPointType.GROUP_MAIN", value: ControlPointType.GROUP_MAIN, expected: 2 },
            { tag: "ColorDropperMode.Disabled", value: ColorDropperMode.Disabled, expected: 0 },
            { tag: "ColorDropperMode.ControlPoint", value: ColorDropperMode.ControlPoint, expected: 1 },
            { tag: "ColorDropperMode.WhiteBalance", value: ColorDropperMode.WhiteBalance, expected: 2 },
            { tag: "Command.CP_DIAMETER", value: Command.CP_DIAMETER, expected: 0 },
            { tag: "Command.FILTER_PARAM", value: Command.FILTER_PARAM, expected: 13 },
            { tag: "Command.VIGNETTE", value: Command.VIGNETTE, expected: 30 },
            { tag: "Command.LAST_EDIT", value: Command.LAST_EDIT, expected: 36 },
            { tag: "Command.RESTORED_STATE", value: Command.RESTORED_STATE, expected: 46 }
        ]
    }

    function test_enumerationValues(data) {
        compare(data.value, data.expected)
    }

    function creationError(source) {
        try {
            var object = Qt.createQmlObject(source, this, "created")
            object.destroy()
        } catch (error) {
            return error.qmlErrors.map(function (e) { return e.message }).join("\n")
        }
        return ""
    }

    function test_typesQmlMayNotCreate_data() {
        return [
            { tag: "QEvent", module: "QEvent", type: "QEvent", reason: "Cannot create a QEvent instance." },
            { tag: "Config", module: "ui.appconfig", type: "Config", reason: "Error: only enums" },
            { tag: "HostInfo", module: "HostInfo", type: "HostInfo", reason: "Error: only enums" },
            { tag: "SettingsPropertyController", module: "SettingsPropertyController",
              type: "SettingsPropertyController",
              reason: "Can not create SettingsPropertyController in QML" },
            { tag: "PopupContent", module: "PopupContent", type: "PopupContent",
              reason: "Can not create PopupContent in QML" },
            { tag: "PopupButtonRoles", module: "PopupButtonRoles", type: "PopupButtonRoles",
              reason: "Can not create PopupButtonRoles in QML" },
            { tag: "PopupInfo", module: "PopupInfo", type: "PopupInfo", reason: "Error: only enums" },
            { tag: "LACHandleType", module: "LACHandleType", type: "LACHandleType",
              reason: "Can not create LACHandleType in QML" },
            { tag: "UICommon", module: "ui.common", type: "UICommon", reason: "Error: only enums" },
            { tag: "ZoomLevel", module: "ZoomLevel", type: "ZoomLevel",
              reason: "Can not create ZoomLevel in QML" },
            { tag: "PinState", module: "PinState", type: "PinState",
              reason: "Can not create PinState in QML" },
            { tag: "PreviewZoneMode", module: "PreviewZoneMode", type: "PreviewZoneMode",
              reason: "Can not create PreviewZoneMode in QML" },
            { tag: "PresetType", module: "PresetType", type: "PresetType",
              reason: "Can not create PresetType in QML" },
            { tag: "PresetMask", module: "PresetMask", type: "PresetMask",
              reason: "Could not create object from namespace" },
            { tag: "Command", module: "ui.history", type: "Command",
              reason: "Can not create CommandID in QML" },
            { tag: "ControlPointType", module: "ControlPointType", type: "ControlPointType",
              reason: "Can not create ControlPointType enum in QML" },
            { tag: "ColorDropperMode", module: "ColorDropperMode", type: "ColorDropperMode",
              reason: "Error: only enums" }
        ]
    }

    function test_typesQmlMayNotCreate(data) {
        compare(creationError("import " + data.module + " 1.0; " + data.type + " {}"), data.reason)
    }

    function test_onlyVersionOneZero_data() {
        return ["Geometry", "Fonts", "Shortcuts", "KeyboardHandler", "QEvent", "ui.appconfig",
                "HostInfo", "SettingsPropertyController", "PopupContent", "PopupButtonRoles",
                "PopupInfo", "CurveQuickItem", "HistogramQuickItem", "LACHandleType",
                "ui.common", "EventFilter", "RingMouseArea", "ZoomLevel", "PinState",
                "PreviewZoneMode", "PresetType", "PresetMask", "ui.history", "ControlPointType",
                "ColorDropperMode"].map(function (module) { return { tag: module, module: module } })
    }

    function test_onlyVersionOneZero(data) {
        compare(creationError("import " + data.module + " 1.0; import QtQml 2.15; QtObject {}"), "")
        verify(creationError("import " + data.module + " 1.1; import QtQml 2.15; QtObject {}")
               .indexOf("version 1.1 is not installed") >= 0)
    }

    function test_itemsQmlCreates() {
        var curve = Qt.createQmlObject("import CurveQuickItem 1.0; CurveQuickItem {}", this)
        compare(curve.channel, UICommon.RGB)
        compare(curve.handleSize, 13)
        curve.destroy()
        var histogram = Qt.createQmlObject("import HistogramQuickItem 1.0; HistogramQuickItem {}",
                                           this)
        compare(histogram.compositionMode, HistogramQuickItem.SOURCE_OVER)
        histogram.destroy()
        var filter = Qt.createQmlObject(
                    "import EventFilter 1.0; import QEvent 1.0; EventFilter { filterEvents: [QEvent.MouseButtonDblClick] }",
                    this)
        compare(filter.filterEvents.length, 1)
        filter.destroy()
        var ring = Qt.createQmlObject("import RingMouseArea 1.0; RingMouseArea {}", this)
        verify(ring !== null)
        ring.destroy()
    }

    function test_singletons() {
        compare(Geometry.leftSideBar.width, Math.round(255 * ScalingProvider.scaling))
        compare(Geometry.mainWindow.referenceMinWidth, Math.round(952 * ScalingProvider.scaling))
        compare(Fonts.defaultFontName, "HelveticaNeue")
        compare(Shortcuts.copyCP.sequence, "Ctrl+D")
        verify(!Shortcuts.copyCP.enabled)
        compare(Shortcuts.ungroupCP.sequence, "Ctrl+Shift+G")
        compare(Shortcuts.undo.sequences[0], StandardKey.Undo)
        compare(Shortcuts.nextBackground.sequence, "B")
        compare(Shortcuts.dumpCrashReport.sequence, "Ctrl+Shift+Alt+K")
    }
}
