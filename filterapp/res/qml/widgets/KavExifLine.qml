import QtQuick 2.15
import QtQuick.Controls 2.15

// The bottom panel's line about the photograph shown: its size, ISO speed and camera; hidden
// while there is nothing to say.
Label {
    objectName: "exifLine"
    text: exifController.exifString
    textFormat: Text.PlainText
    visible: text !== ""
    elide: Text.ElideRight
    color: "#e0e0e0"
}
