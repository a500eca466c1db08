#!/usr/bin/env python3
"""The user road's driver: the built program on its own virtual X screen,
driven by X events only (xdotool mouse moves, clicks, key presses and typing),
as a person drives it. Each journey (journeys/<name>.py) defines one function,
journey(road), which drives the program through this module's Road.

    driver.py --journey <name> --program <qwendolrake> --work <folder>
              [--slow <factor>] [--bare]

Each journey gets its own Xvfb, program folder and show; openbox manages the
windows unless --bare leaves the X screen without a window manager. Positions
come from the program's own layout in twips (15 twips a pixel at 96 dpi) or
are read off the screen where they depend on fonts (menu titles, menu items,
the worksheet's columns and rows). The values typed are checked in the show
files the program writes, which are plain text. Each step saves a screenshot
into the work folder's shots/.
"""
import argparse
import ast
import ctypes
import importlib
import os
import re
import select
import shutil
import signal
import struct
import subprocess
import sys
import time
import zlib

TWIPS_PER_PIXEL = 15
SCREEN = "1024x768x24"
# DisplayWnd's inside (DesignHeight 4545 twips); the menu bar sits above it.
MAIN_INSIDE_HEIGHT = 4545 // TWIPS_PER_PIXEL
MAIN_CAPTION = "Qwendolrake 3: "
MSGBOX_TITLE = "Qwendolrake 3"
# The longest a step may take: a busy machine's slowest step (a layout edited
# and printed) takes under 40 s with the machine three times over busy.
STEP_SECONDS = 150
# What the toolkit writes when a paint recursed or painted on nothing.
PAINT_WARNINGS = ("Recursive repaint detected", "Paint device returned engine == 0")
ERROR_TITLE = "Sorry! An Error has occurred!"
MENU_TITLES = ["File", "Edit", "Utilities", "Setup", "Help"]
# Items each menu shows on a fresh start (separators apart): File has no
# recent files yet; Edit, Utilities, Setup and Help as DisplayWnd builds them.
MENU_ITEM_COUNTS = [16, 18, 9, 13, 2]
FILE_OPEN, FILE_OPEN_LAYOUT, FILE_MERGE, FILE_SAVE, FILE_SAVE_AS, FILE_PRINT_SETUP, FILE_PRINT = \
    1, 2, 3, 8, 9, 13, 14  # File menu items from the top
# Page-layout mode adds Paperwork before Help; its items as found (separators
# and the two disabled windows' entries apart).
PAGE_MENU_TITLES = ["File", "Edit", "Utilities", "Setup", "Paperwork", "Header", "Body", "Ganging", "Help"]
PAPERWORK_ITEMS = 28
PAPERWORK_MARGINS, PAPERWORK_OPTIONS = 0, 1
HEADER_TIME, HEADER_ITEMS = 4, 6
PAPERWORK_FOOTNOTES, PAPERWORK_REPORTS, PAPERWORK_WORKSHEET = 25, 26, 27
# The mode tabs under the worksheet body: the body ends 75 + 240 twips above
# the inside's bottom, the tabs 2 pixels below it, 16 pixels to the right of
# its left edge; the Worksheet tab is 95 pixels wide, Layout 81 beside it.
TABS_Y = (4545 - 75 - 240) // TWIPS_PER_PIXEL + 2 + 8
WORKSHEET_TAB_X, LAYOUT_TAB_X = 16 + 40, 16 + 95 + 40
# The trash picture's top-left corner in the main window's inside, 16 pixels
# square: in the strip of the mode tabs, at the body's left edge (the frame's
# 4 pixels in) and 3 pixels under the body's bottom.
TRASH_X, TRASH_Y = 4, (4545 - 75 - 240) // TWIPS_PER_PIXEL + 3
EDIT_ADD_ITEMS, EDIT_CLONE, EDIT_ITEMS = 8, 10, 18
SETUP_SHOW_TITLE = 5
SHOW_TITLE_CAPTION = "Show Title & Page Header"
SHOW_TITLE_TYPED = "Road Show"
# The worksheet's columns in the View "All", left to right.
COL_CHANNEL, COL_POSITION, COL_UNIT, COL_WATTAGE = 0, 1, 2, 4
# The count of rows ("4 items") stands at the inside's right end, level with
# the mode tabs.
COUNT_BOX_WIDTH, COUNT_BOX_HEIGHT = 80, 16
# Stored item fields (after the item's id and external id in the show file).
FIELD_MARK, FIELD_CHANNEL, FIELD_UNIT, FIELD_WATTAGE, FIELD_POSITION, FIELD_TYPE = 0, 1, 3, 4, 12, 13
FOOTNOTE_TYPED = "Gel frames taped on the pipe"
# The ways out of a window (Road.close_by).
BY_BUTTON, BY_ESCAPE, BY_MANAGER = "its button", "Escape", "the window manager's close"


class Failure(Exception):
    pass


def twips(value):
    return value // TWIPS_PER_PIXEL


def die_with_parent():
    # Xvfb and the program end with this script, even when it is killed.
    ctypes.CDLL(None, use_errno=True).prctl(1, signal.SIGTERM)  # PR_SET_PDEATHSIG


def started_with_line(command, what, slow, **options):
    """A process that tells on a pipe that it is ready (command(fd) gives its
    arguments with the pipe's end), ending with this script; the process and
    the line it wrote."""
    read_end, write_end = os.pipe()
    process = subprocess.Popen(command(write_end), pass_fds=(write_end,), stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL, preexec_fn=die_with_parent, **options)
    os.close(write_end)
    line = b""
    deadline = time.monotonic() + 20 * slow
    while not line.endswith(b"\n"):
        if time.monotonic() > deadline or process.poll() is not None:
            raise Failure(f"{what} did not start")
        if select.select([read_end], [], [], 0.5)[0]:
            line += os.read(read_end, 256)
    os.close(read_end)
    return process, line.decode().strip()


class Image:
    def __init__(self, width, height, rows):
        self.width, self.height, self.rows = width, height, rows

    def pixel(self, x, y):
        row = self.rows[y]
        return row[3 * x], row[3 * x + 1], row[3 * x + 2]

    def lum(self, x, y):
        return sum(self.pixel(x, y)) // 3

    def save_png(self, path):
        def chunk(tag, body):
            return struct.pack(">I", len(body)) + tag + body + struct.pack(">I", zlib.crc32(tag + body))
        raw = b"".join(b"\0" + row for row in self.rows)
        with open(path, "wb") as f:
            f.write(b"\x89PNG\r\n\x1a\n"
                    + chunk(b"IHDR", struct.pack(">IIBBBBB", self.width, self.height, 8, 2, 0, 0, 0))
                    + chunk(b"IDAT", zlib.compress(raw, 1)) + chunk(b"IEND", b""))


class XImage(ctypes.Structure):
    _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int),
                ("format", ctypes.c_int), ("data", ctypes.POINTER(ctypes.c_char)), ("byte_order", ctypes.c_int),
                ("bitmap_unit", ctypes.c_int), ("bitmap_bit_order", ctypes.c_int), ("bitmap_pad", ctypes.c_int),
                ("depth", ctypes.c_int), ("bytes_per_line", ctypes.c_int), ("bits_per_pixel", ctypes.c_int),
                ("red_mask", ctypes.c_ulong), ("green_mask", ctypes.c_ulong), ("blue_mask", ctypes.c_ulong)]


class Pixels:
    """Window images read through Xlib in this process: an xwd process per
    image costs a good part of a second on a busy machine."""
    ERROR_HANDLER = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.c_void_p)

    def __init__(self, display):
        x = ctypes.CDLL("libX11.so.6")
        x.XOpenDisplay.restype, x.XOpenDisplay.argtypes = ctypes.c_void_p, [ctypes.c_char_p]
        x.XDefaultRootWindow.restype, x.XDefaultRootWindow.argtypes = ctypes.c_ulong, [ctypes.c_void_p]
        x.XGetImage.restype = ctypes.POINTER(XImage)
        x.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int, ctypes.c_uint,
                                ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
        x.XDestroyImage.argtypes = [ctypes.POINTER(XImage)]
        x.XCloseDisplay.argtypes = [ctypes.c_void_p]
        # A window gone or partly off the screen gives an X error: the image
        # is then left out, not the script ended.
        self.handler = self.ERROR_HANDLER(lambda display, event: 0)
        x.XSetErrorHandler(self.handler)
        self.x = x
        self.display = x.XOpenDisplay(display.encode())
        if not self.display:
            raise Failure(f"cannot open the display {display}")
        self.root = x.XDefaultRootWindow(self.display)

    def close(self):
        self.x.XCloseDisplay(self.display)

    def image(self, window=None, width=0, height=0):
        """The window's image (the screen's without one), or None."""
        if window is None:
            window, width, height = self.root, *[int(v) for v in SCREEN.split("x")[:2]]
        got = self.x.XGetImage(self.display, window, 0, 0, width, height, 0xFFFFFFFF, 2)  # ZPixmap
        if not got:
            return None
        try:
            img = got.contents
            if img.bits_per_pixel != 32 or img.byte_order != 0 or \
                    (img.red_mask, img.green_mask, img.blue_mask) != (0xFF0000, 0xFF00, 0xFF):
                raise Failure(f"unexpected pixel format: {img.bits_per_pixel} bits, order {img.byte_order}")
            data = ctypes.string_at(img.data, img.bytes_per_line * img.height)
            rows = []
            for y in range(img.height):
                line = data[y * img.bytes_per_line: y * img.bytes_per_line + 4 * img.width]
                rgb = bytearray(3 * img.width)
                rgb[0::3], rgb[1::3], rgb[2::3] = line[2::4], line[1::4], line[0::4]
                rows.append(bytes(rgb))
            return Image(img.width, img.height, rows)
        finally:
            self.x.XDestroyImage(got)


