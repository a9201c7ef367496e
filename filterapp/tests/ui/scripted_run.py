"""The scripted run of one program through its real window, as a user would go: open a photograph
through File > Open, move two sliders by their handles, undo with the key, apply a preset, save
as an LZW TIFF and over the opened JPEG, then save a non-destructive TIFF and reopen it.

Every step leaves a screenshot in <screenshots>/<program>/, plus one picture of the whole X
display taken by ImageMagick's `import`. The files written are checked with independent tools
(identify, tiffinfo, tiffdump, exiftool, compare) and the run ends with no QML warning."""

import json
import os
import shutil
import unittest

import kavui
from kavui import output_of as run

ARGUMENTS = None
WINDOW = kavui.MAIN_WINDOW
PRESETS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "res", "presets")

# Per program: two sliders of the right panel and a preset.
PROGRAMS = {
    "filterapp": {"sliders": ("brightness", "LightingV3Highlights"),
                  "preset": ("quillon", "Concrete.json")},
    "filterapp-palvex": {"sliders": ("PalvexBrightness", "PalvexSaturation"),
                         "preset": ("palvex", "Deep_Sky.json")},
}
# EXIF written into the copy that is opened, to be found again in every file saved from it (the
# camera's make and model: the tags the image framework carries over into TIFF results).
EXIF = {"Make": "Kav Test Camera", "Model": "Scripted Run"}


def preset_values(filter_folder, file_name):
    """The slider values a preset file sets, by parameter name, at any depth of its corrections."""
    with open(os.path.join(PRESETS, filter_folder, file_name), encoding="utf-8") as preset:
        document = json.load(preset)
    values = {}

    def walk(node):
        for key, value in node.items():
            if isinstance(value, dict):
                walk(value)
            elif isinstance(value, (int, float)) and not isinstance(value, bool):
                values[key] = value
    walk(document["Corrections"])
    return document["Info"]["name"], values


