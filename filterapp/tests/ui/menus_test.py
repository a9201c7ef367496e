"""The window's menus and keys, the preferences window, the about box and the window's own
behaviour, driven from outside through the UI-test server."""

import os
import shutil
import tempfile
import time
import unittest
from html.parser import HTMLParser

import kavui

ARGUMENTS = None
WINDOW = kavui.MAIN_WINDOW
SCREEN = kavui.SCREEN
SLIDER = WINDOW + "/RightPanel/brightness/slider"

# Entries that can always act, and those that need an open image.
ALWAYS = ["openAction", "preferencesAction", "quitAction", "nextBackgroundAction",
          "togglePanelsAction", "toggleLeftPanelAction", "toggleRightPanelAction",
          "userGuideAction", "faqAction", "onlineSupportAction", "academyAction",
          "checkForUpdateAction", "aboutAction"]
WITH_IMAGE = ["saveAction", "saveAsAction", "resultModeAction", "originalModeAction",
              "splitVerticalModeAction", "splitHorizontalModeAction",
              "sideBySideVerticalModeAction", "sideBySideHorizontalModeAction", "zoomFitAction",
              "zoomFillAction", "zoom3to1Action", "zoom2to1Action", "zoom1to1Action",
              "zoom1to2Action", "zoom1to3Action", "zoom1to4Action", "zoom1to8Action"]
# Entries that need more than an image: an edit, a second file, a saved edit, control points.
NEEDS_MORE = ["undoAction", "redoAction", "saveAllAction", "applyLastEditAction",
              "copyControlPointsAction", "groupControlPointsAction",
              "ungroupControlPointsAction", "selectAllControlPointsAction",
              "deleteControlPointsAction"]

# The key each entry shows (the platform's texts on X11).
KEY_TEXTS = {
    "openAction": "Ctrl+O", "saveAction": "Ctrl+S", "saveAsAction": "Ctrl+Shift+S",
    "quitAction": "Ctrl+Q", "undoAction": "Ctrl+Z", "redoAction": "Ctrl+Shift+Z",
    "copyControlPointsAction": "Ctrl+D", "groupControlPointsAction": "Ctrl+G",
    "ungroupControlPointsAction": "Ctrl+Shift+G", "selectAllControlPointsAction": "Ctrl+A",
    "deleteControlPointsAction": "Del", "nextBackgroundAction": "B",
    "togglePanelsAction": "Tab", "toggleLeftPanelAction": "L", "toggleRightPanelAction": "R",
    "userGuideAction": "F1", "saveAllAction": "", "preferencesAction": "", "aboutAction": "",
}

# Libraries the program links and the names the acknowledgments give them.
LICENSED = {"libQt5": "Qt 5", "libtiff": "libtiff", "libjpeg": "libjpeg-turbo",
            "libpng": "libpng", "libz.so": "zlib", "liblcms2": "Little CMS 2",
            "libexempi": "Exempi", "libexpat": "Expat", "libpugixml": "pugixml",
            "libgrpc": "gRPC", "libprotobuf": "Protocol Buffers", "libabsl": "Abseil",
            "libcares": "c-ares", "libre2": "RE2", "libxmlrpc": "xmlrpc-c", "libssl": "OpenSSL",
            "libcurl": "curl", "libspdlog": "spdlog", "libfmt": "{fmt}", "libboost": "Boost",
            "libxcb.so": "libxcb"}


def log_path(name):
    return os.path.join(ARGUMENTS.logs, "menus-" + name + ".log")


class TextOf(HTMLParser):
    def __init__(self):
        super().__init__()
        self.text = []

    def handle_data(self, data):
        self.text.append(data)