class Window:
    def __init__(self, wid, name, x, y, width, height):
        self.id, self.name, self.x, self.y, self.width, self.height = wid, name, x, y, width, height

    def __repr__(self):
        return f"'{self.name}' {self.width}x{self.height}+{self.x}+{self.y}"


class Screen:
    """A private Xvfb on a free display number, with xdotool on it."""

    def __init__(self, work, slow, bare):
        self.slow = slow
        self.shots = os.path.join(work, "shots")
        os.makedirs(self.shots)
        self.count = 0
        # -noreset: the server otherwise resets when its last client goes
        # (the program at a quit), and a program started during the reset
        # cannot connect.
        self.xvfb, number = started_with_line(lambda fd: [
            "Xvfb", "-displayfd", str(fd), "-screen", "0", SCREEN, "-dpi", "96", "-nolisten", "tcp", "-noreset"],
            "Xvfb", slow)
        self.display = ":" + number
        self.pixels = Pixels(self.display)
        self.pid = None  # the program whose windows the screenshots show
        self.manager = None
        if not bare:
            self.start_manager(work)

    def start_manager(self, work):
        """openbox on the screen, as every user has a window manager; its
        --startup command marks the moment it manages windows."""
        ready = os.path.join(work, "openbox-ready")
        self.manager = subprocess.Popen(
            ["openbox", "--sm-disable", "--startup", f"touch {ready}"], env=self.env(),
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, preexec_fn=die_with_parent)
        deadline = time.monotonic() + 20 * self.slow
        while not os.path.exists(ready):
            if time.monotonic() > deadline or self.manager.poll() is not None:
                raise Failure("openbox did not start")
            time.sleep(0.05)

    def close(self):
        self.pixels.close()
        if self.manager and self.manager.poll() is None:
            self.manager.terminate()
            try:
                self.manager.wait(10)
            except subprocess.TimeoutExpired:
                self.manager.kill()
                self.manager.wait()
        if self.xvfb.poll() is None:
            self.xvfb.terminate()
            try:
                self.xvfb.wait(10)
            except subprocess.TimeoutExpired:
                self.xvfb.kill()
                self.xvfb.wait()

    def env(self):
        return dict(os.environ, DISPLAY=self.display)

    def xdo(self, *args, check=True):
        result = subprocess.run(["xdotool", *map(str, args)], env=self.env(), capture_output=True,
                                text=True, timeout=20 * self.slow)
        if check and result.returncode != 0:
            raise Failure(f"xdotool {' '.join(map(str, args))}: {result.stderr.strip()}")
        return result.stdout

    def click(self, x, y):
        self.xdo("mousemove", x, y, "click", 1)

    def move(self, x, y):
        self.xdo("mousemove", x, y)

    def key(self, *keys):
        self.xdo("key", "--delay", 60, *keys)

    def type(self, text):
        self.xdo("type", "--delay", 60, text)

    def windows(self, pid):
        """The program's visible windows, bottom to top: main, dialogs, message
        boxes and menus."""
        visible = {int(wid) for wid in self.xdo("search", "--onlyvisible", "--pid", pid, check=False).split()}
        # The window tree, top to bottom: each window with its place on the
        # screen. Under a window manager the program's windows stand in
        # frames; a frame or a menu is one of the root's children (indented
        # five spaces), whose order is the stacking order.
        tree = subprocess.run(["xwininfo", "-display", self.display, "-root", "-tree"], capture_output=True,
                              text=True, errors="replace", timeout=20 * self.slow).stdout
        found, top = [], 0
        for line in tree.splitlines():
            match = re.fullmatch(r'( *)(0x[0-9a-f]+) (?:"(.*)"|\(has no name\)): .*  (\d+)x(\d+)[+-]-?\d+[+-]-?\d+'
                                 r'  \+(-?\d+)\+(-?\d+)', line)
            if not match:
                continue
            if len(match.group(1)) == 5:
                top += 1
            wid = int(match.group(2), 16)
            if wid in visible:
                found.append((top, Window(str(wid), match.group(3) or "", int(match.group(6)), int(match.group(7)),
                                          int(match.group(4)), int(match.group(5)))))
        return [window for _, window in sorted(found, key=lambda pair: -pair[0])]

    def active(self):
        """The name of the window the window manager made active, or (on a bare
        screen) of the one with the keyboard focus."""
        out = self.xdo("getactivewindow", "getwindowname", check=False).strip()
        if not out:
            out = self.xdo("getwindowfocus", "-f", "getwindowname", check=False).strip()
        return out or "none"

    def grab(self):
        """The screen as the program's windows show it, each laid from its own
        image onto a black screen, bottom to top.

        Xvfb's root image shows black where a window lies wholly over the main
        window, although the window itself holds what it painted; and reading
        the whole screen costs more than reading the windows."""
        width, height = [int(v) for v in SCREEN.split("x")[:2]]
        rows = [bytearray(3 * width) for _ in range(height)]
        for window in self.windows(self.pid) if self.pid else []:  # bottom to top
            image = self.pixels.image(int(window.id), window.width, window.height)
            if not image:
                continue  # gone meanwhile
            left, right = max(window.x, 0), min(window.x + image.width, width)
            for y in range(max(window.y, 0), min(window.y + image.height, height)):
                line = image.rows[y - window.y]
                rows[y][3 * left: 3 * right] = line[3 * (left - window.x): 3 * (right - window.x)]
        return Image(width, height, [bytes(row) for row in rows])

    def shot(self, name, image=None):
        """Saves the screen (or the image given) as the next numbered screenshot."""
        image = image or self.grab()
        self.count += 1
        image.save_png(os.path.join(self.shots, f"{self.count:02d}-{re.sub('[^A-Za-z0-9]+', '-', name)}.png"))
        return image


class Accessibility:
    """A session bus of the journey's own, through which the program's windows
    are read as a screen reader reads them (AT-SPI): the texts of a message
    box, which no X event reads. The bus starts the accessibility bus and its
    registry when first asked, and they end with it."""
    TOOLS = ["dbus-daemon", "gdbus", "/usr/libexec/at-spi-bus-launcher"]

    def __init__(self, work, slow, env):
        for tool in self.TOOLS:
            if not shutil.which(tool):
                raise Failure(f"{tool} is missing (scripts/setup installs it)")
        self.slow = slow
        # The accessibility bus's socket goes into the runtime folder: one of
        # the journey's own, as journeys run side by side.
        runtime = os.path.join(work, "runtime")
        os.makedirs(runtime, mode=0o700)
        self.daemon, address = started_with_line(
            lambda fd: ["dbus-daemon", "--session", "--nofork", f"--print-address={fd}"], "the session bus", slow,
            env=dict(env, XDG_RUNTIME_DIR=runtime))
        self.env = {"DBUS_SESSION_BUS_ADDRESS": address, "XDG_RUNTIME_DIR": runtime,
                    "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1"}
        self.bus = None  # the accessibility bus's address, asked once
        self.apps = []  # the program's root on it, once known

    def close(self):
        if self.daemon.poll() is None:
            self.daemon.terminate()
            self.daemon.wait(10)

    def call(self, dest, path, method, *args):
        """A method called by gdbus on the accessibility bus (the session bus
        before its address is known); its answer as Python values (GVariant's
        text form, its type marks taken off, reads as Python's), or None."""
        where = ["--address", self.bus] if self.bus else ["--session"]
        result = subprocess.run(["gdbus", "call", *where, "--dest", dest, "--object-path", path, "--method", method,
                                 *args], env=dict(os.environ, **self.env), capture_output=True, text=True,
                                timeout=10 * self.slow)
        if result.returncode != 0:
            return None
        text = re.sub(r"^\(<(.*)>,\)$", r"(\1,)", result.stdout.strip(), flags=re.S)  # a variant's brackets
        text = re.sub(r"@a\(so\) |objectpath (?=')", "", text)
        try:
            return ast.literal_eval(text)
        except (SyntaxError, ValueError):
            return None

    def children(self, node):
        got = self.call(*node, "org.a11y.atspi.Accessible.GetChildren")
        return [tuple(child) for child in got[0]] if got else []

    def name(self, node):
        got = self.call(*node, "org.freedesktop.DBus.Properties.Get", "org.a11y.atspi.Accessible", "Name")
        return got[0] if got else ""

    def window_texts(self, title):
        """The names of every object in the program's newest window of that
        title, top-down (a label's name is its text); [] while none is known."""
        if self.bus is None:
            got = self.call("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus.GetAddress")
            if not got:
                return []
            self.bus = got[0]
        if not self.apps:
            self.apps = self.children(("org.a11y.atspi.Registry", "/org/a11y/atspi/accessible/root"))
        # Each call is a gdbus run: the windows are asked from the newest on,
        # and the first of the title is read.
        windows = [window for app in self.apps for window in self.children(app)]
        if not windows:
            self.apps = []  # not up yet, or a program started since: asked again
        for window in reversed(windows):
            if self.name(window) != title:
                continue
            texts, nodes = [], [window]
            while nodes:
                node = nodes.pop(0)
                texts.append(self.name(node))
                nodes += self.children(node)
            return texts
        return []


