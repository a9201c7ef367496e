import QtQuick 2.15
import QtTest 1.15
import PresetType 1.0
import "qrc:/res/qml/presets"

// The presets panel and the save popup over the real presets controller, history, thumbnail
// provider and popup queue, with a photograph loaded.
TestCase {
    id: testCase
    name: "PresetsPanel"
    when: windowShown
    visible: true
    width: 420
    height: 900

    PresetsPanel {
        id: panel
        width: 420
        height: 2400
        presets: PresetsController
        presetsModel: PresetsModel
        shownModel: PresetsPanelModel
        history: HistoryCommandController
        imageLoaded: true
        imageContainer: photographs
    }

    // The image container's load signals, as loads of other photographs send them.
    QtObject {
        id: photographs
        signal aboutToLoadImage()
        signal imageLoadedChanged()
        signal imageLoadFailed(url url)
    }

    PresetNameField {
        id: nameField
        y: 10
        width: 300
        presets: PresetsController
    }

    Loader {
        id: popup
        active: PopupController.visible
        source: "qrc:/res/qml/widgets/KavPopupWindow.qml"
    }

    function grid() { return findChild(panel, "presetGrid") }
    // The shown tile of a preset; null when the grid shows none.
    function tile(name) {
        for (var i = 0; i < grid().count; ++i) {
            var item = grid().itemAtIndex(i)
            if (item && item.name === name)
                return item
        }
        return null
    }
    function shownNames() {
        var names = []
        for (var i = 0; i < grid().count; ++i)
            names.push(PresetsModel.getItem(PresetsPanelModel.sourceRow(i)).preset_name)
        return names
    }
    function popupChild(name) { return findChild(popup.item.contentItem, name) }

    function init() {
        panel.imageLoaded = true
        panel.selectSection(PresetType.DEFAULT)
    }

    function test_nameRule_data() {
        var hundred = new Array(101).join("a")
        return [
            { tag: "one character", name: "a", acceptable: true },
            { tag: "100 characters", name: hundred, acceptable: true },
            { tag: "letters of other scripts", name: "Café Ñandú", acceptable: true },
            { tag: "allowed symbols", name: "~!@#$&+;', ()[]-_", acceptable: true },
            { tag: "empty", name: "", acceptable: false },
            { tag: "101 characters", name: hundred + "a", acceptable: false },
            { tag: "slash", name: "a/b", acceptable: false },
            { tag: "full stop", name: "v1.5", acceptable: false },
            { tag: "taken in another case", name: "cONCRETE", acceptable: false },
        ]
    }

    function test_nameRule(data) {
        nameField.text = data.name
        compare(nameField.acceptable, data.acceptable)
        compare(findChild(nameField, "PresetNameWarning").visible, !data.acceptable && data.name !== "")
    }

    function test_savePopupWaitsForAnAcceptableName() {
        var saved = PresetsController.customPresetsCount
        PresetsController.showSavePopup()
        tryVerify(function () { return popup.status === Loader.Ready && popup.item.visible })
        var field = popupChild("PopupInput")
        verify(field.visible)
        compare(popupChild("PopupExtraCheckBox").text, "Save with Control Points")

        var refused = ["", "CONCRETE", "a/b", new Array(102).join("x")]
        for (var i = 0; i < refused.length; ++i) {
            field.text = refused[i]
            verify(!popupChild("PopupButton0").enabled, refused[i])
            verify(!popup.item.confirmable, refused[i])
        }
        compare(findChild(field, "PresetNameWarning").text,
                "This name is already taken. Please choose a different name.")

        field.text = "My Look"
        verify(popupChild("PopupButton0").enabled)
        mouseClick(popupChild("PopupButton0"))
        tryCompare(PresetsController, "customPresetsCount", saved + 1)
        verify(PresetsFixture.customPresetFileExists("My Look"))
        // The panel opens the section of the new preset.
        compare(panel.section, PresetType.CUSTOM)
        tryVerify(function () { return tile("My Look") !== null })
    }

    function test_choosingAPresetAppliesItWhileAPhotographIsOpen() {
        var before = PresetsFixture.lastAppliedPreset()
        panel.imageLoaded = false
        mouseClick(tile("Crisp Lines"))
        compare(PresetsFixture.lastAppliedPreset(), before)

        panel.imageLoaded = true
        mouseClick(tile("Gallery Matte"))
        compare(PresetsFixture.lastAppliedPreset(), "Gallery Matte")
        compare(PresetsController.currentPresetIndex, PresetsModel.getIndexForPresetName("Gallery Matte"))
        verify(tile("Gallery Matte").selected)

        // A change of the history while the grid has no focus clears the selection.
        nameField.forceActiveFocus()
        PresetsFixture.recordOtherEdit()
        tryCompare(grid(), "currentIndex", -1)
        compare(PresetsController.currentPresetIndex, -1)
    }

    function test_thumbnailsComeFromTheProvider() {
        var picture = findChild(tile("Concrete"), "presetThumbnail_Concrete")
        // URLs keep the provider's name in lower case.
        compare(picture.source.toString(), "image://asyncimageprovidermap/thumbnail-image_Concrete")
        tryCompare(picture, "status", Image.Ready, 60000)
        panel.imageLoaded = false
        compare(picture.source.toString(), "")
    }

    // The thumbnails show the open photograph: another one drops them while it loads and makes
    // them again once it has loaded, or once its load has failed.
    function test_anotherPhotographRemakesTheThumbnails_data() {
        return [
            { tag: "loaded", end: function () { photographs.imageLoadedChanged() } },
            { tag: "failed", end: function () { photographs.imageLoadFailed("file:///gone.jpg") } }
        ]
    }

    function test_anotherPhotographRemakesTheThumbnails(data) {
        var picture = findChild(tile("Concrete"), "presetThumbnail_Concrete")
        tryCompare(picture, "status", Image.Ready, 60000)
        photographs.aboutToLoadImage()
        compare(picture.source.toString(), "")
        data.end()
        compare(picture.source.toString(), "image://asyncimageprovidermap/thumbnail-image_Concrete")
        compare(picture.status, Image.Loading)
        tryCompare(picture, "status", Image.Ready, 60000)
    }

    // A selection that does not name the applied preset ends when another photograph loads.
    function test_anotherPhotographClearsAChoiceNotApplied() {
        panel.imageLoaded = false
        mouseClick(tile("Crisp Lines"))
        verify(tile("Crisp Lines").selected)
        verify(PresetsController.currentPresetIndex !== PresetsModel.getIndexForPresetName("Crisp Lines"))
        photographs.aboutToLoadImage()
        compare(grid().currentIndex, -1)
        photographs.imageLoadedChanged()
    }

    function test_categoriesAndFavorites() {
        var box = findChild(panel, "presetCategories")
        compare(box.textAt(0), "All")
        var classic = box.find("Classic")
        verify(classic > 0)
        box.currentIndex = classic
        box.activated(classic)
        compare(shownNames().sort(), ["Darkroom Print", "Harbor - Dusk"])
        box.currentIndex = 0
        box.activated(0)
        compare(grid().count, PresetsController.defaultPresetsCount)

        mouseClick(findChild(tile("Concrete"), "presetFavorite_Concrete"))
        mouseClick(findChild(panel, "favoritesFilter"))
        compare(shownNames(), ["Concrete"])
        mouseClick(findChild(panel, "favoritesFilter"))
        compare(grid().count, PresetsController.defaultPresetsCount)
        mouseClick(findChild(tile("Concrete"), "presetFavorite_Concrete"))
        compare(PresetsModel.getItem(PresetsModel.getIndexForPresetName("Concrete")).is_favorite, false)
    }

    // A click on the name of the user's own preset chooses it once no second click follows.
    function test_aClickOnTheNameOfAPresetOfTheUserChoosesIt() {
        panel.selectSection(PresetType.CUSTOM)
        mouseClick(findChild(tile("Mine"), "presetName_Mine"))
        verify(!tile("Mine").selected)
        tryVerify(function () { return tile("Mine").selected })
    }

    function test_renamingAPresetOfTheUser() {
        panel.selectSection(PresetType.CUSTOM)
        var label = findChild(tile("Mine"), "presetName_Mine")
        mouseDoubleClickSequence(label)
        var editor = findChild(tile("Mine"), "presetRename_Mine")
        verify(editor.visible)
        // The double-click's first click chooses nothing.
        wait(2 * Qt.styleHints.mouseDoubleClickInterval)
        verify(!tile("Mine").selected)
        compare(editor.text, "Mine")
        editor.text = "MINE"
        verify(editor.acceptable)
        editor.text = "Concrete"
        verify(!editor.acceptable)
        editor.text = "Mine Again"
        findChild(editor, "PresetNameInput").accepted()
        tryVerify(function () { return tile("Mine Again") !== null })
        compare(PresetsModel.getIndexForPresetName("Mine"), -1)
    }
}
