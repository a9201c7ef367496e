import QtQuick 2.15
import ".."

RightPanelFrame {
    sections: [
        { key: "GlobalAdjustments", title: qsTr("Global Adjustments") },
        { key: "SelectiveTones", title: qsTr("Selective Tonal Control") },
        { key: "LevelsAndCurves", title: qsTr("Levels and Curves") },
        { key: "WhiteBalance", title: qsTr("White Balance") },
        { key: "ControlPoints", title: qsTr("Control Points") }
    ]
}
