"""The window in one interface language, driven from outside through the UI-test server.

The language is chosen the way the preferences store it (its index under "currentLanguage" in the
settings store) before the program starts. One start of the program serves two sizes of the
window, each set once:

- the whole screen: texts read back from the window (the notice after loading, the right panel's
  first section, a menu and its entries, the preferences) must be the language's translations as
  its translation file gives them; no text of the right panel, of the open menus or of the
  preferences may be elided ("…"), wider than its row (cut) or lie over another text. The figures
  of each place are printed ("fr: right panel: 142 labels, 0 elided, 0 cut, 0 overlapping");
  pictures of the window, the right panel, the menus and the preferences are kept in
  <screenshots>/languages/.
- the smallest size the window allows: the presets panel's section tabs must show their whole
  texts with their counts, and the title of the selected control point its whole name, neither
  cut off nor lying over the tools beside it; the preview's toolbar must hold all of its buttons
  and its ratio box with their whole texts; the control-point list's row must show its name from
  its first letter; the bottom line (the file's facts, the steps through the open files, the
  non-destructive switch, shown with a second file, a TIFF) must be laid out. Every label of
  the toolbar, the list's row and the bottom line stands out from its background by a contrast
  of at least 4.5:1, measured on its picture. The pictures go to <screenshots>/panels/.

Usage: languages_test.py <program> <code> <index> <translation file> <sample> <screenshots> <logs>
"""

import itertools
import os
import shutil
import tempfile
import unittest
import xml.etree.ElementTree as ElementTree
import xmlrpc.client

import kavui

ARGUMENTS = None
WINDOW = kavui.MAIN_WINDOW
PANEL = WINDOW + "/RightPanel"
# Boxes that share less than this many pixels do not lie over each other; texts that reach this
# far past their box are drawn outside it.
TOUCH = 0.5
# The least contrast between a label and its background (WCAG 2, level AA).
LEAST_CONTRAST = 4.5
TOOLBAR = WINDOW + "/PreviewToolbar"
TOOLBAR_BUTTONS = ["originalImageButton", "splitButton", "sideBySideButton", "fitButton",
                   "fillButton", "originalButton"]


def translations(path):
    """{(context, source): translation} of a translation file."""
    found = {}
    for context in ElementTree.parse(path).getroot().iter("context"):
        for message in context.iter("message"):
            found[(context.findtext("name"), message.findtext("source"))] = \
                message.findtext("translation")
    return found


def overlap(a, b):
    """The width and height two boxes share."""
    return (min(a["x"] + a["width"], b["x"] + b["width"]) - max(a["x"], b["x"]),
            min(a["y"] + a["height"], b["y"] + b["height"]) - max(a["y"], b["y"]))


