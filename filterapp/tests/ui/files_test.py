"""Where files are opened from and saved to, in the real window driven through the UI-test server:
the save window starts in the folder of the last save that wrote its file (a failed save, a
declined replacement and Reset to Defaults leave it; a folder gone since gives way to the nearest
one above it), names given on the command line relative to the working folder are made absolute
(the save window shows the photo's folder, Up works, a bare name lands beside the photo), a failed
save names each file with its reason, files refused at opening are listed one a line, a photograph
is opened for what its content is (photo.jfif; a JPEG whose data ends in zeros refused; an RGBA
TIFF's transparent half white), and a notice silenced while copies of it wait in the queue takes
them along. Screenshots go to
<screenshots>/<program>/files/."""

import configparser
import os
import re
import shutil
import subprocess
import tempfile
import unittest
import xmlrpc.client

import kavui

ARGUMENTS = None
WINDOW = kavui.MAIN_WINDOW
POPUP = kavui.POPUP_WINDOW
SAVE_WINDOW = kavui.SAVE_WINDOW
NAME_FIELD = SAVE_WINDOW + "/saveNameField"
FOLDER_LABEL = SAVE_WINDOW + "/saveFolderLabel"
UP_BUTTON = SAVE_WINDOW + "/saveFolderUpButton"
PREVIEW = kavui.PREVIEW
SLIDER = WINDOW + "/RightPanel/brightness/slider"
SHOW_AGAIN = POPUP + "/PopupShowAgainCheckBox"
LINE_BREAK = "\u2028"  # a <br> in the plain text of a rich text


class FilesTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.shots = kavui.fresh_folder(os.path.join(ARGUMENTS.screenshots, ARGUMENTS.name),
                                       "files", "files-")

    def setUp(self):
        self.folder = os.path.realpath(tempfile.mkdtemp(prefix="kavui-files-"))
        self.addCleanup(shutil.rmtree, self.folder, True)
        self.home = os.path.join(self.folder, "home")
        self.photos = os.path.join(self.folder, "photos")
        for folder in (self.home, self.photos):
            os.makedirs(folder)
        self.photo = shutil.copy(ARGUMENTS.sample, os.path.join(self.photos, "coffee.jpg"))

    def start(self, name, images, cwd=None, rendered=True):
        """The program with the images opened; unless told otherwise, the first rendered and its
        notice confirmed."""
        s = kavui.Session(ARGUMENTS.program,
                          os.path.join(ARGUMENTS.logs,
                                       "%s-files-%s.log" % (ARGUMENTS.name, name)),
                          list(images), home=self.home, screenshots=self.shots, cwd=cwd)
        self.addCleanup(s.close)
        s.fill_screen()
        if rendered:
            s.wait_for_property(PREVIEW, "rendered", True)
            s.confirm_popup()  # the notice on JPEG files
            s.wait_for_property(WINDOW + "/saveAction", "enabled", True)
        return s

    def edit(self, s):
        before = s.getProperty(SLIDER, "value")
        s.drag_slider_to(SLIDER, before + 30)
        s.wait_for_property(WINDOW + "/undoAction", "enabled", True)

    def save_window_folder(self, s, shot):
        """Opens Save As; the folder its window shows, once it has listed it."""
        s.activate()
        s.keyClick(WINDOW, "S", "ctrl+shift")
        s.wait_shown(NAME_FIELD)
        s.wait_placed(FOLDER_LABEL)
        s.shot(shot, SAVE_WINDOW)
        return s.getProperty(FOLDER_LABEL, "text")

    def cancel_save_window(self, s):
        s.keyClick(NAME_FIELD, "Escape", "")
        s.wait_shown(SAVE_WINDOW, shown=False)

    def popup_lines(self, s, title, shot):
        """Waits for the popup titled `title`, keeps its screenshot; the lines of its text as
        shown."""
        wait_for_popup_titled(s, title)
        s.wait_placed(POPUP + "/PopupButton0")
        s.shot(shot, POPUP)
        text = POPUP + "/PopupText"
        plain = s.invokeMethod(text, "getText", [0, s.getProperty(text, "length")])
        return plain.split(LINE_BREAK)

    def failed_save(self, s, path, reason, shot):
        """Types `path` into the save window; the failure's popup names it with `reason`, on a
        line of its own."""
        s.save_in_dialog(path)
        lines = self.popup_lines(s, "Unable to save images", shot)
        self.assertEqual(lines, ["Unable to save images:",
                                 path + " could not be saved: " + reason])
        s.confirm_popup()

    def reset_to_defaults(self, s):
        s.choose_menu_entry(0, "preferencesAction")
        s.wait_shown("SettingsWindow")
        s.mouseClick("SettingsWindow/resetButton", 10, 5, "left")
        s.mouseClick("SettingsWindow/okButton", 10, 5, "left")
        s.wait_shown("SettingsWindow", shown=False)
        s.activate()

    def test_the_save_folder_is_the_last_one_written_into(self):
        other = os.path.join(self.folder, "other")
        saved = os.path.join(self.folder, "out", "sub")
        for folder in (other, saved):
            os.makedirs(folder)
        kept = shutil.copy(ARGUMENTS.sample, os.path.join(other, "kept.jpg"))
        s = self.start("remembered", [self.photo])
        self.edit(s)
        self.assertEqual(self.save_window_folder(s, "files-1-first"), self.photos)
        # A folder that does not exist: the save fails, says why, and is not remembered.
        missing = os.path.join(self.folder, "missing", "result.jpg")
        self.failed_save(s, missing, "No such file or directory", "files-2-missing-folder")
        self.assertFalse(os.path.exists(os.path.dirname(missing)))
        self.assertEqual(self.save_window_folder(s, "files-3-after-failure"), self.photos)
        self.cancel_save_window(s)
        # No to replacing a file: nothing written, nothing remembered.
        self.save_window_folder(s, "files-4-replace")
        s.replace_text(NAME_FIELD, kept)
        s.mouseClick(SAVE_WINDOW + "/saveButton", 5, 5, "left")
        wait_for_popup_titled(s, "Replace File")
        s.confirm_popup(1)
        s.wait_shown(NAME_FIELD)
        self.cancel_save_window(s)
        self.assertEqual(self.save_window_folder(s, "files-5-after-no"), self.photos)
        # A save that writes its file: its folder is the next start.
        result = os.path.join(saved, "result.jpg")
        s.save_in_dialog(result)
        s.wait_saved(result)
        self.assertEqual(kavui.output_of("identify", "-format", "%m", result), "JPEG")
        self.assertEqual(self.save_window_folder(s, "files-6-after-save"), saved)
        self.cancel_save_window(s)
        self.assertEqual(s.qmlWarnings(), [])
        self.assertEqual(s.quit(0), 0)

        # Remembered from run to run; a folder gone since gives way to the one above it.
        shutil.rmtree(saved)
        s = self.start("remembered-again", [self.photo])
        self.assertEqual(self.save_window_folder(s, "files-7-folder-gone"),
                         os.path.dirname(saved))
        self.assertTrue(s.getProperty(UP_BUTTON, "enabled"))
        self.cancel_save_window(s)
        # Reset to Defaults forgets it: the photo's folder again.
        self.reset_to_defaults(s)
        self.assertEqual(self.save_window_folder(s, "files-8-after-reset"), self.photos)
        self.cancel_save_window(s)
        self.assertEqual(s.qmlWarnings(), [])
        self.assertEqual(s.quit(0), 0)

    def test_names_given_relative_to_the_working_folder(self):
        # Started in the photo's folder with its bare name, and from the folder above it with a
        # name through a folder: the save window shows the photo's own folder, Up leads above it,
        # and a bare name is saved beside the photo.
        for name, cwd, argument in [("bare", self.photos, "coffee.jpg"),
                                    ("through-a-folder", self.folder, "./photos//coffee.jpg")]:
            with self.subTest(argument):
                s = self.start("relative-" + name, [argument], cwd=cwd)
                self.edit(s)
                self.assertEqual(self.save_window_folder(s, "files-relative-%s-1" % name),
                                 self.photos)
                self.assertTrue(s.getProperty(UP_BUTTON, "enabled"))
                s.mouseClick(UP_BUTTON, 5, 5, "left")
                s.wait_for_property(FOLDER_LABEL, "text", self.folder)
                s.wait_shown(SAVE_WINDOW + "/saveFolderEntry_photos")
                s.shot("files-relative-%s-2-up" % name, SAVE_WINDOW)
                self.cancel_save_window(s)
                self.save_window_folder(s, "files-relative-%s-3" % name)
                s.save_in_dialog("result-" + name)
                result = os.path.join(self.photos, "result-%s.jpg" % name)
                s.wait_saved(result)
                self.assertEqual(sorted(os.listdir(self.folder)), ["home", "photos"])
                self.assertEqual(s.qmlWarnings(), [])
                self.assertEqual(s.quit(0), 0)

    def test_save_all_names_each_file_not_saved_with_its_reason(self):
        rgba = os.path.join(self.photos, "rgba.tif")
        kavui.output_of("convert", ARGUMENTS.sample, "-alpha", "set", "-channel", "A",
                        "-evaluate", "set", "60%", "+channel", rgba)
        s = self.start("save-all", [self.photo, rgba])
        self.edit(s)
        written = os.stat(self.photo).st_mtime_ns
        s.choose_menu_entry(0, "saveAllAction")
        lines = self.popup_lines(s, "Unable to save images", "files-save-all")
        self.assertEqual(lines, ["Unable to save images:",
                                 rgba + " was not replaced: it holds an alpha channel, which the "
                                 "result, RGB only, would not keep"])
        s.confirm_popup()
        s.wait_saved(self.photo, written)
        self.assertEqual(s.qmlWarnings(), [])
        self.assertEqual(s.quit(0), 0)

    def test_files_refused_at_opening_are_listed_one_a_line(self):
        small = os.path.join(self.photos, "small.jpg")
        kavui.output_of("convert", "-size", "100x100", "xc:orange", small)
        text = os.path.join(self.photos, "text.jpg")
        with open(text, "w") as file:
            file.write("not a picture")
        s = self.start("refused", [small, text], rendered=False)
        lines = self.popup_lines(
            s, "Kav Collection does not support the format or size of these images",
            "files-refused")
        self.assertEqual(len(lines), 3, lines)
        self.assertEqual(lines[1], "small.jpg is 100 × 100 pixels; the smallest image this "
                                   "program edits is 128 × 128 pixels")
        self.assertEqual(lines[2], "text.jpg is not a JPEG or TIFF file")
        s.confirm_popup()
        self.assertEqual(s.qmlWarnings(), [])
        self.assertEqual(s.quit(0), 0)

    def test_photographs_open_for_what_they_are(self):
        # A browser's photo.jfif is a JPEG; a JPEG whose image data ends in zeros, as a copy cut
        # short on a file already given its size leaves it, is refused with the reason; the
        # transparent half of an RGBA TIFF is shown white.
        jfif = shutil.copy(ARGUMENTS.sample, os.path.join(self.photos, "photo.jfif"))
        noisy = os.path.join(self.folder, "noisy.ppm")
        kavui.output_of("convert", "-size", "400x300", "-seed", "11", "plasma:fractal", "-blur",
                        "0x1", "-seed", "3", "-attenuate", "0.5", "+noise", "Gaussian", noisy)
        cut = os.path.join(self.photos, "cut.jpg")
        with open(cut, "wb") as jpeg:
            jpeg.write(subprocess.run(["cjpeg", "-quality", "95", noisy], check=True,
                                      capture_output=True).stdout)
        with open(cut, "r+b") as jpeg:
            data = jpeg.read()
            scan = data.index(b"\xff\xda")
            zeros = (len(data) - 2 - scan) * 4 // 10
            jpeg.seek(len(data) - 2 - zeros)
            jpeg.write(bytes(zeros))
        alpha = os.path.join(self.photos, "alpha.tif")
        kavui.output_of("convert", noisy, "(", "+clone", "-fill", "white", "-colorize", "100",
                        "-fill", "black", "-draw", "rectangle 0,0 199,299", ")", "-alpha", "off",
                        "-compose", "copy_opacity", "-composite", "-define",
                        "tiff:alpha=unassociated", alpha)

        s = self.start("content", [jfif])
        s.shot("files-jfif", PREVIEW)
        s.choose_menu_entry(0, "openAction")
        s.type_into_dialog("Open Image", cut)
        lines = self.popup_lines(s, "Unable to open image", "files-zeroed-end")
        self.assertRegex(lines[-1],
                         "^cut.jpg could not be decoded: The JPEG file " + re.escape(cut) +
                         " is damaged: Corrupt JPEG data: [0-9]+ extraneous bytes before marker "
                         "0xd9, after a run of zeros that stands where image data should be$")
        s.confirm_popup()
        s.open_image(alpha)
        picture = s.shot_settles("files-alpha")
        # The preview shows the whole picture centred: its left quarter is white, its right
        # quarter the noisy grey of the photograph.
        width, height = (int(v) for v in kavui.output_of(
            "identify", "-format", "%w %h", picture).split())
        left = kavui.output_of("convert", picture, "-gravity", "center", "-crop",
                               "%dx%d-%d+0" % (width // 8, height // 4, width // 8), "+repage",
                               "-format", "%[fx:int(255*mean)]", "info:")
        right = kavui.output_of("convert", picture, "-gravity", "center", "-crop",
                                "%dx%d+%d+0" % (width // 8, height // 4, width // 8), "+repage",
                                "-format", "%[fx:int(255*mean)]", "info:")
        self.assertGreaterEqual(int(left), 250, picture)
        self.assertLess(int(right), 200, picture)
        self.assertIn("alpha.tif: it holds an alpha channel, which the result, RGB only, would "
                      "not keep; its transparent areas are composed over white",
                      s.program.log_text())
        self.assertEqual(s.qmlWarnings(), [])
        self.assertEqual(s.quit(0), 0)

    def test_a_notice_silenced_takes_its_queued_copies_along(self):
        # Save, then open another JPEG: the file saved over is opened again, then the other;
        # each brings the notice on JPEG files, the second queued while the first is shown. The
        # other names its camera: the bottom line tells when it has been loaded.
        second = shutil.copy(ARGUMENTS.sample, os.path.join(self.photos, "second.jpg"))
        kavui.output_of("exiftool", "-q", "-overwrite_original", "-Make=Kav", "-Model=Second",
                        second)
        s = self.start("notices", [self.photo])
        self.edit(s)
        s.keyClick(WINDOW, "O", "ctrl")
        s.type_into_dialog("Open Image", second)
        wait_for_popup_titled(s, "Unsaved Edits")
        s.mouseClick(POPUP + "/PopupButton0", 5, 5, "left")
        wait_for_popup_titled(s, "JPEG or TIFF")
        # The other file loaded and rendered behind the notice: its own notice is queued.
        s.wait_for_property(WINDOW + "/exifLine", "text", lambda text: "Second" in text)
        s.wait_for_property(PREVIEW, "rendered", True)
        s.wait_placed(SHOW_AGAIN)
        s.mouseClick(SHOW_AGAIN, 5, 5, "left")
        s.wait_for_property(SHOW_AGAIN, "checked", True)
        s.shot("files-notice-silenced", POPUP)
        s.mouseClick(POPUP + "/PopupButton0", 5, 5, "left")
        # The queue is left empty: no copy comes up.
        s.wait_for_property(WINDOW + "/PopupWindowLoader", "active", False)
        self.assertEqual(s.qmlWarnings(), [])
        self.assertEqual(s.quit(0), 0)
        store = configparser.ConfigParser(interpolation=None, strict=False)
        store.read(os.path.join(self.home, ".config", "Qel", "Kav Collection.conf"))
        self.assertEqual(store.get("General", "showJpegOrTiff"), "false")


def wait_for_popup_titled(s, title):
    """Waits for the popup window showing the popup titled `title`."""
    def shown():
        try:
            return s.existsAndVisible(POPUP) and s.getProperty(POPUP, "title") == title
        except xmlrpc.client.Fault:
            return False
    kavui.wait_until(shown, "no popup titled " + title)


if __name__ == "__main__":
    ARGUMENTS, rest = kavui.parse_arguments("program", "name", "sample", "screenshots", "logs")
    unittest.main(argv=rest)
