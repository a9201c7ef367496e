import QtQuick 2.15
import QtQuick.Window 2.15

// The filter's right panel in a window of its own, loaded as the main window loads it, beside an
// item that stands for the rest of the window.
Window {
    width: 255
    height: 3400
    color: "#262626"
    visible: true

    Loader {
        objectName: "RightPanelLoader"
        anchors.fill: parent
        source: AppConfig.config.rightPanelURI
    }

    Item {
        objectName: "Elsewhere"
        width: 1
        height: 1
    }
}
