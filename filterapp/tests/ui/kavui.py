"""Drives the program's real window from outside through its UI-test server.

`Session` starts an X server of its own (Xvfb, which reports its display number itself; with the
openbox window manager when asked), then the program with "-t" in a temporary HOME and XDG
folders, waits for the server's port and offers the server's methods plus a few helpers. It
ends the program with `quit`, kills it after a time limit and keeps its log.
"""

import argparse
import ctypes
import ctypes.util
import os
import re
import select
import shutil
import socket
import subprocess
import sys
import tempfile
import time
import xmlrpc.client

HOST = "127.0.0.1"
PORT = 55555
MAIN_WINDOW = "ApplicationWindow"
POPUP_WINDOW = "PopupWindow"
SAVE_WINDOW = "SaveFileWindow"
# The X screen's width and height. Unless a session asks for one, no window manager runs on it:
# `Session.fill_screen` gives the main window the whole screen.
SCREEN = (1600, 1000)
RIGHT_PANEL = MAIN_WINDOW + "/RightPanelSections"
PREVIEW = MAIN_WINDOW + "/ImagePreviewOutputSection"


def parse_arguments(*names):
    """The named positional arguments of a test program, and the rest for unittest; the folder
    of logs, when named "logs", is made."""
    parser = argparse.ArgumentParser()
    for name in names:
        parser.add_argument(name)
    arguments, rest = parser.parse_known_args()
    if "logs" in names:
        os.makedirs(arguments.logs, exist_ok=True)
    return arguments, [sys.argv[0]] + rest


def fresh_folder(screenshots, name, prefix):
    """<screenshots>/<name>, made when missing, without its pictures whose names start with
    `prefix`: each run replaces its own pictures there."""
    folder = os.path.join(screenshots, name)
    os.makedirs(folder, exist_ok=True)
    for old in os.listdir(folder):
        if old.startswith(prefix):
            os.remove(os.path.join(folder, old))
    return folder


def sample_copy(test, sample, prefix):
    """A temporary folder that `test` removes when it ends, with a copy of `sample` named
    coffee.jpg in it: the folder and the copy."""
    folder = tempfile.mkdtemp(prefix=prefix)
    test.addCleanup(shutil.rmtree, folder, True)
    return folder, shutil.copy(sample, os.path.join(folder, "coffee.jpg"))


def output_of(*command):
    """What a command writes to its standard output; raises when it fails."""
    return subprocess.run(command, check=True, capture_output=True, text=True).stdout


def differing_pixels(first, second, fuzz="0%"):
    """How many pixels of two pictures of one size differ by more than `fuzz`, as ImageMagick's
    compare counts."""
    result = subprocess.run(["compare", "-metric", "AE", "-fuzz", fuzz, first, second, "null:"],
                            capture_output=True, text=True)
    # The count comes first; warnings (such as on the private record tag) may follow at once.
    return float(re.match(r"[0-9.e+]+", result.stderr).group())


def colour_counts(picture):
    """{"#RRGGBB": number of pixels} of a picture, as ImageMagick counts them."""
    histogram = output_of("convert", picture, "-depth", "8", "-format", "%c", "histogram:info:-")
    counts = {}
    for line in histogram.splitlines():
        if "#" in line:
            colour = "#" + line.split("#")[1].split()[0][:6].upper()
            counts[colour] = counts.get(colour, 0) + int(line.split(":")[0])
    return counts


def commonest_colour(picture):
    """The colour most pixels of a picture have ("#2B2B2B")."""
    counts = colour_counts(picture)
    return max(counts, key=counts.get)


def relative_luminance(colour):
    """WCAG 2 relative luminance of an (r, g, b) colour of 0-255 channels, or of "#RRGGBB"."""
    if isinstance(colour, str):
        colour = tuple(int(colour[i:i + 2], 16) for i in (1, 3, 5))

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


def text_contrast(picture):
    """In a picture of text on a plain background: the background (the commonest colour), the
    text's colour (the core of its letters: the colour that differs most from the background)
    and their contrast ratio."""
    counts = colour_counts(picture)
    background = max(counts, key=counts.get)
    text = max(counts, key=lambda colour: contrast_ratio(colour, background))
    return background, text, contrast_ratio(text, background)


