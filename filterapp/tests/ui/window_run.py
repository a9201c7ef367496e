"""A scripted run against the program's window: open, read, click, drop, screenshots; and the
picture of the window at work that the README shows.

Screenshots go to <screenshots>/<program>/, one per step, plus one picture of the whole X display
taken by ImageMagick's `import`; each run ends with no QML warning."""

import os
import shutil
import tempfile
import unittest

import kavui

ARGUMENTS = None
WINDOW = kavui.MAIN_WINDOW
# Per program, for the picture of the window at work: the preset applied and the slider of the
# control point that is moved.
PICTURE_EDITS = {"filterapp": ("Darkroom Print", "structure"),
                 "filterapp-palvex": ("Golden Years", "PalvexSaturation")}


def image_facts(path):
    """Width, height and the standard deviation of a picture's pixels, read by ImageMagick."""
    output = kavui.output_of("identify", "-format", "%w %h %[fx:standard_deviation]",
                             path).split()
    return int(output[0]), int(output[1]), float(output[2])


def relative_luminance(colour):
    """WCAG 2 relative luminance of an (r, g, b) colour of 0-255 channels."""
    def linear(channel):
        c = channel / 255
        return c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4
    r, g, b = (linear(channel) for channel in colour)
    return 0.2126 * r + 0.7152 * g + 0.0722 * b


def contrast_ratio(first, second):
    """WCAG 2 contrast ratio of two colours, 1 to 21."""
    lighter, darker = sorted((relative_luminance(first), relative_luminance(second)),
                             reverse=True)
    return (lighter + 0.05) / (darker + 0.05)


def link_colours(picture):
    """In a picture of text with a link: the link's colour (the commonest clearly blue colour,
    the core of its letters), the background (the commonest colour) and a point on the link."""
    listing = kavui.output_of("convert", picture, "-depth", "8", "txt:-")
    counts, places = {}, {}
    for line in listing.splitlines()[1:]:
        place, colour = line.split(":", 1)
        rgb = tuple(int(v) for v in colour.split("(")[1].split(")")[0].split(",")[:3])
        counts[rgb] = counts.get(rgb, 0) + 1
        places.setdefault(rgb, tuple(int(v) for v in place.split(",")))
    background = max(counts, key=counts.get)
    blue = [rgb for rgb in counts if rgb[2] - max(rgb[0], rgb[1]) > 40]
    link = max(blue, key=counts.get)
    return link, background, places[link]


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
        s.wait_placed(popup + "/PopupButton0")
        s.shot("02-file-kind-popup", popup)
        # Its link reads on the window's grey: contrast at least 4.5:1 as measured on the
        # rendered text. No program opens links here: a click on it says so, with the address,
        # in front of the notice, which comes back after it.
        text = s.shot("02-file-kind-text", popup + "/PopupText")
        link, background, where = link_colours(text)
        ratio = contrast_ratio(link, background)
        print("link colour %s on %s: contrast %.2f:1" % (link, background, ratio))
        self.assertGreaterEqual(ratio, 4.5)
        s.mouseClick(popup + "/PopupText", where[0], where[1], "left")
        s.wait_for_property(popup, "title", "Unable to open the link")
        self.assertIn("https://", s.getProperty(popup + "/PopupText", "text"))
        s.wait_placed(popup + "/PopupButton0")
        s.shot("02-link-not-opened", popup)
        s.mouseClick(popup + "/PopupButton0", 5, 5, "left")
        s.wait_for_property(popup, "title", "JPEG or TIFF")
        s.wait_placed(popup + "/PopupButton0")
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


class WindowPicture(unittest.TestCase):
    """The window as a user sees it at work, under the openbox window manager on a 1600 × 1000
    screen: a photograph open with a preset applied, a control point placed on it with one of its
    sliders moved, the right panel showing the point's sliders. The picture,
    <screenshots>/<program>/window-at-work.png, is the one docs/window.png is made from."""

    def setUp(self):
        self.shots = kavui.fresh_folder(ARGUMENTS.screenshots, ARGUMENTS.name, "window-at-work")
        _, image = kavui.sample_copy(self, ARGUMENTS.sample, "kavui-picture-")
        self.session = kavui.Session(ARGUMENTS.program,
                                     os.path.join(ARGUMENTS.logs, ARGUMENTS.name + "-picture.log"),
                                     ["-o", image], screenshots=self.shots, window_manager=True)
        self.addCleanup(self.session.close)

    def test_window_at_work(self):
        s = self.session
        preview = kavui.PREVIEW
        s.wait_for_property(WINDOW, "visibility", 5)  # full screen, as openbox made it
        s.wait_for_property(preview, "rendered", True)
        s.confirm_popup()  # the notice on JPEG files after every load
        opened = s.shot_settles("window-at-work-1-opened")

        # A preset from the presets panel, confirmed in its popup.
        preset, point_slider = PICTURE_EDITS[ARGUMENTS.name]
        s.mouseClick(WINDOW + "/presetThumbnail_" + preset, 20, 20, "left")
        s.confirm_popup()
        edited = s.new_render("window-at-work-2-preset", opened)

        # A control point on the cup, one of its sliders moved; the control points are the
        # right panel's last section, scrolled so that it shows the point's sliders.
        s.setProperty(kavui.RIGHT_PANEL, "contentY", s.getProperty(WINDOW + "/ControlPoints", "y"))
        s.mouseClick(WINDOW + "/AddCP", 5, 5, "left")
        width, height = s.getProperty(preview, "width"), s.getProperty(preview, "height")
        s.mouseClick(preview, int(width * 0.45), int(height * 0.4), "left")
        slider = WINDOW + "/SelectedControlPoint/cpSlider_" + point_slider
        s.wait_shown(slider)
        s.mouseClick(WINDOW + "/InnerPreviewSection", 5, 5, "left")  # ends the adding mode
        s.scroll_into_view(slider)
        s.wait_placed(slider)
        before, after = s.drag_slider_halfway_up(slider + "/slider")
        self.assertGreater(abs(after - before), 1)
        s.new_render("window-at-work-3-point", edited)
        self.assertTrue(s.existsAndVisible(WINDOW + "/controlPoint_1"))

        # The whole window once nothing in it moves any more.
        picture = s.shot_settles("window-at-work", WINDOW)
        width, height, spread = image_facts(picture)
        self.assertEqual((width, height), kavui.SCREEN)
        self.assertGreater(spread, 0.01, "the window shows a uniform picture")
        self.assertEqual(s.qmlWarnings(), [])
        self.assertEqual(s.quit(0), 0)


if __name__ == "__main__":
    ARGUMENTS, rest = kavui.parse_arguments("program", "name", "sample", "screenshots", "logs")
    unittest.main(argv=rest)
