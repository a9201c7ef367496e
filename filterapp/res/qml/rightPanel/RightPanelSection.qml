import QtQuick 2.15
import QtQuick.Controls 2.15
import Geometry 1.0
import Fonts 1.0
import "../widgets"

// A section of the right panel. Whether it is open is kept between runs under its key (its
// objectName). Its header holds the section's switch, when its model has one, and its reset.
KavCollapsibleSection {
    id: section

    // What holds whether the section's adjustments are on (its `enabled`): a parameter model with
    // an enable key, or a controller. The section has a switch when it is set; the switch shows
    // that state and asks for a change with switchToggled. While the switch is off the section's
    // controls are shown inactive: they would change nothing on screen.
    property var enableModel: null
    property bool resettable: true

    signal switchToggled(bool on)
    signal resetRequested()

    expanded: Settings.getSectionCheckedState(objectName, true)
    contentEnabled: enableModel ? enableModel.enabled : true
    onToggledByUser: Settings.setSectionCheckedState(objectName, expanded)

    headerTools: [
        Button {
            objectName: section.objectName + "Reset"
            anchors.verticalCenter: parent.verticalCenter
            visible: section.resettable
            padding: Geometry.section.toolSpacing
            flat: true
            contentItem: Text {
                textFormat: Text.PlainText
                text: qsTr("Reset")
                color: parent.down ? "#ffffff" : "#b0b0b0"
                font.family: Fonts.defaultFontName
                font.pixelSize: Geometry.slider.smallFontPixelSize
            }
            background: null
            onClicked: section.resetRequested()
        },
        Switch {
            id: enableSwitch
            objectName: section.objectName + "Switch"
            anchors.verticalCenter: parent.verticalCenter
            visible: section.enableModel !== null
            implicitWidth: Geometry.section.switchWidth
            implicitHeight: Geometry.section.switchHeight
            padding: 0
            checked: section.enableModel ? section.enableModel.enabled : true
            indicator: Rectangle {
                implicitWidth: Geometry.section.switchWidth
                implicitHeight: Geometry.section.switchHeight
                radius: height / 2
                color: enableSwitch.checked ? "#5a9ae0" : "#5a5a5a"

                Rectangle {
                    x: enableSwitch.checked ? parent.width - width - 1 : 1
                    y: 1
                    width: parent.height - 2
                    height: width
                    radius: width / 2
                    color: "#e0e0e0"
                }
            }
            contentItem: null
            onToggled: {
                section.switchToggled(checked)
                // The click replaced the binding; the model holds the state, which undo, redo and
                // presets change as well.
                checked = Qt.binding(function() { return section.enableModel.enabled })
            }
        }
    ]
}
