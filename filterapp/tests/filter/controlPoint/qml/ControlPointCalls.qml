import QtQuick 2.15
import ControlPointType 1.0

// Calls the control-points controller by its QML names and reads its two models; `report`
// collects what it saw.
Item {
    id: root
    property var report: ({})

    Repeater {
        id: pointRows
        model: ControlPointsModel
        Item {
            readonly property string line: [
                cp_id, cp_name, cp_active, cp_visible, cp_selected, cp_selected_as_main,
                // The role is an enumeration value: it equals the enumerator, it is no number.
                cp_type == ControlPointType.GROUP_MAIN ? "main"
                    : cp_type == ControlPointType.GROUP ? "member"
                    : cp_type == ControlPointType.REGULAR ? "regular" : "unknown",
                cp_parent_hovered, cp_hovered, cp_inking, Math.round(cp_diameter * 100) + "%",
                cp_center.x.toFixed(3) + "," + cp_center.y.toFixed(3),
                cp_center_ui.x.toFixed(1) + "," + cp_center_ui.y.toFixed(1),
                cp_diameter_ui.toFixed(1), cp_color.valid
            ].join(" ")
        }
    }
    Repeater {
        id: sliderRows
        model: ControlPointsSlidersModel
        Item {
            readonly property string line: [
                name, UIname, currentValue, minValue + "/" + maxValue + units, defaultValue,
                valueDiverges, separatorOnTop, groupTitle
            ].join(" ")
        }
    }

    function lines(repeater) {
        var result = [];
        for (var i = 0; i < repeater.count; ++i)
            result.push(repeater.itemAt(i).line);
        return result;
    }

    function summary() {
        var c = ControlPointsController;
        return [c.selectedCpAmount, c.slidersBlockHeader, c.isGroupingPossible,
                c.isUngroupingPossible, c.isAddingControlPointsEnabled].join(" ");
    }

    function run() {
        var c = ControlPointsController;
        c.enableAddingControlPointsMode();
        c.deselectAllControlPoints();
        c.addControlPoint(Qt.point(300, 200), false);
        c.deselectAllControlPoints();
        c.addControlPoint(Qt.point(150, 100), false);
        report.added = summary();
        c.disableAddingControlPointsMode();
        c.moveControlPoint(1, Qt.point(330, 220));
        c.storeHistoryCommand();
        c.setControlPointDiameter(2, Math.sqrt(600 * 600 + 400 * 400) / 10);
        c.storeHistoryCommand();
        c.selectControlPoint(1, true, false);
        c.createParameterHistoryCommand(2);
        c.setControlPointParameter(2, "brightness", 25);
        c.storeHistoryCommand();
        c.copyControlPoints([1], false);
        c.selectAllControlPoints();
        c.groupSelectedControlPoints();
        c.setControlPointHovered(3, true);
        report.grouped = summary();
        report.groupedRows = lines(pointRows);
        report.groupedSliders = lines(sliderRows);
        c.setControlPointHovered(3, false);
        c.ungroupSelectedControlPoints();
        report.renamed = c.rename(1, "  Sky  ");
        c.activateControlPoint(1, false);
        c.activateAllControlPoints(true);
        c.setControlPointInking(1, true);
        c.setInkingForAllControlPoints(false);
        c.selectControlPointsByRect(Qt.rect(0, 0, 600, 400), false);
        c.resetSelectedControlPoints();
        c.updateSelectedCPsColor("#ff0000");
        c.updateSelectedCPsColor(Qt.rgba(0, 0, 1, 1), false);
        c.applyColorByDropper(Qt.point(5, 5));
        c.copySelectedControlPoints();
        c.removeSelectedControlPoints();
        report.final = summary();
        report.finalRows = lines(pointRows);
        report.finalSliders = lines(sliderRows);
    }
}
