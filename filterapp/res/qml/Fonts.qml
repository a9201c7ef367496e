pragma Singleton
import QtQuick 2.15

QtObject {
    readonly property bool isWindows: Qt.platform.os === "windows"
    readonly property string defaultFontName: isWindows ? "Segoe UI" : "HelveticaNeue"
}
