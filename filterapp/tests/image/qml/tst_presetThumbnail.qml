import QtQuick 2.15
import QtTest 1.15
import "qrc:/res/qml/presets"

TestCase {
    id: testCase
    name: "PresetThumbnail"
    when: windowShown
    visible: true
    width: 300
    height: 200

    Component {
        id: thumbnail
        PresetThumbnail {
            width: 120
            height: 80
        }
    }

    function test_thePhotographWithThePreset_data() {
        return [
            { tag: "plain name", name: "Warm" },
            { tag: "name with underscores", name: "my_old_preset" }
        ]
    }

    function test_thePhotographWithThePreset(data) {
        var picture = createTemporaryObject(thumbnail, testCase, { presetName: data.name })
        tryCompare(picture, "status", Image.Ready, 60000)
        // The 600 × 400 photograph fitted into the 120 × 80 cell.
        compare(picture.implicitWidth, 120)
        compare(picture.implicitHeight, 80)
        verify(TestProbe.askedPresets().indexOf(data.name) >= 0)
    }

    function test_noPresetNoPicture() {
        var picture = createTemporaryObject(thumbnail, testCase)
        compare(picture.status, Image.Null)
    }
}