class MenusTest(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.mkdtemp(prefix="kavui-menus-")
        self.addCleanup(shutil.rmtree, self.folder, True)
        self.image = shutil.copy(ARGUMENTS.sample, os.path.join(self.folder, "coffee.jpg"))
        self.home = os.path.join(self.folder, "home")
        os.makedirs(self.home)

    def start(self, name, launcher=None, arguments=()):
        session = kavui.Session(ARGUMENTS.program, log_path(name), arguments, home=self.home,
                                launcher=launcher)
        self.addCleanup(session.close)
        session.fill_screen()
        return session

    def enabled(self, s, names):
        return {name: s.getProperty(WINDOW + "/" + name, "enabled") for name in names}

    def test_entries_and_keys_act_only_when_they_can(self):
        s = self.start("entries")
        self.assertEqual({name: s.getProperty(WINDOW + "/" + name, "keyText")
                          for name in KEY_TEXTS}, KEY_TEXTS)
        self.assertEqual(self.enabled(s, ALWAYS), dict.fromkeys(ALWAYS, True))
        self.assertEqual(self.enabled(s, WITH_IMAGE + NEEDS_MORE),
                         dict.fromkeys(WITH_IMAGE + NEEDS_MORE, False))
        # Without an image the keys of disabled entries do nothing: no save dialog.
        s.keyClick(WINDOW, "S", "ctrl+shift")
        time.sleep(0.5)
        self.assertFalse(s.existsAndVisible(kavui.SAVE_WINDOW))

        s.open_image(self.image, by_key=True)
        self.assertEqual(self.enabled(s, ALWAYS + WITH_IMAGE),
                         dict.fromkeys(ALWAYS + WITH_IMAGE, True))
        self.assertEqual(self.enabled(s, NEEDS_MORE), dict.fromkeys(NEEDS_MORE, False))

        # An edit makes undo possible; the keys undo and redo it.
        before = s.getProperty(SLIDER, "value")
        edited = s.drag_slider_to(SLIDER, before + 30)
        self.assertNotAlmostEqual(edited, before, delta=1)
        s.wait_for_property(WINDOW + "/undoAction", "enabled", True)
        s.keyClick(WINDOW, "Z", "ctrl")
        s.wait_for_property(SLIDER, "value", lambda value: abs(value - before) < 0.01)
        self.assertEqual(self.enabled(s, ["undoAction", "redoAction"]),
                         {"undoAction": False, "redoAction": True})
        s.keyClick(WINDOW, "Z", "ctrl+shift")
        s.wait_for_property(SLIDER, "value", lambda value: abs(value - edited) < 0.01)
        s.wait_for_property(WINDOW + "/redoAction", "enabled", False)

        # Save over the opened file: written, and the edit is kept as the last edit.
        written = os.stat(self.image).st_mtime_ns
        s.keyClick(WINDOW, "S", "ctrl")
        s.wait_for_property(WINDOW + "/applyLastEditAction", "enabled", True)
        s.wait_saved(self.image, written)
        # The file written over is opened again, with its notice.
        s.confirm_popup()
        s.wait_for_property(WINDOW + "/saveAction", "enabled", True)
        self.assertFalse(s.getProperty(WINDOW + "/saveAllAction", "enabled"))

        # The dialogs start in the image's folder, where the last file was opened; Escape
        # closes them without saving or opening. The save dialog offers the image's name.
        s.keyClick(WINDOW, "S", "ctrl+shift")
        name_field = kavui.SAVE_WINDOW + "/saveNameField"
        s.wait_shown(name_field)
        self.assertEqual(s.getProperty(kavui.SAVE_WINDOW + "/saveFolderLabel", "text"),
                         self.folder)
        self.assertEqual(s.getProperty(name_field, "text"),
                         os.path.splitext(os.path.basename(self.image))[0])
        s.keyClick(name_field, "Escape", "")
        s.wait_shown(kavui.SAVE_WINDOW, shown=False)
        s.activate()
        s.keyClick(WINDOW, "O", "ctrl")
        s.wait_shown("Open Image/#TextField")
        # The field names the folder, or the file the dialog's list selected in it.
        shown = s.getProperty("Open Image/#TextField", "text")
        self.assertIn(self.folder, (shown, os.path.dirname(shown)))
        s.keyClick("Open Image/#TextField", "Escape", "")
        s.wait_shown("Open Image", shown=False)
        s.activate()

        # The view's keys and entries.
        area = WINDOW + "/PreviewArea"
        self.assertEqual(s.getProperty(area, "color"), "#414141")
        s.keyClick(WINDOW, "B", "")
        s.wait_for_property(area, "color", "#000000")
        for key, left, right in [("L", False, True), ("R", False, False), ("Tab", True, True),
                                 ("Tab", False, False), ("L", True, False), ("R", True, True)]:
            s.keyClick(WINDOW, key, "")
            s.wait_for_property(WINDOW + "/LeftPanel", "visible", left)
            s.wait_for_property(WINDOW + "/RightPanel", "visible", right)
        s.invokeMethod(WINDOW + "/zoom1to1Action", "trigger", [])
        s.wait_for_property(WINDOW + "/zoom1to1Action", "checked", True)
        self.assertFalse(s.getProperty(WINDOW + "/zoomFitAction", "checked"))
        s.invokeMethod(WINDOW + "/zoomFitAction", "trigger", [])
        s.invokeMethod(WINDOW + "/sideBySideVerticalModeAction", "trigger", [])
        s.wait_for_property(WINDOW + "/sideBySideVerticalModeAction", "checked", True)
        # Fit follows the side-by-side mode's half-size level and stays the checked entry.
        self.assertFalse(s.getProperty(WINDOW + "/resultModeAction", "checked"))
        self.assertTrue(s.getProperty(WINDOW + "/zoomFitAction", "checked"))
        # The toolbar's Fit shows the level fitting the mode: the half one of each side-by-side
        # mode in turn, the whole one once a single image is shown again.
        for mode in ("sideBySideHorizontalModeAction", "resultModeAction"):
            s.wait_for_property(WINDOW + "/fitButton", "highlighted", True)
            s.invokeMethod(WINDOW + "/" + mode, "trigger", [])
            s.wait_for_property(WINDOW + "/" + mode, "checked", True)
            s.wait_for_property(WINDOW + "/fitButton", "highlighted", True)
            self.assertTrue(s.getProperty(WINDOW + "/zoomFitAction", "checked"), mode)
        # Every place that changes the mode follows the one rule: side by side takes Fill to its
        # half form (the toolbar's side-by-side button, the separator's turn button, the menu),
        # leaving side by side returns it to Fit (the split button, the menu), and a whole Fill
        # stays between the other modes. The toolbar lights the button of the level shown, the
        # menu checks the entry of its kind.
        s.mouseClick(WINDOW + "/fillButton", 5, 5, "left")
        s.wait_for_property(WINDOW + "/zoomFillAction", "checked", True)
        for click, mode, level in [
                ("sideBySideButton", "sideBySideVerticalModeAction", "Fill"),
                ("sideBySideRotateButton", "sideBySideHorizontalModeAction", "Fill"),
                ("menu", "sideBySideVerticalModeAction", "Fill"),
                ("splitButton", "splitVerticalModeAction", "Fit"),
                ("menu", "sideBySideHorizontalModeAction", "Fit"),
                ("fillButton", "sideBySideHorizontalModeAction", "Fill"),
                ("menu", "resultModeAction", "Fit"),
                ("fillButton", "resultModeAction", "Fill"),
                ("splitButton", "splitVerticalModeAction", "Fill")]:
            if click == "menu":
                s.invokeMethod(WINDOW + "/" + mode, "trigger", [])
            else:
                s.mouseClick(WINDOW + "/" + click, 10, 10, "left")
            other = "Fit" if level == "Fill" else "Fill"
            s.wait_for_property(WINDOW + "/" + mode, "checked", True)
            s.wait_for_property(WINDOW + "/%sButton" % level.lower(), "highlighted", True)
            self.assertTrue(s.getProperty(WINDOW + "/zoom%sAction" % level, "checked"), mode)
            self.assertFalse(s.getProperty(WINDOW + "/%sButton" % other.lower(), "highlighted"),
                             mode)

        self.assertEqual(s.qmlWarnings(), [])
        # Quit's key closes the window and ends the program normally.
        s.keyClick(WINDOW, "Q", "ctrl")
        self.assertEqual(s.program.wait(120), 0)

    def test_a_menu_closed_with_escape_opens_again_with_one_click(self):
        s = self.start("escape")
        for index, entry in [(0, "openActionItem"), (3, "aboutActionItem")]:
            title = WINDOW + "/#MenuBarItem[%d]" % index
            s.wait_shown(title)
            s.mouseClick(title, 10, 5, "left")
            s.wait_shown(WINDOW + "/" + entry)
            # Escape closes the menu while the pointer rests on its title; one click on the
            # title opens it again.
            s.keyClick(WINDOW, "Escape", "")
            s.wait_shown(WINDOW + "/" + entry, shown=False)
            s.mouseClick(title, 10, 5, "left")
            s.wait_shown(WINDOW + "/" + entry)
            s.save_screenshot(WINDOW, os.path.join(ARGUMENTS.logs, "menus-escape-%d.png" % index))
            s.keyClick(WINDOW, "Escape", "")
            s.wait_shown(WINDOW + "/" + entry, shown=False)
        self.assertEqual(s.qmlWarnings(), [])
        self.assertEqual(s.quit(0), 0)

    def open_dialog_folder(self, name):
        """The folder File > Open starts in, at the first start in the test's home."""
        s = self.start(name)
        s.keyClick(WINDOW, "O", "ctrl")
        field = "Open Image/#TextField"
        s.wait_shown(field)
        shown = s.getProperty(field, "text")
        s.keyClick(field, "Escape", "")
        s.wait_shown("Open Image", shown=False)
        self.assertEqual(s.quit(0), 0)
        # The field names the folder, or the file the dialog's list selected in it.
        return shown if os.path.isdir(shown) else os.path.dirname(shown)

    def test_open_dialog_starts_in_a_folder_that_exists(self):
        # The home folder while it has no pictures folder, the pictures folder once it has one.
        self.assertEqual(self.open_dialog_folder("open-home").rstrip("/"), self.home)
        pictures = os.path.join(self.home, "Pictures")
        os.makedirs(pictures)
        self.assertEqual(self.open_dialog_folder("open-pictures").rstrip("/"), pictures)

    def test_save_all_writes_every_file_and_keeps_the_last_edit(self):
        second = shutil.copy(ARGUMENTS.sample, os.path.join(self.folder, "second.jpg"))
        s = self.start("save-all", arguments=(self.image, second))
        s.wait_for_property(WINDOW + "/ImagePreviewOutputSection", "rendered", True)
        s.confirm_popup()  # the notice on JPEG files
        s.wait_for_property(WINDOW + "/saveAllAction", "enabled", True)
        self.assertFalse(s.getProperty(WINDOW + "/applyLastEditAction", "enabled"))
        before = s.getProperty(SLIDER, "value")
        s.drag_slider_to(SLIDER, before + 30)
        s.wait_for_property(WINDOW + "/undoAction", "enabled", True)

        written = {path: os.stat(path).st_mtime_ns for path in (self.image, second)}
        s.choose_menu_entry(0, "saveAllAction")
        for path, since in written.items():
            s.wait_saved(path, since)
        s.wait_for_property(WINDOW + "/applyLastEditAction", "enabled", True)
        self.assertTrue(os.path.isfile(os.path.join(
            self.home, ".config", "Qel", s.getProperty(WINDOW, "title"), "LastEdit")))
        s.confirm_popup()  # the file shown, written over, is opened again
        self.assertEqual(s.qmlWarnings(), [])
        self.assertEqual(s.quit(0), 0)

    def assert_preferences(self, s, quality, background_row):
        """The preferences window shows the quality and background row confirmed last."""
        s.choose_menu_entry(0, "preferencesAction")
        s.wait_shown("SettingsWindow")
        self.assertEqual(s.getProperty("SettingsWindow/jpegQualitySlider", "value"), quality)
        self.assertEqual(s.getProperty("SettingsWindow/backgroundBox", "currentIndex"),
                         background_row)

    def test_preferences_are_kept_after_ok_and_dropped_after_cancel(self):
        area = WINDOW + "/PreviewArea"
        quality = "SettingsWindow/jpegQualitySlider"
        s = self.start("preferences-ok")
        s.choose_menu_entry(0, "preferencesAction")
        s.wait_shown("SettingsWindow")
        s.choose_row("SettingsWindow/backgroundBox", 0)  # White
        chosen = s.drag_slider_to(quality, 55)
        self.assertEqual(chosen, 55)
        s.mouseClick("SettingsWindow/okButton", 10, 5, "left")
        s.wait_shown("SettingsWindow", shown=False)
        s.wait_for_property(area, "color", "#ffffff")
        self.assertEqual(s.quit(0), 0)

        # Kept at the next start; changes then reset and cancelled are dropped at once.
        s = self.start("preferences-cancel")
        s.wait_for_property(area, "color", "#ffffff")
        self.assert_preferences(s, chosen, 0)
        s.choose_row("SettingsWindow/backgroundBox", 3)  # Black
        self.assertEqual(s.drag_slider_to(quality, 30), 30)
        s.mouseClick("SettingsWindow/resetButton", 10, 5, "left")
        s.wait_for_property(quality, "value", 80)
        self.assertEqual(s.getProperty("SettingsWindow/backgroundBox", "currentIndex"), 4)
        s.keyClick("SettingsWindow", "Escape", "")  # as Cancel
        s.wait_shown("SettingsWindow", shown=False)
        self.assertEqual(s.getProperty("SettingsWindow/jpegQualityLabel", "text"), "%d%%" % chosen)
        self.assertEqual(s.getProperty(area, "color"), "#ffffff")
        self.assertEqual(s.qmlWarnings(), [])
        self.assertEqual(s.quit(0), 0)

        s = self.start("preferences-kept")
        s.wait_for_property(area, "color", "#ffffff")
        self.assert_preferences(s, chosen, 0)
        self.assertEqual(s.quit(0), 0)

    def test_quit_ends_the_program_after_other_windows_were_shown(self):
        # Qt closes every window that was ever shown when the program ends, the hidden ones
        # too: none of them may refuse. Each way of leaving the preferences, and the about box.
        preferences, about = ("preferencesAction", "SettingsWindow"), ("aboutAction",
                                                                      "AboutWindow")
        # A click that reaches a window just shown before it takes input is lost: the buttons
        # are clicked again while the preferences stay up.
        def click_closes(button):
            return lambda s: s.click_until_closed("SettingsWindow/" + button, "SettingsWindow")
        cases = [("preferences-ok", preferences, click_closes("okButton")),
                 ("preferences-cancel", preferences, click_closes("cancelButton")),
                 ("preferences-escape", preferences,
                  lambda s: s.keyClick("SettingsWindow", "Escape", "")),
                 ("preferences-closed", preferences,
                  lambda s: s.invokeMethod("SettingsWindow", "close", [])),
                 ("about", about, lambda s: s.keyClick("AboutWindow", "Escape", ""))]
        for name, (action, window), leave in cases:
            with self.subTest(name):
                s = self.start("quit-after-" + name)
                s.invokeMethod(WINDOW + "/" + action, "trigger", [])
                s.wait_shown(window)
                leave(s)
                s.wait_shown(window, shown=False)
                s.activate()
                s.keyClick(WINDOW, "Q", "ctrl")
                # Killed, and reported, when it has not ended within the limit.
                self.assertEqual(s.program.wait(60), 0)

    def test_about_box_acknowledgments_and_update_check(self):
        s = self.start("about")
        s.choose_menu_entry(3, "aboutAction")
        s.wait_shown("AboutWindow")
        title = s.getProperty(WINDOW, "title")
        self.assertEqual(s.getProperty("AboutWindow/aboutTitle", "text"), title)
        self.assertEqual(s.getProperty("AboutWindow/aboutVersion", "text"), "Version 5.0.4")
        self.assertRegex(s.getProperty("AboutWindow/aboutProduct", "text"), r"major version 3$")
        for picture in ("aboutLogo", "aboutBackground"):
            self.assertEqual(s.getProperty("AboutWindow/" + picture, "status"), 1, picture)
        target = s.getProperty("AboutWindow/acknowledgmentsLink", "target")
        self.assertTrue(target.startswith("file://"))
        parser = TextOf()
        with open(target[len("file://"):], encoding="utf-8") as page:
            parser.feed(page.read())
        listed = " ".join(parser.text)
        linked = kavui.output_of("ldd", ARGUMENTS.program)
        names = [line.split()[0] for line in linked.splitlines() if line.strip()]
        for prefix, name in LICENSED.items():
            if any(library.startswith(prefix) for library in names):
                self.assertIn(name, listed, prefix)
        s.keyClick("AboutWindow", "Escape", "")
        s.wait_shown("AboutWindow", shown=False)
        s.activate()

        # The manual update check always answers; no update service is configured here.
        s.choose_menu_entry(3, "checkForUpdateAction")
        s.wait_shown("PopupWindow")
        self.assertEqual(s.getProperty("PopupWindow", "title"), "Updating Kav Collection")
        self.assertEqual(s.getProperty("PopupWindow/PopupSubject", "text"), "Request failed")
        s.confirm_popup()
        self.assertEqual(s.qmlWarnings(), [])
        self.assertEqual(s.quit(0), 0)

    def test_window_is_centred_once_when_first_windowed(self):
        s = self.start("window")
        s.wait_for_property(WINDOW, "visibility", 5)  # Window.FullScreen
        width, height = (s.getProperty(WINDOW, name) for name in ("minimumWidth",
                                                                  "minimumHeight"))
        s.setProperty(WINDOW, "visibility", 2)  # Window.Windowed
        s.wait_for_property(WINDOW, "x", (SCREEN[0] - width) // 2)
        # The system header is 0 on this platform.
        self.assertEqual(s.getProperty(WINDOW, "y"), (SCREEN[1] - height) // 2)
        s.setProperty(WINDOW, "x", 7)
        s.setProperty(WINDOW, "visibility", 5)
        s.wait_for_property(WINDOW, "visibility", 5)
        s.setProperty(WINDOW, "visibility", 2)
        s.wait_for_property(WINDOW, "visibility", 2)
        time.sleep(0.5)
        self.assertEqual(s.getProperty(WINDOW, "x"), 7)
        self.assertEqual(s.quit(0), 0)

    def test_closing_the_window_under_a_host_cancels_the_run(self):
        # Stand-alone the program ends normally; started by a host (Lightroom here), closing
        # the window is the host's Cancel, which ends the run with -1.
        for name, launcher, status in [("standalone", None, 0),
                                       ("host", ARGUMENTS.host_launcher, 255)]:
            with self.subTest(name):
                s = self.start("close-" + name, launcher)
                self.assertEqual(s.getProperty(WINDOW + "/HostBottomPanelLoader", "active"),
                                 launcher is not None)
                s.invokeMethod(WINDOW, "close", [])
                self.assertEqual(s.program.wait(120), status)


if __name__ == "__main__":
    ARGUMENTS, rest = kavui.parse_arguments("program", "sample", "logs", "host_launcher")
    unittest.main(argv=rest)
