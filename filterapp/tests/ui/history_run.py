"""The history as a user meets it in one program's real window, under the openbox window manager,
driven only through the program's UI-test server. What a user does, and the property that shows
the outcome:

  - a section whose switch is off: its controls are inactive (the section's content item is not
    enabled) and a drag on them records nothing; the switch's rows and the white balance's rows
    have texts;
  - every section's Reset: one history entry; Ctrl+Z gives the edited value back, Ctrl+Shift+Z
    the reset value again;
  - a slider's handle moved fast through the X server, released and pressed again every tenth
    move: every entry names that slider, the last one its value, no other slider moves, and the
    picture is the one the value shown gives when typed after the drags are undone;
  - Ctrl+Z while a slider is dragged: the drag so far is recorded and undone, the drag going on
    makes a new entry in its place, and two undos give back the original values and picture;
  - keys held on a slider while the next file is clicked: the edit made so far is recorded in
    the first file, which shows its value again when stepped back to, and the second file is
    untouched;
  - the control-point list with three rows selected: a plain click on one selects it alone, with
    no error in the log;
  - the history longer than its panel: the current row lies inside the list after every edit,
    undo, redo and jump, the scroll bar's knob shows the part in view, switching every point on
    and off reads differently, and Palvex's curve rows fall under its own "LEVELS AND CURVES".

Screenshots go to <screenshots>/<program>/history/; every test ends with no QML warning."""

import itertools
import os
import shutil
import tempfile
import time
import unittest
import xmlrpc.client

import kavui

ARGUMENTS = None
WINDOW = kavui.MAIN_WINDOW
PREVIEW = kavui.PREVIEW
HISTORY = WINDOW + "/historyRows"
QUILLON = "filterapp"
PALVEX = "filterapp-palvex"

# The sections with a switch, per program.
SWITCHED = {QUILLON: ("GlobalAdjustments", "ColorFilter", "FilmTypes", "FinishingAdjustments",
                      "FilmGrain", "Haze"),
            PALVEX: ("WhiteBalance",)}
# Every section with a Reset, per program, and the slider each test moves before the reset
# (None: the curve's black point). A slider named by its section's first one is "#KavSlider".
RESETS = {QUILLON: (("GlobalAdjustments", "brightness"), ("ColorFilter", "#KavSlider"),
                    ("FilmTypes", "#KavSlider"), ("FinishingAdjustments", "vigAmount"),
                    ("FilmGrain", "#KavSlider"), ("Haze", "#KavSlider")),
          PALVEX: (("GlobalAdjustments", "PalvexBrightness"), ("WhiteBalance",
                                                               "WhiteBalanceTemperatureSlider"),
                   ("LevelsAndCurves", None))}


# A second slider of the first section, per program.
SECOND_SLIDER = {QUILLON: "contrast", PALVEX: "PalvexContrast"}


