"""Edits not yet saved are asked about before File > Open, Quit or closing the window drops them,
in the real window driven through the UI-test server: the popup comes up, each of its answers
does what it says (Cancel and Escape keep the window and the history, Don't Save opens or ends,
Save and Save All write the files, checked with ImageMagick, then open or end), it is asked every
time (no "Do not show again", and an answer silenced by an older version is not given), a save
that fails brings it again, and nothing is asked when nothing is unsaved. The save dialog
offers the image's name in its folder, selected, and adds the chosen type's extension to a bare
name, saving once when Enter is pressed twice; a folder's name or path typed opens it; it refuses
a name with another type's extension, or a folder's path that leads to none, with a message,
lists and saves into a folder whose name is not UTF-8, survives fast navigation while every
processor is busy, and keeps its controls whole at its smallest size at a scaling of 2. Save As
asks once before it writes over a file, and a file written over that is open in another slot
starts afresh there. Reset to Defaults brings a silenced notice back. Screenshots of the popups go
to <screenshots>/<program>/unsaved/."""

import hashlib
import os
import shutil
import subprocess
import sys
import tempfile
import time
import unittest
import unittest.mock
import urllib.parse
import xmlrpc.client

import kavui

ARGUMENTS = None
WINDOW = kavui.MAIN_WINDOW
POPUP = kavui.POPUP_WINDOW
SAVE_WINDOW = kavui.SAVE_WINDOW
NAME_FIELD = SAVE_WINDOW + "/saveNameField"
PREVIEW = kavui.PREVIEW
SLIDER = WINDOW + "/RightPanel/brightness/slider"
# The popup's buttons by index.
SAVE, DONT_SAVE, CANCEL = 0, 1, 2


class UnsavedEditsTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.shots = kavui.fresh_folder(os.path.join(ARGUMENTS.screenshots, ARGUMENTS.name),
                                       "unsaved", "unsaved-")

    def setUp(self):
        self.folder = tempfile.mkdtemp(prefix="kavui-unsaved-")
        self.addCleanup(shutil.rmtree, self.folder, True)
        self.home = os.path.join(self.folder, "home")
        os.makedirs(self.home)
        self.first = shutil.copy(ARGUMENTS.sample, os.path.join(self.folder, "coffee.jpg"))
        self.second = shutil.copy(ARGUMENTS.sample, os.path.join(self.folder, "second.jpg"))

    def start(self, name, *images, window_manager=False):
        """The program with the images opened, the first rendered and its notice confirmed; on a
        1920 x 1080 screen under openbox with `window_manager`."""
        s = kavui.Session(ARGUMENTS.program,
                          os.path.join(ARGUMENTS.logs, "%s-unsaved-%s.log" % (ARGUMENTS.name,
                                                                               name)),
                          list(images), home=self.home, screenshots=self.shots,
                          window_manager=window_manager,
                          screen=(1920, 1080) if window_manager else kavui.SCREEN)
        self.addCleanup(s.close)
        if not window_manager:
            s.fill_screen()
        s.wait_for_property(PREVIEW, "rendered", True)
        s.confirm_popup()  # the notice on JPEG files
        s.wait_for_property(WINDOW + "/saveAction", "enabled", True)
        return s

    def edit(self, s):
        """Moves a slider: one history entry, not saved. The value reached."""
        before = s.getProperty(SLIDER, "value")
        edited = s.drag_slider_to(SLIDER, before + 30)
        self.assertGreater(abs(edited - before), 1)
        s.wait_for_property(WINDOW + "/undoAction", "enabled", True)
        return edited

    def popup(self, s, shot):
        """Waits for the question, keeps its screenshot and checks its parts; its first
        button's text."""
        s.wait_shown(POPUP + "/PopupButton2")
        s.wait_placed(POPUP + "/PopupButton0")
        s.shot(shot, POPUP)
        self.assertEqual(s.getProperty(POPUP, "title"), "Unsaved Edits")
        self.assertEqual([s.getProperty(POPUP + "/PopupButton%d" % i, "text") for i in (1, 2)],
                         ["Don't Save", "Cancel"])
        # It guards the user's files: asked every time, it offers no "Do not show again".
        self.assertFalse(s.existsAndVisible(POPUP + "/PopupShowAgainCheckBox"))
        return s.getProperty(POPUP + "/PopupButton0", "text")

    def answer(self, s, button, ends=False):
        """Presses a button of the question; unless the answer `ends` the program, waits until
        the question has gone."""
        path = POPUP + "/PopupButton%d" % button
        s.mouseClick(path, 5, 5, "left")
        if not ends:
            s.wait_shown(POPUP, shown=False)

    @staticmethod
    def close_notices(s):
        """Closes the notice of the file being opened, and those of further files opened
        within a few seconds, then waits until the image can be edited."""
        s.confirm_popup()
        while True:
            try:
                s.wait_shown(POPUP, time_limit=10)
            except AssertionError:
                break
            s.confirm_popup()
        s.wait_for_property(PREVIEW, "rendered", True)
        s.wait_for_property(WINDOW + "/saveAction", "enabled", True)

    def choose_in_open_dialog(self, s, path):
        s.keyClick(WINDOW, "O", "ctrl")
        s.type_into_dialog("Open Image", path)

    def assert_unchanged(self, path):
        self.assertEqual(kavui.differing_pixels(ARGUMENTS.sample, path), 0, path)

    def assert_written(self, path, since):
        """The file was written again, with other pixels than the sample, as ImageMagick reads
        it."""
        self.assertNotEqual(os.stat(path).st_mtime_ns, since, path)
        self.assertEqual(kavui.output_of("identify", "-format", "%m", path), "JPEG")
        differing = kavui.differing_pixels(ARGUMENTS.sample, path)
        print(os.path.basename(path), "pixels differing from the sample:", differing)
        self.assertGreater(differing, 0, path)

    def test_each_answer_on_open_quit_and_close(self):
        s = self.start("answers", self.first)
        # Quit's key with an edit: the question, and Cancel keeps the window, the edit and the
        # history.
        edited = self.edit(s)
        s.keyClick(WINDOW, "Q", "ctrl")
        self.assertEqual(self.popup(s, "unsaved-1-quit"), "Save")
        self.assertIn("coffee.jpg", s.getProperty(POPUP + "/PopupText", "text"))
        self.answer(s, CANCEL)
        self.assertIsNone(s.program.process.poll())
        self.assertAlmostEqual(s.getProperty(SLIDER, "value"), edited, delta=0.01)
        self.assertTrue(s.getProperty(WINDOW + "/undoAction", "enabled"))

        # Closing the window asks the same; Escape is Cancel.
        s.invokeMethod(WINDOW, "close", [])
        self.popup(s, "unsaved-2-close")
        s.keyClick(POPUP, "Escape", "")
        s.wait_shown(POPUP, shown=False)
        s.activate()
        self.assertTrue(s.existsAndVisible(WINDOW))
        self.assertTrue(s.getProperty(WINDOW + "/undoAction", "enabled"))

        # Open with Don't Save: the other file opens, the edited one stays as it was on disk.
        written = os.stat(self.first).st_mtime_ns
        self.choose_in_open_dialog(s, self.second)
        self.popup(s, "unsaved-3-open")
        self.answer(s, DONT_SAVE)
        self.close_notices(s)
        self.assertEqual(os.stat(self.first).st_mtime_ns, written)
        self.assert_unchanged(self.first)
        self.assertFalse(s.getProperty(WINDOW + "/undoAction", "enabled"))

        # Open with Save: the file shown (the second, as its save shows) is written, then the
        # chosen one opens (the first, as the next save shows).
        self.edit(s)
        written = os.stat(self.second).st_mtime_ns
        self.choose_in_open_dialog(s, self.first)
        self.popup(s, "unsaved-4-open-save")
        self.answer(s, SAVE)
        s.wait_saved(self.second, written)
        self.assert_written(self.second, written)
        self.close_notices(s)
        self.edit(s)
        written = os.stat(self.first).st_mtime_ns
        s.keyClick(WINDOW, "S", "ctrl")
        s.wait_saved(self.first, written)
        self.assert_written(self.first, written)
        self.close_notices(s)

        # Saved, or edited and undone: nothing is unsaved, and Quit's key ends the program at
        # once.
        self.edit(s)
        s.keyClick(WINDOW, "Z", "ctrl")
        s.wait_for_property(WINDOW + "/undoAction", "enabled", False)
        self.assertEqual(s.qmlWarnings(), [])
        written = os.stat(self.first).st_mtime_ns
        s.keyClick(WINDOW, "Q", "ctrl")
        self.assertEqual(s.program.wait(120), 0)
        self.assertEqual(os.stat(self.first).st_mtime_ns, written)

    def test_save_on_quit_writes_the_file_and_ends(self):
        s = self.start("quit-save", self.first)
        self.edit(s)
        written = os.stat(self.first).st_mtime_ns
        s.keyClick(WINDOW, "Q", "ctrl")
        self.popup(s, "unsaved-5-quit-save")
        self.answer(s, SAVE, ends=True)
        self.assertEqual(s.program.wait(120), 0)
        self.assert_written(self.first, written)

    def test_save_all_is_offered_when_another_file_holds_edits(self):
        s = self.start("save-all", self.first, self.second)
        self.edit(s)
        # The edited file is no longer the one shown: all open files are saved.
        s.mouseClick(WINDOW + "/nextFileButton", 5, 5, "left")
        s.wait_for_property(WINDOW + "/filesPositionLabel", "text", "2 of 2 images")
        self.close_notices(s)
        written = {path: os.stat(path).st_mtime_ns for path in (self.first, self.second)}
        s.invokeMethod(WINDOW, "close", [])
        self.assertEqual(self.popup(s, "unsaved-6-save-all"), "Save All")
        self.assertIn("coffee.jpg", s.getProperty(POPUP + "/PopupText", "text"))
        self.answer(s, SAVE, ends=True)
        self.assertEqual(s.program.wait(120), 0)
        self.assert_written(self.first, written[self.first])
        self.assertNotEqual(os.stat(self.second).st_mtime_ns, written[self.second])

    def test_an_answer_silenced_by_an_older_version_is_not_given(self):
        # Older versions kept "Do not show again" under this key: false gave Save, "alternative"
        # gave Don't Save, without a question.
        store = os.path.join(self.home, ".config", "Qel", "Kav Collection.conf")
        for name, silenced in [("save", "false"), ("dont-save", "alternative")]:
            os.makedirs(os.path.dirname(store), exist_ok=True)
            with open(store, "w") as settings:
                settings.write("[General]\nshowUnsavedEditsPopup=%s\n" % silenced)
            s = self.start("silenced-" + name, self.first)
            self.edit(s)
            written = os.stat(self.first).st_mtime_ns
            s.keyClick(WINDOW, "Q", "ctrl")
            self.popup(s, "unsaved-7-silenced-" + name)
            self.answer(s, CANCEL)
            self.assertIsNone(s.program.process.poll())
            self.assertEqual(os.stat(self.first).st_mtime_ns, written)
            self.assertEqual(s.quit(0), 0)

    def test_a_failed_save_before_quit_asks_again(self):
        # A TIFF with an alpha channel is not replaced (the result has none): Save fails, says
        # so, and the question comes again; Don't Save then ends the program.
        rgba = os.path.join(self.folder, "rgba.tif")
        kavui.output_of("convert", ARGUMENTS.sample, "-alpha", "set", "-channel", "A",
                        "-evaluate", "set", "60%", "+channel", rgba)
        self.assertEqual(kavui.output_of("identify", "-format", "%[channels]", rgba), "srgba")
        checksum = digest(rgba)
        s = self.start("failed-save", rgba)
        self.edit(s)
        for attempt in (1, 2):
            if attempt == 1:
                s.keyClick(WINDOW, "Q", "ctrl")
            self.popup(s, "unsaved-8-failed-save-%d" % attempt)
            # The refusal follows at once, in the same popup window.
            s.mouseClick(POPUP + "/PopupButton%d" % SAVE, 5, 5, "left")
            wait_for_popup_titled(s, "Unable to save images")
            s.wait_placed(POPUP + "/PopupButton0")
            s.shot("unsaved-8-failed-save-%d-refused" % attempt, POPUP)
            self.assertEqual(s.getProperty(POPUP, "title"), "Unable to save images")
            self.assertIn("rgba.tif", s.getProperty(POPUP + "/PopupText", "text"))
            s.mouseClick(POPUP + "/PopupButton0", 5, 5, "left")
            wait_for_popup_titled(s, "Unsaved Edits")
            self.assertIsNone(s.program.process.poll())
        self.popup(s, "unsaved-8-failed-save-3")
        self.answer(s, DONT_SAVE, ends=True)
        self.assertEqual(s.program.wait(120), 0)
        self.assertEqual(digest(rgba), checksum)

    def save_as(self, s, path):
        s.keyClick(WINDOW, "S", "ctrl+shift")
        s.save_in_dialog(path)

    def test_save_dialog_names_the_file_in_the_folder_shown(self):
        existing = shutil.copy(ARGUMENTS.sample, os.path.join(self.folder, "existing.jpg"))
        s = self.start("save-dialog", self.first)
        self.edit(s)
        # The dialog starts in the image's folder with the image's name in its name field.
        s.keyClick(WINDOW, "S", "ctrl+shift")
        s.wait_shown(NAME_FIELD)
        s.wait_shown(SAVE_WINDOW + "/saveFolderEntry_existing.jpg")
        s.shot("save-dialog-1-shown", SAVE_WINDOW)
        self.assertEqual(s.getProperty(NAME_FIELD, "text"), "coffee")
        self.assertEqual(s.getProperty(SAVE_WINDOW + "/saveFolderLabel", "text"), self.folder)
        # A bare name with the TIFF type chosen: result.tif in the folder shown, on Enter.
        s.choose_row(SAVE_WINDOW + "/saveTypeBox", 1)
        s.replace_text(NAME_FIELD, "result")
        s.keyClick(NAME_FIELD, "Return", "")
        s.wait_shown(SAVE_WINDOW, shown=False)
        result = os.path.join(self.folder, "result.tif")
        s.wait_saved(result, None)
        self.assertEqual(kavui.output_of("identify", "-format", "%m %w %h", result),
                         "TIFF 600 400")
        self.assertIn("TIFF Directory", kavui.output_of("tiffinfo", result))
        self.assertFalse(os.path.exists(os.path.join(self.folder, "result")))
        self.assertFalse(s.existsAndVisible(POPUP))
        # A click on a listed file puts its name in the field; Save asks once before it
        # writes over it.
        s.activate()
        s.keyClick(WINDOW, "S", "ctrl+shift")
        entry = SAVE_WINDOW + "/saveFolderEntry_existing.jpg"
        s.wait_shown(entry)
        s.mouseClick(entry, 5, 5, "left")
        s.wait_for_property(NAME_FIELD, "text", "existing.jpg")
        s.shot("save-dialog-2-file-clicked", SAVE_WINDOW)
        written = os.stat(existing).st_mtime_ns
        s.mouseClick(SAVE_WINDOW + "/saveButton", 5, 5, "left")
        self.assertIn("existing.jpg already exists",
                      self.replace_question(s, "save-dialog-3-replace"))
        self.answer(s, SAVE)
        s.wait_saved(existing, written)
        self.assert_written(existing, written)
        s.activate()
        self.wait_save_ended(s)
        self.assertFalse(s.existsAndVisible(POPUP))
        self.assertFalse(s.existsAndVisible(SAVE_WINDOW))
        self.assertEqual(s.qmlWarnings(), [])
        self.assertEqual(s.quit(0), 0)

    def test_save_dialog_saves_once_when_enter_is_pressed_twice(self):
        # Under a window manager, which moves the keyboard focus only once asked, as a user's
        # desktop does: the second Enter still reaches the window just hidden. Right after an
        # edit, a second save would stop the first one's render and report that save failed.
        s = self.start("save-dialog-enter-twice", self.first, window_manager=True)
        for type_row, name in ((0, "twice.jpg"), (1, "twice.tif")):
            self.edit(s)
            s.keyClick(WINDOW, "S", "ctrl+shift")
            s.wait_shown(NAME_FIELD)
            s.choose_row(SAVE_WINDOW + "/saveTypeBox", type_row)
            s.replace_text(NAME_FIELD, "twice")
            with kavui.Keyboard(s.display.name) as keyboard:
                keyboard.tap("Return")
                keyboard.tap("Return")
            s.wait_shown(SAVE_WINDOW, shown=False)
            s.wait_saved(os.path.join(self.folder, name), None)
            self.wait_save_ended(s)
            # A failure would come a moment after the save that ended.
            time.sleep(1)
            self.assertFalse(s.existsAndVisible(POPUP), s.program.log_text()[-2000:])
            self.assertNotIn("could not be rendered", s.program.log_text())
            s.activate()
        self.assertEqual(s.qmlWarnings(), [])
        self.assertEqual(s.quit(0), 0)

    @staticmethod
    def wait_save_ended(s):
        """Waits until the save has ended as the user sees it: its progress is gone and Save
        can act again."""
        s.wait_shown(WINDOW + "/ProgressPopup", shown=False)
        s.wait_for_property(WINDOW + "/saveAction", "enabled", True)

    def test_save_dialog_survives_fast_folder_navigation(self):
        # Into two nested folders and up again, a click about every 0.3 s, while every processor
        # is busy: a folder is often chosen before the list of the one before has been read.
        sub1 = os.path.join(self.folder, "sub1")
        os.makedirs(os.path.join(sub1, "deeper"))
        s = self.start("save-dialog-navigation", self.first)
        s.keyClick(WINDOW, "S", "ctrl+shift")
        s.wait_shown(SAVE_WINDOW + "/saveFolderEntry_sub1")
        s.shot("save-dialog-navigation-1-shown", SAVE_WINDOW)
        # Each busy process ends with the test, also when the test is killed (a time limit).
        spin = ("import ctypes, signal\n"
                "ctypes.CDLL(None).prctl(1, signal.SIGKILL)  # PR_SET_PDEATHSIG\n"
                "while True: pass")
        busy = [subprocess.Popen([sys.executable, "-c", spin]) for _ in range(os.cpu_count())]

        def stop_busy():
            for process in busy:
                process.kill()
                process.wait()
        self.addCleanup(stop_busy)
        # The list's first row is sub1/ in the image's folder and deeper/ in sub1: the clicks,
        # made with the X pointer as a user's mouse makes them, do not wait for the list to show
        # them.
        listing, up = SAVE_WINDOW + "/saveFolderList", SAVE_WINDOW + "/saveFolderUpButton"
        left, top = s.getProperty(SAVE_WINDOW, "x"), s.getProperty(SAVE_WINDOW, "y")
        x, y, _, _ = s.scene_rect(listing)
        row = (left + x + 10, top + y + 10)
        x, y, width, height = s.scene_rect(up)
        button = (left + x + width / 2, top + y + height / 2)

        def click(pointer, point, times):
            pointer.move(*point)
            for _ in range(times):
                pointer.press()
                pointer.press(False)
        try:
            with kavui.Pointer(s.display.name) as pointer:
                for _ in range(40):
                    for _ in range(2):
                        click(pointer, row, 2)
                        time.sleep(0.3)
                    for _ in range(2):
                        click(pointer, button, 1)
                        time.sleep(0.3)
                    if s.program.process.poll() is not None:
                        break
        except (OSError, xmlrpc.client.Error):
            # The program ended: its status and the end of its log say why.
            s.program.process.wait(60)
        stop_busy()
        self.assertIsNone(s.program.process.poll(), s.program.log_text()[-3000:])
        # Clicks that came while a list was read land on what lay under the pointer then, so the
        # window may end in another folder: one that exists, and whose list Up still leaves.
        label = SAVE_WINDOW + "/saveFolderLabel"
        kavui.wait_until(lambda: os.path.isdir(s.getProperty(label, "text")),
                         lambda: "the save window shows " + repr(s.getProperty(label, "text")))
        s.shot("save-dialog-navigation-2-after", SAVE_WINDOW)
        shown = s.getProperty(label, "text")
        if shown != "/":
            s.mouseClick(up, 5, 5, "left")
            s.wait_for_property(label, "text", os.path.dirname(shown.rstrip("/")) or "/")
        self.assertEqual(s.qmlWarnings(), [])
        self.assertEqual(s.quit(0), 0)

    def test_save_dialog_refuses_another_types_extension(self):
        s = self.start("save-dialog-type", self.first)
        s.keyClick(WINDOW, "S", "ctrl+shift")
        s.wait_shown(NAME_FIELD)
        s.choose_row(SAVE_WINDOW + "/saveTypeBox", 1)
        message = SAVE_WINDOW + "/saveNameMessage"
        self.assertFalse(s.existsAndVisible(message))
        # Enter and Save each keep the window open with a message naming the types offered;
        # nothing is written.
        for name, press in (("wrong.png", lambda: s.keyClick(NAME_FIELD, "Return", "")),
                            ("Wrong.PDF", lambda: s.mouseClick(SAVE_WINDOW + "/saveButton", 5, 5,
                                                                "left"))):
            s.replace_text(NAME_FIELD, name)
            press()
            s.wait_shown(message)
            text = s.getProperty(message, "text")
            for part in (name, "JPEG", "TIFF"):
                self.assertIn(part, text)
            s.shot("save-dialog-type-refused-" + name, SAVE_WINDOW)
            self.assertTrue(s.existsAndVisible(SAVE_WINDOW))
            self.assertFalse(s.existsAndVisible(POPUP))
        written = [name for name in os.listdir(self.folder) if name.lower().startswith("wrong")]
        self.assertEqual(written, [])
        # Typing another name clears the message; a name with a dot that names no type saves as
        # the type chosen.
        s.replace_text(NAME_FIELD, "holiday.2024")
        s.wait_shown(message, shown=False)
        s.keyClick(NAME_FIELD, "Return", "")
        s.wait_shown(SAVE_WINDOW, shown=False)
        result = os.path.join(self.folder, "holiday.2024.tif")
        s.wait_saved(result, None)
        self.assertEqual(kavui.output_of("identify", "-format", "%m", result), "TIFF")
        self.assertEqual(s.qmlWarnings(), [])
        self.assertEqual(s.quit(0), 0)

    def test_save_dialog_opens_a_folder_typed(self):
        sub = os.path.join(self.folder, "sub")
        os.makedirs(os.path.join(sub, "inner"))
        # A folder whose name looks like an image's: opened, not asked about as a file to replace.
        os.makedirs(os.path.join(self.folder, "album.jpg"))
        s = self.start("save-dialog-folder", self.first)
        s.keyClick(WINDOW, "S", "ctrl+shift")
        s.wait_shown(NAME_FIELD)
        label, message = SAVE_WINDOW + "/saveFolderLabel", SAVE_WINDOW + "/saveNameMessage"
        # Each name typed from the folder shown before it, with Enter: the folder it opens.
        for typed, opened in (("sub/", sub), ("inner", os.path.join(sub, "inner")),
                              ("../..", self.folder), (" album.jpg ",
                                                       os.path.join(self.folder, "album.jpg")),
                              (sub + "/inner/", os.path.join(sub, "inner")),
                              (self.folder + "/", self.folder)):
            s.replace_text(NAME_FIELD, typed)
            s.keyClick(NAME_FIELD, "Return", "")
            s.wait_for_property(label, "text", opened)
            s.wait_for_property(NAME_FIELD, "text", "")
            self.assertTrue(s.existsAndVisible(SAVE_WINDOW), typed)
            self.assertFalse(s.existsAndVisible(POPUP), typed)
        s.wait_shown(SAVE_WINDOW + "/saveFolderEntry_sub")
        s.shot("save-dialog-folder-1-back", SAVE_WINDOW)
        # A folder's path that leads to none is refused with a message naming it; the window
        # stays where it was and nothing is written.
        s.replace_text(NAME_FIELD, "nowhere/")
        s.keyClick(NAME_FIELD, "Return", "")
        s.wait_shown(message)
        self.assertIn("nowhere/", s.getProperty(message, "text"))
        s.shot("save-dialog-folder-2-none", SAVE_WINDOW)
        self.assertEqual(s.getProperty(label, "text"), self.folder)
        self.assertFalse(os.path.exists(os.path.join(self.folder, "nowhere")))
        # A name beside the folders is still a file saved there.
        s.replace_text(NAME_FIELD, "sub.jpg")
        s.wait_shown(message, shown=False)
        s.keyClick(NAME_FIELD, "Return", "")
        s.wait_shown(SAVE_WINDOW, shown=False)
        s.wait_saved(os.path.join(self.folder, "sub.jpg"), None)
        self.assertEqual(sorted(os.listdir(sub)), ["inner"])
        self.assertEqual(os.listdir(os.path.join(self.folder, "album.jpg")), [])
        self.assertEqual(s.qmlWarnings(), [])
        self.assertEqual(s.quit(0), 0)

    def test_save_dialog_in_a_folder_named_in_another_encoding(self):
        # A folder whose name is Latin-1, as an older system wrote it: not UTF-8.
        folder = os.path.join(os.fsencode(self.folder), b"a\xe9b")
        os.makedirs(os.path.join(folder, b"inner"))
        # A file named in the same encoding: shown with a replacement character, which names
        # another file.
        existing = shutil.copy(ARGUMENTS.sample, os.path.join(folder, b"old\xe9.jpg"))
        entry = SAVE_WINDOW + "/saveFolderEntry_old\ufffd.jpg"
        s = self.start("save-dialog-encoding", self.first)
        s.keyClick(WINDOW, "S", "ctrl+shift")
        # Into that folder from the image's own, by its entry.
        s.wait_shown(SAVE_WINDOW + "/saveFolderEntry_a\ufffdb")
        s.mouseDoubleClick(SAVE_WINDOW + "/saveFolderEntry_a\ufffdb", 5, 5, "left")
        # The folder's subfolder and images are listed.
        s.wait_shown(entry)
        s.wait_shown(SAVE_WINDOW + "/saveFolderEntry_inner")
        s.shot("save-dialog-encoding-1-listed", SAVE_WINDOW)
        # A bare name is written into that very folder.
        s.choose_row(SAVE_WINDOW + "/saveTypeBox", 1)
        s.replace_text(NAME_FIELD, "result")
        s.keyClick(NAME_FIELD, "Return", "")
        s.wait_shown(SAVE_WINDOW, shown=False)
        result = os.path.join(folder, b"result.tif")
        s.wait_saved(result, None)
        self.assertIn("TIFF Directory", kavui.output_of("tiffinfo", os.fsdecode(result)))
        # A listed file is asked about before it is written over, and that very file is written.
        s.activate()
        s.keyClick(WINDOW, "S", "ctrl+shift")
        # The window opens in the folder saved into last.
        s.wait_shown(entry)
        s.mouseClick(entry, 5, 5, "left")
        s.wait_for_property(NAME_FIELD, "text", "old\ufffd.jpg")
        written = os.stat(existing).st_mtime_ns
        s.mouseClick(SAVE_WINDOW + "/saveButton", 5, 5, "left")
        self.assertIn("already exists", self.replace_question(s, "save-dialog-encoding-2-replace"))
        self.answer(s, SAVE)
        s.wait_saved(existing, written)
        self.assert_written(os.fsdecode(existing), written)
        self.assertEqual(sorted(os.listdir(folder)),
                         [b"inner", b"old\xe9.jpg", b"result.tif"])
        self.assertEqual(s.qmlWarnings(), [])
        self.assertEqual(s.quit(0), 0)

    def test_save_dialog_at_scaling_two_and_its_smallest_size(self):
        for name in ("beta", "Alpha", "gamma", "Delta"):
            os.makedirs(os.path.join(self.folder, name))
        # 128 dots per inch: the program's scaling of 2.
        with unittest.mock.patch.dict(os.environ, {"QT_FONT_DPI": "128"}):
            s = kavui.Session(ARGUMENTS.program,
                              os.path.join(ARGUMENTS.logs,
                                           "%s-unsaved-save-dialog-size.log" % ARGUMENTS.name),
                              [self.first], home=self.home, screenshots=self.shots)
        self.addCleanup(s.close)
        s.wait_for_property(PREVIEW, "rendered", True)
        s.confirm_popup()
        s.wait_for_property(WINDOW + "/saveAction", "enabled", True)
        s.keyClick(WINDOW, "S", "ctrl+shift")
        s.wait_shown(SAVE_WINDOW + "/saveFolderEntry_gamma")
        # Folders in the order desktop windows give them, letter case ignored.
        tops = [s.scene_rect(SAVE_WINDOW + "/saveFolderEntry_" + name)[1]
                for name in ("Alpha", "beta", "Delta", "gamma")]
        self.assertEqual(tops, sorted(tops))
        # The name is selected: typing replaces it.
        s.wait_for_property(NAME_FIELD, "selectedText", "coffee")
        s.shot("save-dialog-size-1-opened", SAVE_WINDOW)
        opened = (s.getProperty(SAVE_WINDOW, "width"), s.getProperty(SAVE_WINDOW, "height"))
        self.assert_controls_whole(s)
        # At its least size, which a window manager keeps it from going below, every control is
        # whole.
        least = (s.getProperty(SAVE_WINDOW, "minimumWidth"),
                 s.getProperty(SAVE_WINDOW, "minimumHeight"))
        self.assertTrue(least[0] < opened[0] and least[1] < opened[1], (least, opened))
        s.setProperty(SAVE_WINDOW, "width", least[0])
        s.setProperty(SAVE_WINDOW, "height", least[1])
        s.wait_for_property(SAVE_WINDOW, "width", least[0])
        s.wait_for_property(SAVE_WINDOW, "height", least[1])
        s.shot("save-dialog-size-2-smallest", SAVE_WINDOW)
        self.assert_controls_whole(s)
        s.inputText(NAME_FIELD, "typed")
        s.wait_for_property(NAME_FIELD, "text", "typed")
        self.assertEqual(s.qmlWarnings(), [])
        self.assertEqual(s.quit(0), 0)

    def assert_controls_whole(self, s):
        """Each control of the save window lies whole inside it; the list has room for a
        row."""
        width, height = s.getProperty(SAVE_WINDOW, "width"), s.getProperty(SAVE_WINDOW, "height")
        for name in ("saveFolderUpButton", "saveFolderList", "saveNameField", "saveTypeBox",
                     "saveCancelButton", "saveButton"):
            x, y, w, h = s.scene_rect(SAVE_WINDOW + "/" + name)
            self.assertTrue(0 <= x and x + w <= width and 0 <= y and y + h <= height,
                            f"{name} at {(x, y, w, h)} in {width} x {height}")
        for name in ("saveFolderUpButton", "saveNameField", "saveCancelButton", "saveButton"):
            path = SAVE_WINDOW + "/" + name
            self.assertGreaterEqual(s.getProperty(path, "width"),
                                    s.getProperty(path, "implicitWidth"), name)
            self.assertGreaterEqual(s.getProperty(path, "height"),
                                    s.getProperty(path, "implicitHeight"), name)
        entry = s.scene_rect(SAVE_WINDOW + "/saveFolderEntry_Alpha")
        self.assertGreaterEqual(s.scene_rect(SAVE_WINDOW + "/saveFolderList")[3], entry[3])

    def replace_question(self, s, shot):
        """Waits for the question before a file is written over; its text."""
        s.wait_shown(POPUP + "/PopupButton1")
        s.wait_placed(POPUP + "/PopupButton0")
        s.shot(shot, POPUP)
        self.assertEqual(s.getProperty(POPUP, "title"), "Replace File")
        self.assertEqual([s.getProperty(POPUP + "/PopupButton%d" % i, "text") for i in (0, 1)],
                         ["Yes", "No"])
        self.assertFalse(s.existsAndVisible(POPUP + "/PopupButton2"))
        return s.getProperty(POPUP + "/PopupText", "text")

    def test_save_as_asks_once_before_writing_over_a_file(self):
        other = shutil.copy(ARGUMENTS.sample, os.path.join(self.folder, "other.jpg"))
        s = self.start("save-as", self.first)
        self.edit(s)
        # No keeps the file as it was and goes back to the dialog.
        checksum = digest(other)
        written = os.stat(other).st_mtime_ns
        self.save_as(s, other)
        self.assertIn("other.jpg already exists", self.replace_question(s, "save-as-1-exists"))
        self.answer(s, 1)
        # Back in the dialog, which is laid out again and waits for the user.
        s.wait_placed(SAVE_WINDOW + "/saveButton")
        self.assertFalse(s.existsAndVisible(POPUP))
        self.assertEqual(digest(other), checksum)
        self.assertEqual(os.stat(other).st_mtime_ns, written)
        # Yes writes it, with no second question.
        s.save_in_dialog(other)
        self.replace_question(s, "save-as-2-exists-again")
        self.answer(s, SAVE)
        s.wait_saved(other, written)
        self.assert_written(other, written)
        s.activate()
        self.wait_save_ended(s)
        self.assertFalse(s.existsAndVisible(POPUP))
        # A new file is written without a question.
        new = os.path.join(self.folder, "new.jpg")
        self.save_as(s, new)
        kavui.wait_until(lambda: os.path.isfile(new), "new.jpg was not written")
        self.assertFalse(s.existsAndVisible(POPUP))
        self.assertEqual(s.qmlWarnings(), [])
        self.assertEqual(s.quit(0), 0)

    def test_save_as_over_a_file_open_in_another_slot_starts_it_afresh(self):
        s = self.start("save-as-slot", self.first, self.second)
        # The second file, unedited, then darkened.
        s.mouseClick(WINDOW + "/nextFileButton", 5, 5, "left")
        s.wait_for_property(WINDOW + "/filesPositionLabel", "text", "2 of 2 images")
        self.close_notices(s)
        neutral = s.getProperty(SLIDER, "value")
        unedited = s.shot_settles("save-as-slot-1-second-unedited")
        s.drag_slider_to(SLIDER, neutral - 30)
        s.wait_for_property(WINDOW + "/undoAction", "enabled", True)
        # The first file, brightened and saved as the second.
        s.mouseClick(WINDOW + "/previousFileButton", 5, 5, "left")
        s.wait_for_property(WINDOW + "/filesPositionLabel", "text", "1 of 2 images")
        self.close_notices(s)
        self.edit(s)
        written = os.stat(self.second).st_mtime_ns
        self.save_as(s, self.second)
        text = self.replace_question(s, "save-as-slot-2-question")
        self.assertIn("second.jpg", text)
        self.assertIn("also open in this window", text)
        self.assertIn("image 2 of 2", text)
        self.answer(s, SAVE)
        s.wait_saved(self.second, written)
        self.assert_written(self.second, written)
        # The second slot shows the new file with a fresh history: no edit, the slider back at
        # its neutral value, and the picture brighter than the file was.
        s.activate()
        s.mouseClick(WINDOW + "/nextFileButton", 5, 5, "left")
        s.wait_for_property(WINDOW + "/filesPositionLabel", "text", "2 of 2 images")
        self.close_notices(s)
        s.wait_for_property(WINDOW + "/undoAction", "enabled", False)
        self.assertAlmostEqual(s.getProperty(SLIDER, "value"), neutral, delta=0.01)
        shown = s.shot_settles("save-as-slot-3-second-afresh")
        self.assertGreater(mean(shown), mean(unedited) + 0.02)
        # Nothing is left unsaved: the first file's edit was saved, the second's dropped.
        self.assertEqual(s.qmlWarnings(), [])
        s.keyClick(WINDOW, "Q", "ctrl")
        self.assertEqual(s.program.wait(120), 0)

    def test_reset_to_defaults_shows_a_silenced_notice_again(self):
        notice = POPUP + "/PopupShowAgainCheckBox"
        s = self.start("notice", self.first)
        # The notice on JPEG files was confirmed by start(); it comes with every file opened.
        self.choose_in_open_dialog(s, self.second)
        s.wait_shown(notice)
        s.mouseClick(notice, 5, 5, "left")
        s.wait_for_property(notice, "checked", True)
        s.shot("notice-1-silenced", POPUP)
        s.confirm_popup()
        s.wait_for_property(PREVIEW, "rendered", True)

        def opens_with_notice(path):
            self.choose_in_open_dialog(s, path)
            s.wait_for_property(PREVIEW, "rendered", True)
            try:
                s.wait_shown(POPUP, time_limit=10)
            except AssertionError:
                return False
            s.shot("notice-3-shown-again", POPUP)
            s.confirm_popup()
            return True

        def reset_preferences(accept):
            s.choose_menu_entry(0, "preferencesAction")
            s.wait_shown("SettingsWindow")
            # A click that reaches the window before it takes input would be lost, and this
            # one closes nothing that would show it.
            s.activate("SettingsWindow")
            s.wait_placed("SettingsWindow/resetButton")
            s.mouseClick("SettingsWindow/resetButton", 5, 5, "left")
            s.shot("notice-2-reset", "SettingsWindow")
            s.click_until_closed("SettingsWindow/" + ("okButton" if accept else "cancelButton"),
                                 "SettingsWindow")
            s.activate()

        self.assertFalse(opens_with_notice(self.first))
        # Reset to Defaults dropped with Cancel keeps it silenced; confirmed with OK, it shows.
        reset_preferences(accept=False)
        self.assertFalse(opens_with_notice(self.second))
        reset_preferences(accept=True)
        self.assertTrue(opens_with_notice(self.first))
        self.assertEqual(s.qmlWarnings(), [])
        self.assertEqual(s.quit(0), 0)


def wait_for_popup_titled(s, title):
    """Waits for the popup window showing the popup titled `title`; between two popups the
    window is briefly gone."""
    def shown():
        try:
            return s.existsAndVisible(POPUP) and s.getProperty(POPUP, "title") == title
        except xmlrpc.client.Fault:
            return False
    kavui.wait_until(shown, "no popup titled " + title)


def digest(path):
    with open(path, "rb") as data:
        return hashlib.sha256(data.read()).hexdigest()


def mean(picture):
    """The mean brightness (0 to 1) of a picture, as ImageMagick measures it."""
    return float(kavui.output_of("convert", picture, "-colorspace", "Gray", "-format",
                                 "%[fx:mean]", "info:"))


if __name__ == "__main__":
    ARGUMENTS, rest = kavui.parse_arguments("program", "name", "sample", "screenshots", "logs")
    unittest.main(argv=rest)
