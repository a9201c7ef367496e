"""The panels' titles and counts whole at the window's smallest size, in one interface language,
driven from outside through the UI-test server.

The language is chosen the way the preferences store it (its index under "currentLanguage" in the
settings store) before the program starts; the window is then made as small as it allows. The
presets panel's section tabs must show their whole texts with their counts, and the title of the
selected control point its whole name, neither cut off nor lying over the tools beside it. The
pictures of both go to <screenshots>/panels/.

Usage: panels_layout_test.py <program> <code> <index> <translation file> <sample> <screenshots>
                             <logs>
"""

import os
import shutil
import tempfile
import unittest

import kavui
from languages_test import overlap, translations

ARGUMENTS = None
WINDOW = kavui.MAIN_WINDOW
# Texts that reach this far past their box are drawn outside it.
TOUCH = 0.5


class PanelsLayoutTest(unittest.TestCase):
    def setUp(self):
        self.tr = translations(ARGUMENTS.ts)
        self.shots = os.path.join(ARGUMENTS.screenshots, "panels")
        self.folder = tempfile.mkdtemp(prefix="kavui-panels-")
        self.addCleanup(shutil.rmtree, self.folder, True)
        home = os.path.join(self.folder, "home")
        store = os.path.join(home, ".config", "Qel")
        os.makedirs(store)
        with open(os.path.join(store, "Kav Collection.conf"), "w") as settings:
            settings.write("[General]\ncurrentLanguage=%s\n" % ARGUMENTS.index)
        image = shutil.copy(ARGUMENTS.sample, os.path.join(self.folder, "photo.jpg"))
        self.session = kavui.Session(
            ARGUMENTS.program, os.path.join(ARGUMENTS.logs, "panels-%s.log" % ARGUMENTS.code),
            ["-o", image], home=home, screenshots=self.shots)
        self.addCleanup(self.session.close)

    def translated(self, context, source):
        return self.tr[(context, source)] or source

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

    def test_titles_and_counts_whole_at_the_smallest_window(self):
        s = self.session
        s.wait_for_property(WINDOW + "/ImagePreviewOutputSection", "rendered", True)
        s.wait_for_property("PopupWindow", "visible", True)
        s.confirm_popup()
        width = s.getProperty(WINDOW, "minimumWidth")
        height = s.getProperty(WINDOW, "minimumHeight")
        s.setProperty(WINDOW, "width", width)
        s.setProperty(WINDOW, "height", height)
        kavui.wait_until(lambda: s.getProperty(WINDOW, "width") == width,
                         "the window keeps its size")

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
        s.shot("%s-presets" % ARGUMENTS.code, WINDOW + "/presetsPanel")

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
        s.shot("%s-control-point" % ARGUMENTS.code, kavui.RIGHT_PANEL)
        self.assertEqual(s.qmlWarnings(), [])
        self.assertEqual(s.quit(), 0)


if __name__ == "__main__":
    ARGUMENTS, rest = kavui.parse_arguments("program", "code", "index", "ts", "sample",
                                            "screenshots", "logs")
    unittest.main(argv=rest)