class HistoryRun(unittest.TestCase):
    def setUp(self):
        self.shots = os.path.join(ARGUMENTS.screenshots, ARGUMENTS.name, "history")
        os.makedirs(self.shots, exist_ok=True)
        self.folder = tempfile.mkdtemp(prefix="kavui-history-")
        self.addCleanup(shutil.rmtree, self.folder, True)
        self.image = shutil.copy(ARGUMENTS.sample, os.path.join(self.folder, "coffee.jpg"))

    def start(self, name, images=()):
        """The program under openbox with the sample opened through File > Open, or with
        `images` given on the command line, the first shown."""
        home = os.path.join(self.folder, "home-" + name)
        os.makedirs(home)
        self.log = os.path.join(ARGUMENTS.logs, "%s-history-%s.log" % (ARGUMENTS.name, name))
        s = kavui.Session(ARGUMENTS.program, self.log, list(images), home=home,
                          screenshots=self.shots, window_manager=True)
        self.addCleanup(s.close)
        s.wait_for_property(WINDOW, "visibility", 5)  # full screen, as openbox made it
        if images:
            s.wait_for_property(PREVIEW, "rendered", True)
            s.confirm_popup()  # the notice on JPEG files
            s.wait_for_property(WINDOW + "/saveAction", "enabled", True)
        else:
            s.open_image(self.image)
        return s

    # ---- helpers ---------------------------------------------------------------------------

    @staticmethod
    def count(s):
        return s.getProperty(HISTORY, "count")

    @staticmethod
    def current(s):
        return s.getProperty(HISTORY, "currentIndex")

    @staticmethod
    def row(index):
        return HISTORY + "/historyRow_%d" % index

    def current_text(self, s):
        return s.getProperty(self.row(self.current(s)), "text")

    def wait_count(self, s, count):
        s.wait_for_property(HISTORY, "count", count)

    def assert_current_in_view(self, s, what):
        """The current row is highlighted and lies whole inside the list; the scroll bar's knob
        stands for the part of the list in view."""
        current = self.current(s)
        row = self.row(current)
        s.wait_shown(row)
        self.assertTrue(s.getProperty(row, "highlighted"), what)
        _, top, _, height = s.scene_rect(row)
        _, list_top, _, list_height = s.scene_rect(HISTORY)
        self.assertGreaterEqual(top, list_top, "%s: row %d above the list" % (what, current))
        self.assertLessEqual(top + height, list_top + list_height,
                             "%s: row %d below the list" % (what, current))
        # The list itself lies whole inside the left panel, which lies inside the window.
        _, panel_top, _, panel_height = s.scene_rect(WINDOW + "/LeftPanel")
        self.assertGreaterEqual(list_top, panel_top, what)
        self.assertLessEqual(list_top + list_height, panel_top + panel_height, what)
        self.assertLessEqual(panel_top + panel_height, s.getProperty(WINDOW, "height"), what)
        bar = HISTORY + "/historyScrollBar"
        content = s.getProperty(HISTORY, "contentHeight")
        if content > list_height:
            self.assertTrue(s.existsAndVisible(bar), what)
            shown = (s.getProperty(HISTORY, "contentY") - s.getProperty(HISTORY, "originY"))
            self.assertAlmostEqual(s.getProperty(bar, "position"), shown / content, delta=0.02,
                                   msg=what)
            self.assertAlmostEqual(s.getProperty(bar, "size"), list_height / content,
                                   delta=0.02, msg=what)

    def click_in_panel(self, s, path):
        s.scroll_into_view(path)
        s.wait_placed(path)
        s.mouseClick(path, 5, 5, "left")

    def slider(self, section, name):
        return WINDOW + "/" + (section + "Content/" if name.startswith("#") else "") + name

    def drag_slider(self, s, path, value):
        s.scroll_into_view(path)
        return s.drag_slider_to(path + "/slider", value)

    @staticmethod
    def away_from(s, path):
        """A value of the slider three quarters of the way from its value to the far end."""
        low, high, value = (s.getProperty(path, name) for name in ("from", "to", "value"))
        end = low if value - low > high - value else high
        return round(value + (end - value) * 0.75)

    def switch_on(self, s, section):
        switch = WINDOW + "/%sSwitch" % section
        if not s.getProperty(switch, "checked"):
            self.click_in_panel(s, switch)
            s.wait_for_property(switch, "checked", True)

    def add_points(self, s, places):
        """Control points placed with the add button, one click on the preview each."""
        width, height = s.getProperty(PREVIEW, "width"), s.getProperty(PREVIEW, "height")
        self.click_in_panel(s, WINDOW + "/AddCP")
        for number, (x, y) in enumerate(places, 1):
            s.mouseClick(PREVIEW, int(width * x), int(height * y), "left")
            s.wait_shown(WINDOW + "/controlPoint_%d" % number)
        s.mouseClick(WINDOW + "/InnerPreviewSection", 5, 5, "left")

    # ---- a section switched off --------------------------------------------------------------

    def test_a_section_switched_off_shows_its_controls_inactive(self):
        s = self.start("switched-off")
        for section in SWITCHED[ARGUMENTS.name]:
            switch, content = WINDOW + "/%sSwitch" % section, WINDOW + "/%sContent" % section
            if s.getProperty(switch, "checked"):
                self.assertTrue(s.getProperty(content, "enabled"), section)
                self.click_in_panel(s, switch)
                s.wait_for_property(switch, "checked", False)
            # Off: the controls are shown inactive, and a drag on them changes nothing.
            s.wait_for_property(content, "enabled", False)
            self.assertLess(s.getProperty(content, "opacity"), 1, section)
            s.shot("off-" + section, WINDOW + "/" + section)
            slider = WINDOW + "/%sContent/#KavSlider" % section
            value, entries = s.getProperty(slider, "value"), self.count(s)
            self.drag_slider(s, slider, self.away_from(s, slider))
            self.assertEqual(s.getProperty(slider, "value"), value, section)
            self.assertEqual(self.count(s), entries, section)
            # On again: the controls answer.
            self.click_in_panel(s, switch)
            s.wait_for_property(content, "enabled", True)
            self.assertNotEqual(self.drag_slider(s, slider, self.away_from(s, slider)), value,
                                section)
        if ARGUMENTS.name == PALVEX:
            # The switch, the temperature and the dropper's pick each read as what they did.
            entries = self.count(s)
            dropper = WINDOW + "/WhiteBalanceDropperButton"
            self.click_in_panel(s, dropper)
            s.wait_for_property(dropper, "checked", True)
            width, height = s.getProperty(PREVIEW, "width"), s.getProperty(PREVIEW, "height")
            s.mouseClick(PREVIEW, width // 2, height // 2, "left")
            self.wait_count(s, entries + 1)
            # Switched off, the dropper ends with the section's other controls.
            self.click_in_panel(s, WINDOW + "/WhiteBalanceSwitch")
            self.wait_count(s, entries + 2)
            s.wait_for_property(dropper, "checked", False)
            # (British English, the run's language, spells "colour".)
            texts = [s.getProperty(self.row(row), "text").replace("colour", "color")
                     for row in range(self.count(s) - 4, self.count(s))]
            self.assertEqual(texts, ["On/Off switch", "Temperature", "Pick neutral color",
                                     "On/Off switch"])
        for row in range(self.count(s)):
            s.invokeMethod(HISTORY, "positionViewAtIndex", [row, 4])  # ListView.Contain
            self.assertNotEqual(s.getProperty(self.row(row), "text").strip(), "", row)
        s.shot("switched-history", WINDOW + "/History")
        self.assertEqual(s.qmlWarnings(), [])

    # ---- every section's reset ---------------------------------------------------------------

    def test_every_section_reset_is_one_entry(self):
        s = self.start("resets")
        found = {}
        for section, name in RESETS[ARGUMENTS.name]:
            if section in SWITCHED[ARGUMENTS.name]:
                self.switch_on(s, section)
            if name is None:
                value, edit = self.black_point, self.move_black_point
            else:
                path = self.slider(section, name)
                value = lambda s, path=path: s.getProperty(path, "value")
                edit = lambda s, path=path: self.drag_slider(
                    s, path, 60 if "Temperature" in path else self.away_from(s, path))
            start = value(s)
            edit(s)
            edited = value(s)
            self.assertNotEqual(edited, start, section)
            entries = self.count(s)
            self.click_in_panel(s, WINDOW + "/%sReset" % section)
            self.wait_count(s, entries + 1)
            text = self.current_text(s)
            self.assertIn("Reset", text, section)
            kavui.wait_until(lambda: value(s) == start, section + ": the reset reset nothing")
            s.keyClick(WINDOW, "Z", "ctrl")
            kavui.wait_until(lambda: value(s) == edited, section + ": Ctrl+Z gave nothing back")
            self.assertEqual(self.count(s), entries + 1, section)
            s.keyClick(WINDOW, "Z", "ctrl+shift")
            kavui.wait_until(lambda: value(s) == start, section + ": Ctrl+Shift+Z redid nothing")
            found[section] = (start, edited, text)
        print("resets (start, edited, entry):", found)
        if ARGUMENTS.name == PALVEX:
            # The curves' rows under Palvex's own panel.
            self.assertTrue(s.existsAndVisible(HISTORY + "/historySection_LEVELS AND CURVES"))
            self.assertFalse(s.existsAndVisible(HISTORY + "/historySection_FILM TYPES"))
        s.shot("resets-history", WINDOW + "/History")
        self.assertEqual(s.qmlWarnings(), [])

    @staticmethod
    def black_point(s):
        """Where the black point's handle of the curve shown sits on its slider."""
        return (s.scene_rect(WINDOW + "/ShadowsSlider")[0]
                - s.scene_rect(WINDOW + "/midtoneSlider")[0])

    @staticmethod
    def move_black_point(s):
        shadows = WINDOW + "/ShadowsSlider"
        s.scroll_into_view(WINDOW + "/midtoneSlider")
        _, _, width, height = s.scene_rect(shadows)
        s.mouseDrag(shadows, width / 2, height / 2, width / 2 + 50, height / 2, 10)

    # ---- a slider dragged fast ---------------------------------------------------------------

    @staticmethod
    def slider_values(s):
        """{slider's name: the value it shows} of every slider of the right panel."""
        values = {}
        for number in itertools.count():
            path = kavui.RIGHT_PANEL + "/#KavSlider[%d]" % number
            try:
                values[s.getProperty(path, "objectName")] = s.getProperty(path, "value")
            except xmlrpc.client.Fault:  # past the last one
                return values

    def test_a_fast_drag_records_the_slider_moved_and_renders_what_it_shows(self):
        s = self.start("fast-drag")
        name = RESETS[ARGUMENTS.name][0][1]
        path = WINDOW + "/" + name
        label = s.getProperty(path, "label")
        s.scroll_into_view(path)
        s.wait_placed(path)
        shown_before = self.slider_values(s)
        entries = self.count(s)
        # The handle's row on the screen, between a quarter and nine tenths of its track.
        x, y, width, height = s.scene_rect(path + "/slider")
        left = s.getProperty(WINDOW, "x") + x + width * 0.25
        right = s.getProperty(WINDOW, "x") + x + width * 0.9
        row = s.getProperty(WINDOW, "y") + y + height / 2
        # Pressed on the handle, moved every 30 ms across its row and back, released and pressed
        # again every tenth move: the X server queues what comes while the program applies an
        # entry, and the program reads it all at once afterwards.
        with kavui.Pointer(s.display.name) as pointer:
            pointer.move(left, row)
            pointer.press()
            step = (right - left) / 9
            for move in range(1, 150):
                phase = move % 18
                pointer.move(left + step * (phase if phase <= 9 else 18 - phase), row)
                if move % 10 == 0:
                    pointer.press(False)
                    pointer.press()
                time.sleep(0.03)
            pointer.press(False)
        settled = [None]

        def history_settled():
            current = (self.count(s), s.getProperty(path + "/slider", "pressed"))
            steady = current == settled[0] and not current[1]
            settled[0] = current
            return steady
        kavui.wait_until(history_settled, "the history kept growing", interval=0.5)
        s.wait_for_property(PREVIEW, "rendered", True)
        dragged = s.shot_settles("fast-drag-1-dragged", PREVIEW)
        s.shot("fast-drag-1-panels")
        shown = self.slider_values(s)
        texts = []
        for index in range(entries, self.count(s)):
            s.invokeMethod(HISTORY, "positionViewAtIndex", [index, 4])  # ListView.Contain
            texts.append(s.getProperty(self.row(index), "text"))
        print("fast drag on %s: %d entries, the slider shows %s: %s" % (
            name, len(texts), shown[name], texts))
        self.assertGreater(len(texts), 1)
        # Every entry names the slider moved, and the last one its value.
        for text in texts:
            self.assertTrue(text.startswith(label + " "), texts)
        self.assertEqual(texts[-1], "%s %d%s" % (label, round(shown[name]),
                                                 s.getProperty(path, "units")))
        # No other slider moved.
        self.assertEqual({key: value for key, value in shown.items() if key != name},
                         {key: value for key, value in shown_before.items() if key != name})
        # The picture is the render of the values shown: the same as the value typed after the
        # drags are undone.
        s.invokeMethod(HISTORY, "positionViewAtIndex", [entries - 1, 4])
        s.wait_placed(self.row(entries - 1))
        s.mouseClick(self.row(entries - 1), 20, 5, "left")
        s.wait_for_property(HISTORY, "currentIndex", entries - 1)
        undone = s.new_render("fast-drag-2-undone", dragged)
        field = path + "/valueField"
        s.mouseClick(field, 5, 5, "left")
        s.wait_for_property(field, "activeFocus", True)
        s.keyClick(field, "End", "")
        s.keyClick(field, "Home", "shift")
        s.inputText(field, str(round(shown[name])))
        s.keyClick(field, "Return", "")
        s.wait_for_property(path, "value", shown[name])
        typed = s.new_render("fast-drag-3-typed", undone)
        self.assertEqual(kavui.differing_pixels(dragged, typed), 0)
        self.assertEqual(s.qmlWarnings(), [])

    # ---- an undo during a drag --------------------------------------------------------------

    def test_an_undo_during_a_drag_undoes_the_drag_so_far(self):
        s = self.start("undo-in-drag")
        name, other = RESETS[ARGUMENTS.name][0][1], SECOND_SLIDER[ARGUMENTS.name]
        path, other_path = WINDOW + "/" + name, WINDOW + "/" + other
        label, units = s.getProperty(path, "label"), s.getProperty(path, "units")
        original = s.shot_settles("undo-in-drag-1-original", PREVIEW)
        start = s.getProperty(path, "value")
        # An entry of another slider: the one an undo would wrongly take back.
        other_start = s.getProperty(other_path, "value")
        s.scroll_into_view(other_path)
        edited = self.drag_slider(s, other_path, self.away_from(s, other_path))
        self.assertNotEqual(edited, other_start)
        entries = self.count(s)
        s.scroll_into_view(path)
        s.wait_placed(path)
        x, y, width, height = s.scene_rect(path + "/slider/handle")
        left, top = s.getProperty(WINDOW, "x") + x + width / 2, s.getProperty(WINDOW, "y") + y
        row = top + height / 2
        _, _, track, _ = s.scene_rect(path + "/slider")
        with kavui.Pointer(s.display.name) as pointer, kavui.Keyboard(s.display.name) as keys:
            pointer.move(left, row)
            pointer.press()
            for step in range(1, 11):
                pointer.move(left + track * 0.03 * step, row)
            s.wait_for_property(path, "value", lambda value: value != start)
            # Ctrl+Z with the button still down: the drag so far is recorded, then undone.
            keys.press("Control_L")
            keys.press("z")
            keys.press("z", False)
            keys.press("Control_L", False)
            self.wait_count(s, entries + 1)
            s.wait_for_property(HISTORY, "currentIndex", entries - 1)
            s.wait_for_property(path, "value", start)
            self.assertEqual(s.getProperty(other_path, "value"), edited)
            # The drag goes on: a new edit, in place of the one undone.
            for step in range(11, 21):
                pointer.move(left + track * 0.03 * step, row)
            pointer.press(False)
        s.wait_for_property(path + "/slider", "pressed", False)
        s.wait_for_property(HISTORY, "currentIndex", entries)
        self.assertEqual(self.count(s), entries + 1)
        shown = s.getProperty(path, "value")
        self.assertNotEqual(shown, start)
        self.assertEqual(self.current_text(s), "%s %d%s" % (label, round(shown), units))
        # Two undos give back the original: the values and the picture.
        for index in (entries - 1, entries - 2):
            s.keyClick(WINDOW, "Z", "ctrl")
            s.wait_for_property(HISTORY, "currentIndex", index)
        s.wait_for_property(path, "value", start)
        s.wait_for_property(other_path, "value", other_start)
        s.wait_for_property(PREVIEW, "rendered", True)
        undone = s.shot_settles("undo-in-drag-2-undone", PREVIEW)
        self.assertEqual(kavui.differing_pixels(original, undone), 0)
        self.assertEqual(s.qmlWarnings(), [])

    # ---- keys held on a slider while the next file is clicked --------------------------------

    def test_keys_held_on_a_slider_keep_their_edit_when_the_next_file_is_clicked(self):
        second = shutil.copy(self.image, os.path.join(self.folder, "second.jpg"))
        s = self.start("held-keys", (self.image, second))
        name = RESETS[ARGUMENTS.name][0][1]
        path = WINDOW + "/" + name
        label, units = s.getProperty(path, "label"), s.getProperty(path, "units")
        s.scroll_into_view(path)
        s.wait_placed(path)
        entries = self.count(s)
        place = lambda item, fx=0.5: (
            s.getProperty(WINDOW, "x") + s.scene_rect(item)[0] + s.scene_rect(item)[2] * fx,
            s.getProperty(WINDOW, "y") + s.scene_rect(item)[1] + s.scene_rect(item)[3] / 2)
        steps, position = WINDOW + "/nextFileButton", WINDOW + "/filesPositionLabel"
        s.wait_placed(steps)
        with kavui.Pointer(s.display.name) as pointer, kavui.Keyboard(s.display.name) as keys:
            # A click on the handle gives the slider the keyboard; Right held down repeats.
            pointer.move(*place(path + "/slider/handle"))
            pointer.press()
            pointer.press(False)
            s.wait_for_property(path + "/slider", "activeFocus", True)
            keys.press("Right")
            try:
                s.wait_for_property(path, "value", lambda value: value >= 5)
                # The next file is pressed while the key is still down: the slider loses the
                # keyboard, and the repeats that follow reach it no more.
                pointer.move(*place(steps))
                pointer.press()
                s.wait_for_property(steps, "pressed", True)
                s.wait_for_property(path + "/slider", "activeFocus", False)
                left = s.getProperty(path, "value")
                pointer.press(False)
                s.wait_for_property(position, "text", "2 of 2 images")
            finally:
                keys.press("Right", False)
        s.wait_for_property(PREVIEW, "rendered", True)
        s.confirm_popup()  # the notice after the load
        # The second file starts untouched, without an entry of the first.
        s.wait_for_property(path, "value", 0)
        self.assertEqual(self.count(s), entries)
        # Back on the first file: the value left is shown and is the one entry the keys made.
        s.wait_placed(WINDOW + "/previousFileButton")
        s.mouseClick(WINDOW + "/previousFileButton", 5, 5, "left")
        s.wait_for_property(position, "text", "1 of 2 images")
        s.wait_for_property(PREVIEW, "rendered", True)
        s.confirm_popup()
        s.wait_for_property(path, "value", left)
        # The last entry is the value left; every entry the keys made names the slider.
        kavui.wait_until(lambda: self.current_text(s) == "%s %d%s" % (label, round(left), units),
                         lambda: "the last entry is %r" % self.current_text(s))
        for index in range(entries, self.count(s)):
            s.invokeMethod(HISTORY, "positionViewAtIndex", [index, 4])  # ListView.Contain
            self.assertTrue(s.getProperty(self.row(index), "text").startswith(label + " "))
        s.shot("held-keys-history", WINDOW + "/History")
        self.assertEqual(s.qmlWarnings(), [])

    # ---- the control-point list --------------------------------------------------------------

    def test_a_plain_click_on_a_selected_row_selects_it_alone(self):
        s = self.start("point-list")
        self.add_points(s, ((0.25, 0.3), (0.55, 0.45), (0.7, 0.7)))
        # The entry's name takes no clicks until a double-click: they go to the entry.
        entry = lambda id: WINDOW + "/ControlPointEntry_%d/name" % id
        selected = lambda: [id for id in (1, 2, 3)
                            if s.getProperty(WINDOW + "/controlPoint_%d" % id, "selected")]
        entries = self.count(s)
        steps = (((1, ""), [1]), ((2, "Ctrl"), [1, 2]), ((3, "Ctrl"), [1, 2, 3]),
                 ((2, ""), [2]), ((2, ""), [2]), ((3, "Ctrl"), [2, 3]), ((3, "Ctrl"), [2]))
        for (id, modifiers), expected in steps:
            s.scroll_into_view(entry(id))
            s.wait_placed(entry(id))
            # A press and release in place: a click with the modifiers held.
            s.mouseDrag(entry(id), 20, 5, 20, 5, 1, modifiers)
            kavui.wait_until(lambda: selected() == expected,
                             lambda: "after a %s click on %d: %s" % (modifiers or "plain", id,
                                                                     selected()))
        s.shot("point-list", WINDOW + "/ControlPoints")
        self.assertEqual(self.count(s), entries)  # selecting records nothing
        with open(self.log, errors="replace") as log:
            self.assertNotIn("trying to unselect", log.read())
        self.assertEqual(s.qmlWarnings(), [])

    # ---- the history longer than its panel ---------------------------------------------------

    def test_the_current_row_stays_in_view(self):
        s = self.start("long")
        self.add_points(s, ((0.5, 0.5),))
        switch = WINDOW + "/ControlPointsAllActiveSwitch"
        texts = {False: "Deactivate all control points", True: "Activate all control points"}
        on = s.getProperty(switch, "checked")
        # Edits: each click on "All on/off" is one entry, which says which way it went.
        for edit in range(14):
            entries = self.count(s)
            self.click_in_panel(s, switch)
            on = not on
            self.wait_count(s, entries + 1)
            self.assertEqual(self.current_text(s).strip(), texts[on])
            self.assert_current_in_view(s, "edit %d" % edit)
        _, _, _, list_height = s.scene_rect(HISTORY)
        self.assertGreater(s.getProperty(HISTORY, "contentHeight"), list_height * 1.5)
        s.shot("long-1-edited", WINDOW + "/History")
        last = self.current(s)
        for step, (key, modifiers, expected) in enumerate((
                ("Z", "ctrl", last - 1), ("Z", "ctrl", last - 2), ("Z", "ctrl+shift", last - 1))):
            s.keyClick(WINDOW, key, modifiers)
            s.wait_for_property(HISTORY, "currentIndex", expected)
            self.assert_current_in_view(s, "undo/redo %d" % step)
        # A jump back by a click on an early row, and forward by one on the last row.
        s.setProperty(HISTORY, "contentY", s.getProperty(HISTORY, "originY"))
        s.wait_placed(self.row(3))
        s.mouseClick(self.row(3), 20, 5, "left")
        s.wait_for_property(HISTORY, "currentIndex", 3)
        self.assert_current_in_view(s, "jump back")
        s.shot("long-2-jumped-back", WINDOW + "/History")
        s.invokeMethod(HISTORY, "positionViewAtEnd", [])
        s.wait_placed(self.row(last))
        s.mouseClick(self.row(last), 20, 5, "left")
        s.wait_for_property(HISTORY, "currentIndex", last)
        self.assert_current_in_view(s, "jump forward")
        # With the list scrolled to its top, the next edit brings the new row into view.
        s.setProperty(HISTORY, "contentY", s.getProperty(HISTORY, "originY"))
        self.click_in_panel(s, switch)
        s.wait_for_property(HISTORY, "currentIndex", last + 1)
        self.assert_current_in_view(s, "edit after scrolling away")
        s.shot("long-3-edited-again", WINDOW + "/History")
        self.assertEqual(s.qmlWarnings(), [])


if __name__ == "__main__":
    ARGUMENTS, rest = kavui.parse_arguments("program", "name", "sample", "screenshots", "logs")
    unittest.main(argv=rest)
