import QtQuick 2.15

// The open photograph rendered with one preset, fitted into the thumbnail cell. The picture
// depends on the photograph, so it is never taken from the image cache.
Image {
    property string presetName

    asynchronous: true
    cache: false
    fillMode: Image.PreserveAspectFit
    sourceSize: Qt.size(width, height)
    source: presetName !== "" && width > 0 && height > 0
            ? "image://asyncImageProviderMap/thumbnail-image_" + presetName : ""
}
