import QtQuick 2.15
import ".."

RightPanelFrame {
    sections: [
        { key: "GlobalAdjustments", title: qsTr("Global Adjustments") },
        { key: "ColorFilter", title: qsTr("Color Filter") },
        { key: "FilmTypes", title: qsTr("Film Types") },
        { key: "FinishingAdjustments", title: qsTr("Finishing Adjustments") },
        { key: "FilmGrain", title: qsTr("Film Grain") },
        { key: "Haze", title: qsTr("Haze") },
        { key: "ControlPoints", title: qsTr("Control Points") }
    ]
}
