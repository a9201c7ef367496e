import QtQuick 2.15
import QtQuick.Controls 2.15
import QtTest 1.15
import "qrc:/res/qml/widgets"
import "qrc:/res/qml/settings"

TestCase {
    id: testCase
    name: "ImageFiles"
    when: windowShown
    visible: true
    width: 500
    height: 300

    Component {
        id: selection
        KavImageSelectionWidget {}
    }
    Component {
        id: nonDestructive
        KavNonDestructiveSwitch {}
    }
    Component {
        id: exifLine
        KavExifLine {}
    }
    Component {
        id: dropArea
        KavImageDropArea {
            width: 100
            height: 100
        }
    }
    Component {
        id: outputOptions
        OutputOptions {}
    }

    // Opens sample photographs under these names and waits for the first to load.
    function open(names) {
        var before = FilesProbe.loadsEnded
        ImageContainer.setFilesPath(names.map(function(name) {
            return FilesProbe.photograph(name)
        }))
        tryCompare(FilesProbe, "loadsEnded", before + 1, 120000)
        FilesProbe.closePopups()
    }

    function test_selectionStepsThroughTheOpenFiles() {
        open(["single.jpg"])
        var widget = createTemporaryObject(selection, testCase)
        verify(!widget.visible)
        open(["one.jpg", "two.jpg", "three.jpg"])
        verify(widget.visible)
        var label = findChild(widget, "filesPositionLabel")
        var back = findChild(widget, "previousFileButton")
        var forward = findChild(widget, "nextFileButton")
        compare(label.text, "1 of 3 images")
        verify(!back.enabled)
        verify(forward.enabled)
        var loads = FilesProbe.loadsEnded
        mouseClick(forward)
        // The position follows each click at once; the file loads once the clicks stop.
        compare(label.text, "2 of 3 images")
        verify(back.enabled)
        mouseClick(forward)
        compare(label.text, "3 of 3 images")
        verify(!forward.enabled)
        compare(ImageContainer.currentFileName, "one.jpg")
        tryCompare(FilesProbe, "loadsEnded", loads + 1, 120000)
        compare(ImageContainer.currentFileName, "three.jpg")
        FilesProbe.closePopups()
    }

    function test_nonDestructiveSwitchIsOfferedForTiffFiles() {
        ImageContainer.setNonDestrWorkflow(false)
        open(["photo.jpg"])
        var box = createTemporaryObject(nonDestructive, testCase)
        verify(!box.visible)
        open(["photo.tif"])
        verify(box.visible)
        verify(!box.checked)
        mouseClick(box)
        verify(ImageContainer.nonDestrWorkflow)
        verify(box.checked)
        open(["photo.jpg"])
        verify(!box.visible)
        verify(!box.checked)
        verify(ImageContainer.nonDestrWorkflow)
        ImageContainer.setNonDestrWorkflow(false)
    }

    function test_exifLineShowsTheSummary() {
        var line = createTemporaryObject(exifLine, testCase)
        exifController.setExifString("")
        verify(!line.visible)
        exifController.setExifString("24.0 MP, ISO: 200")
        verify(line.visible)
        compare(line.text, "24.0 MP, ISO: 200")
    }

    function test_droppedFilesAreOpenedAndTheirFolderKept() {
        var area = createTemporaryObject(dropArea, testCase)
        var before = FilesProbe.loadsEnded
        area.openFiles([FilesProbe.photograph("dropped/a.jpg"),
                        FilesProbe.photograph("dropped/b.jpg")])
        tryCompare(FilesProbe, "loadsEnded", before + 1, 120000)
        compare(ImageContainer.currentFileName, "a.jpg")
        compare(area.lastLoadFolder.toString(), FilesProbe.folderOf("dropped/a.jpg").toString())
        FilesProbe.closePopups()
    }

    function test_outputOptionsFollowTheControllers() {
        var options = createTemporaryObject(outputOptions, testCase)
        var box = findChild(options, "tiffCompressionBox")
        compare(box.count, 2)
        compare(box.textAt(0), "No Compression")
        compare(box.textAt(1), "LZW")
        compare(box.currentIndex, 0)
        box.forceActiveFocus()
        keyClick(Qt.Key_Down)
        compare(box.currentIndex, 1)
        compare(ImageOptions.tiffCompression.currentIndex, 1)
        ImageOptions.tiffCompression.currentIndex = 0
        compare(box.currentIndex, 0)

        var slider = findChild(options, "jpegQualitySlider")
        var label = findChild(options, "jpegQualityLabel")
        compare(slider.value, 80)
        compare(label.text, "80%")
        ImageOptions.jpegQualityPercentValue = 55
        compare(slider.value, 55)
        compare(label.text, "55%")
        slider.forceActiveFocus()
        keyClick(Qt.Key_Right)
        compare(ImageOptions.jpegQualityPercentValue, 56)
        compare(label.text, "56%")
        ImageOptions.jpegQualityPercentValue = 80
    }
}
