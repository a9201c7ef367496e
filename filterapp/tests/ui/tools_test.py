"""The tools of one program's window, driven only through its UI-test server on an X server with
the openbox window manager, as a user would use them: Quillon's vignette centre, Palvex's white
balance dropper and temperature scale, the colour box of a control point, the histogram's
channels, the reset of one curve channel, a typed slider value ended by a click elsewhere, the
TIFF layout in the preferences and in the files saved, the history's texts, the popups' check
boxes and the export of presets into a chosen folder.

Each test keeps its screenshots in <screenshots>/<program>/tools/ and measures what it checks in
them with ImageMagick; the figures are printed for the log of the run. Every edit is one history
entry, which Ctrl+Z undoes."""

import ctypes
import ctypes.util
import json
import os
import re
import shutil
import subprocess
import tempfile
import unittest
import xmlrpc.client

import kavui
from kavui import output_of as run

ARGUMENTS = None
WINDOW = kavui.MAIN_WINDOW
PANEL = WINDOW + "/RightPanel/"
PREVIEW = kavui.PREVIEW
HISTORY = WINDOW + "/historyRows"
POPUP = kavui.POPUP_WINDOW
QUILLON = "filterapp"
PALVEX = "filterapp-palvex"

# Per program: a slider of the right panel, and another whose label takes a click.
SLIDERS = {QUILLON: ("brightness", "contrast"), PALVEX: ("PalvexBrightness", "PalvexContrast")}
# Channels of the histogram in the order of its left clicks (ui.common's ColorChannel values).
RGB, RED, GREEN, BLUE, LUMINANCE = 3, 0, 1, 2, 4


def figures(picture, expression, crop=None):
    """ImageMagick's fx `expression` over a picture (or the `crop` of it, "WxH+X+Y"), as numbers;
    the expression may name several figures separated by blanks."""
    command = ["convert", picture] + (["-crop", crop, "+repage"] if crop else [])
    return [float(value) for value in run(*command, "-format", expression, "info:").split()]


def mean_red_blue_gap(picture, crop):
    """The mean of |red - blue| over the crop of a picture, 0 to 1."""
    return float(run("convert", picture, "-crop", crop, "+repage", "-fx", "abs(r-b)", "-format",
                     "%[fx:mean]", "info:"))


def default_rows_per_strip(path):
    """The rows per strip libtiff gives a file like the one at `path` by default
    (TIFFDefaultStripSize with no size asked for), computed by libtiff itself."""
    libtiff = ctypes.CDLL(ctypes.util.find_library("tiff"))
    libtiff.TIFFOpen.restype = ctypes.c_void_p
    libtiff.TIFFOpen.argtypes = [ctypes.c_char_p, ctypes.c_char_p]
    libtiff.TIFFDefaultStripSize.restype = ctypes.c_uint32
    libtiff.TIFFDefaultStripSize.argtypes = [ctypes.c_void_p, ctypes.c_uint32]
    libtiff.TIFFClose.argtypes = [ctypes.c_void_p]
    tiff = libtiff.TIFFOpen(path.encode(), b"r")
    try:
        return libtiff.TIFFDefaultStripSize(tiff, 0)
    finally:
        libtiff.TIFFClose(tiff)


def rest_pointer(display, x, y):
    """Puts the X pointer of `display` at the screen point (x, y), where it stays."""
    with kavui.Pointer(display) as pointer:
        pointer.rest(x, y)


def crop_of(box):
    """The ImageMagick geometry of a box (x, y, width, height)."""
    x, y, width, height = (int(round(value)) for value in box)
    return "%dx%d+%d+%d" % (width, height, x, y)


