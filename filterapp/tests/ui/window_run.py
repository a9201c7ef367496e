"""A scripted run against the program's window: open, read, click, drop, screenshots.

Screenshots go to <screenshots>/<program>/, one per step, plus one picture of the whole X display
taken by ImageMagick's `import`; the run ends with no QML warning."""

import os
import shutil
import tempfile
import unittest

import kavui

ARGUMENTS = None
WINDOW = kavui.MAIN_WINDOW


def image_facts(path):
    """Width, height and the standard deviation of a picture's pixels, read by ImageMagick."""
    output = kavui.output_of("identify", "-format", "%w %h %[fx:standard_deviation]",
                             path).split()
    return int(output[0]), int(output[1]), float(output[2])


class WindowRun(unittest.TestCase):
    def setUp(self):
        # The folder is shared with the scripted run: each run replaces its own pictures.
        self.shots = os.path.join(ARGUMENTS.screenshots, ARGUMENTS.name)
        os.makedirs(self.shots, exist_ok=True)
        self.folder = tempfile.mkdtemp(prefix="kavui-run-")
        self.addCleanup(shutil.rmtree, self.folder)
        self.image = shutil.copy(ARGUMENTS.sample, os.path.join(self.folder, "coffee.jpg"))
        self.session = kavui.Session(ARGUMENTS.program,
                                     os.path.join(ARGUMENTS.logs, ARGUMENTS.name + "-run.log"),
                                     ["-o", self.image], screenshots=self.shots)
        self.addCleanup(self.session.close)

    def test_window_run(self):
        s = self.session
        # The window, full screen, with the opened image rendered into the preview.
        self.assertTrue(s.existsAndVisible(WINDOW))
        s.wait_for_property(WINDOW, "visibility", 5)  # Window.FullScreen
        size = (s.getProperty(WINDOW, "width"), s.getProperty(WINDOW, "height"))
        preview = WINDOW + "/ImagePreviewOutputSection"
        s.wait_for_property(preview, "rendered", True)
        width, height = s.getProperty(preview, "width"), s.getProperty(preview, "height")
        self.assertGreater(width, 0)
        self.assertEqual(image_facts(s.shot("01-opened"))[:2], size)
        preview_width, preview_height, spread = image_facts(s.shot("02-preview", preview))
        self.assertEqual((preview_width, preview_height), (round(width), round(height)))
        self.assertGreater(spread, 0.01, "the preview shows a uniform picture")

        # Every load of a JPEG tells, in a modal window, what TIFF files offer; while it is open
        # the main window takes no click. Its OK button closes it.
        popup = "PopupWindow"
        s.wait_for_property(WINDOW + "/PopupWindowLoader", "active", True)
        s.wait_for_property(popup, "visible", True)
        self.assertIn("JPEG", s.getProperty(popup + "/PopupSubject", "text"))
        s.shot("02-file-kind-popup", popup)
        s.mouseClick(popup + "/PopupButton0", 5, 5, "left")
        s.wait_for_property(WINDOW + "/PopupWindowLoader", "active", False)

        # A click on a section's header reaches its mouse area: the section folds and unfolds.
        section = WINDOW + "/LeftPanel/Presets"
        header = WINDOW + "/LeftPanel/PresetsHeader"
        self.assertTrue(s.getProperty(section, "expanded"))
        s.mouseClick(header, 10, 5, "left")
        s.wait_for_property(section, "expanded", False)
        s.shot("03-section-folded")
        s.mouseClick(header, 10, 5, "left")
        s.wait_for_property(section, "expanded", True)

        # A drop: opened when the window has a drop area, refused otherwise.
        second = shutil.copy(ARGUMENTS.sample, os.path.join(self.folder, "second.jpg"))
        url = "file://" + second
        if s.existsAndVisible(WINDOW + "/imageDropArea"):
            self.assertTrue(s.dropUrls(WINDOW + "/imageDropArea", [url]))
        else:
            self.assertFalse(s.dropUrls(WINDOW + "/MainUI", [url]))
        s.shot("04-after-drop")

        # The whole X display as an independent tool sees it.
        display_picture = s.save_display_picture(os.path.join(self.shots, "05-display.png"))
        display_width, display_height, display_spread = image_facts(display_picture)
        self.assertEqual((display_width, display_height), kavui.SCREEN)
        self.assertGreater(display_spread, 0.01)

        self.assertEqual(s.qmlWarnings(), [])
        self.assertEqual(s.quit(0), 0)


if __name__ == "__main__":
    ARGUMENTS, rest = kavui.parse_arguments("program", "name", "sample", "screenshots", "logs")
    unittest.main(argv=rest)