def wait_until(condition, what, time_limit=60, interval=0.1):
    """Calls `condition` until it returns a true value, which is returned. Once `time_limit`
    seconds have passed, raises AssertionError with `what` (a text, or a function giving one)."""
    deadline = time.monotonic() + time_limit
    while True:
        result = condition()
        if result:
            return result
        if time.monotonic() > deadline:
            raise AssertionError(f"{what() if callable(what) else what} after {time_limit} s")
        time.sleep(interval)


class VirtualDisplay:
    """An Xvfb server on a display number it chooses itself, with the openbox window manager
    when `window_manager` is true."""

    def __init__(self, size=SCREEN, time_limit=30, window_manager=False):
        self.window_manager = None
        read_end, write_end = os.pipe()
        try:
            self.process = subprocess.Popen(
                ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "%dx%dx24" % size,
                 "-nolisten", "tcp", "-noreset"],
                pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        finally:
            os.close(write_end)
        number = b""
        deadline = time.monotonic() + time_limit
        try:
            while not number.endswith(b"\n"):
                remaining = deadline - time.monotonic()
                ready, _, _ = select.select([read_end], [], [], max(remaining, 0))
                chunk = os.read(read_end, 16) if ready else b""
                if not chunk:
                    self.stop()
                    raise RuntimeError("Xvfb did not report its display")
                number += chunk
        finally:
            os.close(read_end)
        self.name = ":" + number.decode().strip()
        if window_manager:
            self._start_window_manager(time_limit)

    def _start_window_manager(self, time_limit):
        environment = dict(os.environ, DISPLAY=self.name)
        self.window_manager = subprocess.Popen(
            ["openbox", "--sm-disable"], env=environment, stdout=subprocess.DEVNULL,
            stderr=subprocess.DEVNULL)

        # A window manager that follows the common conventions names its check window on the
        # root window once it runs.
        def managing():
            if self.window_manager.poll() is not None:
                raise RuntimeError(f"openbox ended with {self.window_manager.returncode}")
            result = subprocess.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"],
                                    env=environment, capture_output=True, text=True)
            return "window id" in result.stdout
        try:
            wait_until(managing, "openbox did not start", time_limit)
        except BaseException:
            self.stop()
            raise

    def stop(self):
        for process in (self.window_manager, self.process):
            if process is not None and process.poll() is None:
                process.terminate()
                try:
                    process.wait(10)
                except subprocess.TimeoutExpired:
                    process.kill()
                    process.wait()


class _FakeInput:
    """A connection to an X display whose XTEST extension fakes a user's input: the program reads
    the events from its own connection as they come, and those that arrive while it is busy wait
    there together."""

    def __init__(self, display):
        self.x11 = ctypes.CDLL(ctypes.util.find_library("X11"))
        self.xtest = ctypes.CDLL(ctypes.util.find_library("Xtst"))
        self.x11.XOpenDisplay.restype = ctypes.c_void_p
        self.x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
        self.x11.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
        self.x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
        self.connection = self.x11.XOpenDisplay(display.encode())
        if not self.connection:
            raise RuntimeError("cannot open the X display " + display)

    def close(self):
        if self.connection:
            self.x11.XCloseDisplay(self.connection)
            self.connection = None

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()


class Pointer(_FakeInput):
    """The X pointer of a display, moved and pressed as a user's mouse would be."""

    def __init__(self, display):
        super().__init__(display)
        self.x11.XDefaultRootWindow.restype = ctypes.c_ulong
        self.x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        self.x11.XWarpPointer.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong,
                                          ctypes.c_int, ctypes.c_int, ctypes.c_uint,
                                          ctypes.c_uint, ctypes.c_int, ctypes.c_int]
        self.xtest.XTestFakeMotionEvent.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int,
                                                    ctypes.c_int, ctypes.c_ulong]
        self.xtest.XTestFakeButtonEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint,
                                                    ctypes.c_int, ctypes.c_ulong]

    def rest(self, x, y):
        """Puts the pointer at the screen point (x, y) without a motion event."""
        self.x11.XWarpPointer(self.connection, 0, self.x11.XDefaultRootWindow(self.connection),
                              0, 0, 0, 0, int(x), int(y))
        self.x11.XSync(self.connection, 0)

    def move(self, x, y):
        self.xtest.XTestFakeMotionEvent(self.connection, -1, int(x), int(y), 0)
        self.x11.XSync(self.connection, 0)

    def press(self, pressed=True):
        """Presses the left button (with `pressed` false: releases it)."""
        self.xtest.XTestFakeButtonEvent(self.connection, 1, int(pressed), 0)
        self.x11.XSync(self.connection, 0)


