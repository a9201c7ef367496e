import QtQuick 2.15
import QtQuick.Controls 2.15

// The open file's history: one row per command, grouped by category, the current row
// highlighted and undone rows dimmed. Clicking a done row goes back to it, clicking an undone
// row goes forward to it. The current row stays in view after every edit, undo, redo and jump,
// and the list's scroll bar shows where it is. The slider beside the list picks the row shown in
// the before view.
Item {
    id: root

    // The history controller and its row model ("HistoryCommandController" and
    // "HistoryCommandControllerModel").
    property var controller
    property var historyModel
    // While an image is loaded the first row (the original image) cannot be chosen.
    property bool imageLoaded: false

    readonly property string hiddenCategory: "original_image_category"

    function chooseRow(row, active) {
        if (row === 0 && imageLoaded)
            return
        if (active)
            controller.undoGroup(row)
        else
            controller.redoGroup(row)
    }

    Slider {
        id: comparisonSlider
        objectName: "comparisonSlider"
        anchors { left: parent.left; top: parent.top; bottom: parent.bottom }
        width: 24
        orientation: Qt.Vertical
        // Row 0 at the top, as in the list.
        from: Math.max(0, rows.count - 1)
        to: 0
        stepSize: 1
        snapMode: Slider.SnapAlways
        enabled: rows.count > 1
        // Read again when the row count changes the range: the slider clamps its value to the
        // range it has at that moment, as while the rows are being replaced.
        value: root.controller ? Math.min(root.controller.comparisonIndex, from) : 0
        onMoved: root.controller.comparisonIndex = Math.round(value)
    }

    ListView {
        id: rows
        objectName: "historyRows"
        anchors { left: comparisonSlider.right; right: parent.right; top: parent.top; bottom: parent.bottom }
        clip: true
        model: root.historyModel
        boundsBehavior: Flickable.StopAtBounds
        currentIndex: root.controller ? root.controller.currentIndex : -1
        // The controller moves its current row after the model's rows have changed; an empty
        // history names a row past the last.
        Connections {
            target: root.controller
            function onCurrentIndexChanged() {
                if (root.controller.currentIndex < rows.count)
                    rows.positionViewAtIndex(root.controller.currentIndex, ListView.Contain)
            }
        }
        ScrollBar.vertical: ScrollBar {
            objectName: "historyScrollBar"
            policy: rows.contentHeight > rows.height ? ScrollBar.AlwaysOn : ScrollBar.AsNeeded
        }

        section.property: "cmd_category"
        section.criteria: ViewSection.FullString
        section.delegate: Item {
            objectName: "historySection_" + section
            width: rows.width
            readonly property bool headerShown: section !== root.hiddenCategory
            height: headerShown ? sectionLabel.implicitHeight + 8 : 0
            Label {
                id: sectionLabel
                visible: parent.headerShown
                anchors { left: parent.left; leftMargin: 6; verticalCenter: parent.verticalCenter }
                text: section
                font.bold: true
                font.pixelSize: 11
                color: "#e0e0e0"
                opacity: 0.7
            }
        }

        delegate: ItemDelegate {
            objectName: "historyRow_" + index
            width: rows.width
            height: 26
            readonly property bool current: root.controller && index === root.controller.currentIndex
            readonly property string valueText: cmd_value === undefined || cmd_value === null ? "" : String(cmd_value)
            text: valueText === "" ? cmd_name : cmd_name + " " + valueText
            highlighted: current
            // Light on the dark panel; the current row keeps the style's dark text on its
            // light band.
            palette.text: "#e0e0e0"
            opacity: cmd_active ? 1.0 : 0.4
            onClicked: root.chooseRow(index, cmd_active)
        }
    }
}