class Program:
    """One run of qwendolrake on the screen, on the given program folder."""

    def __init__(self, screen, path, home, userhome, log, accessible=None):
        self.screen, self.slow = screen, screen.slow
        env = screen.env()
        env.update(QT_QPA_PLATFORM="xcb", QWENDOLRAKE_HOME=home, HOME=userhome)
        if accessible:
            env.update(accessible.env)
        env.pop("XDG_CONFIG_HOME", None)
        env.pop("XDG_CACHE_HOME", None)
        self.log = open(log, "a")
        self.process = subprocess.Popen([path], env=env, stdin=subprocess.DEVNULL, stdout=self.log,
                                        stderr=subprocess.STDOUT, preexec_fn=die_with_parent)
        screen.pid = self.process.pid

    def alive(self):
        return self.process.poll() is None

    def stop(self):
        if self.alive():
            self.process.kill()
            self.process.wait()
        self.log.close()

    def windows(self):
        return self.screen.windows(self.process.pid)

    def wait_for(self, what, test, seconds=20):
        """Polls test() until it gives something; fails after the time."""
        deadline = time.monotonic() + seconds * self.slow
        while True:
            if not self.alive():
                raise Failure(f"the program ended (code {self.process.returncode}) while waiting for {what}")
            got = test()
            if got:
                return got
            if time.monotonic() > deadline:
                raise Failure(f"no {what} after {seconds * self.slow} s; active: '{self.screen.active()}'; "
                              f"windows: {self.windows()}")
            time.sleep(0.1)

    def window(self, pattern, seconds=20):
        regex = re.compile(pattern)
        return self.wait_for(f"window '{pattern}'", lambda: next(
            (w for w in self.windows() if regex.fullmatch(w.name)), None), seconds)

    def named(self, pattern):
        regex = re.compile(pattern)
        return [w for w in self.windows() if regex.fullmatch(w.name)]

    def wait_gone(self, window, seconds=20):
        self.wait_for(f"closing of {window}", lambda: all(w.id != window.id for w in self.windows()), seconds)

    def main(self, seconds=20):
        return self.window(re.escape(MAIN_CAPTION) + ".*", seconds)

    def wait_end(self, seconds=30):
        try:
            return self.process.wait(seconds * self.slow)
        except subprocess.TimeoutExpired:
            raise Failure(f"the program did not end; windows: {self.windows()}")


def dark(lum):
    return lum < 100


def runs(positions, gap):
    """Runs of the sorted positions, a run going on across gaps up to gap: (first, last) each."""
    found = []
    for p in positions:
        if found and p - found[-1][1] <= gap:
            found[-1][1] = p
        else:
            found.append([p, p])
    return [tuple(run) for run in found]


def text_groups(image, y0, y1, x0, x1):
    """The words written in the band y0..y1: runs of columns holding dark pixels."""
    return runs([x for x in range(x0, x1) if any(dark(image.lum(x, y)) for y in range(y0, y1))], 6)


def margin_lines(image, left, top):
    """The page view's dotted left and top margin lines, x and y: the top one
    alone crosses the paper left of the print area, the left one alone above it."""
    line_y = max(range(top + 10, top + 120),
                 key=lambda y: sum(dark(image.lum(x, y)) for x in range(left + 4, left + 30)))
    line_x = max(range(left + 10, left + 120),
                 key=lambda x: sum(dark(image.lum(x, y)) for y in range(top + 4, line_y - 4)))
    return line_x, line_y


def width_lock(image, left, top):
    """The print area's left edge and the top of the column-width lock, a 16-pixel
    square 20 pixels left of the print area at the column headers' top."""
    margin = margin_lines(image, left, top)[0]
    lock_xs = range(margin - 20, margin - 4)
    rows = [y for y in range(top, top + 300) if any(dark(image.lum(x, y)) for x in lock_xs)
            and not any(dark(image.lum(x, y)) for x in range(left + 2, margin - 24))]  # no rule across
    if not rows:
        raise Failure("the page view shows no width lock beside the column headers")
    return margin, rows[0]


def region(image, box):
    x, y, width, height = box
    return [image.rows[yy][3 * x: 3 * (x + width)] for yy in range(y, y + height)]


def settled(road, main, differs_from):
    """The worksheet's rows once two looks in a row agree and differ from the rows given."""
    last = [None]

    def look():
        rows = road.worksheet_rows(main)
        steady, last[0] = rows == last[0], rows
        return rows if steady and rows is not None and rows != differs_from else None
    return look


def item_bands(image, popup):
    """The centre ys of a menu's items; separators, single lines, are left out."""
    # The left margin is skipped: it holds only check marks and the separators' ends.
    inked = [y for y in range(popup.y + 2, popup.y + popup.height - 2)
             if any(image.lum(x, y) < 230 for x in range(popup.x + 20, popup.x + popup.width - 5))]
    return [(a + b) // 2 for a, b in runs(inked, 3) if b - a >= 5]



# The shows journeys start from, as the main road leaves them.
SHOWS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "data", "app", "road")