class ToolsTest(unittest.TestCase):
    def setUp(self):
        self.shots = os.path.join(ARGUMENTS.screenshots, ARGUMENTS.name, "tools")
        os.makedirs(self.shots, exist_ok=True)
        self.folder = tempfile.mkdtemp(prefix="kavui-tools-")
        self.addCleanup(shutil.rmtree, self.folder, True)
        self.home = os.path.join(self.folder, "home")
        os.makedirs(self.home)
        self.image = shutil.copy(ARGUMENTS.sample, os.path.join(self.folder, "coffee.jpg"))

    def only_for(self, program):
        if ARGUMENTS.name != program:
            self.skipTest("a tool of the other filter")

    def start(self, name, image=None):
        """The program under openbox, with `image` (by default the sample's copy; none when
        False) opened through File > Open."""
        session = kavui.Session(ARGUMENTS.program,
                                os.path.join(ARGUMENTS.logs, "%s-tools-%s.log" % (
                                    ARGUMENTS.name, name)),
                                home=self.home, screenshots=self.shots, window_manager=True)
        self.addCleanup(session.close)
        session.wait_for_property(WINDOW, "visibility", 5)  # full screen, as openbox made it
        if image is not False:
            session.open_image(image or self.image)
        return session

    # ---- helpers ---------------------------------------------------------------------------

    def history(self, s):
        """The texts of the history's rows up to the current one, which the image shows; undone
        rows stay listed after it until the next edit replaces them."""
        rows = []
        for row in range(s.getProperty(HISTORY, "count")):
            path = HISTORY + "/historyRow_%d" % row
            rows.append(s.getProperty(path, "text"))
            if s.getProperty(path, "highlighted"):
                return rows
        return rows

    def assert_undone(self, s, before):
        """Ctrl+Z brings the history back to `before` (a list of texts)."""
        s.keyClick(WINDOW, "Z", "ctrl")
        kavui.wait_until(lambda: self.history(s) == before, "Ctrl+Z undid nothing")

    def assert_one_entry(self, s, before, text=None):
        """The history has one row more than `before` (a list of texts); the new row's text,
        which starts with `text` when given."""
        def grown():
            rows = self.history(s)
            return rows if len(rows) > len(before) else None
        rows = kavui.wait_until(grown, "no history entry was recorded")
        self.assertEqual(len(rows), len(before) + 1, rows)
        if text is not None:
            self.assertTrue(rows[-1].startswith(text), rows[-1])
        return rows[-1]

    def drag_slider(self, s, name, value):
        s.scroll_into_view(PANEL + name)
        return s.drag_slider_to(PANEL + name + "/slider", value)

    @staticmethod
    def click(s, path, x=5, y=5, button="left"):
        """Clicks an item once it is in place."""
        s.wait_placed(path)
        s.mouseClick(path, x, y, button)

    def click_in_panel(self, s, path):
        """Clicks an item of the right panel, scrolled into view first."""
        s.scroll_into_view(path)
        self.click(s, path)

    # ---- Quillon's vignette centre --------------------------------------------------------

    def test_vignette_centre_is_placed_with_the_button_and_a_click(self):
        self.only_for(QUILLON)
        s = self.start("vignette")
        opened = s.shot_settles("vignette-0-opened")
        # A vignette that lightens the edges, so that its centre is the darkest part.
        self.assertEqual(self.drag_slider(s, "vigAmount", 100), 100)
        centred = s.new_render("vignette-1-centred", opened)
        corners = self.corner_means(centred)
        before = self.history(s)

        button = WINDOW + "/VignetteCenterButton"
        self.click_in_panel(s, button)
        s.wait_for_property(button, "checked", True)
        # One Escape leaves the placing mode, with the pointer resting on the button and its
        # tooltip open; the button brings the mode back.
        s.wait_shown(WINDOW + "/#PopupItem")
        s.shot("vignette-1-placing-with-tooltip")
        s.keyClick(WINDOW, "Escape", "")
        s.wait_for_property(button, "checked", False)
        s.shot("vignette-1-placing-ended")
        self.click_in_panel(s, button)
        s.wait_for_property(button, "checked", True)
        width, height = s.getProperty(PREVIEW, "width"), s.getProperty(PREVIEW, "height")
        s.mouseClick(PREVIEW, width * 0.06, height * 0.06, "left")
        s.wait_for_property(button, "checked", False)  # one press ends the mode
        entry = self.assert_one_entry(s, before)
        placed = s.new_render("vignette-2-placed-top-left", centred)
        moved = self.corner_means(placed)
        print("vignette corners (top-left, top-right, bottom-left, bottom-right) centred:",
              corners, "placed:", moved, "entry:", entry)
        self.assertEqual(min(range(4), key=lambda i: moved[i]), 0, moved)
        self.assertLess(moved[0], corners[0] - 0.2)

        self.assert_undone(s, before)
        undone = s.new_render("vignette-3-undone", placed)
        self.assertEqual(kavui.differing_pixels(centred, undone, "2%"), 0)
        self.assertEqual(s.qmlWarnings(), [])

    @staticmethod
    def corner_means(picture):
        """The mean grey of the four corner ninths of a picture: top-left, top-right,
        bottom-left, bottom-right."""
        # One figure per tile of the 3 x 3 grid, row by row.
        means = figures(picture, "%[fx:mean] ", crop="3x3@")
        return [round(means[i], 3) for i in (0, 2, 6, 8)]

    # ---- Palvex's white balance ---------------------------------------------------------------

    def test_white_balance_dropper_removes_a_colour_cast(self):
        self.only_for(PALVEX)
        # The sample with a grey patch, then a warm cast over the whole photograph.
        cast = os.path.join(self.folder, "cast.tif")
        patch = (60, 60, 160, 120)  # x, y, width, height in image pixels
        run("convert", ARGUMENTS.sample, "-fill", "rgb(128,128,128)", "-draw",
            "rectangle %d,%d %d,%d" % (patch[0], patch[1], patch[0] + patch[2] - 1,
                                       patch[1] + patch[3] - 1),
            "-channel", "R", "-evaluate", "multiply", "1.3", "-channel", "B", "-evaluate",
            "multiply", "0.7", "+channel", "-compress", "None", cast)
        s = self.start("white-balance", cast)
        image_width, image_height = (int(v) for v in run("identify", "-format", "%w %h",
                                                         cast).split())
        width, height = s.getProperty(PREVIEW, "width"), s.getProperty(PREVIEW, "height")
        sx, sy = width / image_width, height / image_height
        # The patch in preview pixels, less a margin against its edges.
        inner = (sx * (patch[0] + 20), sy * (patch[1] + 20), sx * (patch[2] - 40),
                 sy * (patch[3] - 40))
        before = self.history(s)
        cast_picture = s.shot_settles("white-balance-1-cast")
        cast_gap = mean_red_blue_gap(cast_picture, crop_of(inner))

        switch = WINDOW + "/WhiteBalanceSwitch"
        self.click_in_panel(s, switch)
        s.wait_for_property(switch, "checked", True)
        self.assert_one_entry(s, before)
        before = self.history(s)
        # Without a picked colour the balance changes little or nothing.
        switched = s.shot_settles("white-balance-2-switched-on")
        dropper = WINDOW + "/WhiteBalanceDropperButton"
        self.click_in_panel(s, dropper)
        s.wait_for_property(dropper, "checked", True)
        s.mouseClick(PREVIEW, sx * (patch[0] + patch[2] / 2), sy * (patch[1] + patch[3] / 2),
                     "left")
        entry = self.assert_one_entry(s, before)
        balanced = s.new_render("white-balance-3-picked", switched)
        balanced_gap = mean_red_blue_gap(balanced, crop_of(inner))
        print("white balance: mean |R-B| of the grey patch %.4f with the cast, %.4f after the "
              "pick; entry: %s" % (cast_gap, balanced_gap, entry))
        self.assertLessEqual(balanced_gap, cast_gap / 2)
        # The dropper stays on for further picks until Escape.
        self.assertTrue(s.getProperty(dropper, "checked"))
        s.keyClick(WINDOW, "Escape", "")
        s.wait_for_property(dropper, "checked", False)
        self.assert_undone(s, before)
        undone = s.new_render("white-balance-4-undone", balanced)
        self.assertGreater(mean_red_blue_gap(undone, crop_of(inner)), cast_gap * 0.9)
        self.assertEqual(s.qmlWarnings(), [])

    def test_white_balance_temperature_scale_and_its_ends(self):
        self.only_for(PALVEX)
        s = self.start("temperature")
        # The section's controls answer while its switch is on.
        switch = WINDOW + "/WhiteBalanceSwitch"
        self.click_in_panel(s, switch)
        s.wait_for_property(switch, "checked", True)
        slider = PANEL + "WhiteBalanceTemperatureSlider"
        self.assertEqual((s.getProperty(slider, "from"), s.getProperty(slider, "to"),
                          s.getProperty(slider, "value")), (-100, 100, 0))
        self.assertEqual((s.getProperty(slider + "/leftLabel", "text"),
                          s.getProperty(slider + "/rightLabel", "text")), ("2000 K", "10000 K"))
        for end, kelvin in ((-100, 2000), (100, 10000)):
            before = self.history(s)
            self.assertEqual(self.drag_slider(s, "WhiteBalanceTemperatureSlider", end), end)
            self.assertEqual(s.getProperty(slider + "/valueField", "text"), str(end))
            entry = self.assert_one_entry(s, before)
            saved = os.path.join(self.folder, "temperature%d.tif" % end)
            s.keyClick(WINDOW, "S", "ctrl+shift")
            s.save_in_dialog(saved)
            s.wait_saved(saved, None)
            s.activate()
            record = run("tiffdump", "-m", "1000000", saved)
            found = re.search(r'"WhiteBalanceRGBTemperature":\s*(\d+)', record)
            self.assertIsNotNone(found, "no temperature in the record of " + saved)
            print("temperature slider at %d: %s K in the record of %s; entry: %s" % (
                end, found.group(1), os.path.basename(saved), entry))
            self.assertEqual(int(found.group(1)), kelvin)
        self.assertEqual(s.qmlWarnings(), [])

    # ---- the loupe after a switch of photograph ---------------------------------------------

    # The loupe is asked for the photograph switched to once the engine listens again, and never
    # for the previous one's rectangle nor for an empty one.
    def test_loupe_shows_the_photograph_switched_to(self):
        self.only_for(QUILLON)
        # The program's log at debug level: the order of loads, requests and renders is kept.
        store = os.path.join(self.home, ".config", "Qel")
        os.makedirs(store)
        with open(os.path.join(store, "Kav Collection.conf"), "w") as settings:
            settings.write("[General]\napp_loglevel=debug\nqt_loglevel=debug\n")
        s = self.start("loupe", image=False)
        # The sample, and a flat grey photograph of another size: the loupe's rectangle on the
        # one must not be asked of the other, and the loupe shows which one it renders.
        grey = os.path.join(self.folder, "grey.jpg")
        run("convert", "-size", "900x700", "xc:#808080", grey)
        self.assertTrue(s.dropUrls(WINDOW + "/imageDropArea",
                                   ["file://" + self.image, "file://" + grey]))
        s.wait_for_property(PREVIEW, "rendered", True)
        s.confirm_popup()
        loupe = WINDOW + "/LoupePanel"
        s.wait_for_property(loupe + "/loupeImage", "status", 1)  # Image.Ready
        box = s.sceneRect(loupe)
        # The middle of the loupe, clear of its pin button.
        middle = crop_of((box["width"] / 4, box["height"] / 4, box["width"] / 2,
                          box["height"] / 2))

        def shown(name, grey):
            """Waits until the loupe shows the grey photograph or the sample, without a pointer
            move; the spread and mean of its middle. The loupe shows pixels one to one, with the
            grain of the filter's default film: the grey photograph keeps a spread of about 0.03
            there around a mean of 0.5, the sample's middle a spread of about 0.3. An empty loupe
            is flat but dark, neither of the two."""
            def reached():
                spread, mean = figures(s.shot(name, loupe),
                                       "%[fx:standard_deviation] %[fx:mean]", crop=middle)
                seen = spread < 0.1 and abs(mean - 0.5) < 0.1 if grey else spread >= 0.1
                return (spread, mean) if seen else None
            value = kavui.wait_until(reached, "the loupe does not show the photograph switched to",
                                     interval=0.5)
            print("loupe %s: spread %.3f, mean %.3f" % ((name,) + value))
            return value

        shown("loupe-1-sample", False)
        # The pointer rests on the loupe, off the preview: no hover over the photograph asks the
        # loupe for anything, only the program's own request after the switch does.
        rest_pointer(s.display.name, box["x"] + box["width"] / 2, box["y"] + box["height"] / 2)
        for button, position, name, grey in (("nextFileButton", "2", "loupe-2-grey", True),
                                             ("previousFileButton", "1", "loupe-3-sample", False)):
            self.click(s, WINDOW + "/" + button)
            s.wait_for_property(WINDOW + "/filesPositionLabel", "text",
                                lambda text: text.startswith(position))
            # The position shows at once, the photograph loads once the steps stop: its notice
            # comes with the load, which also clears the preview's "rendered" until the first
            # render of the photograph switched to arrives.
            s.confirm_popup()
            s.wait_for_property(PREVIEW, "rendered", True)
            shown(name, grey)
        # At debug level a render is logged with its request when it is cancelled or fails: no
        # loupe render of an empty rectangle is among them.
        log = s.program.log_text()
        self.assertIsNone(re.search(r"type: Loupe [^\]]*w=0, h=0", log))
        self.assertNotIn("Can't process scaled", log)
        self.assertNotIn("Sub-image refused", log)
        self.assertEqual(s.qmlWarnings(), [])

    # ---- the steps through the open files ----------------------------------------------------

    # The arrows keep their place whatever the file shown: a JPEG, a TIFF, for which the
    # non-destructive switch comes in, and a JPEG again are stepped through by clicks of the X
    # pointer resting at one place on the screen.
    def test_file_steps_stay_in_place_whatever_the_file(self):
        self.only_for(QUILLON)  # the bottom line is the same in both programs
        s = self.start("file-steps", image=False)
        tiff = os.path.join(self.folder, "coffee.tif")
        run("convert", self.image, tiff)
        last = shutil.copy(self.image, os.path.join(self.folder, "last.jpg"))
        self.assertTrue(s.dropUrls(WINDOW + "/imageDropArea",
                                   ["file://" + path for path in (self.image, tiff, last)]))
        s.wait_for_property(PREVIEW, "rendered", True)
        s.confirm_popup()
        button, label = WINDOW + "/nextFileButton", WINDOW + "/filesPositionLabel"
        s.wait_placed(button)
        place = s.scene_rect(button)
        s.shot("file-steps-1-jpeg", WINDOW + "/BottomPanel")
        centre = (s.getProperty(WINDOW, "x") + place[0] + place[2] / 2,
                  s.getProperty(WINDOW, "y") + place[1] + place[3] / 2)
        with kavui.Pointer(s.display.name) as pointer:
            for position, name, tiff_shown in ((2, "tiff", True), (3, "jpeg", False)):
                pointer.move(*centre)
                pointer.press()
                pointer.press(False)
                s.wait_for_property(label, "text", "%d of 3 images" % position)
                s.confirm_popup()  # the notice after the load
                s.wait_for_property(PREVIEW, "rendered", True)
                s.wait_for_property(WINDOW + "/nonDestructiveSwitch", "visible", tiff_shown)
                s.wait_placed(button)
                s.shot("file-steps-%d-%s" % (position, name), WINDOW + "/BottomPanel")
                self.assertEqual(s.scene_rect(button), place, name)
        self.assertEqual(s.qmlWarnings(), [])

    # ---- control point colour -----------------------------------------------------------------

    def test_control_point_colour_chosen_in_the_box(self):
        self.only_for(PALVEX)
        s = self.start("point-colour")
        width, height = s.getProperty(PREVIEW, "width"), s.getProperty(PREVIEW, "height")
        self.click_in_panel(s, WINDOW + "/AddCP")
        s.mouseClick(PREVIEW, width * 0.25, height * 0.7, "left")
        selected = WINDOW + "/SelectedControlPoint"
        kavui.wait_until(lambda: s.existsAndVisible(selected), "no point was added")
        point = WINDOW + "/#ControlPointItem"
        centre = (s.getProperty(point, "x"), s.getProperty(point, "y"))
        radius = s.getProperty(point, "diameter") / 2
        button = selected + "/ControlPointColorButton"
        s.scroll_into_view(button)
        # The engine's colour at the centre arrives with the render.
        shown = s.wait_for_property(button, "pointColor", lambda colour: colour != "#000000")
        before_picture = s.shot_settles("point-colour-1-before")
        before = self.history(s)

        box = selected + "/ColorPickerBox"
        self.click(s, button, 3, 3)
        s.wait_for_property(box, "opened", True)
        s.shot("point-colour-2-box")
        chosen = "#3060c0"
        code = box + "/ColorPickerCode"
        s.keyClick(code, "End", "")
        s.keyClick(code, "Home", "shift")
        s.inputText(code, chosen)
        self.click(s, box + "/ColorPickerOk")
        s.wait_for_property(box, "opened", False)
        entry = self.assert_one_entry(s, before)
        after_picture = s.new_render("point-colour-3-after", before_picture)
        rendered = s.wait_for_property(button, "pointColor", lambda colour: colour != shown)

        # Where the render changed: a mask of the pixels that differ, and the part of it
        # outside the point's circle (its drawn ring and name included in the circle's box).
        mask = os.path.join(self.shots, "point-colour-4-changed.png")
        subprocess.run(["compare", "-fuzz", "2%", "-compose", "src", "-highlight-color",
                        "white", "-lowlight-color", "black", before_picture, after_picture,
                        mask], capture_output=True)
        inside = figures(mask, "%[fx:mean*w*h]", crop=crop_of(
            (centre[0] - radius, centre[1] - radius, 2 * radius, 2 * radius)))[0]
        outside_mask = os.path.join(self.shots, "point-colour-5-changed-outside.png")
        run("convert", mask, "-fill", "black", "-draw", "circle %f,%f %f,%f" % (
            centre[0], centre[1], centre[0] + radius * 1.05, centre[1]), outside_mask)
        outside = figures(outside_mask, "%[fx:mean*w*h]")[0]
        distance = self.colour_distance(rendered, chosen)
        print("control point colour: chosen %s, shown %s before and %s after the render "
              "(distance %.3f); changed pixels inside the circle %d, outside %d; entry: %s" % (
                  chosen, shown, rendered, distance, inside, outside, entry))
        self.assertGreater(inside, 100)
        self.assertEqual(outside, 0)
        self.assertLess(distance, self.colour_distance(shown, chosen))

        self.assert_undone(s, before)
        undone = s.new_render("point-colour-6-undone", after_picture)
        self.assertEqual(kavui.differing_pixels(before_picture, undone, "2%"), 0)

        # The dropper: the points are hidden while it is on; a press on the image takes the
        # colour there, as one entry, and ends it.
        overlay = WINDOW + "/ControlPointsOverlay"
        dropper = selected + "/ColorDropperCP"
        self.click(s, dropper)
        s.wait_for_property(overlay, "visible", False)
        hidden = s.shot("point-colour-7-dropper-on", PREVIEW)
        # The ring and handle are gone.
        self.assertGreater(kavui.differing_pixels(undone, hidden, "2%"), 0)
        before = self.history(s)
        s.mouseClick(PREVIEW, width * 0.8, height * 0.2, "left")
        s.wait_for_property(dropper, "checked", False)
        self.assertTrue(s.getProperty(overlay, "visible"))
        picked = self.assert_one_entry(s, before)
        s.wait_for_property(button, "pointColor", lambda colour: colour != shown)
        print("control point dropper: points hidden while on; entry:", picked)

        # Cyan, beyond the reach of the point's sliders from the red under it: the button shows
        # the colour the render gives, a corner of it the chosen one, and the box opened again
        # says why.
        unreached = "#00ffff"
        self.click(s, button, 3, 3)
        s.wait_for_property(box, "opened", True)
        s.keyClick(code, "End", "")
        s.keyClick(code, "Home", "shift")
        s.inputText(code, unreached)
        self.click(s, box + "/ColorPickerOk")
        s.wait_for_property(box, "opened", False)
        s.wait_for_property(button, "unreachedColor", unreached)
        nearest = s.getProperty(button, "pointColor")
        s.shot("point-colour-8-unreached-button", button)
        self.click(s, button, 3, 3)
        s.wait_for_property(box, "opened", True)
        note = s.getProperty(box + "/ColorPickerNote", "text")
        s.shot("point-colour-9-unreached-box")
        print("control point colour beyond reach: chosen %s, shown %s; note: %s" % (
            unreached, nearest, note))
        self.assertGreater(self.colour_distance(nearest, unreached), 0.05)
        self.assertIn(unreached, note)
        self.assertIn(nearest, note)
        self.assertTrue(s.getProperty(box + "/ColorPickerNote", "visible"))
        s.keyClick(code, "Escape", "")
        s.wait_for_property(box, "opened", False)
        self.assertEqual(s.qmlWarnings(), [])

    @staticmethod
    def colour_distance(first, second):
        """The distance of two "#rrggbb" colours, each component 0 to 1."""
        a = [int(first[i:i + 2], 16) / 255 for i in (1, 3, 5)]
        b = [int(second[i:i + 2], 16) / 255 for i in (1, 3, 5)]
        return sum((x - y) ** 2 for x, y in zip(a, b)) ** 0.5

    # ---- histogram and curves -------------------------------------------------------------

    def test_histogram_clicks_step_its_channel(self):
        s = self.start("histogram")
        histogram = WINDOW + "/HistogramItem"
        self.assertEqual(s.getProperty(histogram, "compositionMode"), 12)  # SRC_PLUS_DEST
        width = s.getProperty(histogram, "width")
        steps = []
        for expected in (RGB, RED, GREEN, BLUE, LUMINANCE, RGB):
            if steps:
                s.mouseClick(histogram, width / 2, 10, "left")
            s.wait_for_property(histogram, "channel", expected)
            picture = s.shot("histogram-%d-channel-%d" % (len(steps), expected), histogram)
            steps.append((expected, [round(v, 3) for v in figures(
                picture, "%[fx:mean.r] %[fx:mean.g] %[fx:mean.b]")]))
        for expected in (LUMINANCE, BLUE):
            s.mouseClick(histogram, width / 2, 10, "right")
            s.wait_for_property(histogram, "channel", expected)
        print("histogram channel and mean red, green, blue of its picture:", steps)
        means = dict(steps)
        # Each colour channel shows mostly its own colour; luminance is grey.
        for channel, own in ((RED, 0), (GREEN, 1), (BLUE, 2)):
            others = [means[channel][i] for i in range(3) if i != own]
            self.assertGreater(means[channel][own], max(others) + 0.02, (channel, means))
        self.assertLess(max(means[LUMINANCE]) - min(means[LUMINANCE]), 0.02, means)
        self.assertEqual(s.qmlWarnings(), [])

    def test_reset_active_channel_resets_only_that_curve(self):
        self.only_for(PALVEX)
        s = self.start("curves")
        slider = WINDOW + "/midtoneSlider"
        shadows = WINDOW + "/ShadowsSlider"

        def channel(name):
            self.click_in_panel(s, WINDOW + "/channelButton" + name)
            s.wait_for_property(WINDOW + "/channelButton" + name, "checked", True)

        def black_point():
            """Where the black point's handle of the channel shown sits on its slider."""
            return s.scene_rect(shadows)[0] - s.scene_rect(slider)[0]

        def curve_shot(name):
            # The editor is taller than the panel shows: the lower part of its grid, where the
            # black point lies, with the slider below.
            s.scroll_into_view(slider)
            return s.shot(name, WINDOW + "/RightPanel")

        neutral = {}
        moved = {}
        for name in ("RGB", "R"):
            channel(name)
            neutral[name] = black_point()
            curve_shot("curves-1-%s-neutral" % name)
            before = self.history(s)
            # The black point's handle, dragged to the right.
            s.scroll_into_view(slider)
            _, _, width, height = s.scene_rect(shadows)
            s.mouseDrag(shadows, width / 2, height / 2, width / 2 + 50, height / 2, 10)
            self.assert_one_entry(s, before)
            moved[name] = black_point()
            self.assertGreater(moved[name], neutral[name] + 20, name)
            curve_shot("curves-2-%s-moved" % name)
        before = self.history(s)
        self.click_in_panel(s, WINDOW + "/LACResetActiveChannelButton")
        entry = self.assert_one_entry(s, before, "Reset curve")
        s.wait_for_property(shadows, "x", lambda x: black_point() == neutral["R"])
        curve_shot("curves-3-R-reset")
        channel("RGB")
        kept = black_point()
        curve_shot("curves-4-RGB-kept")
        print("curves: black point at %s (RGB) and %s (R) neutral, %s and %s moved; after the "
              "reset of R, RGB's at %s; entry: %s" % (neutral["RGB"], neutral["R"],
                                                      moved["RGB"], moved["R"], kept, entry))
        self.assertEqual(kept, moved["RGB"])

        self.assert_undone(s, before)
        channel("R")
        self.assertEqual(black_point(), moved["R"])
        curve_shot("curves-5-R-undone")
        self.assertEqual(s.qmlWarnings(), [])

    # ---- a typed value ended by a click elsewhere --------------------------------------------

    def test_typed_value_and_name_are_committed_by_a_click_elsewhere(self):
        s = self.start("typed-value")
        name, other = SLIDERS[ARGUMENTS.name]
        field = PANEL + name + "/valueField"
        s.scroll_into_view(PANEL + name)
        before = self.history(s)
        s.mouseClick(field, 5, 5, "left")
        s.wait_for_property(field, "activeFocus", True)
        s.keyClick(field, "End", "")
        s.keyClick(field, "Home", "shift")
        s.inputText(field, "37")
        s.shot("typed-value-1-typed", WINDOW + "/RightPanel")
        self.assertEqual(s.getProperty(PANEL + name, "value"), 0)
        # A label takes no keyboard: the click alone ends the edit.
        self.click_in_panel(s, PANEL + other + "/label")
        s.wait_for_property(PANEL + name, "value", 37)
        self.assertFalse(s.getProperty(field, "activeFocus"))
        entry = self.assert_one_entry(s, before)
        s.shot("typed-value-2-committed", WINDOW + "/RightPanel")
        print("typed value: %s reads %s after a click on the label of %s; entry: %s" % (
            name, s.getProperty(PANEL + name, "value"), other, entry))
        self.assert_undone(s, before)
        s.wait_for_property(PANEL + name, "value", 0)

        # A control point's new name, typed after a double-click on its entry, likewise.
        self.click_in_panel(s, WINDOW + "/AddCP")
        width, height = s.getProperty(PREVIEW, "width"), s.getProperty(PREVIEW, "height")
        s.mouseClick(PREVIEW, width * 0.3, height * 0.6, "left")
        point_name = WINDOW + "/ControlPointEntry_1/name"
        s.scroll_into_view(point_name)
        s.wait_placed(point_name)
        before = self.history(s)
        old_name = s.getProperty(point_name, "text")
        s.mouseDoubleClick(point_name, 10, 5, "left")
        s.wait_for_property(point_name, "activeFocus", True)
        s.keyClick(point_name, "End", "")
        s.keyClick(point_name, "Home", "shift")
        s.inputText(point_name, "Saucer")
        self.click_in_panel(s, PANEL + other + "/label")
        s.wait_for_property(point_name, "enabled", False)
        self.assertEqual(s.getProperty(point_name, "text"), "Saucer")
        entry = self.assert_one_entry(s, before)
        print("control point name: %r after a click elsewhere; entry: %s" % (
            s.getProperty(point_name, "text"), entry))
        self.assert_undone(s, before)
        s.wait_for_property(point_name, "text", old_name)
        self.assertEqual(s.qmlWarnings(), [])

    # ---- preferences ------------------------------------------------------------------------

    def open_preferences(self, s):
        s.choose_menu_entry(0, "preferencesAction")
        s.wait_shown("SettingsWindow")

    def close_preferences(self, s, button):
        s.mouseClick("SettingsWindow/" + button, 10, 5, "left")
        s.wait_shown("SettingsWindow", shown=False)
        s.activate()

    def saved_layout(self, s, name):
        """Saves the image shown as a TIFF through Save As; the layout tiffinfo finds in it."""
        saved = os.path.join(self.folder, name + ".tif")
        s.keyClick(WINDOW, "S", "ctrl+shift")
        s.save_in_dialog(saved)
        s.wait_saved(saved, None)
        s.activate()
        info = run("tiffinfo", saved)
        tiles = "Tile Width: 256 Tile Length: 256" in info
        self.assertNotEqual(tiles, "Rows/Strip:" in info, info)
        if not tiles:
            # Strips of libtiff's usual size, as libtiff itself computes it for the file's rows.
            rows = int(re.search(r"Rows/Strip: (\d+)", info).group(1))
            length = int(re.search(r"Image Length: (\d+)", info).group(1))
            self.assertEqual(rows, default_rows_per_strip(saved), info)
            self.assertGreater(rows, 1, info)
            strips = int(re.search(r"StripOffsets \(273\) \w+ \(\d+\) (\d+)<",
                                   run("tiffdump", saved)).group(1))
            self.assertEqual(strips, -(-length // rows))
            print("TIFF strips: %d of %d rows for %d rows" % (strips, rows, length))
        print("TIFF layout: %s saved in %s" % (name, "tiles" if tiles else "strips"))
        return "Tiles" if tiles else "Strips"

    def test_tiff_layout_is_chosen_kept_and_reset(self):
        choice = "SettingsWindow/TiffLayoutChoice"
        # Each start shows the row the one before confirmed: Tiles chosen, kept after the
        # restart, where a save writes tiles, reset after the next one, where a save writes
        # strips, and Strips kept after the last restart.
        def reset(s):
            s.mouseClick("SettingsWindow/resetButton", 10, 5, "left")
        steps = [("layout-1-chosen", False, "Strips", lambda s: s.choose_row(choice, 1), "Tiles"),
                 ("layout-2-kept-and-saved", None, "Tiles", None, None),
                 ("layout-3-reset-and-saved", None, "Tiles", reset, "Strips"),
                 ("layout-4-reset-kept", False, "Strips", None, None)]
        for name, image, shown, change, changed in steps:
            s = self.start(name, image=image)
            self.open_preferences(s)
            self.assertTrue(s.existsAndVisible(choice))
            self.assertEqual(s.getProperty(choice, "currentText"), shown, name)
            if change:
                change(s)
                s.wait_for_property(choice, "currentText", changed)
            s.shot(name, "SettingsWindow")
            self.close_preferences(s, "okButton")
            if image is not False:
                self.assertEqual(self.saved_layout(s, name), changed or shown, name)
            self.assertEqual(s.qmlWarnings(), [])
            self.assertEqual(s.quit(0), 0)

    # ---- popups and presets -----------------------------------------------------------------

    def check_box_label(self, s, name, box):
        """Waits for the popup with the check box `box` (its object name), keeps a screenshot of
        the popup and of the box; the grey range of the box's label: (darkest, lightest), 0 to
        1."""
        path = POPUP + "/" + box
        s.wait_shown(path)
        s.wait_placed(POPUP + "/PopupButton0")
        s.shot(name, POPUP)
        picture = s.shot(name + "-check-box", path)
        left = (s.getProperty(path, "leftPadding") + s.getProperty(path, "implicitIndicatorWidth")
                + s.getProperty(path, "spacing"))
        width, height = (int(v) for v in run("identify", "-format", "%w %h", picture).split())
        label = "%dx%d+%d+0" % (width - int(left), height, int(left))
        darkest, lightest = figures(picture, "%[fx:minima] %[fx:maxima]", crop=label)
        return round(darkest, 3), round(lightest, 3)

    def test_history_rows_are_readable(self):
        # Every row but the current one, and the category headers, lie on the dark panel.
        s = self.start("history")
        before = self.history(s)
        self.drag_slider(s, SLIDERS[ARGUMENTS.name][0], 30)
        self.assert_one_entry(s, before)
        found = {}
        for index in range(s.getProperty(HISTORY, "count")):
            row = HISTORY + "/historyRow_%d" % index
            if not s.getProperty(row, "highlighted"):
                found["row %d" % index] = self.grey_range(s.shot("history-row-%d" % index, row))
        for index in range(8):
            header = HISTORY + "/#Label[%d]" % index
            try:
                if not s.getProperty(header, "visible"):
                    continue
            except xmlrpc.client.Fault:
                break
            found[s.getProperty(header, "text")] = self.grey_range(
                s.shot("history-header-%d" % index, header))
        s.shot("history", WINDOW + "/History")
        print("history texts, darkest and lightest grey:", found)
        self.assertGreaterEqual(len(found), 2, found)
        for text, (darkest, lightest) in found.items():
            self.assertGreater(lightest, 0.6, text)
            self.assertGreater(lightest - darkest, 0.4, text)
        self.assertEqual(s.quit(0), 0)

    @staticmethod
    def grey_range(picture):
        """(darkest, lightest) grey of a picture, 0 to 1."""
        darkest, lightest = figures(picture, "%[fx:minima] %[fx:maxima]")
        return round(darkest, 3), round(lightest, 3)

    def test_popup_check_boxes_and_preset_export_into_a_chosen_folder(self):
        s = self.start("presets")
        name = "Tools Test"
        labels = {}
        # Kind 1 (a name to type), with its "Save with Control Points" box.
        self.click(s, WINDOW + "/sectionCustom")
        self.click(s, WINDOW + "/sectionMenuButton")
        self.click(s, WINDOW + "/menuSavePreset")
        # Keys reach the field once the popup has given it the focus.
        s.wait_for_property(POPUP + "/PresetNameInput", "activeFocus", True)
        s.inputText(POPUP + "/PresetNameInput", name)
        s.wait_for_property(POPUP + "/PresetNameInput", "text", name)
        labels["name"] = self.check_box_label(s, "popup-1-name", "PopupExtraCheckBox")
        s.confirm_popup()
        tile = WINDOW + "/presetTile_" + name
        kavui.wait_until(lambda: s.existsAndVisible(tile), "the preset was not saved")

        # A new name typed after a double-click on the preset's name is kept by a click
        # elsewhere.
        label = WINDOW + "/presetName_" + name
        field = WINDOW + "/presetRename_" + name + "/PresetNameInput"
        self.click(s, label)
        s.mouseDoubleClick(label, 10, 5, "left")
        s.wait_for_property(field, "activeFocus", True)
        name = "Tools Renamed"
        s.replace_text(field, name)
        self.click_in_panel(s, PANEL + SLIDERS[ARGUMENTS.name][0] + "/label")
        renamed = WINDOW + "/presetName_" + name
        kavui.wait_until(lambda: s.existsAndVisible(renamed), "the preset was not renamed")
        self.assertEqual(s.getProperty(renamed, "text"), name)

        # Kind 2 (a message), with its "Update with Control Points" box; No keeps the preset.
        self.click(s, WINDOW + "/presetUpdate_" + name)
        labels["message"] = self.check_box_label(s, "popup-2-message", "PopupExtraCheckBox")
        s.confirm_popup(1)  # No

        # Kind 0 (with "Do not show again"): applying a preset asks first; No applies nothing.
        self.click(s, WINDOW + "/sectionDefault")
        first = "presetThumbnail_" + self.first_default_preset()
        self.click(s, WINDOW + "/" + first, 20, 20)
        labels["show again"] = self.check_box_label(s, "popup-3-show-again",
                                                    "PopupShowAgainCheckBox")
        s.confirm_popup(1)  # No
        print("popup check-box labels, darkest and lightest grey:", labels)
        for kind, (darkest, lightest) in labels.items():
            # Light text on the dark window: the label's letters stand out from its background.
            self.assertGreater(lightest, 0.6, kind)
            self.assertGreater(lightest - darkest, 0.4, kind)

        # Export into a sub-folder chosen in the dialog: typed as a path of the folder shown.
        exports = os.path.join(self.folder, "exports")
        for sub in ("one", "all"):
            os.makedirs(os.path.join(exports, sub))
        self.click(s, WINDOW + "/sectionCustom")
        self.click(s, WINDOW + "/presetExport_" + name)
        self.choose_folder(s, exports, "one")
        self.click(s, WINDOW + "/sectionMenuButton")
        self.click(s, WINDOW + "/menuExportAll")
        self.choose_folder(s, exports, "all")
        written = lambda: {folder: sorted(os.listdir(os.path.join(exports, folder)))
                           for folder in ("", "one", "all")}
        kavui.wait_until(lambda: written()["all"], "nothing was exported")
        print("exported:", written())
        self.assertEqual(written(), {"": ["all", "one"], "one": [name + ".json"],
                                     "all": [name + ".json"]})
        self.assertEqual(s.qmlWarnings(), [])

    @staticmethod
    def first_default_preset():
        """The name of the filter's first built-in preset."""
        folder = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "res",
                              "presets", "quillon" if ARGUMENTS.name == QUILLON else "palvex")
        with open(os.path.join(folder, sorted(os.listdir(folder))[0]), encoding="utf-8") as file:
            return json.load(file)["Info"]["name"]

    def choose_folder(self, s, parent, sub):
        """In the folder dialog: shows `parent` (a path that does not exist takes the dialog to
        its folder), then chooses its sub-folder `sub` by its path."""
        field = "Export Presets/#TextField"
        s.wait_shown(field)
        s.replace_text(field, os.path.join(parent, "not-there"))
        s.keyClick(field, "Return", "")
        s.wait_for_property(field, "text", lambda text: text.rstrip("/") == parent)
        s.replace_text(field, os.path.join(parent, sub))
        s.keyClick(field, "Return", "")
        s.wait_shown("Export Presets", shown=False)
        s.activate()


if __name__ == "__main__":
    ARGUMENTS, rest = kavui.parse_arguments("program", "name", "sample", "screenshots", "logs")
    # The folder holds the pictures of this run only.
    shutil.rmtree(os.path.join(ARGUMENTS.screenshots, ARGUMENTS.name, "tools"), True)
    unittest.main(argv=rest)
