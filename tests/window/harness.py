"""Runs real programs on a display of their own, and works them as a user would."""

import ctypes
import os
import subprocess
import tempfile
import time
import unittest
from pathlib import Path

BIN = Path(os.environ.get("WINDOW_TEST_BIN", Path(__file__).resolve().parents[2] / "build/bin"))
PATIENCE = 60
# Longer than a menu takes to open or a scene to load.
SETTLING = 1.5

PAPYRUS, GREEN_ARROW = 0xFFF4D6, 0x00E400
# Places in the scene of the first level, and on its first puzzle, the same on every screen. The level's own title is
# lapis like the grid's, so the grid is told by its bare papyrus.
ROOK_LESSON = (-4.35, 1.95)
GRID_PAPER = (-2.2, -1), (2.2, -1.5), (1.3, -0.8)
FIRST_TILE = (-1.8, 2.96)
ON_THE_D_FILE = (-0.5, 0.4)


def wait_for(what, ask):
    """The first true answer of `ask`."""
    deadline = time.monotonic() + PATIENCE
    while not (answer := ask()):
        if time.monotonic() > deadline:
            raise AssertionError(f"waited in vain for {what}")
        time.sleep(0.05)
    return answer


def start_display(width, height):
    """An X server of its own with a screen of that size, and the name of its display."""
    command = ["Xvfb", "-displayfd", "1", "-screen", "0", f"{width}x{height}x24", "-nolisten", "tcp", "-noreset"]
    server = subprocess.Popen(command, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
    return server, f":{int(server.stdout.readline())}"


class Picture:
    """A screenshot, read from a binary PPM."""

    def __init__(self, ppm):
        _, size, _, self.bytes = ppm.split(b"\n", 3)
        self.size = tuple(int(side) for side in size.split())

    def is_painted(self):
        return len(set(zip(self.bytes[0::3], self.bytes[1::3], self.bytes[2::3]))) > 1000

    def shows(self, colour, x, y, reach=0.3):
        """Whether about this 0xRRGGBB colour is near a place of the world."""
        width, height = self.size
        unit = min(height, width * 3 / 4) / 10
        columns = range(round(width / 2 + (x - reach) * unit), round(width / 2 + (x + reach) * unit))
        rows = range(round(height / 2 - (y + reach) * unit), round(height / 2 - (y - reach) * unit))
        starts = (3 * (row * width + column) for row in rows for column in columns)
        wanted = colour.to_bytes(3, "big")
        return any(all(abs(a - b) < 10 for a, b in zip(self.bytes[start : start + 3], wanted)) for start in starts)


class ClientMessage(ctypes.Structure):
    """The X event that a window manager sends when the close button of a title bar is pressed."""

    _fields_ = [
        ("type", ctypes.c_int),
        ("serial", ctypes.c_ulong),
        ("send_event", ctypes.c_int),
        ("display", ctypes.c_void_p),
        ("window", ctypes.c_ulong),
        ("message_type", ctypes.c_ulong),
        ("format", ctypes.c_int),
        ("data", ctypes.c_long * 5),
        ("padding", ctypes.c_long * 12),  # up to the size of any X event
    ]


def ask_to_close(display_name, window):
    x11 = ctypes.CDLL("libX11.so.6")
    x11.XOpenDisplay.restype = ctypes.c_void_p
    x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x11.XInternAtom.restype = ctypes.c_ulong
    x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    x11.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long, ctypes.c_void_p]
    x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
    display = x11.XOpenDisplay(display_name.encode())
    assert display, f"cannot open {display_name}"
    message = ClientMessage(type=33, display=display, window=window, format=32)  # 33 is ClientMessage
    message.message_type = x11.XInternAtom(display, b"WM_PROTOCOLS", False)
    message.data[0] = x11.XInternAtom(display, b"WM_DELETE_WINDOW", False)
    x11.XSendEvent(display, window, False, 0, ctypes.byref(message))
    x11.XCloseDisplay(display)  # which flushes the event