class Keyboard(_FakeInput):
    """The X keyboard of a display. A key held down is repeated by the X server, as a user's
    would be, until it is released."""

    def __init__(self, display):
        super().__init__(display)
        self.x11.XStringToKeysym.restype = ctypes.c_ulong
        self.x11.XStringToKeysym.argtypes = [ctypes.c_char_p]
        self.x11.XKeysymToKeycode.restype = ctypes.c_ubyte
        self.x11.XKeysymToKeycode.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
        self.xtest.XTestFakeKeyEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int,
                                                 ctypes.c_ulong]

    def press(self, key, pressed=True):
        """Presses the key of the X key name `key` ("Right", "z", "Control_L"); with `pressed`
        false: releases it."""
        code = self.x11.XKeysymToKeycode(self.connection,
                                         self.x11.XStringToKeysym(key.encode()))
        if not code:
            raise ValueError("no key " + key)
        self.xtest.XTestFakeKeyEvent(self.connection, code, int(pressed), 0)
        self.x11.XSync(self.connection, 0)

    def tap(self, *keys):
        """Presses the keys named (X key names, "Control_L", "Return") together, in their order,
        and releases them in the reverse order: a key typed, or a shortcut."""
        for key in keys:
            self.press(key)
        for key in reversed(keys):
            self.press(key, False)


def port_listeners(port=PORT):
    """The local addresses listening on `port`, as `ss -ltn` reports them."""
    output = output_of("ss", "-ltnH")
    addresses = [line.split()[3] for line in output.splitlines() if line.split()]
    return [address for address in addresses if address.rsplit(":", 1)[-1] == str(port)]


class Program:
    """The program in a temporary HOME and XDG folders on `display`, its output in `log_path`.

    With `home` given the program runs in that folder, which the caller keeps and removes, so
    that a second run finds what the first one stored. With `cwd` given it starts in that working
    folder."""

    def __init__(self, executable, display, log_path, arguments=(), test_option=True, home=None,
                 launcher=None, cwd=None):
        self.own_home = home is None
        self.home = tempfile.mkdtemp(prefix="kavui-") if self.own_home else home
        environment = dict(os.environ)
        for name, folder in (("HOME", ""), ("XDG_CONFIG_HOME", ".config"),
                             ("XDG_DATA_HOME", ".local/share"), ("XDG_CACHE_HOME", ".cache"),
                             ("XDG_RUNTIME_DIR", "runtime")):
            path = os.path.join(self.home, folder)
            os.makedirs(path, mode=0o700, exist_ok=True)
            environment[name] = path
        environment.update(DISPLAY=display, QT_QPA_PLATFORM="xcb")
        os.makedirs(os.path.dirname(os.path.abspath(log_path)), exist_ok=True)
        self.log_path = log_path
        self.log = open(log_path, "wb")
        # A launcher starts the program as its child, as a host application would.
        command = ([launcher] if launcher else []) + [executable] + (
            ["-t"] if test_option else []) + list(arguments)
        self.log.write(("$ " + " ".join(command) + "\n").encode())
        self.log.flush()
        self.process = subprocess.Popen(command, env=environment, stdout=self.log,
                                        stderr=subprocess.STDOUT, cwd=cwd)

    def wait(self, time_limit):
        """The exit status; kills the program and raises once `time_limit` has passed."""
        try:
            return self.process.wait(time_limit)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()
            raise RuntimeError(f"the program did not end within {time_limit} s and was killed; "
                               f"see {self.log_path}")

    def log_text(self):
        if not self.log.closed:
            self.log.flush()
        with open(self.log_path, "rb") as log:
            return log.read().decode(errors="replace")

    def close(self):
        if self.process.poll() is None:
            self.process.kill()
            self.process.wait()
        self.log.close()
        if self.own_home:
            shutil.rmtree(self.home, ignore_errors=True)