class Road:
    """What a journey drives: the screen, the program on it, and the steps a
    user takes, each a helper that waits for what it did to show."""

    def __init__(self, args):
        self.args = args
        self.work = os.path.abspath(args.work)
        self.slow = args.slow
        self.home = os.path.join(self.work, "home")
        self.userhome = os.path.join(self.work, "userhome")
        self.step_no = 0
        self.step_name = ""
        self.screen = None
        self.program = None
        self.accessible = None

    def read_texts(self):
        """The programs started from now on are read through the accessibility
        bus (box_text)."""
        self.accessible = Accessibility(self.work, self.slow, self.screen.env())

    def run(self, journey):
        """The journey on a fresh screen and program folder; the program must
        write nothing into the user's configuration. Xvfb and the program are
        ended at the end, and on any failure."""
        self.t0 = time.monotonic()
        shutil.rmtree(self.work, ignore_errors=True)
        os.makedirs(self.home)
        os.makedirs(self.userhome)
        self.screen = Screen(self.work, self.slow, self.args.bare)
        try:
            journey(self)
            self.no_toolkit_paint_warnings()
            config = os.path.join(self.userhome, ".config")
            if os.path.exists(config):
                raise Failure(f"the program wrote into the user's configuration: {os.listdir(config)}")
        except BaseException:
            try:
                self.shot("failure")
            except Exception:
                pass  # the failure itself is what counts
            raise
        finally:
            signal.alarm(0)
            if self.program:
                self.program.stop()
            if self.accessible:
                self.accessible.close()
            self.screen.close()
        print(f"journey done in {time.monotonic() - self.t0:.1f} s", flush=True)

    def no_toolkit_paint_warnings(self):
        """The program wrote no toolkit warning of a paint that recursed or
        painted on nothing: such a paint loses a redraw."""
        path = os.path.join(self.work, "program.log")
        if not os.path.exists(path):
            return
        with open(path, errors="replace") as log:
            lost = [line.strip() for line in log if any(w in line for w in PAINT_WARNINGS)]
        if lost:
            raise Failure(f"the program's paints went wrong: {lost[:3]}")

    def given(self, name, as_name=None):
        """A show the journeys start from, put into the program folder; its path."""
        path = os.path.join(self.home, as_name or name)
        shutil.copy(os.path.join(SHOWS, name), path)
        return path

    def open_show(self, name):
        """File > Open of a show in the program folder: the main window once its caption names it."""
        self.choose(0, FILE_OPEN)
        self.file_dialog("Open a File", name)
        return self.program.window(re.escape(MAIN_CAPTION + name))

    def begin(self, show="road.qw3", as_name=None):
        """The program started on a fresh program folder with the show given
        (road.qw3, the main road's) opened: the main window."""
        self.step(f"start, File > Open {as_name or show}")
        self.given(show, as_name)
        self.start_program()
        return self.open_show(as_name or show)

    def shown_path(self):
        """The file of the show the main window's caption names."""
        return os.path.join(self.home, self.program.main().name[len(MAIN_CAPTION):])

    def step(self, name):
        self.step_no += 1
        self.step_name = name
        # Every wait has a deadline of its own; this one ends a journey stuck
        # anywhere else, whatever time the whole journey is given.
        signal.alarm(int(STEP_SECONDS * self.slow))
        print(f"[{time.monotonic() - self.t0:6.1f} s] step {self.step_no}: {name}", flush=True)

    def shot(self, name, image=None):
        return self.screen.shot(name, image)

    def key_to(self, window, *keys):
        """The keys pressed once the window is the active one."""
        self.program.wait_for(f"{window} active", lambda: self.screen.active() == window.name)
        self.screen.key(*keys)

    def window(self, pattern, seconds=20):
        """A window of the program by its name, once painted (a new window shows black)."""
        return self.painted(self.program.window(pattern, seconds), re.sub(r"\\", "", pattern), seconds)

    def painted(self, window, shot, seconds=20):
        """The window once painted, shot."""
        def bright():
            image = self.screen.grab()
            xs = range(window.x + 2, window.x + window.width - 2, 5)
            ys = range(window.y + 2, window.y + window.height - 2, 5)
            lit = sum(image.lum(x, y) > 60 for x in xs for y in ys)
            return image if 2 * lit > len(xs) * len(ys) else None
        self.shot(shot, self.program.wait_for(f"{window} painted", bright, seconds))
        return window

    def opened_by(self, act, caption, what):
        """The window that act() opens, by its caption (a pattern, or None for
        a window without one: the new window of the program), once painted."""
        before = {w.id for w in self.program.windows()}
        act()
        if isinstance(caption, re.Pattern):
            return self.window(caption.pattern)
        if caption is not None:
            return self.window(re.escape(caption))
        window = self.program.wait_for(f"the window {what} opens", lambda: next(
            (w for w in self.program.windows() if w.id not in before and w.width > 200), None))
        return self.painted(window, what)

    def start_program(self, notice=None, read_notice=None):
        """Starts the program and waits for its main window. A notice the
        start-up shows first (the margins of a layout file fitted to the printer) is
        shot, checked by read_notice(box, image) when given, and closed with
        Enter; with notice True it must come, with False it must not."""
        self.program = Program(self.screen, self.args.program, self.home, self.userhome,
                               os.path.join(self.work, "program.log"), self.accessible)
        if notice:
            box = self.window(re.escape(MSGBOX_TITLE), 60)
        else:
            box = self.program.wait_for("the main window or a notice", lambda: next(
                (w for w in self.program.windows() if w.name == MSGBOX_TITLE or w.name.startswith(MAIN_CAPTION)),
                None), 60)
        if box.name == MSGBOX_TITLE:
            image = self.shot("start-notice")
            if notice is False:
                raise Failure("the start showed a notice")
            if read_notice:
                read_notice(box, image)
            self.key_to(box, "Return")
            self.program.wait_gone(box)
        return self.program.main(60)

    def menu_bar(self, main):
        menu_height = main.height - MAIN_INSIDE_HEIGHT
        if menu_height < 10:
            raise Failure(f"the main window has no room for a menu bar: {main}")
        return main.y, main.y + menu_height

    def menu_titles(self, image, main):
        top, bottom = self.menu_bar(main)
        return text_groups(image, top + 2, bottom - 2, main.x + 1, main.x + main.width - 1)

    def menus_enabled(self, seconds=5):
        """Waits for every menu title to be enabled again; the titles' (left,
        right) as read. A title stays greyed (and reads as no text) while a
        command ends: the menus are enabled again by the program's idle run,
        and a count holds the other windows' input until it has put the show
        back and enabled its Utilities menu."""
        main = self.program.main()
        seen = []

        def every_title():
            seen[:] = self.menu_titles(self.screen.grab(), main)
            return len(seen) == len(MENU_TITLES)
        try:
            self.program.wait_for("every menu title enabled", every_title, seconds)
        except Failure:
            raise Failure(f"the menu bar shows {len(seen)} items at {seen}, not {MENU_TITLES}")
        return list(seen)

    def page_menu_title(self, main, title):
        """A page-view menu title's (left, right), once the bar shows it. The
        titles after Header may stand greyed (Body and Ganging for a report),
        and a greyed one reads as no text."""
        index = PAGE_MENU_TITLES.index(title)
        seen = []

        def shown():
            seen[:] = self.menu_titles(self.screen.grab(), main)
            return seen[index] if len(seen) > index else None
        try:
            return self.program.wait_for(f"the {title} menu's title", shown, 5)
        except Failure:
            raise Failure(f"the menu bar shows {len(seen)} items at {seen}, not {title} among {PAGE_MENU_TITLES}")

    def open_menu(self, index):
        main = self.program.main()
        left, right = self.menus_enabled()[index]
        self.shot(f"menu-bar-{MENU_TITLES[index]}")
        top, bottom = self.menu_bar(main)
        before = {w.id for w in self.program.windows()}
        self.screen.click((left + right) // 2, (top + bottom) // 2)
        popup = self.program.wait_for(f"the {MENU_TITLES[index]} menu", lambda: next(
            (w for w in self.program.windows() if w.id not in before), None))
        if abs(popup.x - left) > 12 or popup.y < bottom - 2:
            raise Failure(f"the {MENU_TITLES[index]} menu opened at {popup}, not under its title at x {left}")
        return popup

    def menu_by_keys(self, keys, index):
        """The menu the keys open drops down under its title, with its items; Escape
        closes it and a second Escape leaves the bar."""
        main = self.program.main()
        left, _ = self.menus_enabled()[index]
        _, bottom = self.menu_bar(main)
        before = {w.id for w in self.program.windows()}
        name = MENU_TITLES[index]
        # A bar left selected by the last menu's Escape is left first.
        self.screen.key("Escape")
        for key in keys:
            self.screen.key(key)
        popup = self.program.wait_for(f"the {name} menu opened by the keys {keys}", lambda: next(
            (w for w in self.program.windows() if w.id not in before), None))
        if abs(popup.x - left) > 12 or popup.y < bottom - 2:
            raise Failure(f"the keys {keys} opened a menu at {popup}, not the {name} menu under its title at x {left}")
        self.menu_items(popup, f"keys-{name}", MENU_ITEM_COUNTS[index])
        self.screen.key("Escape")
        self.program.wait_gone(popup)
        self.screen.key("Escape")

    def count_box(self, image, main):
        """The pixels of the worksheet's count of rows."""
        left, top = self.client_origin(main)
        return region(image, (main.x + main.width - COUNT_BOX_WIDTH - 4, top + TABS_Y - COUNT_BOX_HEIGHT // 2,
                              COUNT_BOX_WIDTH, COUNT_BOX_HEIGHT))

    def rows_with_positions(self, image, main, column=COL_POSITION):
        """How many rows from the top show ink in the Position column (the
        column given)."""
        dividers, first_top, pitch = self.grid(image, main)
        left, right = dividers[column] + 2, dividers[column + 1] - 2
        count = 0
        while first_top + pitch * (count + 1) < self.client_origin(main)[1] + TABS_Y - 12:
            y = first_top + pitch * count
            if not any(dark(image.lum(x, yy)) for x in range(left, right) for yy in range(y + 2, y + pitch - 2)):
                break
            count += 1
        return count

    def painted_menu(self, popup, name, wanted, enough):
        """The menu as it stands once painted whole: its window (the place
        read again) and the centre ys of its items, once enough(ys) holds.
        A menu is painted whole when two looks in a row find it alike: a
        window just mapped shows black, or what its first paint has reached."""
        last, seen = [None], []

        def painted():
            window = next((w for w in self.program.windows() if w.id == popup.id), None)
            if window is None:
                seen[:] = ["the menu closed"]
                return None
            image = self.screen.grab()
            edge = window.x + window.width - 8
            if 2 * sum(image.lum(edge, y) >= 230 for y in range(window.y, window.y + window.height)) < window.height:
                seen[:] = [f"{window} not painted"]
                last[0] = None
                return None
            look = (repr(window), item_bands(image, window))
            seen[:] = [f"{window} with {len(look[1])} items at {look[1]}"]
            alike, last[0] = look == last[0], look
            return (window, look[1], image) if alike and enough(look[1]) else None
        try:
            window, ys, image = self.program.wait_for(f"{name} painted with {wanted}", painted, 10)
        except Failure as failure:
            raise Failure(f"{failure}; the menu: {seen[0] if seen else 'never seen'}")
        self.shot(name, image)
        return window, ys

    def menu_items(self, popup, name, count=None):
        """The centre ys of a menu's items, once painted (and, given a count, that many)."""
        return self.painted_menu(popup, name, "its items" if count is None else f"{count} items",
                                 lambda ys: ys and (count is None or len(ys) == count))[1]

    def menu_item(self, popup, name, item, count=None):
        """Where to click a menu's item (from the top; -1 the last), once the
        menu is painted with it (and, given a count, with that many items)."""
        window, ys = self.painted_menu(
            popup, name, f"item {item}" if count is None else f"item {item} of {count}",
            lambda ys: len(ys) > max(item, 0) and (count is None or len(ys) == count))
        return window.x + window.width // 3, ys[item]

    def field_menu_choice(self, x, y, name, entry, count=4):
        """A click on a pop-up field at (x, y) opens its menu; its entry from
        the top is clicked and the menu closes."""
        before = {w.id for w in self.program.windows()}
        self.screen.click(x, y)
        popup = self.program.wait_for(f"the {name} menu", lambda: next(
            (w for w in self.program.windows() if w.id not in before), None))
        self.screen.click(*self.menu_item(popup, re.sub("[^A-Za-z0-9]+", "-", name), entry, count))
        self.program.wait_gone(popup)

    def choose_in_submenu(self, menu, item, entry, name, count=None):
        """The entry of the submenu that the menu's item opens (both from the
        top); name names the submenu's shot, count its entries when known."""
        popup = self.open_menu(menu)
        place = self.menu_item(popup, f"menu-{MENU_TITLES[menu]}", item)
        before = {w.id for w in self.program.windows()}
        self.screen.click(*place)
        sub = self.program.wait_for(f"the {name} submenu", lambda: next(
            (w for w in self.program.windows() if w.id not in before and w.id != popup.id), None))
        self.screen.click(*self.menu_item(sub, f"menu-{name}", entry, count))

    def choose(self, menu, item):
        popup = self.open_menu(menu)
        self.screen.click(*self.menu_item(popup, f"menu-{MENU_TITLES[menu]}", item))
        return popup

    def quit(self, layouts_changed=None):
        """File > Exit; the program must end with code 0. The question to save
        the layouts (there is no layout file yet, or the page view changed
        them) is answered Yes; with layouts_changed True it must come, with
        False it must not."""
        self.choose(0, -1)  # Exit, the File menu's last item
        deadline = time.monotonic() + 30 * self.slow
        asked = []
        while self.program.alive() and not asked:
            if time.monotonic() > deadline:
                raise Failure(f"the program did not end after File > Exit; windows: {self.program.windows()}")
            asked = self.program.named(re.escape(MSGBOX_TITLE))
            time.sleep(0.1)
        if asked:
            if layouts_changed is False:
                raise Failure(f"the quit asked a question: {asked}")
            self.shot("save-layouts")
            self.key_to(asked[0], "Return")  # Yes, the default: the program then ends
        elif layouts_changed:
            raise Failure("the quit ended the program without asking to save the layouts")
        code = self.program.wait_end()
        if code != 0:
            raise Failure(f"the program ended with code {code}")
        self.program.stop()

    def client_origin(self, main):
        return main.x, self.menu_bar(main)[1]

    def grid(self, image, main):
        """Column edges, the first row's top and the row pitch, read off the worksheet.

        Under the toolbar a two-pixel black rule opens the worksheet; the column
        dividers are grey lines from there down; the header row ends in a black
        line; each row ends in a grey line."""
        cx, cy = self.client_origin(main)
        right = cx + twips(7306)  # the vertical scroll bar's left edge
        xs = range(cx + 20, right - 20, 7)

        def black_row(y):  # the column dividers cross it in grey
            return sum(image.lum(x, y) < 60 for x in xs) > 0.9 * len(xs)
        y = cy + twips(1200)
        while not black_row(y):
            y += 1
            if y > cy + MAIN_INSIDE_HEIGHT:
                raise Failure("no worksheet rule found")
        while black_row(y):
            y += 1
            if y > cy + MAIN_INSIDE_HEIGHT:
                raise Failure("the worksheet shows black: the main window not drawn")
        # The last column ends at the scroll bar.
        dividers = []
        for below in range(y, y + 4):
            dividers = [x for x in range(cx, right) if 100 <= image.lum(x, below) <= 160] + [right]
            if len(dividers) >= 6:
                break
        header_bottom = y + 1
        while not black_row(header_bottom):
            header_bottom += 1
        # A row line is grey in most columns (a selected cell may cover it in
        # one); the rule between two positions is darker, across every column.
        mids = [(a + b) // 2 for a, b in zip(dividers, dividers[1:])]

        def row_line(yy):
            shades = [image.lum(x, yy) for x in mids]
            return 2 * sum(120 <= lum <= 200 for lum in shades) > len(mids) or all(40 <= lum < 120 for lum in shades)
        lines = [yy for yy in range(header_bottom + 2, cy + MAIN_INSIDE_HEIGHT - 20) if row_line(yy)]
        # The header's line counts as the line above the first row: a show of
        # two rows may draw only one row line.
        marks = [header_bottom] + lines
        steps = [b - a for a, b in zip(marks, marks[1:]) if b - a > 3]
        if len(dividers) < 6 or not steps:
            raise Failure(f"the worksheet's grid is not as expected: dividers {dividers}, row lines {lines}")
        return dividers, header_bottom + 1, min(steps)

    def units_shown(self, main, count, shot):
        """Waits for the worksheet to show count rows, each with its position; the shot."""
        def shown():
            image = self.screen.grab()
            try:
                return image if self.rows_with_positions(image, main) == count else None
            except Failure:
                return None  # no rows drawn yet
        self.shot(shot, self.program.wait_for(f"{count} units on the worksheet", shown))

    def worksheet_rows(self, main):
        """The pixels of the worksheet's rows as the screen shows them now; None
        while no worksheet is drawn. A merge changes the units at the program's
        next idle run, after its windows have closed: a change of these pixels
        shows it done."""
        image = self.screen.grab()
        try:
            first_top = self.grid(image, main)[1]
        except Failure:
            return None
        cx, cy = self.client_origin(main)
        return region(image, (cx + 4, first_top, twips(7306) - 8, cy + TABS_Y - 12 - first_top))

    def cell(self, image, main, row, column):
        dividers, first_top, pitch = self.grid(image, main)
        x = (dividers[column] + dividers[column + 1]) // 2
        return x, first_top + pitch * row + pitch // 2, dividers

    def cell_at(self, main, row, column):
        """The cell's centre and the column dividers, once the worksheet is drawn."""
        def place():
            try:
                return self.cell(self.screen.grab(), main, row, column)
            except Failure:
                return None  # the worksheet not drawn yet
        return self.program.wait_for(f"the worksheet's cell at row {row}, column {column}", place)

    def cell_is_selected(self, image, main, row, column):
        try:
            x, y, dividers = self.cell(image, main, row, column)
        except Failure:
            return False  # the worksheet not drawn yet
        left, right = dividers[column] + 2, dividers[column + 1] - 2
        inked = sum(dark(image.lum(xx, yy)) for xx in range(left, right) for yy in range(y - 4, y + 4))
        return inked > 0.6 * (right - left) * 8

    def type_into_cell(self, row, column, text, name):
        main = self.program.main()
        x, y, _ = self.cell_at(main, row, column)
        self.shot(f"before-{name}")
        self.screen.click(x, y)
        self.program.wait_for(f"the cell at row {row}, column {column} selected",
                              lambda: self.cell_is_selected(self.screen.grab(), main, row, column))
        self.shot(f"selected-{name}")
        self.screen.type(text)
        self.screen.key("Return")

    def select_block(self, first, last, name):
        """Cells from first to last (row, column) chosen by a click and a Shift+click."""
        main = self.program.main()
        self.screen.click(*self.cell_at(main, *first)[:2])
        self.program.wait_for(f"the cell {first} selected",
                              lambda: self.cell_is_selected(self.screen.grab(), main, *first))
        last_place = self.cell_at(main, *last)[:2]
        self.screen.xdo("keydown", "shift")
        self.screen.click(*last_place)
        self.screen.xdo("keyup", "shift")
        self.program.wait_for(f"the cells {first} to {last} selected",
                              lambda: self.cell_is_selected(self.screen.grab(), main, *last))
        return self.shot(f"selected-{name}")

    def scroll_to_top(self, rows):
        main = self.program.main()
        cx, cy = self.client_origin(main)
        # DisWndVScroll's up arrow: the bar stands at 7306, 721, 240 twips wide.
        for _ in range(rows):
            self.screen.click(cx + twips(7306 + 120), cy + twips(721 + 120))

    def file_dialog(self, title, name):
        dialog = self.window(re.escape(title))
        # Painted is not yet focused: on a bare screen the program takes the
        # keyboard for a new dialog only as it handles the map, and keys sent
        # before that go to the main window, leaving part of the name behind.
        self.program.wait_for(f"{dialog} with the keyboard", lambda: self.screen.active() == dialog.name)
        # The file name box has the focus, its text selected: typing replaces it.
        self.screen.type(name)
        image = self.shot(f"dialog-{title}-typed")
        # The dialog's upper half: the name's completions drop down over its lower half.
        left, top = max(dialog.x, 0), max(dialog.y, 0)
        box = (left, top, min(dialog.x + dialog.width, image.width) - left,
               min(dialog.y + dialog.height // 2, image.height) - top)
        typed = region(image, box)
        self.screen.key("Return")
        self.program.wait_gone(dialog)
        # The screen keeps the dialog's last picture until the program, busy
        # after the answer, paints what lay under it: a click before that is
        # one the user could not have aimed.
        self.program.wait_for(f"the windows under {dialog} painted again",
                              lambda: region(self.screen.grab(), box) != typed)

    def suggested_ok(self):
        """In the Importing window Suggest Matches, "Do not import first record"
        and OK: the window."""
        window = self.window("Importing")
        # ImptSuggestBtn at 6480, 3480 twips, 2130 x 330; ImptFirstRecBtn's box at
        # 2805, 3960; ImptOKBtn at 6900, 4650, 1200 x 330.
        self.screen.click(window.x + twips(6480 + 1065), window.y + twips(3480 + 165))
        self.screen.click(window.x + twips(2805 + 120), window.y + twips(3960 + 135))
        self.shot("import-suggested")
        self.screen.click(window.x + twips(6900 + 600), window.y + twips(4650 + 165))
        return window

    def comma_file_merged(self, show, name):
        """Started on the show in the program folder, File > Merge... of the
        named comma file through the Importing window (Suggest Matches, the
        first record skipped) and the Matching Methods window (Enter, its
        default button OK): the File Merge window."""
        self.start_program()
        self.open_show(show)
        return self.comma_file_merged_here(name)

    def comma_file_merged_here(self, name):
        """comma_file_merged on the show the program has open."""
        self.choose(0, FILE_MERGE)
        self.file_dialog("Open a File to Merge", name)

        self.step("the Importing window: Suggest Matches, Do not import first record, OK")
        self.program.wait_gone(self.suggested_ok())
        # The file dialog's own settings are kept out of the folder it lists.
        if os.path.exists(os.path.join(self.home, "QtProject.conf")):
            raise Failure("the file dialog left its settings, QtProject.conf, in the program folder")

        self.step("the Matching Methods window names Position and Unit#; Enter presses its default button, OK")
        methods = self.window("Matching Methods")
        self.key_to(methods, "Return")
        self.program.wait_gone(methods)
        return self.window("File Merge")

    def saved_items(self, path):
        """File > Save of the show at path: its items once the file is written again."""
        stamp = os.stat(path).st_mtime_ns
        self.choose(0, FILE_SAVE)
        self.program.wait_for(f"{os.path.basename(path)} saved", lambda: os.stat(path).st_mtime_ns != stamp)
        return read_show(path)["items"]

    def titles_shown(self, main, count):
        return lambda: len(self.menu_titles(self.screen.grab(), main)) == count

    def paperwork(self, main, item, name, title="Paperwork", count=PAPERWORK_ITEMS):
        """Chooses an entry of a page-layout menu, answering the margins notice a kind may give."""
        left, right = self.page_menu_title(main, title)
        top, bottom = self.menu_bar(main)
        before = {w.id for w in self.program.windows()}
        self.screen.click((left + right) // 2, (top + bottom) // 2)
        popup = self.program.wait_for(f"the {title} menu", lambda: next(
            (w for w in self.program.windows() if w.id not in before), None))
        place = self.menu_item(popup, f"{title.lower()}-menu-{name}", item, count)
        self.screen.move(*place)
        time.sleep(0.3 * self.slow)
        self.screen.click(*place)
        self.program.wait_gone(popup)
        time.sleep(0.5 * self.slow)
        for box in self.program.named(re.escape(MSGBOX_TITLE)):
            self.shot(f"paperwork-{name}-notice")
            self.key_to(box, "Return")
            self.program.wait_gone(box)
        time.sleep(0.3 * self.slow)
        return self.shot(f"paperwork-{name}")

    def closed_by_return(self, caption, name):
        """A window the last command opened, shot and closed by its OK (Return), answering any notice."""
        window = self.window(caption)
        self.shot(name)
        self.key_to(window, "Return")
        self.program.wait_gone(window)
        time.sleep(0.5 * self.slow)
        for box in self.program.named(re.escape(MSGBOX_TITLE)):
            self.shot(f"{name}-notice")
            self.key_to(box, "Return")
            self.program.wait_gone(box)

    def saved_and_reopened(self, name):
        """File > Save As name.qw3, then File > Open of it: the show file's
        items once the worksheet is drawn again."""
        self.step(f"File > Save As {name}.qw3, File > Open of it")
        self.choose(0, FILE_SAVE_AS)
        self.file_dialog("Save File", name)
        saved = os.path.join(self.home, f"{name}.qw3")
        self.program.window(re.escape(MAIN_CAPTION + f"{name}.qw3"))
        items = self.program.wait_for(f"{name}.qw3 written", lambda: os.path.exists(saved) and read_show(saved)["items"])
        main = self.open_show(f"{name}.qw3")
        self.program.wait_for("the worksheet drawn", lambda: self.worksheet_rows(main))
        self.shot(f"{name}-reopened")
        return items

    def file_save(self, path, wanted):
        """File > Save of the show whose file is path: once written again, its
        items must be the ones wanted."""
        written = os.stat(path).st_mtime_ns
        self.choose(0, FILE_SAVE)
        # The writer replaces the file whole: once it is new, it is complete.
        self.program.wait_for(f"{path} written again", lambda: os.stat(path).st_mtime_ns != written)
        saved = read_show(path)["items"]
        if saved != wanted:
            raise Failure(f"{path}: {len(saved)} units saved, not the {len(wanted)} wanted: {saved[:3]} ...")

    def press(self, window, button):
        """A click in the middle of a window's button, given as its (left, top,
        width, height) in twips."""
        left, top, width, height = button
        self.screen.click(window.x + twips(left + width // 2), window.y + twips(top + height // 2))

    def close_by(self, window, way, button=None):
        """The window closed by one way out, and gone: BY_BUTTON clicks the
        button given (its Cancel, OK or Done), BY_ESCAPE presses Escape and
        BY_MANAGER asks the window manager to close it (Alt+F4, as openbox
        binds it), each once the window is the active one."""
        if way == BY_BUTTON:
            self.press(window, button)
        else:
            self.key_to(window, "Escape" if way == BY_ESCAPE else "alt+F4")
        self.program.wait_gone(window)

    def answer_notice(self, name):
        """The message box the last command gives, shot and answered by Return: the box."""
        box = self.program.wait_for(f"the {name} message", lambda: self.program.named(re.escape(MSGBOX_TITLE)))[0]
        self.shot(name)
        # A key sent before the box has the keyboard goes to the window under it.
        self.key_to(box, "Return")
        self.program.wait_gone(box)
        return box

    def no_to_saving(self):
        """The question whether to save the show before another file opens,
        shot and answered No (its N): nothing is saved."""
        box = self.window(re.escape(MSGBOX_TITLE))
        self.shot("save-before-closing")
        self.key_to(box, "n")
        self.program.wait_gone(box)

    def box_unlike(self, told, what):
        """The message box that follows the one told of, shot: a box of the
        same size would be a second of its kind."""
        box = self.program.wait_for(f"the box after {what}", lambda: self.program.named(re.escape(MSGBOX_TITLE)))[0]
        self.shot("box-after")
        if (box.width, box.height) == (told.width, told.height):
            raise Failure(f"a second box came like the one telling of {what}")
        return box

    def box_text(self, box, what):
        """The text of the message box standing, read through the accessibility
        bus (read_texts before the start), its line ends made LF: once it holds
        what."""
        if not self.accessible:
            raise Failure("box_text needs read_texts() before the program starts")
        seen = [""]

        def read():
            seen[0] = "\n".join(self.accessible.window_texts(box.name)).replace("\r\n", "\n")
            return seen[0] if what in seen[0] else None
        try:
            text = self.program.wait_for(f"the box's text with {what!r}", read, 10)
        except Failure as failure:
            raise Failure(f"{failure}; the box reads {seen[0]!r}")
        print(f"box text: {text!r}", flush=True)
        return text

    def message_box(self, what):
        """The message box that comes next, once it stands."""
        return self.program.wait_for(f"the {what}", lambda: self.program.named(re.escape(MSGBOX_TITLE)))[0]

    def box_read_and_closed(self, box, text, shot):
        """The message box shot, its text read (box_text) and closed by Return."""
        self.shot(shot)
        self.box_text(box, text)
        self.key_to(box, "Return")
        self.program.wait_gone(box)
        return box

    def told_once_counted(self, prompt, more, shot):
        """The box a command ends with when it told of a trouble once and met it
        more times besides: the first box's prompt (its lines joined by LF) and
        how many more times it came; read and closed by Return."""
        box = self.message_box("box counting those left out")
        times = "time" if more == 1 else "times"
        return self.box_read_and_closed(
            box, f"\n{prompt}\n\nThis message came {more} more {times} and was not shown again.\n", shot)

    def no_box_after(self, what):
        """No message box stands once the menus are enabled again: the command
        has ended by then, and a box still to come would stand."""
        self.menus_enabled()
        boxes = self.program.named(re.escape(MSGBOX_TITLE))
        if boxes:
            self.shot("unexpected-box")
            raise Failure(f"a box came after {what}: {boxes}")

    def clipboard_text(self, selection="clipboard"):
        """The system clipboard's text (or the primary selection's, which the
        mouse's middle button pastes) as xclip reads it, "" when it holds none."""
        result = subprocess.run(["xclip", "-o", "-selection", selection], env=self.screen.env(),
                                capture_output=True, timeout=10 * self.slow)
        return result.stdout.decode("cp1252") if result.returncode == 0 else ""

    def primary_selection(self):
        """The text selected last on the screen (X's primary selection), "" when none."""
        result = subprocess.run(["xclip", "-o", "-selection", "primary"], env=self.screen.env(),
                                capture_output=True, timeout=10 * self.slow)
        return result.stdout.decode("utf-8", "replace") if result.returncode == 0 else ""

    def put_on_clipboard(self, data, selection="clipboard"):
        """The bytes put on the system clipboard (or the primary selection) as
        another program does, once there: the xclip serving them, which the
        caller ends (kill, wait)."""
        if not shutil.which("xclip"):
            raise Failure("xclip is missing (scripts/setup installs it)")
        # xclip -quiet stays in the foreground, serving the clipboard until it is ended.
        owner = subprocess.Popen(["xclip", "-quiet", "-i", "-selection", selection], env=self.screen.env(),
                                 stdin=subprocess.PIPE, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                                 preexec_fn=die_with_parent)
        owner.stdin.write(data)
        owner.stdin.close()
        text = data.decode("cp1252")
        try:
            self.program.wait_for("the text on the clipboard", lambda: self.clipboard_text(selection) == text)
        except BaseException:
            owner.kill()
            owner.wait()
            raise
        return owner

    def report_title(self, reports, image=None):
        """The pixels of the Reports window's first line (ReportTxt at 0, 15),
        where a report's title stands."""
        line = (reports.x + 4, reports.y + twips(15) + 3, twips(2000), 12)
        return region(image or self.screen.grab(), line)

    def report_shown(self, reports, shot, replacing=None):
        """Waits for the Reports window to show its text (the title on its
        first line) and takes the shot. replacing: the title of a report
        already in the window (report_title), which the new one must replace:
        the report is made when the program is idle, after the road goes on."""
        def text_shown():
            image = self.screen.grab()
            title = self.report_title(reports, image)
            # Ink on the box's white: a grab taken while the screen is
            # black has no white.
            ink = [px for row in title for px in row[::2]]
            shown = any(dark(px) for px in ink) and any(px >= 200 for px in ink)
            return image if shown and title != replacing else None
        self.shot(shot, self.program.wait_for("the report's text in the Reports window", text_shown))

    def reports_on_top(self):
        """The Reports window active and stacked above the main window."""
        names = [w.name for w in self.program.windows()]
        if "Reports" not in names or self.screen.active() != "Reports":
            return False
        mains = [i for i, name in enumerate(names) if name.startswith(MAIN_CAPTION)]
        return bool(mains) and names.index("Reports") > max(mains)

    def loads_channels_aside(self, shot):
        """Utilities > Loads && Channels Report: the Reports window with the
        report, moved aside and left open (a tool window used)."""
        self.choose(2, 4)
        reports = self.window("Reports")
        self.report_shown(reports, shot)
        self.move_aside(reports)

    def move_aside(self, window):
        """A tool window left open moved to the screen's lower right, off the
        worksheet: without a window manager it has no close box. A window the
        program has unloaded and shown again since it was found (a report
        reopens the Reports window) is a new one: the one of its name is moved."""
        window = self.program.window(re.escape(window.name))
        x, y = 1024 - window.width - 10, 768 - window.height - 10
        self.screen.xdo("windowmove", window.id, x, y)
        self.program.wait_for(f"the {window.name} window moved aside", lambda: any(
            w.id == window.id and abs(w.x - x) <= 2 and abs(w.y - y) <= 2 for w in self.program.windows()))
        return x, y

    def four_units_show(self, name):
        """road.qw3 with its first four items on the first one's position, units 1 to 4, saved as name."""
        with open(os.path.join(SHOWS, "road.qw3"), "rb") as f:
            lines = f.read().split(b"\r\n")
        at = lines.index(b"** Item Info:")
        position = lines[at + 5 + FIELD_POSITION]
        for item in range(4):  # each item: its id, its external id, then its fields
            lines[at + 5 + 24 * item + FIELD_POSITION] = position
            lines[at + 5 + 24 * item + FIELD_UNIT] = b" %d " % (item + 1)
        with open(os.path.join(self.home, name), "wb") as f:
            f.write(b"\r\n".join(lines))

    def position_view(self, main, name, position="FOH"):
        """The Hanging Position View of the position, chosen by the "Pos" button and the name chooser."""
        cx, cy = self.client_origin(main)
        sheet = (cx + 4, cy + twips(1200), twips(7306) - 8, TABS_Y - twips(1200) - 12)
        was = region(self.screen.grab(), sheet)
        # ViewBtn11, "Pos", at 1890, 30 twips, 640 x 280: the name chooser asks which position.
        before = {w.id for w in self.program.windows()}
        self.screen.click(main.x + twips(1890 + 320), cy + twips(30 + 140))
        chooser = self.program.wait_for("the name chooser", lambda: next(
            (w for w in self.program.windows() if w.id not in before and w.width > 200), None))
        self.shot(f"{name}-chooser")
        # ChooseFromBox at 60, 705 twips: the name typed there, OK the default button.
        self.screen.click(chooser.x + twips(60 + 1700), chooser.y + twips(705 + 157))
        self.screen.type(position)
        self.screen.key("Return")
        self.program.wait_gone(chooser)
        # The view is read once drawn whole, two looks in a row alike; a
        # worksheet that shows as before (the view already chosen) is taken
        # after half a second.
        alike_after = time.monotonic() + 0.5 * self.slow
        last = [None]

        def drawn():
            image = self.screen.grab()
            look = region(image, sheet)
            steady, last[0] = look == last[0], look
            if not steady or (look == was and time.monotonic() < alike_after):
                return None
            try:
                self.grid(image, main)
            except Failure:
                return None
            return image
        return self.shot(f"{name}-position-view", self.program.wait_for("the Hanging Position View drawn", drawn))

    def list_maintenance(self, index):
        """Setup > List Maintenance and the list of that index: the window shown."""
        popup = self.open_menu(3)
        place = self.menu_item(popup, "menu-Setup", 0)  # List Maintenance, a submenu
        before = {w.id for w in self.program.windows()}
        self.screen.click(*place)
        lists = self.program.wait_for("the List Maintenance submenu", lambda: next(
            (w for w in self.program.windows() if w.id not in before and w.id != popup.id), None))
        self.screen.click(*self.menu_item(lists, "menu-list-maintenance", index))
        return self.window("List Maintenance")

    def column_dividers(self, image, main):
        """The grey dividers of the worksheet's columns, just under its opening rule;
        None while no worksheet is drawn."""
        cx, cy = self.client_origin(main)
        right = cx + twips(7306)
        xs = range(cx + 20, right - 20, 7)
        y = cy + twips(1200)
        while sum(image.lum(x, y) < 60 for x in xs) <= 0.9 * len(xs):
            y += 1
            if y > cy + MAIN_INSIDE_HEIGHT:
                return None
        while sum(image.lum(x, y) < 60 for x in xs) > 0.9 * len(xs):
            y += 1
        return [x for x in range(cx, right) if 100 <= image.lum(x, y + 1) <= 160]

    def print_chosen(self, printouts, name, shot, title="Channel Hookup", fitted=False):
        """OK in the Printouts window, the PDF file named in the print dialog;
        the file must hold the title given. With fitted, an earlier job has
        fitted the margins to the printer: a margins notice is a failure."""
        self.screen.click(printouts.x + twips(6255 + 787), printouts.y + twips(3825 + 187))  # OK
        pdf = os.path.join(self.work, name)
        elsewhere = os.path.join(self.home, "Printout.pdf")

        def printouts_closed():
            done = not self.program.named("Printouts")
            if done and not os.path.exists(pdf) and os.path.exists(elsewhere):
                raise Failure(f"the printout went to {elsewhere}, not to the file chosen")
            return done
        text = self.print_to_pdf(name, shot, printouts_closed, fitted)
        if title.upper() not in text.upper():  # page titles print in capitals
            raise Failure(f"{pdf} does not hold {title!r}: {text[:200]!r}")
        if os.path.exists(elsewhere):
            raise Failure(f"the printout also went to {elsewhere}")

    def print_to_pdf(self, name, shot, finished=lambda: True, fitted=False):
        """The print dialog a printout opens answered with a PDF file of that name
        (with no system printer it prints to a PDF file, named in its "Output
        file" box, Alt+F); the notices that the PDF printer's narrower margins
        were adjusted answered with Enter (a printer error would leave no PDF),
        or, with fitted (margins an earlier job fitted), shot and failed.
        Waits for the file and for finished(); returns the PDF's text."""
        pdf = os.path.join(self.work, name)
        dialog = self.window("Print")
        before = {w.id for w in self.program.windows()}
        self.key_to(dialog, "alt+f", "ctrl+a")
        self.screen.type(pdf)
        # The box completes file names: while the path is still arriving its
        # list of completions may stand, and a Return then only closes the
        # list. Shift+Home selects the box's text, which X then holds as the
        # primary selection: once that is the whole path, every key typed has
        # arrived, and the list must be gone before Return.
        self.screen.key("shift+Home")
        seen = {}

        def path_typed():
            seen["box"] = self.primary_selection()
            seen["lists"] = [w for w in self.program.windows() if w.id not in before]
            return seen["box"] == pdf and not seen["lists"]
        try:
            self.program.wait_for("the output file box holding the path typed", path_typed)
        except Failure as failure:
            raise Failure(f"{failure}; the box holds {seen.get('box')!r}, "
                          f"windows opened over the dialog: {seen.get('lists')}")
        self.shot(f"{shot}-dialog-typed")
        self.screen.key("Return")
        self.program.wait_gone(dialog)
        notices = []

        def printed():
            for box in self.program.named(re.escape(MSGBOX_TITLE)):
                if box.id not in notices:
                    notices.append(box.id)
                    self.shot(f"{shot}-notice-{len(notices)}")
                    if fitted:
                        raise Failure(f"printing {name} noted the margins fitted by an earlier job again")
                    self.key_to(box, "Return")
            return finished() and pdf_pages(pdf)
        self.program.wait_for(f"{name} written", printed, 60)
        self.shot(shot)
        return subprocess.run(["pdftotext", pdf, "-"], capture_output=True, text=True).stdout

    def error_report_format(self, window, entry):
        """The Error Checking window's Report Format field, at 1950, 3765 twips,
        2000 x 300: Window, Printout, Clipboard, Disk File."""
        self.field_menu_choice(window.x + twips(1950 + 1000), window.y + twips(3765 + 150), "Report Format", entry)

    def error_report_to_file(self, window, path):
        """The Error Checking window's OK, the file named: the report's text."""
        self.screen.click(window.x + twips(7215 + 525), window.y + twips(3750 + 157))  # ErrorOKBtn
        self.program.wait_gone(window)
        self.file_dialog("Save Report as File", path)
        # Made as the report opens; its text is written whole when the report ends.
        self.program.wait_for("the report file written", lambda: os.path.exists(path) and os.path.getsize(path) > 0)
        with open(path, "rb") as f:
            return f.read().decode("cp1252")

    def tech_reports_to_disk(self, row_down, shots, report_file):
        """Utilities > Tech Reports...: the report row_down pixels below the list's
        top ticked, Report Format "Disk File", OK and report_file named."""
        utilities_tech_reports = 5  # Utilities menu items from the top
        self.choose(2, utilities_tech_reports)
        window = self.window("Technical Reports")
        # The list's box at 945, 930 twips; the check cell is a row's first 20 pixels.
        row_y = window.y + twips(930) + row_down
        cell = (window.x + twips(945) + 2, row_y - 6, 16, 12)
        before = region(self.screen.grab(), cell)
        self.screen.click(window.x + twips(3000), row_y)
        self.shot(f"{shots}-ticked", self.program.wait_for("the report's check mark changed", lambda: (
            lambda image: image if region(image, cell) != before else None)(self.screen.grab())))

        self.step("Report Format: Disk File")
        # The Report Format field at 2055, 3705 twips, 300 high.
        self.field_menu_choice(window.x + twips(2055 + 500), window.y + twips(3705 + 150), "Report Format", 3)
        self.shot(f"{shots}-disk-file")

        self.step("OK, a file named: it holds the technical reports")
        # OK at 5655, 3660 twips, 1380 x 345: a click, whichever button has the focus.
        self.screen.click(window.x + twips(5655 + 690), window.y + twips(3660 + 172))
        self.program.wait_gone(window)
        self.file_dialog("Save Report as File", report_file)

    def tick_dimmer_page(self, printouts):
        """The Printouts window's Dimmer Information Page box ticked (every
        opening of the window starts with it clear)."""
        # PDimPageBtn at 2850, 3540 twips, 2700 x 315: its box at the left.
        box_x, box_y = printouts.x + twips(2850 + 100), printouts.y + twips(3540 + 157)
        unticked = region(self.screen.grab(), (box_x - 8, box_y - 8, 17, 17))
        self.screen.click(box_x, box_y)
        self.program.wait_for("the Dimmer Information Page ticked", lambda: region(
            self.screen.grab(), (box_x - 8, box_y - 8, 17, 17)) != unticked)

    def all_view(self, main, shot):
        """The All button: every item listed."""
        self.step("the All button: every item listed")
        cx, cy = self.client_origin(main)
        self.screen.click(cx + twips(1170 + 320), cy + twips(30 + 140))  # WorksheetAllBtn
        self.shot(shot)

    def count_to_file(self, entry, title, name, wanted, method=0, lists=1, after_file=None, before_list=None):
        """Utilities > Counting > the entry: the Counting window (its count
        method option clicked, as it keeps the last one: 0 Count, 1 by hanging
        position, 2 the third), Report Format "Disk File", OK; before_list()
        answers what the count asks while it makes its list; the Counting List, OK (lists
        times: the positions first for a count by position); name typed in
        "Save Report as File"; after_file() answers what the count asks then:
        the file comes to hold every line wanted, or wanted(lines) holds."""
        utilities_counting = 2  # the Utilities menu's items from the top
        self.step(f"Utilities > Counting > {title} opens the Counting window")
        self.choose_in_submenu(2, utilities_counting, entry, "counting", 7)
        window = self.window("Counting")
        # CountAllBtn(method) at 1125, 720 + 345 x method twips, 4605 x 330.
        self.screen.click(window.x + twips(1125 + 300), window.y + twips(720 + 345 * method + 165))

        self.step("Report Format: Disk File; OK shows the Counting List")
        # The Report Format field at 2085, 2535 twips; Disk File is its fourth entry.
        self.field_menu_choice(window.x + twips(2085 + 600), window.y + twips(2535 + 150), "Report Format", 3)
        self.shot("counting-disk-file")
        self.screen.click(window.x + twips(5460 + 712), window.y + twips(3630 + 187))  # CntOKBtn
        self.program.wait_gone(window)
        if before_list:
            before_list()
        listing = self.window("Counting List")
        for _ in range(lists - 1):
            self.step("the Counting List's OK on the positions shows the names to count")
            self.screen.click(listing.x + twips(5175 + 840), listing.y + twips(3870 + 202))  # CntLstOKBtn
            self.program.wait_gone(listing)
            listing = self.window("Counting List")

        self.step("the Counting List's OK asks for the report file; the file holds the count")
        self.screen.click(listing.x + twips(5175 + 840), listing.y + twips(3870 + 202))  # CntLstOKBtn
        path = os.path.join(self.home, name)
        self.file_dialog("Save Report as File", path)
        if after_file:
            after_file()

        def written():
            if not os.path.exists(path):
                return None
            with open(path, "rb") as f:
                lines = f.read().split(b"\r\n")
            held = wanted(lines) if callable(wanted) else all(line in lines for line in wanted)
            return lines if held else None
        lines = self.program.wait_for(f"the report file with the {title} count", written)
        self.program.wait_gone(listing)
        self.menus_enabled(20)
        self.shot("counted")
        print(f"count file: {lines}", flush=True)
        return lines


def show_lines(path):
    with open(path, "rb") as f:
        return f.read().decode("cp1252").split("\r\n")


def show_sections(path):
    """A show file's sections, each its lines under its "** " heading."""
    sections, current = {}, None
    for line in show_lines(path):
        if line.startswith("** "):
            current = sections.setdefault(line, [])
        elif current is not None:
            current.append(line)
    return sections


def read_show(path):
    """The items (their 22 stored fields) and the phrases of a show file."""
    sections = show_sections(path)
    body = sections.get("** Item Info:")
    if body is None:
        raise Failure(f"{path}: no item section")
    count = int(body[0]) + 1
    items = []
    for item in range(count):
        record = body[2 + 24 * item: 2 + 24 * (item + 1)]
        items.append([int(v) for v in record[2:]])
    phrases = [p.strip() for p in sections.get("** Category Phrases:", []) if p.strip()]
    return {"items": items, "phrases": phrases}


def list_slots(sections, list_index):
    """A phrase list's names in display order, each with its slot."""
    highest = [int(v) for v in sections["** Category Highest:"]]
    counts = [(highest[1 + 2 * k], highest[2 + 2 * k]) for k in range(highest[0] + 1)]
    phrases, order = sections["** Category Phrases:"], sections["** Category Order Pointers:"]
    first_slot = sum(slots + 1 for _, slots in counts[:list_index])
    first_position = sum(entries + 1 for entries, _ in counts[:list_index])
    found = []
    for p in range(1, counts[list_index][0] + 1):
        slot = int(order[first_position + p])
        found.append((phrases[first_slot + slot].strip(), slot))
    return found


def control_ranges(lines):
    """Per control system A to F, its ranges as (label, start, end), and the
    line after the ranges (the dimmer details), from a show file's lines."""
    at = lines.index("** Control:") + 1
    systems = int(lines[at]) + 1
    at += 1 + systems
    settings = int(lines[at]) + 1
    at += 1 + systems * settings
    ranges = []
    for _ in range(systems):
        count = int(lines[at])
        at += 1
        found = []
        if count > 0:
            fields = int(lines[at]) + 1
            at += 1
            for _ in range(count):
                values = [int(v) for v in lines[at + 1: at + 1 + fields]]
                found.append((lines[at], values[3], values[4]))
                at += 1 + fields
        ranges.append(found)
    return ranges, at


def read_dimmer_ranges(path):
    """Per control system A to F, its ranges as (label, start, end) from a show file."""
    return control_ranges(show_lines(path))[0]


def read_dimmer_phases(path):
    """Each dimmer's phase (0 none, 1 to 3 A to C) from a show file's dimmer details."""
    lines = show_lines(path)
    at = control_ranges(lines)[1]
    entries = int(lines[at])
    if entries <= 0:
        return {}
    fields = int(lines[at + 1]) + 1
    values = [int(v) for v in lines[at + 2: at + 2 + entries * fields]]
    return {values[k * fields]: values[k * fields + 3] for k in range(entries)}


def read_types(path):
    """The Instrument Type list of a show file in display order: each name with
    its six details (stock, frame label, frames per circuit, per sheet, default
    wattage, kind)."""
    sections = show_sections(path)
    type_list = 2
    frames = [int(v) for v in sections["** Frame & Equipment Info:"] if v.strip()]
    # The last frame slot and the format, two sizes per slot 1..last, then the
    # highest type slot, the last detail row and the details of slots 0..highest.
    at = 2 + 2 * frames[0] + 2
    width = frames[at - 1] + 1
    return [(name, frames[at + width * slot: at + width * (slot + 1)])
            for name, slot in list_slots(sections, type_list)]


def write_overflowing_show(source, target):
    """The show with its first item's channel past what the channel can hold."""
    with open(source, "rb") as f:
        lines = f.read().split(b"\r\n")
    # After the header: the last item's index, the field count, the item's id
    # and external id; then its stored fields, the channel the second.
    at = lines.index(b"** Item Info:") + 5 + FIELD_CHANNEL
    lines[at] = b" 99999 "
    with open(target, "wb") as f:
        f.write(b"\r\n".join(lines))


def write_renamed_show(source, target, old, new):
    """The show with the name old of a phrase list renamed new (the units
    naming it keep its slot)."""
    with open(source, "rb") as f:
        lines = f.read().split(b"\r\n")
    at = lines.index(b"** Category Phrases:")
    end = next(k for k in range(at + 1, len(lines)) if lines[k].startswith(b"** "))
    found = [k for k in range(at + 1, end) if lines[k] == old.encode("cp1252")]
    if len(found) != 1:
        raise Failure(f"{source} holds {len(found)} names {old!r}, not one")
    lines[found[0]] = new.encode("cp1252")
    with open(target, "wb") as f:
        f.write(b"\r\n".join(lines))


def pdf_pages(path):
    """The pages pdfinfo counts in a complete PDF file; 0 while it is not one."""
    if not os.path.exists(path):
        return 0
    result = subprocess.run(["pdfinfo", path], capture_output=True, text=True)
    match = re.search(r"^Pages:\s+(\d+)", result.stdout, re.M)
    return int(match.group(1)) if result.returncode == 0 and match else 0



def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--journey", required=True, help="a file of journeys/, without its .py")
    parser.add_argument("--program", required=True)
    parser.add_argument("--work", required=True)
    parser.add_argument("--slow", type=float, default=1.0, help="factor for every wait (sanitizer builds)")
    parser.add_argument("--bare", action="store_true", help="no window manager on the X screen")
    args = parser.parse_args()
    tools = ["Xvfb", "xdotool", "pdfinfo", "pdftotext", "qpdf", "xclip"] + ([] if args.bare else ["openbox"])
    for tool in tools + ["xwininfo"]:
        if not shutil.which(tool):
            print(f"{tool} is missing (scripts/setup installs it)", file=sys.stderr)
            return 1
    sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "journeys"))
    journey = importlib.import_module(args.journey).journey

    def interrupted(signum, frame):
        raise Failure(f"interrupted by signal {signum}")

    def step_too_long(signum, frame):
        raise Failure(f"the step took over {int(STEP_SECONDS * args.slow)} s")
    signal.signal(signal.SIGALRM, step_too_long)
    for signum in (signal.SIGTERM, signal.SIGINT, signal.SIGHUP):
        signal.signal(signum, interrupted)
    road = Road(args)
    try:
        road.run(journey)
    except Failure as failure:
        print(f"FAILED at step {road.step_no} ({road.step_name}): {failure}", file=sys.stderr)
        print(f"screenshots: {os.path.join(road.work, 'shots')}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.dont_write_bytecode = True  # nothing written into the source tree
    # The journeys import this file as the module driver: its Failure is the one they raise.
    sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
    import driver
    sys.exit(driver.main())
