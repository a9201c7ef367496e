"""Edits not yet saved are asked about before File > Open, Quit or closing the window drops them,
in the real window driven through the UI-test server: the popup comes up, each of its answers
does what it says (Cancel and Escape keep the window and the history, Don't Save opens or ends,
Save and Save All write the files, checked with ImageMagick, then open or end), "Do not show
again" remembers the answer, and nothing is asked when nothing is unsaved. Screenshots of the
popups go to <screenshots>/<program>/unsaved/."""

import os
import shutil
import tempfile
import unittest

import kavui

ARGUMENTS = None
WINDOW = kavui.MAIN_WINDOW
POPUP = kavui.POPUP_WINDOW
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

    def start(self, name, *images):
        """The program with the images opened, the first rendered and its notice confirmed."""
        s = kavui.Session(ARGUMENTS.program,
                          os.path.join(ARGUMENTS.logs, "%s-unsaved-%s.log" % (ARGUMENTS.name,
                                                                               name)),
                          list(images), home=self.home, screenshots=self.shots)
        self.addCleanup(s.close)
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
        self.assertTrue(s.existsAndVisible(POPUP + "/PopupShowAgainCheckBox"))
        return s.getProperty(POPUP + "/PopupButton0", "text")

    def answer(self, s, button, silence=False, ends=False):
        """Presses a button of the question, with "Do not show again" ticked when asked; unless
        the answer `ends` the program, waits until the question has gone."""
        if silence:
            box = POPUP + "/PopupShowAgainCheckBox"
            s.mouseClick(box, 5, 5, "left")
            s.wait_for_property(box, "checked", True)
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

    def test_do_not_show_again_remembers_the_answer(self):
        # Don't Save with the box ticked ends the program without writing...
        s = self.start("silenced", self.first)
        self.edit(s)
        s.invokeMethod(WINDOW, "close", [])
        self.popup(s, "unsaved-7-silenced")
        self.answer(s, DONT_SAVE, silence=True, ends=True)
        self.assertEqual(s.program.wait(120), 0)
        self.assert_unchanged(self.first)
        # ... and at the next start, edits are dropped without a question.
        s = self.start("silenced-again", self.first)
        self.edit(s)
        s.keyClick(WINDOW, "Q", "ctrl")
        self.assertEqual(s.program.wait(120), 0)
        self.assert_unchanged(self.first)


if __name__ == "__main__":
    ARGUMENTS, rest = kavui.parse_arguments("program", "name", "sample", "screenshots", "logs")
    unittest.main(argv=rest)