class Session:
    """The program with "-t" on a display of its own, driven through its UI-test server.

    Unknown attributes are the server's methods: `session.getProperty(path, name)`. With
    `screenshots` given, `shot` saves its pictures into that folder. `screen` is the X screen's
    width and height."""

    def __init__(self, executable, log_path, arguments=(), start_limit=120, home=None,
                 launcher=None, screenshots=None, window_manager=False, screen=SCREEN, cwd=None):
        # The port is fixed: a program of another run still serving on it would answer in
        # place of this one.
        wait_until(lambda: not port_listeners(), f"port {PORT} stayed taken", start_limit, 0.5)
        self.screenshots = screenshots
        self.display = VirtualDisplay(screen, window_manager=window_manager)
        try:
            self.program = Program(executable, self.display.name, log_path, arguments, home=home,
                                   launcher=launcher, cwd=cwd)
            self._wait_for_port(start_limit)
        except BaseException:
            self.close()
            raise
        self.server = xmlrpc.client.ServerProxy(f"http://{HOST}:{PORT}/RPC2")

    def _wait_for_port(self, time_limit):
        def answers():
            if self.program.process.poll() is not None:
                raise RuntimeError(f"the program ended with {self.program.process.returncode} "
                                   f"before its server answered; see {self.program.log_path}")
            try:
                socket.create_connection((HOST, PORT), timeout=1).close()
                return True
            except OSError:
                return False
        wait_until(answers, "the server did not answer", time_limit)

    def __getattr__(self, name):
        server = self.__dict__.get("server")
        if server is None:
            raise AttributeError(name)
        return getattr(server, name)

    def wait_for_property(self, path, name, expected, time_limit=60):
        """Waits until the property equals `expected` (or, for a callable, satisfies it); the
        value reached."""
        matches = expected if callable(expected) else (lambda value: value == expected)
        last = []

        def reached():
            last[:] = [self.server.getProperty(path, name)]
            return matches(last[0])
        wait_until(reached, lambda: f"{path}.{name} is {last[0]!r}", time_limit)
        return last[0]

    def wait_shown(self, path, shown=True, time_limit=60):
        """Waits until the window or item at `path` is shown (with `shown` false: not shown)."""
        wait_until(lambda: self.server.existsAndVisible(path) == shown,
                   f"{path} is {'not ' if shown else ''}shown", time_limit)

    def wait_saved(self, path, since=None, time_limit=60):
        """Waits until the program has written `path` (its modification time is no longer
        `since`) and can save again."""
        wait_until(lambda: os.path.exists(path) and os.stat(path).st_mtime_ns != since,
                   f"{path} was not written", time_limit)
        self.wait_for_property(MAIN_WINDOW + "/saveAction", "enabled", True)

    def scene_rect(self, path):
        """The rectangle of the item at `path` in its window: (x, y, width, height)."""
        rectangle = self.server.sceneRect(path)
        return tuple(rectangle[name] for name in ("x", "y", "width", "height"))

    def wait_placed(self, path, time_limit=60):
        """Waits until the item at `path` is shown and stays where it is: an item that has just
        become visible may still be moved by its layout, and a click meanwhile misses it."""
        last = [None]

        def placed():
            rectangle = self.scene_rect(path) if self.server.existsAndVisible(path) else None
            steady = rectangle is not None and rectangle == last[0]
            last[0] = rectangle
            return steady
        wait_until(placed, f"{path} was not placed", time_limit, 0.1)

    def scroll_into_view(self, path, view=RIGHT_PANEL):
        """Scrolls the flickable `view` (by default the right panel's sections) so that the item
        at `path`, which lies inside it, is shown whole, as far as the content allows."""
        _, item_top, _, item_height = self.scene_rect(path)
        _, view_top, _, view_height = self.scene_rect(view)
        content_y = self.server.getProperty(view, "contentY")
        if item_top < view_top:
            content_y -= view_top - item_top
        elif item_top + item_height > view_top + view_height:
            content_y += item_top + item_height - view_top - view_height
        end = self.server.getProperty(view, "contentHeight") - view_height
        self.server.setProperty(view, "contentY", max(0, min(content_y, end)))

    def fill_screen(self):
        """Makes the main window as large as the screen, as no window manager does here."""
        self.server.setProperty(MAIN_WINDOW, "width", SCREEN[0])
        self.server.setProperty(MAIN_WINDOW, "height", SCREEN[1])

    def drag_slider_to(self, path, value, steps=20):
        """Drags a horizontal slider's handle from where it is to `value`; the value reached."""
        get = lambda name: self.server.getProperty(path, name)
        low, high = get("from"), get("to")
        # Where Qt's slider puts a value: the handle's centre travels over the available width
        # less the handle's width.
        handle = get("implicitHandleWidth")
        left, right = get("leftPadding") + handle / 2, get("rightPadding") + handle / 2
        track = get("width") - left - right
        x_of = lambda v: left + track * (v - low) / (high - low)
        y = get("height") / 2
        self.server.mouseDrag(path, x_of(get("value")), y, x_of(value), y, steps)
        return get("value")

    def drag_slider_halfway_up(self, path):
        """Drags a slider halfway from its value to its upper end; its values before and
        after."""
        before = self.server.getProperty(path, "value")
        target = before + (self.server.getProperty(path, "to") - before) / 2
        return before, self.drag_slider_to(path, target)

    def choose_row(self, box, row):
        """Picks a row of a combo box's list with the mouse."""
        self.server.mouseClick(box, 10, 10, "left")
        entry = box + "/#ItemDelegate[%d]" % row
        self.wait_shown(entry)
        self.server.mouseClick(entry, 10, 5, "left")
        self.wait_for_property(box, "currentIndex", row)

    def activate(self, window=MAIN_WINDOW):
        """Makes `window` the active one, as a user's click would: its items hold the focus
        (activeFocus) only while it is active, and no window manager activates one here when
        another closes. Keys sent through the server wait for their own window's focus."""
        self.server.invokeMethod(window, "requestActivate", [])
        self.wait_for_property(window, "active", True)

    def click_until_closed(self, path, window, misclick=None):
        """Clicks the button at `path` until `window` has closed. A click that arrives before a
        new window takes input is lost: it is repeated while the window stays up. Each click
        waits until the button stays where it is: a window just shown still lays out its text,
        and a click meanwhile lands on what moves into the button's place. `misclick`, when
        given, is called before each click and gives a function that is called after it and
        raises when the click landed on something else."""
        def click_closes():
            self.wait_placed(path)
            landed = misclick() if misclick else None
            self.server.mouseClick(path, 5, 5, "left")
            if landed:
                landed()
            try:
                self.wait_shown(window, shown=False, time_limit=5)
                return True
            except AssertionError:
                return False
        wait_until(click_closes, f"{path} did not close {window}", 60, 0)

    def confirm_popup(self, button=0):
        """Waits for the popup queue's window, presses its first button (or the one at index
        `button`) and returns to the main window."""
        path = POPUP_WINDOW + "/PopupButton%d" % button
        check_box = POPUP_WINDOW + "/PopupShowAgainCheckBox"

        def ticked():
            try:
                return (self.server.existsAndVisible(check_box)
                        and self.server.getProperty(check_box, "checked"))
            except xmlrpc.client.Fault:  # the window closed meanwhile
                return None

        # A click that lands on "Do not show again", which a window just shown may move into
        # the button's place, would silence the popup for every later run.
        def misclick():
            before = ticked()

            def landed():
                if before is False and ticked():
                    raise AssertionError(f"a click on {path} ticked \"Do not show again\"")
            return landed
        self.click_until_closed(path, POPUP_WINDOW, misclick)
        self.activate()

    def choose_menu_entry(self, menu_index, action):
        """Opens the menu bar's menu at `menu_index` and clicks the entry of `action`."""
        menu = MAIN_WINDOW + "/#MenuBarItem[%d]" % menu_index
        self.wait_shown(menu)
        self.server.mouseClick(menu, 10, 5, "left")
        entry = MAIN_WINDOW + "/" + action + "Item"
        self.wait_shown(entry)
        self.server.mouseClick(entry, 10, 5, "left")

    def type_into_dialog(self, title, path):
        """Types `path` into the name field of Qt's file dialog titled `title` and accepts it."""
        field = title + "/#TextField"
        self.wait_shown(field)
        self.replace_text(field, path)
        self.keyClick(field, "Return", "")
        self.wait_shown(title, shown=False)

    def save_in_dialog(self, name):
        """Types `name` (a file name or a full path) into the name field of the program's save
        dialog and presses its Save button."""
        field = SAVE_WINDOW + "/saveNameField"
        self.wait_shown(field)
        self.replace_text(field, name)
        self.mouseClick(SAVE_WINDOW + "/saveButton", 5, 5, "left")
        self.wait_shown(SAVE_WINDOW, shown=False)

    def replace_text(self, field, text):
        """Selects all of a text field with Ctrl+A and types `text` over it. Qt's file dialog
        sets its field to its folder once it has read it, which may fall between two calls: the
        text is typed again until the field shows it."""
        def typed():
            self.keyClick(field, "A", "ctrl")
            self.inputText(field, text)
            return self.server.getProperty(field, "text") == text
        wait_until(typed, f"{text} could not be typed into {field}", 60, 0.5)

    def open_image(self, path, by_key=False):
        """Opens `path` through File > Open (or its key) and its dialog; returns once the image
        is rendered, its notice confirmed and the image can be saved."""
        if by_key:
            self.server.keyClick(MAIN_WINDOW, "O", "ctrl")
        else:
            self.choose_menu_entry(0, "openAction")
        self.type_into_dialog("Open Image", path)
        self.wait_for_property(MAIN_WINDOW + "/ImagePreviewOutputSection", "rendered", True)
        self.confirm_popup()  # the notice on JPEG and TIFF files after every load
        self.wait_for_property(MAIN_WINDOW + "/saveAction", "enabled", True)

    def save_screenshot(self, path, file_name):
        """Saves the PNG of the window or item at `path` to `file_name`; the file name. A window
        shown a moment ago is waited for until the window system has exposed it."""
        def picture():
            try:
                return self.server.screenshot(path).data
            except xmlrpc.client.Fault as fault:
                if "is not exposed yet" not in fault.faultString:
                    raise
                return None
        data = wait_until(picture, f"{path} was not exposed")
        os.makedirs(os.path.dirname(os.path.abspath(file_name)), exist_ok=True)
        with open(file_name, "wb") as png:
            png.write(data)
        return file_name

    def shot(self, name, path=MAIN_WINDOW):
        """Saves the picture of `path` as <screenshots>/<name>.png; the file name."""
        return self.save_screenshot(path, os.path.join(self.screenshots, name + ".png"))

    def shot_changes(self, name, earlier, path=PREVIEW):
        """Waits until the picture of `path` differs from `earlier`; the new picture."""
        def changed():
            current = self.shot(name, path)
            return current if differing_pixels(earlier, current) > 0 else None
        return wait_until(changed, f"{path} did not change", interval=0.3)

    def shot_settles(self, name, path=PREVIEW):
        """The picture of `path` once two taken half a second apart are equal."""
        previous = [self.shot(name, path)]
        steady = os.path.join(self.screenshots, name + "-steady.png")

        def settled():
            current = self.save_screenshot(path, steady)
            same = differing_pixels(previous[0], current) == 0
            os.replace(current, previous[0])
            return same
        wait_until(settled, f"{path} kept changing", interval=0.5)
        return previous[0]

    def new_render(self, name, earlier, path=PREVIEW):
        """The picture of `path` once it has changed from `earlier` and settled."""
        self.shot_changes(name, earlier, path)
        return self.shot_settles(name, path)

    def save_display_picture(self, file_name):
        """Saves the whole X display as ImageMagick's `import` sees it; the file name."""
        output_of("import", "-display", self.display.name, "-window", "root", file_name)
        return file_name

    def quit(self, status=0, time_limit=120):
        """Asks the program to end with `status`; its exit status (killed after the limit)."""
        self.server.quit(status)
        try:
            return self.program.wait(time_limit)
        finally:
            self.close()

    def close(self):
        if "program" in self.__dict__:
            self.program.close()
        self.display.stop()

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()