class LanguagesTest(unittest.TestCase):
    def setUp(self):
        self.tr = translations(ARGUMENTS.ts)
        self.layout_problems = []
        self.shots = os.path.join(ARGUMENTS.screenshots, "languages")
        self.folder = tempfile.mkdtemp(prefix="kavui-language-")
        self.addCleanup(shutil.rmtree, self.folder, True)
        home = os.path.join(self.folder, "home")
        store = os.path.join(home, ".config", "Qel")
        os.makedirs(store)
        with open(os.path.join(store, "Kav Collection.conf"), "w") as settings:
            settings.write("[General]\ncurrentLanguage=%s\n" % ARGUMENTS.index)
        image = shutil.copy(ARGUMENTS.sample, os.path.join(self.folder, "photo.jpg"))
        # A second file, a TIFF: the bottom line then shows the steps through the files and,
        # once the TIFF is shown, the non-destructive switch.
        tiff = os.path.join(self.folder, "photo.tif")
        kavui.output_of("convert", image, tiff)
        self.session = kavui.Session(
            ARGUMENTS.program, os.path.join(ARGUMENTS.logs, "language-%s.log" % ARGUMENTS.code),
            [image, tiff], home=home, screenshots=self.shots)
        self.addCleanup(self.session.close)

    def text(self, path):
        return self.session.getProperty(path, "text")

    def translated(self, context, source):
        return self.tr[(context, source)] or source

    def shot(self, what, path=WINDOW):
        return self.session.shot("%s-%s" % (ARGUMENTS.code, what), path)

    def panels_shot(self, what, path):
        """Keeps the picture of `path` among the panels' pictures, <screenshots>/panels/."""
        return self.session.save_screenshot(path, os.path.join(
            ARGUMENTS.screenshots, "panels", "%s-%s.png" % (ARGUMENTS.code, what)))

    def texts_below(self, path):
        """(path, text, box) of every shown, non-empty text item below `path`."""
        s = self.session
        found = []
        index = 0
        while True:
            item = "%s/#Text[%d]" % (path, index)
            index += 1
            try:
                text = s.getProperty(item, "text")
            except xmlrpc.client.Fault:
                return found
            if text and s.getProperty(item, "visible"):
                found.append((item, text, s.sceneRect(item)))

    def check_menu(self, index, name, entries):
        """Opens the menu bar's menu at `index` (object name `name`), compares its entries of
        `entries` (object name: text) with their translations, keeps its picture, checks its
        layout and closes it."""
        s = self.session
        menu = "%s/#MenuBarItem[%d]" % (WINDOW, index)
        first = WINDOW + "/" + next(iter(entries))
        s.mouseClick(menu, 10, 5, "left")
        s.wait_shown(first)
        for entry, source in entries.items():
            self.assertEqual(self.text(WINDOW + "/" + entry), self.tr[("KavMenuBar", source)])
        self.shot(name)
        self.assertGreater(self.assert_laid_out("%s/%s/#ListView" % (WINDOW, name), name), 5)
        s.mouseClick(menu, 10, 5, "left")
        s.wait_shown(first, shown=False)

    def tooltip(self):
        """The text of the shown popup of the main window that holds a text (the tooltip);
        None when none is shown."""
        s = self.session
        for index in itertools.count():
            popup = "%s/#PopupItem[%d]" % (WINDOW, index)
            try:
                shown = s.getProperty(popup, "visible")
            except xmlrpc.client.Fault:
                return None
            if shown:
                try:
                    return s.getProperty(popup + "/#Text", "text")
                except xmlrpc.client.Fault:
                    pass

    def assert_laid_out(self, path, place):
        """Notes every shown text below `path` (`place` names it in the figures printed) that is
        elided, wider than its box, leaves the box of `path` or lies over another, for the end of
        the test; the number of texts looked at."""
        s = self.session
        outer = s.sceneRect(path)
        texts = self.texts_below(path)
        found = {"elided": [], "cut": [], "overlapping": []}
        for i, (item, text, box) in enumerate(texts):
            drawn = (s.getProperty(item, "contentWidth") + s.getProperty(item, "leftPadding")
                     + s.getProperty(item, "rightPadding"))
            if s.getProperty(item, "truncated"):
                found["elided"].append("%r is elided: it needs %.1f pixels, its row gives it %.1f"
                                       % (text, s.getProperty(item, "implicitWidth"),
                                          box["width"]))
            if drawn > box["width"] + TOUCH:
                found["cut"].append("%r needs %.1f pixels, its row gives it %.1f"
                                    % (text, drawn, box["width"]))
            if box["x"] < outer["x"] - TOUCH or \
                    box["x"] + box["width"] > outer["x"] + outer["width"] + TOUCH:
                found["cut"].append("%r leaves %s" % (text, path))
            for _, other, other_box in texts[:i]:
                width, height = overlap(box, other_box)
                if width > TOUCH and height > 2:
                    found["overlapping"].append("%r lies over %r" % (text, other))
        print("%s: %s: %d labels, %s" % (ARGUMENTS.code, place, len(texts), ", ".join(
            "%d %s" % (len(problems), kind) for kind, problems in found.items())), flush=True)
        self.layout_problems += ["%s: %s" % (place, problem)
                                 for problems in found.values() for problem in problems]
        return len(texts)

    def assert_whole(self, path, expected):
        """The text item at `path` shows `expected` whole: not elided, all of its lines drawn,
        none wider than the item; its box."""
        s = self.session
        self.assertEqual(s.getProperty(path, "text"), expected)
        self.assertFalse(s.getProperty(path, "truncated"), "%r is cut off" % expected)
        box = s.sceneRect(path)
        drawn = s.getProperty(path, "contentWidth")
        self.assertLessEqual(drawn, box["width"] + TOUCH,
                             "%r needs %.1f pixels, it has %.1f" % (expected, drawn, box["width"]))
        self.assertLessEqual(s.getProperty(path, "contentHeight"), box["height"] + TOUCH,
                             "%r has more lines than room" % expected)
        print("%s: %r drawn %.1f of %.1f pixels wide in %d line(s)" % (
            ARGUMENTS.code, expected, drawn, box["width"], s.getProperty(path, "lineCount")))
        return box

    def assert_contrast(self, path, place):
        """Notes, for the end of the test, the text at `path` (`place` names it) when its letters
        stand out from its background by less than the least contrast, measured on its picture;
        what lies left of the text's padding (a check box's box) is left out."""
        s = self.session
        picture = self.panels_shot("contrast-" + path.rsplit("/", 1)[-1].replace("#", ""), path)
        try:
            left = int(s.getProperty(path, "leftPadding"))
        except xmlrpc.client.Fault:
            left = 0
        if left > 0:
            kavui.output_of("convert", picture, "-crop", "+%d+0" % left, "+repage", picture)
        background, text, ratio = kavui.text_contrast(picture)
        try:
            shown = s.getProperty(path, "text")
        except xmlrpc.client.Fault:
            shown = s.getProperty(path, "displayText")  # a combo box
        print("%s: %s: %r %s on %s: contrast %.2f:1" % (
            ARGUMENTS.code, place, shown, text, background, ratio))
        if ratio < LEAST_CONTRAST:
            self.layout_problems.append("%s: %r is %s on %s, contrast %.2f:1" % (
                place, shown, text, background, ratio))

    def check_toolbar(self):
        """The preview's toolbar at the window's smallest width: every button and the ratio box
        inside the toolbar, each as wide as it asks for, side by side; their texts whole and
        readable."""
        s = self.session
        bar = s.sceneRect(TOOLBAR)
        boxes = []
        for control in TOOLBAR_BUTTONS + ["ratioList"]:
            path = TOOLBAR + "/" + control
            box = s.sceneRect(path)
            needed = s.getProperty(path, "implicitWidth")
            if box["width"] < needed - TOUCH or box["x"] < bar["x"] - TOUCH or \
                    box["x"] + box["width"] > bar["x"] + bar["width"] + TOUCH:
                self.layout_problems.append(
                    "toolbar: %s needs %.1f pixels, it is given %.1f from %.1f in a toolbar "
                    "ending at %.1f" % (control, needed, box["width"], box["x"],
                                        bar["x"] + bar["width"]))
            for other in boxes:
                if overlap(box, other)[0] > TOUCH:
                    self.layout_problems.append("toolbar: %s lies over another button" % control)
            boxes.append(box)
            self.assert_contrast(path, "toolbar")
        # The ratio box shows its whole text: the name of the list until a ratio is chosen.
        field = TOOLBAR + "/ratioList/#TextField"
        self.assertEqual(self.text(field), self.translated("ZoomButtons", "Ratio"))
        drawn = s.getProperty(field, "contentWidth")
        room = (s.getProperty(field, "width") - s.getProperty(field, "leftPadding")
                - s.getProperty(field, "rightPadding"))
        print("%s: toolbar: %d controls in %.1f pixels, ratio box %r drawn %.1f of %.1f" % (
            ARGUMENTS.code, len(boxes), bar["width"], self.text(field), drawn, room))
        if drawn > room + TOUCH:
            self.layout_problems.append("toolbar: %r needs %.1f pixels, the ratio box gives %.1f"
                                        % (self.text(field), drawn, room))
        self.assert_laid_out(TOOLBAR, "toolbar")
        self.panels_shot("toolbar", TOOLBAR)

    def check_point_row(self, entry):
        """The control-point list's row at `entry`: its name shown from its first letter, whole
        or ended by "…" when the row is too narrow, its texts readable."""
        s = self.session
        name = entry + "/name"
        shown = entry + "/shownName"
        s.scroll_into_view(name)
        s.wait_placed(name)
        first = s.invokeMethod(name, "positionToRectangle", [0])
        print("%s: point list: %r, its first letter at %.1f in %.1f pixels (%.1f needed)" % (
            ARGUMENTS.code, self.text(name), first["x"], s.getProperty(name, "width"),
            s.getProperty(name, "contentWidth")))
        if first["x"] < -TOUCH:
            self.layout_problems.append("point list: %r starts %.1f pixels left of its row"
                                        % (self.text(name), -first["x"]))
        # While it is not edited, the line that shows the name holds all of it or ends in "…":
        # it is cut short exactly when the name is wider than the row, and draws within it.
        self.assertTrue(s.existsAndVisible(shown))
        self.assertEqual(self.text(shown), self.text(name))
        room, needed = s.getProperty(shown, "width"), s.getProperty(shown, "implicitWidth")
        elided = s.getProperty(shown, "truncated")
        print("%s: point list shows %r %s in %.1f pixels (%.1f needed)" % (
            ARGUMENTS.code, self.text(shown), "ending in \u2026" if elided else "whole", room,
            needed))
        self.assertEqual(s.getProperty(shown, "elide"), 1)  # Text.ElideRight
        self.assertEqual(elided, needed > room + TOUCH)
        self.assertLessEqual(s.getProperty(shown, "contentWidth"), room + TOUCH)
        self.panels_shot("point-list", kavui.RIGHT_PANEL + "/ControlPointList")
        self.assert_contrast(shown, "point list")
        self.assert_contrast(entry + "/diameter", "point list")

    def check_bottom_line(self):
        """The bottom line with the second file, the TIFF, shown: the file's facts, the steps
        through the files and the non-destructive switch, laid out and readable."""
        s = self.session
        panel = WINDOW + "/BottomPanel"
        s.mouseClick(panel + "/nextFileButton", 5, 5, "left")
        s.wait_for_property(panel + "/filesPositionLabel", "text",
                            self.translated("KavImageSelectionWidget", "%1 of %2 images")
                            .replace("%1", "2").replace("%2", "2"))
        s.confirm_popup()  # the notice after the load
        s.wait_shown(panel + "/nonDestructiveSwitch")
        s.wait_for_property(panel + "/exifLine", "text", lambda text: text != "")
        self.assertEqual(s.getProperty(panel + "/nonDestructiveSwitch", "text"),
                         self.translated("KavNonDestructiveSwitch", "Non-destructive"))
        self.panels_shot("bottom-line", panel)
        self.assert_laid_out(panel, "bottom line")
        for label in ("exifLine", "previousFileButton", "filesPositionLabel",
                      "nonDestructiveSwitch/#Text"):
            self.assert_contrast(panel + "/" + label, "bottom line")

    def check_notice(self):
        """The notice that follows every load, in the language; confirmed."""
        s = self.session
        s.wait_for_property(WINDOW + "/ImagePreviewOutputSection", "rendered", True)
        s.wait_for_property("PopupWindow", "visible", True)
        self.assertEqual(self.text("PopupWindow/PopupButton0"),
                         self.tr[("ui::image::ImageContainerUIController", "OK")])
        self.assertEqual(self.text("PopupWindow/PopupSubject"),
                         self.tr[("ui::image::ImageContainerUIController",
                                  "Good to know before working with the JPEG file")])
        self.assertEqual(s.getProperty("PopupWindow/PopupShowAgainCheckBox", "text"),
                         self.tr[("KavPopupWindow", "Do not show again")])
        self.shot("popup", "PopupWindow")
        s.confirm_popup()

    def check_whole_screen(self):
        """The window as large as the screen: the right panel, the menus and the preferences in
        the language, their texts laid out; the picture of the whole window."""
        s = self.session
        s.fill_screen()

        # The right panel: its first section's title, and every label in its row.
        self.assertEqual(self.text(PANEL + "/GlobalAdjustmentsTitle"),
                         self.tr[("RightPanel", "Global Adjustments")])
        self.assertEqual(self.text(PANEL + "/GlobalAdjustmentsReset/#Text"),
                         self.tr[("RightPanelSection", "Reset")])
        self.assertEqual(self.text(PANEL + "/brightness/label"),
                         self.tr[("KavCorrectionController", "Brightness")])
        self.shot("right-panel", PANEL)
        self.assertGreater(self.assert_laid_out(PANEL, "right panel"), 100)

        # A label too long for its row ends in "…" and shows its whole text in a tooltip while
        # the pointer rests on it.
        label = PANEL + "/brightness/label"
        whole = " ".join([self.tr[("KavCorrectionController", "Brightness")]] * 8)
        s.setProperty(label, "text", whole)
        self.assertTrue(s.getProperty(label, "truncated"))
        s.mouseClick(label, 5, 5, "left")
        kavui.wait_until(lambda: self.tooltip() == whole, "no tooltip shows the whole label")
        self.shot("tooltip", PANEL)
        s.setProperty(label, "text", self.tr[("KavCorrectionController", "Brightness")])

        # The File menu's title, and entries of the File menu and of the View menu (the longest
        # ones), none cut off or over its key.
        self.assertEqual(self.text(WINDOW + "/#MenuBarItem[0]"), self.tr[("KavMenuBar", "&File")])
        self.check_menu(0, "FileMenu", {"openActionItem": "Open...",
                                        "saveAsActionItem": "Save As..."})
        self.check_menu(2, "ViewMenu", {"toggleRightPanelActionItem": "Show or Hide Right Panel"})

        # The preferences: title, buttons and labels.
        s.invokeMethod(WINDOW + "/preferencesAction", "trigger", [])
        s.wait_shown("SettingsWindow")
        self.assertEqual(s.getProperty("SettingsWindow", "title"),
                         self.tr[("SettingsWindow", "Preferences")])
        self.assertEqual(self.text("SettingsWindow/okButton"), self.tr[("SettingsWindow", "OK")])
        self.assertEqual(self.text("SettingsWindow/cancelButton"),
                         self.tr[("SettingsWindow", "Cancel")])
        self.assertEqual(self.text("SettingsWindow/languageNote"),
                         self.tr[("SettingsWindow", "A new language takes effect when the "
                                                    "program is started next.")])
        self.shot("preferences", "SettingsWindow")
        self.assertGreater(self.assert_laid_out("SettingsWindow/#ColumnLayout", "preferences"), 5)
        s.mouseClick("SettingsWindow/cancelButton", 5, 5, "left")
        s.wait_shown("SettingsWindow", shown=False)

        # The whole window, its preview rendered again at the window's full size.
        s.wait_for_property(WINDOW + "/ImagePreviewOutputSection", "rendered", True)
        self.shot("window")

    def check_smallest_window(self):
        """The window as small as it allows: the presets panel's section tabs and the selected
        control point's title whole, over nothing beside them."""
        s = self.session
        width = s.getProperty(WINDOW, "minimumWidth")
        height = s.getProperty(WINDOW, "minimumHeight")
        s.setProperty(WINDOW, "width", width)
        s.setProperty(WINDOW, "height", height)
        kavui.wait_until(lambda: s.getProperty(WINDOW, "width") == width,
                         "the window keeps its size")
        self.check_toolbar()

        # The preset sections: every tab's text whole with its count, inside its tab, the tabs
        # side by side within the bar.
        bar = s.sceneRect(WINDOW + "/presetSections")
        # The built-in section is shown with every category: its grid shows all of its presets;
        # the home folder is new, without presets of the user's or imported ones.
        counts = {"sectionDefault": ("Presets (%1)", s.getProperty(WINDOW + "/presetGrid",
                                                                   "count")),
                  "sectionCustom": ("My Presets (%1)", 0),
                  "sectionImported": ("Imported (%1)", 0)}
        self.assertGreater(counts["sectionDefault"][1], 0)
        boxes = []
        for tab, (source, count) in counts.items():
            path = "%s/%s" % (WINDOW, tab)
            expected = self.translated("PresetsPanel", source).replace("%1", str(count))
            text = self.assert_whole(path + "/tabText", expected)
            tab_box = s.sceneRect(path)
            self.assertGreaterEqual(text["x"], tab_box["x"] - TOUCH)
            self.assertLessEqual(text["x"] + text["width"], tab_box["x"] + tab_box["width"] + TOUCH)
            self.assertLessEqual(tab_box["x"] + tab_box["width"], bar["x"] + bar["width"] + TOUCH)
            boxes.append(tab_box)
        for i, box in enumerate(boxes):
            for other in boxes[:i]:
                self.assertLessEqual(overlap(box, other)[0], TOUCH)
        self.panels_shot("presets", WINDOW + "/presetsPanel")

        # A control point: its title is the whole name, beside or above the tools, over none.
        preview = WINDOW + "/ImagePreviewOutputSection"
        s.scroll_into_view(WINDOW + "/AddCP")
        s.mouseClick(WINDOW + "/AddCP", 5, 5, "left")
        s.mouseClick(preview, s.getProperty(preview, "width") * 0.3,
                     s.getProperty(preview, "height") * 0.6, "left")
        selected = WINDOW + "/SelectedControlPoint"
        kavui.wait_until(lambda: s.existsAndVisible(selected), "no point was added")
        title = selected + "/slidersBlockHeader"
        # The tools lie beside or below the title: with them in view, so is the title.
        s.scroll_into_view(selected + "/ResetCP")
        box = self.assert_whole(
            title, self.translated("ui::controlPoint::ControlPointsController", "Control Point")
            + " 1")
        for tool in ("ControlPointColorButton", "ColorDropperCP", "ResetCP"):
            w, h = overlap(box, s.sceneRect(selected + "/" + tool))
            self.assertFalse(w > TOUCH and h > TOUCH, "the title lies over " + tool)
        self.panels_shot("control-point", kavui.RIGHT_PANEL)
        self.check_point_row(WINDOW + "/ControlPointEntry_1")
        self.check_bottom_line()

    def test_window_in_the_language(self):
        s = self.session
        self.check_notice()
        # Full size first: the control point added at the smallest size would change the right
        # panel looked at there.
        self.check_whole_screen()
        self.check_smallest_window()
        self.assertEqual(s.qmlWarnings(), [])
        self.assertEqual(s.quit(), 0)
        self.assertEqual(self.layout_problems, [], "in " + ARGUMENTS.code)


if __name__ == "__main__":
    ARGUMENTS, rest = kavui.parse_arguments("program", "code", "index", "ts", "sample",
                                            "screenshots", "logs")
    unittest.main(argv=rest)
