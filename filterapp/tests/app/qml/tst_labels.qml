import QtQuick 2.15
import QtQuick.Controls 2.15
import QtTest 1.15
import "qrc:/res/qml/widgets"

// The widgets that keep a longer language's texts whole: a label and a tab that end in "…" when
// their room is too small, with the whole text for their tooltip, and a menu as wide as its
// widest entry with its key. (The tooltip shown on hover is checked on the real window,
// languages_test.py: Qt Quick Test's pointer moves bring no hover.)
TestCase {
    id: testCase
    name: "Labels"
    when: windowShown
    width: 600
    height: 400

    readonly property string longText: "Gruppierung der Kontrollpunkte aufheben"

    Component {
        id: labelComponent
        KavElidedText {}
    }

    Component {
        id: tabsComponent
        TabBar {
            width: 120
            KavTabButton { text: testCase.longText }
            KavTabButton { text: "Ja" }
        }
    }

    Component {
        id: menuComponent
        KavMenu {
            Action { text: "Öffnen…"; property string keyText: "Ctrl+O" }
            Action { text: testCase.longText; property string keyText: "Ctrl+Shift+G" }
            KavMenu { title: "Vorschaumodus mit einem langen Namen" }
        }
    }

    function test_aLabelWithRoomShowsItsWholeText() {
        var label = createTemporaryObject(labelComponent, testCase, { text: "Ja", width: 200 })
        verify(!label.truncated)
        verify(!label.ToolTip.visible)
    }

    function test_aLabelTooNarrowEndsInAnEllipsisWithinItsRoom() {
        var label = createTemporaryObject(labelComponent, testCase,
                                          { text: longText, width: 60, height: 20 })
        verify(label.truncated)
        verify(label.contentWidth <= label.width)
        compare(label.lineCount, 1)
        compare(label.ToolTip.text, longText)
        // Given room again, it shows the whole text.
        label.width = label.implicitWidth
        verify(!label.truncated)
    }

    function test_aTabKnowsWhenItsTextIsCut() {
        var tabs = createTemporaryObject(tabsComponent, testCase)
        var narrow = tabs.itemAt(0)
        var wide = tabs.itemAt(1)
        verify(narrow.contentItem.implicitWidth > narrow.availableWidth)
        verify(wide.contentItem.implicitWidth <= wide.availableWidth)
        compare(narrow.ToolTip.text, longText)
    }

    function test_aMenuIsAsWideAsItsWidestEntry() {
        var menu = createTemporaryObject(menuComponent, testCase)
        menu.open()
        tryVerify(function() { return menu.opened })
        compare(menu.count, 3)
        for (var i = 0; i < menu.count; ++i) {
            var entry = menu.itemAt(i)
            var row = entry.contentItem
            var text = row.children[0]
            var key = row.children[1]
            verify(entry.width >= entry.implicitWidth, entry.text)
            verify(text.width >= text.implicitWidth, entry.text)
            verify(key.x >= text.x + text.implicitWidth, entry.text)
        }
        // The submenu's entry leaves room for its arrow.
        var submenu = menu.itemAt(2)
        verify(submenu.arrow.x >= submenu.contentItem.x
               + submenu.contentItem.children[0].implicitWidth)
        verify(menu.width > 200)
        menu.close()
    }
}