class ScriptedRun(unittest.TestCase):
    def setUp(self):
        self.settings = PROGRAMS[ARGUMENTS.name]
        self.shots = kavui.fresh_folder(ARGUMENTS.screenshots, ARGUMENTS.name, "step")
        self.folder, self.image = kavui.sample_copy(self, ARGUMENTS.sample, "kavui-scripted-")
        run("exiftool", "-q", "-overwrite_original",
            *["-%s=%s" % (tag, value) for tag, value in EXIF.items()], self.image)
        self.session = kavui.Session(ARGUMENTS.program,
                                     os.path.join(ARGUMENTS.logs, ARGUMENTS.name + "-scripted.log"),
                                     screenshots=self.shots)
        self.addCleanup(self.session.close)
        self.session.fill_screen()

    # ---- helpers ---------------------------------------------------------------------------

    def slider(self, name):
        return WINDOW + "/RightPanel/" + name + "/slider"

    def scroll_panel(self, to_end):
        sections = WINDOW + "/RightPanelSections"
        end = self.session.getProperty(sections, "contentHeight") - self.session.getProperty(
            sections, "height")
        self.session.setProperty(sections, "contentY", max(0, end) if to_end else 0)

    def record_of(self, path, directory):
        """The text of the edit record (tag 65006) in a directory of the TIFF, as tiffdump shows
        it."""
        directories = run("tiffdump", "-m", "1000000", path).split("Directory ")[1:]
        self.assertGreater(len(directories), directory, f"{path}: no directory {directory}")
        tag = [line for line in directories[directory].splitlines() if line.startswith("65006 ")]
        self.assertEqual(len(tag), 1, f"{path}: no record in directory {directory}")
        return tag[0][tag[0].index("<") + 1:tag[0].rindex("\\0>")]

    def apply_preset(self, name):
        """Applies a preset from the presets panel and confirms its popup."""
        self.session.mouseClick(WINDOW + "/presetThumbnail_" + name, 20, 20, "left")
        self.session.confirm_popup()

    def exif_of(self, path):
        output = json.loads(run("exiftool", "-j", *["-" + tag for tag in EXIF], path))[0]
        return {tag: output.get(tag) for tag in EXIF}

    # ---- the run -----------------------------------------------------------------------------

    def test_scripted_run(self):
        s = self.session
        preview = WINDOW + "/ImagePreviewOutputSection"

        # 1. Open the copy through File > Open, typing its path into the dialog.
        s.open_image(self.image)
        self.assertEqual(s.getProperty(WINDOW + "/fileSteps", "visible"), False)
        opened = s.shot("step1-opened-preview", preview)
        s.shot("step1-opened")

        # 2. Two sliders dragged by their handles: the values and the preview change.
        moved = {}
        for name in self.settings["sliders"]:
            moved[name] = s.drag_slider_halfway_up(self.slider(name))
            self.assertGreater(abs(moved[name][1] - moved[name][0]), 1, name)
        s.shot_changes("step2-sliders-preview", opened)
        s.shot("step2-sliders")

        # 3. A control point: the add button, a click on the preview, then one of its sliders.
        # The control points are the right panel's last section.
        self.scroll_panel(to_end=True)
        s.mouseClick(WINDOW + "/AddCP", 5, 5, "left")
        s.mouseClick(preview, int(s.getProperty(preview, "width") * 0.4),
                     int(s.getProperty(preview, "height") * 0.4), "left")
        selected = WINDOW + "/SelectedControlPoint"
        kavui.wait_until(lambda: s.existsAndVisible(selected), "no point was added")
        self.assertTrue(s.existsAndVisible(WINDOW + "/#ControlPointItem"))
        self.scroll_panel(to_end=True)
        # The point's last slider, which the scrolled panel shows.
        count = 0
        while s.existsAndVisible(selected + "/#KavSlider[%d]" % count):
            count += 1
        self.assertGreater(count, 0, "the point has no sliders")
        before, after = s.drag_slider_halfway_up(selected + "/#KavSlider[%d]/slider" % (count - 1))
        self.assertGreater(abs(after - before), 1)
        s.shot("step3-control-point")

        # 4. Undo with the key: the point's edit, then the point itself are gone, and the sliders
        # keep their values; once more, and the last slider returns.
        first, last = self.settings["sliders"]
        s.keyClick(WINDOW, "Z", "ctrl")
        s.keyClick(WINDOW, "Z", "ctrl")
        kavui.wait_until(lambda: not s.existsAndVisible(selected), "the point was not undone")
        self.scroll_panel(to_end=False)
        self.assertFalse(s.existsAndVisible(WINDOW + "/#ControlPointItem"))
        for name in self.settings["sliders"]:
            self.assertAlmostEqual(s.getProperty(self.slider(name), "value"), moved[name][1],
                                   places=2)
        s.keyClick(WINDOW, "Z", "ctrl")
        s.wait_for_property(self.slider(last), "value",
                            lambda value: abs(value - moved[last][0]) < 0.01)
        self.assertAlmostEqual(s.getProperty(self.slider(first), "value"), moved[first][1],
                               places=2)
        s.shot("step4-undone")

        # 5. A preset from the presets panel, confirmed in its popup.
        name, values = preset_values(*self.settings["preset"])
        self.apply_preset(name)
        for parameter, value in values.items():
            if s.existsAndVisible(self.slider(parameter)):
                s.wait_for_property(self.slider(parameter), "value", value)
        shown = {parameter: s.getProperty(self.slider(parameter), "value")
                 for parameter in self.settings["sliders"] + tuple(
                     p for p in values if s.existsAndVisible(self.slider(p)))}
        s.shot("step5-preset")

        # 6. LZW chosen in the preferences, Save As a TIFF, then Save over the opened JPEG.
        s.choose_menu_entry(0, "preferencesAction")
        s.wait_shown("SettingsWindow")
        s.choose_row("SettingsWindow/tiffCompressionBox", 1)
        s.wait_for_property("SettingsWindow/tiffCompressionBox", "currentText", "LZW")
        s.mouseClick("SettingsWindow/okButton", 10, 5, "left")
        s.wait_shown("SettingsWindow", shown=False)
        s.activate()

        tiff = os.path.join(self.folder, "result.tif")
        last_edit = os.path.join(s.program.home, ".config", "Qel", s.getProperty(WINDOW, "title"),
                                 "LastEdit")
        self.assertFalse(os.path.exists(last_edit))
        self.assertFalse(s.getProperty(WINDOW + "/applyLastEditAction", "enabled"))
        s.keyClick(WINDOW, "S", "ctrl+shift")
        s.save_in_dialog(tiff)
        s.wait_saved(tiff, None)
        s.activate()
        s.shot("step6-saved-as-tiff")
        # The edit saved is kept as the last edit, which the Edit menu now offers.
        s.wait_for_property(WINDOW + "/applyLastEditAction", "enabled", True)
        with open(last_edit, encoding="utf-8") as kept:
            kept_text = kept.read()
        for parameter, value in shown.items():
            self.assertRegex(kept_text, r'"%s":\s*%s\b' % (parameter, round(value)))
        written = os.stat(self.image).st_mtime_ns
        s.keyClick(WINDOW, "S", "ctrl")
        s.wait_saved(self.image, written)
        s.confirm_popup()  # the file written over is opened again
        s.shot("step6-saved-over-jpeg")

        source = os.path.join(self.folder, "source.jpg")
        shutil.copy(ARGUMENTS.sample, source)
        self.assertEqual(run("identify", "-format", "%m %w %h", tiff), "TIFF 600 400")
        self.assertEqual(run("identify", "-format", "%m %w %h", self.image), "JPEG 600 400")
        self.assertIn("Compression Scheme: LZW", run("tiffinfo", tiff))
        for written_file in (tiff, self.image):
            exif = self.exif_of(written_file)
            differing = kavui.differing_pixels(source, written_file)
            self.assertEqual(exif, EXIF, written_file)
            self.assertGreater(differing, 0, written_file)
            # What the tools found, for the log of the run.
            print(os.path.basename(written_file),
                  run("identify", written_file).split(" ", 1)[1].strip(), exif,
                  "pixels differing from the source:", differing)
        # The plain TIFF carries its record in its one directory.
        plain = self.record_of(tiff, 0)
        self.assertEqual(run("tiffdump", tiff).count("Directory "), 1)
        self.assertIn('"pluginName":"%s"' % s.getProperty(WINDOW, "title"), plain)
        print("result.tif directory 0, tag 65006:", plain[:160], "...")
        print("result.tif tiffinfo:", [line.strip() for line in run("tiffinfo", tiff).splitlines()
                                        if "Compression" in line])

        # 7. The TIFF opened, the edit made again and saved non-destructively beside it;
        # reopening that file brings the slider values back.
        s.open_image(tiff)
        self.apply_preset(name)
        s.mouseClick(WINDOW + "/nonDestructiveSwitch", 5, 5, "left")
        s.wait_for_property(WINDOW + "/nonDestructiveSwitch", "checked", True)
        s.drag_slider_halfway_up(self.slider(first))
        edited = {parameter: s.getProperty(self.slider(parameter), "value") for parameter in shown}
        self.assertNotEqual(edited[first], shown[first])
        kept = os.path.join(self.folder, "editable.tif")
        s.keyClick(WINDOW, "S", "ctrl+shift")
        s.save_in_dialog(kept)
        s.wait_saved(kept, None)
        s.activate()
        s.open_image(kept)
        for parameter, value in edited.items():
            s.wait_for_property(self.slider(parameter), "value",
                                lambda v, value=value: abs(v - value) < 0.01)
        s.shot("step7-reopened")

        # tiffdump: the record in directory 1 names this filter and holds the slider values.
        text = self.record_of(kept, 1)
        print("editable.tif directory 1, tag 65006:", text[:160], "...")
        self.assertIn('"pluginName":"%s"' % s.getProperty(WINDOW, "title"), text)
        for parameter, value in edited.items():
            self.assertRegex(text, r'"%s":\s*%s\b' % (parameter, round(value)))
        self.assertIn("Compression Scheme: LZW", run("tiffinfo", kept))

        # The whole X display as an independent tool sees it.
        display_picture = s.save_display_picture(os.path.join(self.shots, "step8-display.png"))
        self.assertEqual(run("identify", "-format", "%w %h", display_picture),
                         "%d %d" % kavui.SCREEN)

        self.assertEqual(s.qmlWarnings(), [])
        self.assertEqual(s.quit(0), 0)


if __name__ == "__main__":
    ARGUMENTS, rest = kavui.parse_arguments("program", "name", "sample", "screenshots", "logs")
    unittest.main(argv=rest)
