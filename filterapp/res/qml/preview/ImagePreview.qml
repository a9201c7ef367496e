import QtQuick 2.15
import PreviewZone 1.0
import PreviewZoneMode 1.0

// The preview of the photograph: the output image alone, the input image alone, the two split by
// a movable line, or the two side by side, with the navigator over them while the zoomed image is
// larger than the area. The zoom reads the size of this item; the image section is laid out on
// the shown image (single and split layouts) or over the whole area (side by side), so that a
// point mapped into it, or into the output image, is a position on the shown image.
Item {
    id: root
    objectName: "InnerPreviewSection"

    readonly property int mode: PreviewZoneController.mode
    readonly property bool sideBySide: mode === PreviewZoneMode.SIDE_BY_SIDE_HORIZONTAL
                                       || mode === PreviewZoneMode.SIDE_BY_SIDE_VERTICAL
    readonly property bool split: mode === PreviewZoneMode.SPLIT_HORIZONTAL
                                  || mode === PreviewZoneMode.SPLIT_VERTICAL
    // Where the split line lies, as a fraction of the image's width or height.
    property real splitPosition: 0.5

    // Integer halving towards zero, as the preview item computes the halves.
    function half(value) {
        return Math.trunc(value / 2)
    }

    // The left (top) edge of an image `size` long centred in the first or the second half of
    // `full`.
    function halfOffset(full, size, second) {
        var whole = Math.trunc(full)
        return half(half(whole) - Math.round(size)) + (second ? half(whole) : 0)
    }

    // The left (top) edge of an image `size` long centred in `full`.
    function centredOffset(full, size) {
        return half(Math.trunc(full) - Math.round(size))
    }

    function stateOf(mode) {
        switch (mode) {
        case PreviewZoneMode.INPUT:
            return "input"
        case PreviewZoneMode.SPLIT_HORIZONTAL:
            return "splitHorizontal"
        case PreviewZoneMode.SPLIT_VERTICAL:
            return "splitVertical"
        case PreviewZoneMode.SIDE_BY_SIDE_HORIZONTAL:
            return "sideBySideHorizontal"
        case PreviewZoneMode.SIDE_BY_SIDE_VERTICAL:
            return "sideBySideVertical"
        }
        return "output"
    }

    function previewResized() {
        ZoomController.recalculate()
        NavigatorController.updateSelectedImage()
    }

    onWidthChanged: previewResized()
    onHeightChanged: previewResized()

    // Turns mouse and keyboard input over the preview into edits; it finds the image section and
    // the output image among its children by their names. The filter publishes the vignette and
    // white balance controllers only where it has them.
    PreviewZone {
        id: zone
        anchors.fill: parent
        zoomController: ZoomController
        subImageController: SubImageController
        navigatorController: NavigatorController
        controlPointsController: ControlPointsController
        colorPickerController: ColorPickerController
        vignetteController: typeof VignetteController !== "undefined" ? VignetteController : null
        whiteBalanceController: typeof WhiteBalanceController !== "undefined"
                                ? WhiteBalanceController : null
        globalEventNotifier: GlobalEventNotifier

        Item {
            id: section
            objectName: "ImagePreviewSection"

            // What the navigator watches: the size of the area the preview may use.
            readonly property size previewZoneSize: Qt.size(root.width, root.height)
            readonly property Item shownImage: root.mode === PreviewZoneMode.INPUT ? input : output

            x: root.centredOffset(root.width, width)
            y: root.centredOffset(root.height, height)
            width: root.sideBySide ? root.width : shownImage.width
            height: root.sideBySide ? root.height : shownImage.height
            state: root.stateOf(root.mode)
            states: [
                State { name: "output" },
                State { name: "input" },
                State { name: "splitHorizontal" },
                State { name: "splitVertical" },
                State { name: "sideBySideHorizontal" },
                State { name: "sideBySideVertical" }
            ]

            KavImageLoader {
                id: output
                objectName: "ImagePreviewOutputSection"
                output: true
                visible: root.mode !== PreviewZoneMode.INPUT
                x: section.state === "sideBySideHorizontal"
                   ? root.halfOffset(section.width, width, true)
                   : section.state === "sideBySideVertical" ? root.centredOffset(section.width, width)
                                                            : 0
                y: section.state === "sideBySideVertical"
                   ? root.halfOffset(section.height, height, true)
                   : section.state === "sideBySideHorizontal" ? root.centredOffset(section.height, height)
                                                              : 0
            }

            // The input image; in the split layouts only the part before the line.
            Item {
                id: inputArea
                objectName: "ImagePreviewInputArea"
                visible: root.mode !== PreviewZoneMode.OUTPUT
                clip: root.split
                x: section.state === "sideBySideHorizontal"
                   ? root.halfOffset(section.width, input.width, false)
                   : section.state === "sideBySideVertical"
                     ? root.centredOffset(section.width, input.width) : 0
                y: section.state === "sideBySideVertical"
                   ? root.halfOffset(section.height, input.height, false)
                   : section.state === "sideBySideHorizontal"
                     ? root.centredOffset(section.height, input.height) : 0
                width: section.state === "splitVertical" ? Math.round(root.splitPosition * input.width)
                                                         : input.width
                height: section.state === "splitHorizontal"
                        ? Math.round(root.splitPosition * input.height) : input.height

                KavImageLoader {
                    id: input
                    objectName: "ImagePreviewInputSection"
                    output: false
                }
            }

            SplitSeparator {
                objectName: "SplitSeparator"
                anchors.fill: parent
                visible: root.split
                position: root.splitPosition
                onMoved: root.splitPosition = position
            }

            SideBySideSeparator {
                objectName: "SideBySideSeparator"
                anchors.fill: parent
                visible: root.sideBySide
            }

            // The control points over the output image, and over the input image where it covers
            // the output; only where the filter's control points are published.
            Loader {
                objectName: "ControlPointsOverlay"
                x: output.x
                y: output.y
                width: output.width
                height: output.height
                active: typeof ControlPointsModel !== "undefined"
                source: "ControlPointsOverlay.qml"
            }
        }
    }

    NavigatorWidget {
        objectName: "Navigator"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
    }
}