class Program:
    """A running program with its window. Places are in world units: the view is 10 high around the origin, y up."""

    def __init__(self, command, environment, log):
        self.environment = environment
        self.log = log
        with log.open("w") as output:
            self.process = subprocess.Popen(command, env=environment, stdout=output, stderr=output)
        try:
            self.window = wait_for("the window", self._find_window)
        except AssertionError:
            self.kill()
            raise

    def _find_window(self):
        assert self.process.poll() is None, f"the program ended: {self.lines()}"
        return self.xdotool("search", "--onlyvisible", "--name", "Quillaby Chess", check=False).strip()

    def xdotool(self, *arguments, check=True):
        command = ["xdotool", *map(str, arguments)]
        return subprocess.run(command, env=self.environment, check=check, capture_output=True, text=True).stdout

    def point_at(self, x, y):
        geometry = dict(line.split("=") for line in self.xdotool("getwindowgeometry", "--shell", self.window).split())
        width, height = int(geometry["WIDTH"]), int(geometry["HEIGHT"])
        unit = min(height, width * 3 / 4) / 10
        self.xdotool("mousemove", "--window", self.window, round(width / 2 + x * unit), round(height / 2 - y * unit))

    def tap(self, x, y):
        self.point_at(x, y)
        self.xdotool("click", 1)

    def type(self, text):
        self.xdotool("windowfocus", self.window, "type", text)

    def hit(self, *keys):
        self.xdotool("windowfocus", self.window, "key", *keys)

    def resize(self, width, height):
        self.xdotool("windowsize", "--sync", self.window, width, height)

    def screenshot(self):
        command = ["import", "-silent", "-window", self.window, "-depth", "8", "ppm:-"]
        return Picture(subprocess.run(command, env=self.environment, check=True, capture_output=True).stdout)

    def wait_for_picture(self, what, matches):
        return wait_for(what, lambda: matches(picture := self.screenshot()) and picture)

    def tap_until(self, place, what, colour, *where):
        """Taps a place until about this colour shows at every one of some places. It taps again only once a tap has
        had the time to open what it opens: a hasty second tap would land on whatever is opening, or on what lies
        beneath it, such as the narrators who greet a child."""

        def seen(picture):
            if all(picture.shows(colour, *spot) for spot in where):
                return True
            self.tap(*place)
            time.sleep(SETTLING)
            return False

        self.wait_for_picture(what, seen)

    def open_first_puzzle(self):
        """From the scene of the first level, through the rook's lesson, to its first puzzle."""
        self.tap_until(ROOK_LESSON, "the grid", PAPYRUS, *GRID_PAPER)
        self.tap_until(FIRST_TILE, "the first puzzle's arrow", GREEN_ARROW, ON_THE_D_FILE)

    def lines(self):
        return self.log.read_text().splitlines()

    def wait_for_line(self, text):
        try:
            wait_for(repr(text), lambda: any(text in line for line in self.lines()))
        except AssertionError as error:
            raise AssertionError(f"{error} in {self.lines()}") from None

    def end(self, signal):
        """Sends the signal and returns the exit status."""
        self.process.send_signal(signal)
        return self.process.wait(PATIENCE)

    def close(self):
        """Closes the window as its title bar would, and returns the exit status."""
        ask_to_close(self.environment["DISPLAY"], int(self.window))
        return self.process.wait(PATIENCE)

    def kill(self):
        self.process.kill()
        self.process.wait()


class WindowTest(unittest.TestCase):
    """Each test has a display, and in `home` a user with nothing saved and no loudspeaker."""

    def setUp(self):
        self.home = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.saved = self.home / ".local/share/quillaby/preferences.sqlite3"
        self.environment = {
            "PATH": os.environ["PATH"],
            "HOME": str(self.home),
            "LANG": "C.UTF-8",
            "DISPLAY": self._start_display(),
            "ALSOFT_DRIVERS": "null",
            # The display's and the sound's libraries keep memory to the end, and are unloaded before it is counted.
            "ASAN_OPTIONS": "detect_leaks=0",
        }

    def _start_display(self):
        server, name = start_display(1600, 900)
        self.enterContext(server)
        self.addCleanup(server.terminate)
        return name

    def start(self, name, *options):
        program = Program([BIN / name, *options], self.environment, self.home / "log")
        self.addCleanup(program.kill)
        return program
