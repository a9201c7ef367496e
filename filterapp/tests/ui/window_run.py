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
POPUP = kavui.POPUP_WINDOW
# Per program, for the picture of the window at work: the preset applied and the slider of the
# control point that is moved.
PICTURE_EDITS = {"filterapp": ("Darkroom Print", "structure"),
                 "filterapp-palvex": ("Golden Years", "PalvexSaturation")}


def image_facts(path):
    """Width, height and the standard deviation of a picture's pixels, read by ImageMagick."""
    output = kavui.output_of("identify", "-format", "%w %h %[fx:standard_deviation]",
                             path).split()
    return int(output[0]), int(output[1]), float(output[2])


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


def block_of_colour(picture, colour, grain=3):
    """The bounding box (x, y, width, height) of the solid areas of `colour` in a picture:
    strokes thinner than 2 * `grain` + 1 pixels, such as letters of that colour, are left out."""
    box = kavui.output_of("convert", picture, "-fill", "black", "+opaque", colour, "-fill",
                          "white", "-opaque", colour, "-morphology", "Erode",
                          "Square:%d" % grain, "-format", "%@", "info:")
    width, height, x, y = (int(v) for v in box.replace("x", "+").split("+"))
    if width <= 1 and height <= 1:
        return None
    return x - grain, y - grain, width + 2 * grain, height + 2 * grain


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
        ratio = kavui.contrast_ratio(link, background)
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


class PopupButtons(unittest.TestCase):
    """Every kind of popup under the openbox window manager on a 1920 × 1080 screen, the window
    full screen and then as small as it allows: each button is drawn whole inside its popup where
    it takes clicks, and a click where it is drawn, as a user's, answers. The pictures go to
    <screenshots>/<program>/popups/."""

    def setUp(self):
        self.shots = kavui.fresh_folder(os.path.join(ARGUMENTS.screenshots, ARGUMENTS.name),
                                        "popups", "")
        _, image = kavui.sample_copy(self, ARGUMENTS.sample, "kavui-popups-")
        self.session = kavui.Session(ARGUMENTS.program,
                                     os.path.join(ARGUMENTS.logs, ARGUMENTS.name + "-popups.log"),
                                     ["-o", image], screenshots=self.shots, window_manager=True,
                                     screen=(1920, 1080))
        self.addCleanup(self.session.close)

    def click_where_drawn(self, name, index, title):
        """Finds the popup titled `title` button `index` on the X display, checks that it is
        drawn whole where the popup places it and clicks the middle of what is drawn."""
        s = self.session
        button = POPUP + "/PopupButton%d" % index
        # The popup's window exists only once the queue shows something (an update check's
        # answer, say, comes after a while).
        s.wait_shown(POPUP)
        s.wait_for_property(POPUP, "title", title)
        s.wait_placed(button)
        window = [s.getProperty(POPUP, key) for key in ("x", "y", "width", "height")]
        colour = kavui.commonest_colour(s.shot("%s-button%d" % (name, index), button))
        s.shot(name, POPUP)
        # The window as the display shows it: the picture of the screen, cut to the window.
        display = s.save_display_picture(os.path.join(self.shots, name + "-display.png"))
        shown = os.path.join(self.shots, name + "-shown.png")
        kavui.output_of("convert", display, "-crop", "%dx%d+%d+%d" % tuple(
            window[2:] + window[:2]), "+repage", shown)
        drawn = block_of_colour(shown, colour)
        placed = s.scene_rect(button)
        print("%s: button %d placed at %s, drawn at %s in the window %s" % (
            name, index, placed, drawn, window))
        self.assertIsNotNone(drawn, "%s: button %d is not drawn" % (name, index))
        for where, what in zip(placed, drawn):
            self.assertAlmostEqual(where, what, delta=2,
                                   msg="%s: button %d placed at %s, drawn at %s" % (
                                       name, index, placed, drawn))
        self.assertLessEqual(drawn[1] + drawn[3], window[3], "the button leaves the window")
        s.mouseClick(POPUP, drawn[0] + drawn[2] / 2, drawn[1] + drawn[3] / 2, "left")

    def test_buttons_answer_where_they_are_drawn(self):
        s = self.session
        s.wait_for_property(WINDOW, "visibility", 5)  # full screen, as openbox made it
        s.wait_for_property(kavui.PREVIEW, "rendered", True)
        notice = "JPEG or TIFF"

        # The notice (with "Do not show again"), a message put in front of it by its link, and
        # the notice again: the window changes its size while it stays up.
        s.wait_for_property(POPUP, "title", notice)
        s.wait_placed(POPUP + "/PopupButton0")
        _, _, where = link_colours(s.shot("1-notice-text", POPUP + "/PopupText"))
        s.mouseClick(POPUP + "/PopupText", where[0], where[1], "left")
        self.click_where_drawn("2-link-message", 0, "Unable to open the link")
        self.click_where_drawn("3-notice-again", 0, notice)
        s.wait_for_property(WINDOW + "/PopupWindowLoader", "active", False)
        s.activate()

        # A question with two buttons: applying a preset; No.
        preset, _ = PICTURE_EDITS[ARGUMENTS.name]
        s.mouseClick(WINDOW + "/presetThumbnail_" + preset, 20, 20, "left")
        self.click_where_drawn("4-preset-question", 1, "Warning")
        s.wait_for_property(WINDOW + "/PopupWindowLoader", "active", False)
        s.activate()

        # A name asked for, with its check box: a new preset; Cancel.
        for item in ("sectionCustom", "sectionMenuButton", "menuSavePreset"):
            s.wait_placed(WINDOW + "/" + item)
            s.mouseClick(WINDOW + "/" + item, 10, 10, "left")
        s.wait_shown(POPUP + "/PresetNameInput")
        self.click_where_drawn("5-preset-name", 1, "Custom Preset")
        s.wait_for_property(WINDOW + "/PopupWindowLoader", "active", False)
        s.activate()
        s.mouseClick(WINDOW + "/sectionDefault", 10, 10, "left")

        # The window as small as it allows: a message with a heading (the update check, which
        # has no service here), then the question again, confirmed.
        s.setProperty(WINDOW, "visibility", 2)  # Window.Windowed
        for side in ("Width", "Height"):
            s.setProperty(WINDOW, side.lower(), s.getProperty(WINDOW, "minimum" + side))
        s.wait_for_property(WINDOW, "width", s.getProperty(WINDOW, "minimumWidth"))
        s.choose_menu_entry(3, "checkForUpdateAction")
        self.click_where_drawn("6-small-update-message", 0, "Updating Kav Collection")
        s.wait_for_property(WINDOW + "/PopupWindowLoader", "active", False)
        s.activate()
        s.mouseClick(WINDOW + "/presetThumbnail_" + preset, 20, 20, "left")
        self.click_where_drawn("7-small-preset-question", 0, "Warning")
        s.wait_for_property(WINDOW + "/PopupWindowLoader", "active", False)
        self.assertEqual(s.qmlWarnings(), [])
        self.assertEqual(s.quit(0), 0)

if __name__ == "__main__":
    ARGUMENTS, rest = kavui.parse_arguments("program", "name", "sample", "screenshots", "logs")
    unittest.main(argv=rest)
