import QtQuick 2.15

// An image of the preview image provider. The provider keeps no pixmaps and QML caches none:
// `refresh` asks for the current render again. Until the first refresh no source is set, so
// nothing is asked for before anything has been rendered.
Image {
    id: root

    readonly property string imageProviderPath: "image://imageProviderMap/"
    property string imageId: ""

    function refresh() {
        source = ""
        source = imageProviderPath + imageId
    }

    cache: false
    smooth: false
}
