"""The control points of one program edited through its real window as a user would: three
points placed with the add button, one copied by an Alt-drag, two selected with a band drawn on
the preview and a third added with a Shift-band, the selection duplicated with Ctrl+D, and each
step undone with Ctrl+Z.

Every step leaves a screenshot in <screenshots>/<program>/ (files "points-*.png"), plus one
picture of the whole X display taken by ImageMagick's `import`; the run ends with no QML
warning."""

import os
import unittest

import kavui

ARGUMENTS = None
WINDOW = kavui.MAIN_WINDOW
PREVIEW = WINDOW + "/ImagePreviewOutputSection"
# Where the three points go, as fractions of the shown image.
PLACES = ((0.25, 0.3), (0.55, 0.45), (0.7, 0.7))


class ControlPointsRun(unittest.TestCase):
    def setUp(self):
        self.shots = kavui.fresh_folder(ARGUMENTS.screenshots, ARGUMENTS.name, "points-")
        _, image = kavui.sample_copy(self, ARGUMENTS.sample, "kavui-points-")
        self.session = kavui.Session(ARGUMENTS.program,
                                     os.path.join(ARGUMENTS.logs, ARGUMENTS.name + "-points.log"),
                                     ["-o", image], screenshots=self.shots)
        self.addCleanup(self.session.close)
        self.session.fill_screen()

    # ---- helpers ---------------------------------------------------------------------------

    def point(self, id):
        return WINDOW + "/controlPoint_%d" % id

    def centre(self, id):
        """The point's centre in the preview's pixels, from the image's top-left corner."""
        centre = self.session.getProperty(self.point(id), "centre")
        return centre["x"], centre["y"]

    def points(self):
        """The ids of the points drawn on the preview."""
        return [id for id in range(1, 20) if self.session.existsAndVisible(self.point(id))]

    def selected(self):
        return [id for id in self.points() if self.session.getProperty(self.point(id), "selected")]

    def last_history_texts(self, count):
        """The texts of the last `count` entries of the history list, oldest first."""
        rows = WINDOW + "/historyRows"
        self.session.invokeMethod(rows, "positionViewAtEnd", [])
        total = self.session.getProperty(rows, "count")
        return [self.session.getProperty(WINDOW + "/historyRow_%d" % row, "text")
                for row in range(total - count, total)]

    def history_length(self):
        return self.session.getProperty(WINDOW + "/historyRows", "count")

    def band(self, corner, other, modifiers=""):
        """A drag on the preview's background from one corner to the other."""
        self.session.mouseDrag(PREVIEW, *corner, *other, 10, modifiers)

    # ---- the run -----------------------------------------------------------------------------

    def test_control_points_run(self):
        s = self.session
        s.wait_for_property(PREVIEW, "rendered", True)
        s.confirm_popup()  # the notice on JPEG files after every load
        width, height = s.getProperty(PREVIEW, "width"), s.getProperty(PREVIEW, "height")

        # 1. Three points: the add button, then a click for each; a click beside the image ends
        # the adding mode, the last point staying selected. The control points are the right
        # panel's last section.
        sections = WINDOW + "/RightPanelSections"
        s.setProperty(sections, "contentY", s.getProperty(WINDOW + "/ControlPoints", "y"))
        s.mouseClick(WINDOW + "/AddCP", 5, 5, "left")
        for x, y in PLACES:
            count = len(self.points())
            s.mouseClick(PREVIEW, int(width * x), int(height * y), "left")
            kavui.wait_until(lambda: len(self.points()) == count + 1, "no point was added")
        s.mouseClick(WINDOW + "/InnerPreviewSection", 5, 5, "left")
        self.assertEqual(self.points(), [1, 2, 3])
        self.assertEqual(self.selected(), [3])
        s.shot("points-1-three")

        # 2. An Alt-drag from point 1 copies it: the copy lies where the drag ended, the original
        # stays; the copy and its move are one history entry.
        before = self.history_length()
        start = self.centre(1)
        end = (start[0] + 60, start[1] + 50)
        s.mouseDrag(PREVIEW, *start, *end, 10, "Alt")
        kavui.wait_until(lambda: self.points() == [1, 2, 3, 4], "the point was not copied")
        self.assertEqual(self.centre(1), start)
        copy = self.centre(4)
        self.assertLessEqual(max(abs(copy[0] - end[0]), abs(copy[1] - end[1])), 1, copy)
        self.assertEqual(self.selected(), [4])
        self.assertEqual(self.last_history_texts(1), ["Copy control point 1"])
        self.assertEqual(self.history_length(), before + 1)
        s.shot("points-2-alt-drag-copy")

        # 3. A band around points 2 and 3 selects them alone; with Shift one around point 1 adds
        # it. Selecting records nothing.
        before = self.history_length()
        (x2, y2), (x3, y3) = self.centre(2), self.centre(3)
        self.band((x2 - 30, y2 - 30), (x3 + 30, y3 + 30))
        kavui.wait_until(lambda: self.selected() == [2, 3], "the band did not select 2 and 3")
        s.shot("points-3-band")
        x1, y1 = self.centre(1)
        self.band((x1 - 20, y1 - 20), (x1 + 20, y1 + 20), "Shift")
        kavui.wait_until(lambda: self.selected() == [1, 2, 3], "the Shift-band added nothing")
        self.assertEqual(self.history_length(), before)
        s.shot("points-4-shift-band")

        # 4. Ctrl+D, with the preview holding the keyboard, duplicates the selection as the menu
        # entry does: a copy of each, 30 pixels away, in the selection's order, selected in its
        # place.
        s.keyClick(WINDOW + "/PreviewZoneObjectName", "D", "ctrl")
        kavui.wait_until(lambda: len(self.points()) == 7, "Ctrl+D copied nothing")
        self.assertEqual(self.selected(), [5, 6, 7])
        self.assertEqual(self.last_history_texts(1), ["Duplicate Control Point(s) 2,3,1"])
        s.shot("points-5-ctrl-d")
        s.save_display_picture(os.path.join(self.shots, "points-6-display.png"))

        # 5. Ctrl+Z takes back the duplicate, then the Alt-copy with its move, one key press
        # each.
        s.keyClick(WINDOW, "Z", "ctrl")
        kavui.wait_until(lambda: self.points() == [1, 2, 3, 4], "Ctrl+D was not undone")
        s.keyClick(WINDOW, "Z", "ctrl")
        kavui.wait_until(lambda: self.points() == [1, 2, 3], "the Alt-copy was not undone")
        self.assertEqual(self.centre(1), start)
        self.assertEqual(self.history_length(), before + 1)  # the undone rows stay, dimmed
        s.shot("points-7-undone")

        self.assertEqual(s.qmlWarnings(), [])
        self.assertEqual(s.quit(0), 0)


if __name__ == "__main__":
    ARGUMENTS, rest = kavui.parse_arguments("program", "name", "sample", "screenshots", "logs")
    unittest.main(argv=rest)
