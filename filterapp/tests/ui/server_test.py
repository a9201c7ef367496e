"""The UI-test server of the real program: where it listens, a taken port, faults, quitting."""

import os
import shutil
import subprocess
import tempfile
import unittest
import xmlrpc.client

import kavui

ARGUMENTS = None


def log_path(name):
    return os.path.join(ARGUMENTS.logs, name + ".log")


def sanitizer_reports(text):
    return [line for line in text.splitlines() if "Sanitizer" in line and "ERROR" in line]


def window_list(display):
    """The X display's windows with their names, as xwininfo lists them."""
    return kavui.output_of("xwininfo", "-display", display, "-root", "-tree")


class ServerTest(unittest.TestCase):
    def setUp(self):
        self.assertEqual(kavui.port_listeners(), [], "another program holds the server's port")

    def test_listens_on_loopback_only_and_only_with_the_test_option(self):
        with kavui.Session(ARGUMENTS.program, log_path("listener")) as session:
            self.assertEqual(kavui.port_listeners(), ["127.0.0.1:%d" % kavui.PORT])
            title = session.getProperty("ApplicationWindow", "title")
            self.assertNotEqual(title, "")

            # A second instance asked for the server cannot have it: it ends with 1 and says why.
            second = kavui.Program(ARGUMENTS.program, session.display.name,
                                   log_path("second-instance"))
            try:
                self.assertEqual(second.wait(120), 1)
                self.assertIn("could not listen on 127.0.0.1:%d: Address already in use"
                              % kavui.PORT, second.log_text())
            finally:
                second.close()
            self.assertTrue(session.existsAndVisible("ApplicationWindow"))
            self.assertEqual(session.quit(0), 0)

        # Without "test": once its window is shown, the program listens nowhere.
        display = kavui.VirtualDisplay()
        plain = kavui.Program(ARGUMENTS.program, display.name, log_path("without-test"),
                              test_option=False)
        try:
            # xwininfo ends on the first X error it meets, such as a window that went away
            # between two of its requests while the program starts: a failed listing is asked
            # for again. Only when none has shown the window in time does the test fail, with
            # the last failure's reason.
            last_failure = []

            def window_shown():
                self.assertIsNone(plain.process.poll(), "the program ended early")
                try:
                    return '"%s"' % title in window_list(display.name)
                except subprocess.CalledProcessError as failure:
                    last_failure[:] = ["xwininfo ended with %d: %s"
                                       % (failure.returncode, failure.stderr.strip())]
                    return False
            kavui.wait_until(
                window_shown,
                lambda: "no window appeared" + "".join("; " + f for f in last_failure), 120, 0.2)
            self.assertEqual(kavui.port_listeners(), [])
            listening = kavui.output_of("ss", "-ltnpH")
            self.assertNotIn("pid=%d," % plain.process.pid, listening)
        finally:
            plain.close()
            display.stop()

    def test_bad_calls_get_faults_naming_them(self):
        window = "ApplicationWindow"
        cases = [
            # method, arguments, text the fault holds
            ("noSuchMethod", (), "noSuchMethod"),
            ("getProperty", ("NoWindow", "width"), 'no window is named "NoWindow"'),
            ("getProperty", (window + "/NoItem", "width"), 'no object matches "NoItem"'),
            ("getProperty", (window + "//MainUI", "width"), "empty segment"),
            ("getProperty", (window + "/#Item[x]", "width"), '"#Item[x]" is not of the form'),
            ("getProperty", (window + "/MainUI", "noSuchProperty"),
             'has no property "noSuchProperty"'),
            ("getProperty", (window,), "getProperty"),
            ("getProperty", (7, "width"), "getProperty"),
            ("getProperty", (window, "width", "extra"), "getProperty"),
            ("setProperty", (window + "/MainUI", "width", [1, 2]), 'property "width"'),
            ("invokeMethod", (window, "noSuchMethod", []), 'has no method "noSuchMethod"'),
            ("invokeMethod", (window, "close", [1]), 'has no method "close" taking 1'),
            ("mouseClick", (window + "/MainUI", 1, 1, "sideways"), 'unknown button "sideways"'),
            ("mouseClick", (window + "/ProgressPopup", 1, 1, "left"),
             "not an item that takes input"),
            ("mouseDrag", (window + "/MainUI", 0, 0, 5, 5, 0), "mouseDrag"),
            ("mouseDrag", (window + "/MainUI", 0, 0, 5, 5, 1, "Hyper"),
             'unknown modifiers "Hyper"'),
            ("keyClick", (window, "NoSuchKey", ""), 'unknown key "NoSuchKey"'),
            ("keyClick", (window, "A", "Hyper"), 'unknown modifiers "Hyper"'),
            ("inputText", (window + "/NoItem", "text"), 'no object matches "NoItem"'),
            ("dropUrls", (window, []), "no URL to drop"),
            ("dropUrls", (window, [3]), "urls must be texts"),
            ("screenshot", ("NoWindow",), 'no window is named "NoWindow"'),
            ("qmlWarnings", (1,), "qmlWarnings"),
            ("quit", ("now",), "quit"),
        ]
        with kavui.Session(ARGUMENTS.program, log_path("faults")) as session:
            for method, arguments, expected in cases:
                with self.subTest(method=method, arguments=arguments):
                    with self.assertRaises(xmlrpc.client.Fault) as raised:
                        getattr(session.server, method)(*arguments)
                    self.assertIn(method, raised.exception.faultString)
                    self.assertIn(expected, raised.exception.faultString)
            # A path that names nothing is no fault for existsAndVisible, and the server serves on.
            self.assertFalse(session.existsAndVisible(window + "/NoItem"))
            self.assertTrue(session.existsAndVisible(window))
            self.assertEqual(session.qmlWarnings(), [])
            self.assertEqual(session.quit(0), 0)
        self.assertEqual(sanitizer_reports(session.program.log_text()), [])

    def test_quit_while_an_image_renders_ends_cleanly(self):
        folder = tempfile.mkdtemp(prefix="kavui-image-")
        try:
            # A 24-megapixel image: loading and rendering it outlasts the calls below.
            image = os.path.join(folder, "large.jpg")
            kavui.output_of("convert", ARGUMENTS.sample, "-resize", "6000x4000!", "-quality", "92",
                            image)
            with kavui.Session(ARGUMENTS.program, log_path("quit-during-render"),
                               ["-o", image]) as session:
                self.assertFalse(
                    session.getProperty("ApplicationWindow/ImagePreviewOutputSection", "rendered"),
                    "the image was shown before the quit")
                self.assertEqual(session.quit(3), 3)
            self.assertEqual(sanitizer_reports(session.program.log_text()), [])
        finally:
            shutil.rmtree(folder)


if __name__ == "__main__":
    ARGUMENTS, rest = kavui.parse_arguments("program", "logs", "sample")
    unittest.main(argv=rest)
