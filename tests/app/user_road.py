#!/usr/bin/env python3
"""The user road: the built program on its own virtual X screen, driven by X
events only (xdotool mouse moves, clicks, key presses and typing), as a person
drives it. Each step saves a screenshot into the work folder's shots/.

    user_road.py --program <qwendolrake> --work <folder> [--slow <factor>]

Positions come from the program's own layout in twips (15 twips a pixel at
96 dpi) or are read off the screen where they depend on fonts (menu titles,
menu items, the worksheet's columns and rows). The values typed are checked
in the show files the program writes, which are plain text.
"""
import argparse
import ctypes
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
ERROR_TITLE = "Sorry! An Error has occurred!"
MENU_TITLES = ["File", "Edit", "Utilities", "Setup", "Help"]
# Items each menu shows on a fresh start (separators apart): File has no
# recent files yet; Edit, Utilities, Setup and Help as DisplayWnd builds them.
MENU_ITEM_COUNTS = [16, 18, 9, 13, 2]
FILE_OPEN, FILE_OPEN_LAYOUT, FILE_SAVE, FILE_SAVE_AS, FILE_PRINT_SETUP, FILE_PRINT = 1, 2, 8, 9, 13, 14  # File menu items from the top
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
FIELD_MARK, FIELD_CHANNEL, FIELD_UNIT, FIELD_WATTAGE, FIELD_POSITION = 0, 1, 3, 4, 12
FOOTNOTE_TYPED = "Gel frames taped on the pipe"


class Failure(Exception):
    pass


def twips(value):
    return value // TWIPS_PER_PIXEL


def die_with_parent():
    # Xvfb and the program end with this script, even when it is killed.
    ctypes.CDLL(None, use_errno=True).prctl(1, signal.SIGTERM)  # PR_SET_PDEATHSIG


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


def read_xwd(data):
    header = struct.unpack(">25I", data[:100])
    header_size, width, height, byte_order = header[0], header[4], header[5], header[7]
    bits, per_line, colours, masks = header[11], header[12], header[19], header[14:17]
    if bits not in (24, 32) or byte_order != 0 or masks != (0xFF0000, 0xFF00, 0xFF):
        raise Failure(f"unexpected xwd pixel format: {bits} bits, order {byte_order}, masks {masks}")
    size = bits // 8
    start = header_size + 12 * colours
    rows = []
    for y in range(height):
        line = data[start + y * per_line: start + y * per_line + width * size]
        rgb = bytearray(3 * width)
        rgb[0::3], rgb[1::3], rgb[2::3] = line[2::size], line[1::size], line[0::size]
        rows.append(bytes(rgb))
    return Image(width, height, rows)


class Window:
    def __init__(self, wid, name, x, y, width, height):
        self.id, self.name, self.x, self.y, self.width, self.height = wid, name, x, y, width, height

    def __repr__(self):
        return f"'{self.name}' {self.width}x{self.height}+{self.x}+{self.y}"


class Screen:
    """A private Xvfb on a free display number, with xdotool and xwd on it."""

    def __init__(self, work, slow):
        self.slow = slow
        self.shots = os.path.join(work, "shots")
        os.makedirs(self.shots)
        self.count = 0
        read_end, write_end = os.pipe()
        # -noreset: the server otherwise resets when its last client goes
        # (the program at a quit), and a program started during the reset
        # cannot connect.
        self.xvfb = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", SCREEN, "-dpi", "96", "-nolisten", "tcp",
             "-noreset"],
            pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
            preexec_fn=die_with_parent)
        os.close(write_end)
        number = b""
        deadline = time.monotonic() + 20 * slow
        while not number.endswith(b"\n"):
            if time.monotonic() > deadline or self.xvfb.poll() is not None:
                raise Failure("Xvfb did not start")
            if select.select([read_end], [], [], 0.5)[0]:
                number += os.read(read_end, 16)
        os.close(read_end)
        self.display = ":" + number.decode().strip()
        self.pid = None  # the program whose windows the screenshots show

    def close(self):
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
        """The program's visible windows: main, dialogs, message boxes and menus."""
        found = []
        for wid in self.xdo("search", "--onlyvisible", "--pid", pid, check=False).split():
            # A window may go between the search and the question: it is left out.
            out = self.xdo("getwindowname", wid, "getwindowgeometry", "--shell", wid, check=False)
            lines = out.splitlines()
            shell = dict(line.split("=", 1) for line in lines[1:] if "=" in line)
            if len(lines) < 2 or not all(k in shell for k in ("X", "Y", "WIDTH", "HEIGHT")):
                continue
            found.append(Window(wid, lines[0], int(shell["X"]), int(shell["Y"]),
                                int(shell["WIDTH"]), int(shell["HEIGHT"])))
        return found

    def xwd(self, *args):
        result = subprocess.run(["xwd", "-silent", "-display", self.display, *args], capture_output=True,
                                timeout=20 * self.slow)
        return read_xwd(result.stdout) if result.returncode == 0 else None

    def grab(self):
        """The screen with each of the program's windows laid on it from its own image.

        Xvfb's root image shows black where a window lies wholly over the main
        window, although the window itself holds what it painted."""
        screen = self.xwd("-root")
        rows = [bytearray(row) for row in screen.rows]
        for window in self.windows(self.pid) if self.pid else []:  # bottom to top
            image = self.xwd("-id", window.id)
            if not image:
                continue  # gone meanwhile
            left, right = max(window.x, 0), min(window.x + image.width, screen.width)
            for y in range(max(window.y, 0), min(window.y + image.height, screen.height)):
                line = image.rows[y - window.y]
                rows[y][3 * left: 3 * right] = line[3 * (left - window.x): 3 * (right - window.x)]
        return Image(screen.width, screen.height, [bytes(row) for row in rows])

    def shot(self, name, image=None):
        """Saves the screen (or the image given) as the next numbered screenshot."""
        image = image or self.grab()
        self.count += 1
        image.save_png(os.path.join(self.shots, f"{self.count:02d}-{re.sub('[^A-Za-z0-9]+', '-', name)}.png"))
        return image


class Program:
    """One run of qwendolrake on the screen, on the given program folder."""

    def __init__(self, screen, path, home, userhome, log):
        self.screen, self.slow = screen, screen.slow
        env = screen.env()
        env.update(QT_QPA_PLATFORM="xcb", QWENDOLRAKE_HOME=home, HOME=userhome)
        env.pop("XDG_CONFIG_HOME", None)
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
                raise Failure(f"no {what} after {seconds * self.slow} s; windows: {self.windows()}")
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


def item_bands(image, popup):
    """The centre ys of a menu's items; separators, single lines, are left out."""
    # The left margin is skipped: it holds only check marks and the separators' ends.
    inked = [y for y in range(popup.y + 2, popup.y + popup.height - 2)
             if any(image.lum(x, y) < 230 for x in range(popup.x + 20, popup.x + popup.width - 5))]
    return [(a + b) // 2 for a, b in runs(inked, 3) if b - a >= 5]


class Road:
    def __init__(self, args):
        self.args = args
        self.work = os.path.abspath(args.work)
        self.slow = args.slow
        self.home = os.path.join(self.work, "home")
        self.userhome = os.path.join(self.work, "userhome")
        self.step_no = 0
        self.screen = None
        self.program = None


    def step(self, name):
        self.step_no += 1
        self.step_name = name
        print(f"[{time.monotonic() - self.t0:6.1f} s] step {self.step_no}: {name}", flush=True)

    def shot(self, name, image=None):
        return self.screen.shot(name, image)

    def window(self, pattern, seconds=20):
        """A window of the program by its name, once painted (a new window shows black)."""
        window = self.program.window(pattern, seconds)

        def painted():
            image = self.screen.grab()
            xs = range(window.x + 2, window.x + window.width - 2, 5)
            ys = range(window.y + 2, window.y + window.height - 2, 5)
            bright = sum(image.lum(x, y) > 60 for x in xs for y in ys)
            return image if 2 * bright > len(xs) * len(ys) else None
        self.shot(re.sub(r"\\", "", pattern), self.program.wait_for(f"{window} painted", painted, seconds))
        return window

    def start_program(self, notice=False):
        """Starts the program and waits for its main window; with notice, the
        message box the start-up shows first is shot and closed with Enter."""
        self.program = Program(self.screen, self.args.program, self.home, self.userhome,
                               os.path.join(self.work, "program.log"))
        if notice:
            box = self.window(re.escape(MSGBOX_TITLE), 60)
            self.shot("start-notice")
            self.screen.key("Return")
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
        """Waits for every menu title to be enabled again. A title stays greyed
        (and reads as no text) while a command ends: the menus are enabled again
        by the program's idle run, and a count holds the other windows' input
        until it has put the show back and enabled its Utilities menu."""
        main = self.program.main()
        seen = []

        def every_title():
            seen[:] = self.menu_titles(self.screen.grab(), main)
            return len(seen) == len(MENU_TITLES)
        try:
            self.program.wait_for("every menu title enabled", every_title, seconds)
        except Failure:
            raise Failure(f"the menu bar shows {len(seen)} items at {seen}, not {MENU_TITLES}")

    def open_menu(self, index):
        main = self.program.main()
        self.menus_enabled()
        image = self.shot(f"menu-bar-{MENU_TITLES[index]}")
        titles = self.menu_titles(image, main)
        left, right = titles[index]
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
        titles = self.menu_titles(self.screen.grab(), main)
        left, _ = titles[index]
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

    def menu_items(self, popup, name, count=None):
        """The centre ys of a menu's items, once painted (and, given a count, that many)."""
        found = []

        def painted():
            image = self.screen.grab()
            # Until the menu is painted its window is black.
            edge = popup.x + popup.width - 8
            if 2 * sum(image.lum(edge, y) >= 230 for y in range(popup.y, popup.y + popup.height)) < popup.height:
                return None
            found[:] = item_bands(image, popup)
            return image if found and (count is None or len(found) == count) else None
        try:
            self.shot(name, self.program.wait_for(f"items of {name}", painted, 5))
            return found
        except Failure:
            if count is None or not found:
                raise
            raise Failure(f"{name} shows {len(found)} items, not {count}")

    def field_menu_choice(self, x, y, name, entry, count=4):
        """A click on a pop-up field at (x, y) opens its menu; its entry from
        the top is clicked and the menu closes."""
        before = {w.id for w in self.program.windows()}
        self.screen.click(x, y)
        popup = self.program.wait_for(f"the {name} menu", lambda: next(
            (w for w in self.program.windows() if w.id not in before), None))
        items = self.menu_items(popup, re.sub("[^A-Za-z0-9]+", "-", name), count)
        self.screen.click(popup.x + popup.width // 3, items[entry])
        self.program.wait_gone(popup)

    def choose(self, menu, item):
        popup = self.open_menu(menu)
        items = self.menu_items(popup, f"menu-{MENU_TITLES[menu]}")
        self.screen.click(popup.x + popup.width // 3, items[item])
        return popup

    def quit(self, layouts_changed=False):
        self.choose(0, -1)  # Exit, the File menu's last item
        if layouts_changed:
            self.window(re.escape(MSGBOX_TITLE))
            self.shot("save-layouts")
            self.screen.key("Return")  # Yes, the default: the program then ends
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
        # The last column ends at the scroll bar.
        dividers = []
        for below in range(y, y + 4):
            dividers = [x for x in range(cx, right) if 100 <= image.lum(x, below) <= 160] + [right]
            if len(dividers) >= 10:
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
        steps = [b - a for a, b in zip(lines, lines[1:]) if b - a > 3]
        if len(dividers) < 10 or not steps:
            raise Failure(f"the worksheet's grid is not as expected: dividers {dividers}, row lines {lines}")
        return dividers, header_bottom + 1, min(steps)

    def cell(self, image, main, row, column):
        dividers, first_top, pitch = self.grid(image, main)
        x = (dividers[column] + dividers[column + 1]) // 2
        return x, first_top + pitch * row + pitch // 2, dividers

    def cell_is_selected(self, image, main, row, column):
        x, y, dividers = self.cell(image, main, row, column)
        left, right = dividers[column] + 2, dividers[column + 1] - 2
        inked = sum(dark(image.lum(xx, yy)) for xx in range(left, right) for yy in range(y - 4, y + 4))
        return inked > 0.6 * (right - left) * 8

    def type_into_cell(self, row, column, text, name):
        main = self.program.main()
        x, y, _ = self.cell(self.shot(f"before-{name}"), main, row, column)
        self.screen.click(x, y)
        self.program.wait_for(f"the cell at row {row}, column {column} selected",
                              lambda: self.cell_is_selected(self.screen.grab(), main, row, column))
        self.shot(f"selected-{name}")
        self.screen.type(text)
        self.screen.key("Return")

    def select_block(self, first, last, name):
        """Cells from first to last (row, column) chosen by a click and a Shift+click."""
        main = self.program.main()
        self.screen.click(*self.cell(self.screen.grab(), main, *first)[:2])
        self.program.wait_for(f"the cell {first} selected",
                              lambda: self.cell_is_selected(self.screen.grab(), main, *first))
        self.screen.xdo("keydown", "shift")
        self.screen.click(*self.cell(self.screen.grab(), main, *last)[:2])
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
        # The file name box has the focus, its text selected: typing replaces it.
        self.screen.type(name)
        self.shot(f"dialog-{title}-typed")
        self.screen.key("Return")
        self.program.wait_gone(dialog)

    def run(self):
        self.t0 = time.monotonic()
        shutil.rmtree(self.work, ignore_errors=True)
        os.makedirs(self.home)
        os.makedirs(self.userhome)
        self.screen = Screen(self.work, self.slow)
        try:
            self.first_run()
            self.second_run()
        except BaseException:
            try:
                self.shot("failure")
            except Exception:
                pass  # the failure itself is what counts
            raise
        finally:
            if self.program:
                self.program.stop()
            self.screen.close()
        print(f"user road done in {time.monotonic() - self.t0:.1f} s", flush=True)

    def first_run(self):
        self.step("start on a fresh program folder")
        self.start_program()
        self.shot("started")

        self.step("the menu bar shows File, Edit, Utilities, Setup and Help")
        for index, count in enumerate(MENU_ITEM_COUNTS):
            popup = self.open_menu(index)
            self.menu_items(popup, f"the {MENU_TITLES[index]} menu", count)
            self.screen.key("Escape")
            self.program.wait_gone(popup)

        # F10 is the worksheet's: it plays back its function key's text.
        self.step("the keyboard opens the menus: Alt alone, then a title's first letter; Alt with the letter")
        self.menu_by_keys(["alt", "e"], 1)
        self.menu_by_keys(["alt+s"], 3)

        self.step("Edit > Add Items adds units at two positions")
        self.program.wait_gone(self.choose(1, EDIT_ADD_ITEMS))
        adding = self.window("Adding Units")
        position = (adding.x + twips(2040 + 1410), adding.y + twips(480 + 150))  # AddingEdit(1)
        multiplier = (adding.x + twips(6495 + 217), adding.y + twips(690 + 180))  # AddQtyEF
        # LastAddedField names what was added last.
        last_added = (adding.x + twips(2055), adding.y + twips(3060), twips(3045), twips(270))
        for name in ("FOH", "Box Boom"):
            self.screen.click(*position)
            self.screen.key("ctrl+a")
            self.screen.type(name)
            self.screen.click(*multiplier)
            self.screen.key("ctrl+a")
            self.screen.type("2")
            before = self.shot(f"adding-{name}")
            self.screen.key("Return")  # Just Add is the default button
            self.program.wait_for(f"{name} added", lambda: region(self.screen.grab(), last_added)
                                  != region(before, last_added))
        self.screen.click(adding.x + twips(5370 + 742), adding.y + twips(2610 + 165))  # Done
        self.program.wait_gone(adding)
        self.scroll_to_top(4)
        self.shot("added")

        self.step("clicking three cells and typing into each")
        self.type_into_cell(0, COL_UNIT, "3", "unit")
        self.type_into_cell(2, COL_WATTAGE, "750", "wattage")
        self.type_into_cell(1, COL_CHANNEL, "12", "channel")
        # What the count of rows shows for the four units, to be seen again
        # when the show is read back.
        self.four_items = self.count_box(self.shot("typed"), self.program.main())

        self.step("a 'not a valid entry' box closes with Enter, and no second one comes")
        self.type_into_cell(3, COL_CHANNEL, "abc", "invalid")
        box = self.window(re.escape(MSGBOX_TITLE))
        self.screen.key("Return")

        def closed():
            boxes = self.program.named(re.escape(MSGBOX_TITLE))
            if any(b.id != box.id for b in boxes):
                raise Failure("Enter in the box opened a second one")
            return not boxes
        self.program.wait_for("the box closed", closed)
        # A second box would come at once; a while without one is enough.
        deadline = time.monotonic() + 1.5 * self.slow
        while time.monotonic() < deadline:
            closed()
            time.sleep(0.1)
        self.shot("invalid-entry-closed")

        self.step("Setup > Show Title & Page Header: a title typed, a field's font dialog cancelled")
        self.choose(3, SETUP_SHOW_TITLE)
        title = self.window(re.escape(SHOW_TITLE_CAPTION))
        # ShowTitleEF at 240, 450 twips; HeadAEF at 240, 1650; both 345 high.
        self.screen.click(title.x + twips(240 + 900), title.y + twips(450 + 172))
        self.screen.key("ctrl+a")
        self.screen.type(SHOW_TITLE_TYPED)
        self.shot("show-title-typed")
        before = {w.id for w in self.program.windows()}
        self.screen.xdo("mousemove", title.x + twips(240 + 900), title.y + twips(1650 + 172), "click", 3)
        font = self.program.wait_for("the font dialog", lambda: next(
            (w for w in self.program.windows() if w.id not in before and w.width > 200), None))
        self.shot("show-title-font-dialog")
        self.screen.key("Escape")
        self.program.wait_gone(font)
        time.sleep(0.5 * self.slow)
        strays = [w for w in self.program.windows() if w.id not in before]
        if strays:
            raise Failure(f"a window stayed open after the font dialog was cancelled: {strays}")
        # Left open: Save As takes what it holds into the show, and the quit
        # closes it.
        self.shot("show-title-font-cancelled")

        self.step("Save As writes the show and leaves the selected cell")
        # The cell of the invalid entry stays selected.
        main = self.program.main()
        if not self.cell_is_selected(self.screen.grab(), main, 3, COL_CHANNEL):
            raise Failure("the cell of the invalid entry is no longer selected")
        self.choose(0, FILE_SAVE_AS)
        # Typed without its extension: the dialog adds the kind's own.
        self.file_dialog("Save File", "road")
        road = os.path.join(self.home, "road.qw3")
        self.program.wait_for("road.qw3 written", lambda: os.path.exists(road))
        main = self.program.window(re.escape(MAIN_CAPTION + "road.qw3"))
        image = self.shot("saved")
        if self.program.named(re.escape(MSGBOX_TITLE)):
            raise Failure("a message box came with the Save As")
        if not self.cell_is_selected(image, main, 3, COL_CHANNEL):
            raise Failure("Save As moved the selected cell")
        if os.path.exists(os.path.join(self.home, "road")):
            raise Failure("Save As wrote a file without the show's extension")
        self.check_show(road)

        # With no layout file yet, the quit offers to save the layouts.
        self.step("quit, saving the layouts the program started with")
        self.quit(layouts_changed=True)
        layouts = os.path.join(self.home, "Layouts", "Qwendolrake Layouts")
        if not os.path.exists(layouts):
            raise Failure(f"the first quit did not save the layouts to {layouts}")
        with open(layouts, "rb") as f:
            self.first_layouts = f.read()

    def cut_layout_file(self):
        """File > Open Layout of a layout file cut in half is refused, and the page
        view shows the layouts as before."""
        self.step("File > Open Layout of a layout file cut in half: refused, the page view as before")
        layouts = os.path.join(self.home, "Layouts", "Qwendolrake Layouts")
        with open(layouts, "rb") as f:
            lines = f.read().split(b"\r\n")
        cut = os.path.join(self.home, "Layouts", "cut.qwl")
        with open(cut, "wb") as f:
            f.write(b"\r\n".join(lines[:len(lines) // 2]) + b"\r\n")
        main = self.program.main()
        left, top = self.client_origin(main)
        page = (left, top + 2, main.width - 20, TABS_Y - 16)

        def tab(x, titles):
            self.screen.click(left + x, top + TABS_Y)
            self.program.wait_for(f"the menu bar's {titles} titles", self.titles_shown(main, titles))
        tab(LAYOUT_TAB_X, len(PAGE_MENU_TITLES))
        before = region(self.shot("page-before-cut-layout"), page)
        tab(WORKSHEET_TAB_X, len(MENU_TITLES))
        self.choose(0, FILE_OPEN_LAYOUT)
        # The page view's edits are unsaved: Yes saves them first.
        question = self.window(re.escape(MSGBOX_TITLE))
        self.shot("save-layouts-before-open")
        self.screen.key("Return")
        self.program.wait_gone(question)

        def layouts_saved():
            with open(layouts, "rb") as f:
                return f.read() != self.first_layouts
        # The file is written after the question closes: a busy machine may lag.
        self.program.wait_for(f"the layouts edited in the page view saved to {layouts}", layouts_saved)
        self.file_dialog("Open a Layout File", cut)
        refusal = self.window(re.escape(MSGBOX_TITLE))
        self.shot("cut-layout-refused")
        self.screen.key("Return")
        self.program.wait_gone(refusal)
        tab(LAYOUT_TAB_X, len(PAGE_MENU_TITLES))
        self.shot("cut-layout-page-as-before", self.program.wait_for(
            "the page view drawn as before the cut layout file",
            lambda: (lambda image: image if region(image, page) == before else None)(self.screen.grab())))
        tab(WORKSHEET_TAB_X, len(MENU_TITLES))

    def clipboard(self):
        """Cells copied by Ctrl+C reach the system clipboard as tab-separated lines;
        text with LF line ends put there by another program is pasted by Edit > Paste
        into two selected cells; Edit > Undo takes the paste back; Edit > Show
        Clipboard shows the clipboard's text."""
        import csv
        import io
        edit_undo, edit_paste, edit_show_clipboard = 0, 3, 17  # Edit menu items from the top
        if not shutil.which("xclip"):
            raise Failure("xclip is missing (scripts/setup installs it)")
        env = self.screen.env()
        shown = os.path.join(self.home, "paired.qw3")
        before = read_show(shown)["items"]

        def clip_text():
            result = subprocess.run(["xclip", "-o", "-selection", "clipboard"], env=env, capture_output=True,
                                    timeout=10 * self.slow)
            return result.stdout.decode("cp1252") if result.returncode == 0 else ""

        self.step("Ctrl+C copies two rows' cells, chosen by a click and a Shift+click, to the system clipboard")
        self.select_block((0, COL_CHANNEL), (1, COL_UNIT), "copy")
        self.screen.key("ctrl+c")
        text = self.program.wait_for("the copied cells on the clipboard",
                                     lambda: (lambda t: t if t.count("\r\n") == 2 else None)(clip_text()))
        if not text.endswith("\r\n") or text.count("\n") != 2:
            raise Failure(f"the clipboard holds {text!r}, not two lines ending in CR LF")
        rows = list(csv.reader(io.StringIO(text, newline=""), dialect="excel-tab"))
        # Channel, Position and Unit of an item with no value but the ones typed.
        items = {("", "FOH", "3"), ("12", "FOH", ""), ("", "Box Boom", "")}
        if len(rows) != 2 or any(tuple(row) not in items for row in rows):
            raise Failure(f"the clipboard's cells read {rows}, not two rows of {sorted(items)}")

        self.step("text with LF line ends from another program: Edit > Paste writes it into two selected cells")
        # xclip -quiet stays in the foreground, serving the clipboard until it is ended.
        owner = subprocess.Popen(["xclip", "-quiet", "-i", "-selection", "clipboard"], env=env,
                                 stdin=subprocess.PIPE, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                                 preexec_fn=die_with_parent)
        try:
            owner.stdin.write(b"500\n600\n")
            owner.stdin.close()
            self.program.wait_for("the text on the clipboard", lambda: clip_text() == "500\n600\n")
            main = self.program.main()
            image = self.shot("paste-before")
            cells = [self.cell(image, main, row, COL_WATTAGE) for row in (0, 1)]
            boxes = [(d[COL_WATTAGE] + 2, y - 5, d[COL_WATTAGE + 1] - d[COL_WATTAGE] - 4, 10) for _, y, d in cells]
            old = [region(image, box) for box in boxes]
            self.select_block((0, COL_WATTAGE), (1, COL_WATTAGE), "paste")
            self.choose(1, edit_paste)
            self.program.wait_for("the pasted cells drawn", lambda: all(
                region(self.screen.grab(), box) != cell for box, cell in zip(boxes, old)))
            self.shot("pasted")
            self.screen.key("ctrl+s")

            def pasted_saved():
                items = read_show(shown)["items"]
                # The two rows' items hold 500 and 600; the others are as they were.
                changed = [k for k, item in enumerate(items) if item != before[k]]
                return len(changed) == 2 and sorted(items[k][FIELD_WATTAGE] for k in changed) == [500, 600]
            self.program.wait_for("the pasted values saved", pasted_saved)
        finally:
            owner.kill()
            owner.wait()

        self.step("Edit > Undo shows the old values again")
        self.choose(1, edit_undo)
        self.shot("undone", self.program.wait_for("the old values drawn again", lambda: (
            lambda image: image if [region(image, box) for box in boxes] == old else None)(self.screen.grab())))
        self.screen.key("ctrl+s")
        self.program.wait_for("the show saved as before the paste", lambda: read_show(shown)["items"] == before)

        self.step("Edit > Show Clipboard shows the clipboard's text")
        clip = subprocess.Popen(["xclip", "-quiet", "-i", "-selection", "clipboard"], env=env,
                                stdin=subprocess.PIPE, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                                preexec_fn=die_with_parent)
        try:
            clip.stdin.write(b"Road clip\n")
            clip.stdin.close()
            self.program.wait_for("the text on the clipboard", lambda: clip_text() == "Road clip\n")
            self.choose(1, edit_show_clipboard)
            window = self.window("Windows Clipboard")
            image = self.shot("show-clipboard")
            # ClipWndTxt at 15, 0: its first line's text.
            line = (window.x + twips(15) + 4, window.y + 4, twips(1500), 14)
            if not any(dark(px) for row in region(image, line) for px in row[::3]):
                raise Failure("the Windows Clipboard window shows no text")
        finally:
            clip.kill()
            clip.wait()
        # Out of the main window's way; the quit closes it.
        self.screen.xdo("windowmove", window.id, 1024 - window.width, 768 - window.height)
        self.program.wait_for("the Windows Clipboard window moved aside", lambda: any(
            w.id == window.id and w.x + w.width >= 1020 for w in self.program.windows()))
        self.shot("clipboard-window-aside")

    def titles_shown(self, main, count):
        return lambda: len(self.menu_titles(self.screen.grab(), main)) == count

    def paperwork(self, main, item, name, title="Paperwork", count=PAPERWORK_ITEMS):
        """Chooses an entry of a page-layout menu, answering the margins notice a kind may give."""
        image = self.screen.grab()
        titles = self.menu_titles(image, main)
        left, right = titles[PAGE_MENU_TITLES.index(title)]
        top, bottom = self.menu_bar(main)
        before = {w.id for w in self.program.windows()}
        self.screen.click((left + right) // 2, (top + bottom) // 2)
        popup = self.program.wait_for(f"the {title} menu", lambda: next(
            (w for w in self.program.windows() if w.id not in before), None))
        items = self.menu_items(popup, f"{title.lower()}-menu-{name}", count)
        self.screen.move(popup.x + popup.width // 3, items[item])
        time.sleep(0.3 * self.slow)
        self.screen.click(popup.x + popup.width // 3, items[item])
        self.program.wait_gone(popup)
        time.sleep(0.5 * self.slow)
        for box in self.program.named(re.escape(MSGBOX_TITLE)):
            self.shot(f"paperwork-{name}-notice")
            self.screen.key("Return")
            self.program.wait_gone(box)
        time.sleep(0.3 * self.slow)
        return self.shot(f"paperwork-{name}")

    def header_entry_greyed(self, main, item):
        titles = self.menu_titles(self.screen.grab(), main)
        left, right = titles[PAGE_MENU_TITLES.index("Header")]
        top, bottom = self.menu_bar(main)
        before = {w.id for w in self.program.windows()}
        self.screen.click((left + right) // 2, (top + bottom) // 2)
        popup = self.program.wait_for("the Header menu", lambda: next(
            (w for w in self.program.windows() if w.id not in before), None))
        items = self.menu_items(popup, "header-menu-again", HEADER_ITEMS)
        image = self.screen.grab()
        if any(dark(image.lum(x, y)) for x in range(popup.x + 8, popup.x + popup.width - 8)
               for y in range(items[item] - 4, items[item] + 4)):
            raise Failure("the Header menu still offers the entry just put on the page")
        self.screen.key("Escape")
        self.program.wait_gone(popup)

    def closed_by_return(self, caption, name):
        """A window the last command opened, shot and closed by its OK (Return), answering any notice."""
        window = self.window(caption)
        self.shot(name)
        self.screen.key("Return")
        self.program.wait_gone(window)
        time.sleep(0.5 * self.slow)
        for box in self.program.named(re.escape(MSGBOX_TITLE)):
            self.shot(f"{name}-notice")
            self.screen.key("Return")
            self.program.wait_gone(box)

    def page_view(self):
        self.step("the Layout tab shows the page; the show title is dragged onto the trash and the first column widened by its header's right edge; a right click on the headers opens the block menu; Paperwork chooses the kind and opens Margins and Layout Options; Header > Time adds the time; Edit > Clone... opens Layout Duplicating; the Worksheet tab goes back")
        main = self.program.main()
        left, top = self.client_origin(main)
        self.screen.click(left + LAYOUT_TAB_X, top + TABS_Y)
        self.program.wait_for("the Paperwork menu on the menu bar", self.titles_shown(main, len(PAGE_MENU_TITLES)))
        image = self.shot("page-view")
        # The page's top-left: white paper with the dotted left margin line.
        if not any(dark(image.lum(x, y)) for x in range(left + 40, left + 120) for y in range(top + 10, top + 40)):
            raise Failure("the page view shows no margin line near the paper's top-left corner")
        self.title_to_trash(image, left, top)
        self.size_column(self.screen.grab(), left, top)
        self.block_menu(self.screen.grab(), left, top)
        self.paperwork(main, PAPERWORK_REPORTS, "reports")
        self.paperwork(main, PAPERWORK_FOOTNOTES, "footnotes")
        self.paperwork(main, PAPERWORK_WORKSHEET, "worksheet")
        # Header > Time puts the time into the worksheet's header; once it is there
        # the Header menu offers it no more (its entry greyed).
        self.paperwork(main, HEADER_TIME, "header-time", "Header", HEADER_ITEMS)
        self.header_entry_greyed(main, HEADER_TIME)
        self.paperwork(main, PAPERWORK_MARGINS, "margins-chosen")
        self.closed_by_return("Margins", "margins")
        self.paperwork(main, PAPERWORK_OPTIONS, "options-chosen")
        self.closed_by_return("Layout Options", "layout-options")
        # Edit > Clone... in page-layout mode duplicates layouts.
        self.paperwork(main, EDIT_CLONE, "clone", "Edit", EDIT_ITEMS)
        dupe = self.window("Layout Duplicating")
        self.shot("layout-duplicating")
        self.screen.key("Escape")
        self.program.wait_gone(dupe)
        self.screen.click(left + WORKSHEET_TAB_X, top + TABS_Y)
        self.program.wait_for("the worksheet's menu bar", self.titles_shown(main, len(MENU_TITLES)))
        self.program.window(re.escape(MAIN_CAPTION + "reopened.qw3"))
        self.shot("worksheet-again")

    def title_to_trash(self, image, left, top):
        """The show title, at the print area's top-left corner, dragged onto the
        trash by the mouse: the page is drawn again without it."""
        line_x, line_y = margin_lines(image, left, top)
        band = [(x, y) for y in range(line_y + 2, line_y + 40) for x in range(line_x + 2, line_x + 200)
                if dark(image.lum(x, y))]
        if not band:
            raise Failure("the page view shows no show title at the print area's top-left corner")
        xs, ys = [x for x, _ in band], [y for _, y in band]
        box = (min(xs), min(ys), max(xs), max(ys))
        press = ((box[0] + box[2]) // 2, (box[1] + box[3]) // 2)
        trash = (left + TRASH_X + 8, top + TRASH_Y + 8)
        self.screen.xdo("mousemove", *press, "mousedown", 1)
        for k in range(1, 6):
            self.screen.move(press[0] + (trash[0] - press[0]) * k // 5, press[1] + (trash[1] - press[1]) * k // 5)
            time.sleep(0.1 * self.slow)
        self.shot("show-title-over-trash")
        self.screen.xdo("mouseup", 1)
        self.screen.move(press[0], press[1] + 150)

        def gone():
            after = self.screen.grab()
            return after if not any(dark(after.lum(x, y)) for x in range(box[0], box[2] + 1)
                                    for y in range(box[1], box[3] + 1)) else None
        self.shot("show-title-trashed", self.program.wait_for("the show title dropped on the trash off the page", gone))

    def size_column(self, image, left, top):
        """Drags the Channel Hookup's first column wider by the right edge of its
        header: the second column's header moves right with it and the width
        lock beside the headers shows closed."""
        margin, lock_top = width_lock(image, left, top)
        band = (lock_top + 3, lock_top + 14)
        xs = range(margin + 2, left + 480)

        def header_lefts(shown):
            """Where the headers' words begin; a press selects the block, which inverts it."""
            ground = 2 * sum(dark(shown.lum(x, y)) for x in xs for y in range(*band)) > len(xs) * (band[1] - band[0])
            return [a for a, _ in runs([x for x in xs if any(dark(shown.lum(x, y)) != ground
                                                             for y in range(*band))], 6)]
        headers = header_lefts(image)
        if len(headers) < 3:
            raise Failure(f"the column headers begin at {headers}, not three or more")
        # The second header (Position) is written from its column's left edge;
        # the first column's right edge is the 5 pixels left of it.
        second = headers[1]
        lock = region(image, (margin - 20, lock_top, 16, 16))
        edge_x, edge_y = second - 4, (band[0] + band[1]) // 2
        self.screen.move(edge_x, edge_y)
        time.sleep(0.3 * self.slow)
        self.screen.xdo("mousedown", 1)
        for dx in range(5, 35, 5):
            self.screen.move(edge_x + dx, edge_y)
            time.sleep(0.05 * self.slow)
        self.screen.xdo("mouseup", 1)

        def moved():
            shown = self.screen.grab()
            lefts = header_lefts(shown)
            return shown if len(lefts) >= 2 and abs(lefts[1] - second - 30) <= 2 else None
        sized = self.program.wait_for("the second column header 30 pixels further right", moved)
        self.shot("column-sized", sized)
        if region(sized, (margin - 20, lock_top, 16, 16)) == lock:
            raise Failure("the width lock looks as before the column was sized")

    def block_menu(self, image, left, top):
        """A right click on the column headers opens the block menu at the
        pointer, with Attributes and Font & Size; Escape closes it."""
        margin, lock_top = width_lock(image, left, top)
        press = (margin + 20, lock_top + 8)
        before = {w.id for w in self.program.windows()}
        self.screen.xdo("mousemove", *press, "click", 3)
        popup = self.program.wait_for("the block menu", lambda: next(
            (w for w in self.program.windows() if w.id not in before), None))
        if abs(popup.x - press[0]) > 12 or abs(popup.y - press[1]) > 12:
            raise Failure(f"the block menu opened at {popup}, not at the pointer {press}")
        self.menu_items(popup, "block-menu", 2)
        self.screen.key("Escape")
        self.program.wait_gone(popup)

    def check_show(self, path):
        show = read_show(path)
        items = show["items"]
        if len(items) != 4:
            raise Failure(f"{path}: {len(items)} items, not 4")
        positions = [item[FIELD_POSITION] for item in items]
        # The channel is stored in tenths.
        want = {(0, FIELD_UNIT): 3, (1, FIELD_CHANNEL): 120, (2, FIELD_WATTAGE): 750}
        for (item, field), value in want.items():
            if items[item][field] != value:
                raise Failure(f"{path}: item {item} field {field} holds {items[item][field]}, not {value}")
        for item, fields in enumerate(items):
            for field in (FIELD_CHANNEL, FIELD_UNIT, FIELD_WATTAGE):
                if (item, field) not in want and fields[field] != 0:
                    raise Failure(f"{path}: item {item} field {field} holds {fields[field]}, typed nowhere")
        if positions[0] != positions[1] or positions[2] != positions[3] or positions[0] == positions[2]:
            raise Failure(f"{path}: the positions of the items are {positions}")
        with open(path, "rb") as f:
            if SHOW_TITLE_TYPED.encode() not in f.read():
                raise Failure(f"{path}: the show title typed is not in the file")
        if "FOH" not in show["phrases"] or "Box Boom" not in show["phrases"]:
            raise Failure(f"{path}: the position names are not among the phrases: {show['phrases']}")

    def print_chosen(self, printouts, name, shot, title="Channel Hookup"):
        """OK in the Printouts window, the PDF file named in the print dialog;
        the file must hold the title given."""
        self.screen.click(printouts.x + twips(6255 + 787), printouts.y + twips(3825 + 187))  # OK
        pdf = os.path.join(self.work, name)
        elsewhere = os.path.join(self.home, "Printout.pdf")

        def printouts_closed():
            done = not self.program.named("Printouts")
            if done and not os.path.exists(pdf) and os.path.exists(elsewhere):
                raise Failure(f"the printout went to {elsewhere}, not to the file chosen")
            return done
        text = self.print_to_pdf(name, shot, printouts_closed)
        if title.upper() not in text.upper():  # page titles print in capitals
            raise Failure(f"{pdf} does not hold {title!r}: {text[:200]!r}")
        if os.path.exists(elsewhere):
            raise Failure(f"the printout also went to {elsewhere}")

    def second_run(self):
        road = os.path.join(self.home, "road.qw3")
        # The layouts saved at the first quit are read at the start, their
        # margins fitted to the PDF printer with a notice.
        self.step("start again; File > Open reads the show back, named in the caption, its rows on the worksheet")
        self.start_program(notice=True)
        self.choose(0, FILE_OPEN)
        self.file_dialog("Open a File", "road.qw3")
        main = self.program.window(re.escape(MAIN_CAPTION + "road.qw3"))

        def shown():
            image = self.screen.grab()
            try:
                rows = self.rows_with_positions(image, main)
            except Failure:
                return None  # no rows drawn yet
            return image if self.count_box(image, main) == self.four_items and rows == 4 else None
        self.shot("opened", self.program.wait_for("the worksheet showing the 4 items read, each with its position",
                                                  shown))

        self.step("the show read back holds every value")
        self.choose(0, FILE_SAVE_AS)
        self.file_dialog("Save File", "reopened.qw3")
        reopened = os.path.join(self.home, "reopened.qw3")
        self.program.wait_for("reopened.qw3 written", lambda: os.path.exists(reopened))
        self.program.window(re.escape(MAIN_CAPTION + "reopened.qw3"))
        self.check_show(reopened)
        if read_show(reopened) != read_show(road):
            raise Failure("the show saved after opening road.qw3 differs from road.qw3")

        self.page_view()

        self.step("File > Print prints the Channel Hookup to the PDF file chosen")
        self.choose(0, FILE_PRINT)
        printouts = self.window("Printouts")
        # The list of kinds starts at 915 twips, one row a pitch of the list's
        # font (about 17 pixels); the Channel Hookup is its second row. Half
        # way down that row stays inside it for any pitch from 13 to 24 pixels.
        all_x = printouts.x + twips(2760 + 440)
        row_y = printouts.y + twips(915) + 25
        self.screen.click(all_x, row_y)
        self.program.wait_for("the Channel Hookup chosen", lambda: any(
            dark(self.screen.grab().lum(x, y)) for x in range(all_x - 25, all_x + 25) for y in range(row_y - 5, row_y + 5)))
        self.shot("hookup-chosen")
        self.print_chosen(printouts, "hookup.pdf", "printed")
        # The show title dropped on the trash in the page view is off the printed page too.
        hookup = subprocess.run(["pdftotext", os.path.join(self.work, "hookup.pdf"), "-"], capture_output=True,
                                text=True).stdout
        if SHOW_TITLE_TYPED.upper() in hookup.upper():
            raise Failure(f"hookup.pdf holds the show title taken off the page: {hookup[:200]!r}")

        self.step("a Channel Hookup printed in part takes its range in the range window")
        self.choose(0, FILE_PRINT)
        printouts = self.window("Printouts")
        partial_x = printouts.x + twips(3660 + 440)
        self.screen.click(partial_x, row_y)
        range_window = self.window("Partial Printout .*")  # the range window, by its caption
        self.shot("partial-range")
        # StartNumFld at 2400, 630 and OK at 2640, 3600 twips. The range is
        # typed high to low; Tab selects the ending number's whole text, so
        # typing replaces it (else the range would leave channel 12 out and
        # print nothing).
        self.screen.click(range_window.x + twips(2400 + 727), range_window.y + twips(630 + 172))
        self.screen.key("ctrl+a")
        self.screen.type("15")
        self.screen.key("Tab")
        self.screen.type("11")
        self.shot("partial-range-typed")
        self.screen.click(range_window.x + twips(2640 + 727), range_window.y + twips(3600 + 202))  # OK
        self.program.wait_gone(range_window)
        self.program.wait_for("the Channel Hookup chosen in part", lambda: any(
            dark(self.screen.grab().lum(x, y)) for x in range(partial_x - 25, partial_x + 25)
            for y in range(row_y - 5, row_y + 5)))
        self.shot("partial-chosen")
        self.print_chosen(printouts, "partial.pdf", "partial-printed")

        self.step("File > Print, Cheat Sheet... set up by dragging, prints the cheat sheet to a PDF")
        self.choose(0, FILE_PRINT)
        printouts = self.window("Printouts")
        self.screen.click(printouts.x + twips(210) + 8, printouts.y + twips(3540 + 157))  # "Cheat Sheet..."
        setup = self.window("Cheat Sheet Setup")
        self.shot("cheat-setup-opened")
        # The lists' rows start at 1470 twips; 25 pixels down is inside the
        # second row for any row pitch from 13 to 25 pixels. The excluded list
        # (from 2910 twips) holds every category in code order: its second row,
        # Channel, then Dimmer, each dragged to the included list (from 225).
        top = setup.y + twips(1470)
        for target in (8, 25):
            self.screen.move(setup.x + twips(2910) + 60, top + 25)
            self.screen.xdo("mousedown", "1")
            for step in range(1, 6):
                self.screen.move(setup.x + twips(2910) + 60 - step * (twips(2910 - 225) // 5), top + 25 + (target - 25) * step // 5)
                time.sleep(0.05)
            self.screen.xdo("mouseup", "1")
            time.sleep(0.3 * self.slow)
        self.shot("cheat-setup-dragged")
        self.screen.click(setup.x + twips(4020 + 667), setup.y + twips(3810 + 210))  # OK
        self.program.wait_gone(setup)
        self.shot("cheat-sheet-ticked")
        self.print_chosen(printouts, "cheat.pdf", "cheat-sheet-printed", "This is NOT a hookup")

        self.step("the Printouts list scrolled to the focus charts opens their setup; a drag pairs the positions")
        self.choose(0, FILE_PRINT)
        printouts = self.window("Printouts")
        # PrintChoicesBar at 5385, 885, 270 x 2265 twips: its down arrow,
        # clicked until the focus charts (row 18, the bar's maximum) stand
        # on the list's first row.
        for _ in range(17):
            self.screen.click(printouts.x + twips(5385 + 135), printouts.y + twips(885 + 2265) - 8)
            time.sleep(0.05)
        self.shot("focus-charts-scrolled")
        self.screen.click(printouts.x + twips(2760 + 440), printouts.y + twips(915) + 8)  # All
        setup = self.window("2-Column Focus Charts Setup")
        self.shot("focus2-setup-opened")
        # Both positions stand in the Left Column (from 75 twips), one a row
        # from 1155 twips down; the second is dragged onto the first row of
        # the Right Column (from 2310), beside the first.
        top = setup.y + twips(1155)
        start = (setup.x + twips(75) + 60, top + 25)
        end = (setup.x + twips(2310) + 60, top + 8)
        self.screen.move(*start)
        self.screen.xdo("mousedown", "1")
        for step in range(1, 6):
            self.screen.move(start[0] + (end[0] - start[0]) * step // 5, start[1] + (end[1] - start[1]) * step // 5)
            time.sleep(0.05)
        self.screen.xdo("mouseup", "1")
        time.sleep(0.3 * self.slow)
        self.shot("focus2-setup-dragged")
        self.screen.click(setup.x + twips(5970 + 577), setup.y + twips(3585 + 180))  # OK
        self.program.wait_gone(setup)
        self.shot("focus-charts-chosen")
        self.print_chosen(printouts, "focus.pdf", "focus-charts-printed", "Focus Charts")
        text = subprocess.run(["pdftotext", "-layout", os.path.join(self.work, "focus.pdf"), "-"],
                              capture_output=True, text=True).stdout
        # Side by side: both positions' titles on one line of the first page.
        if not any("FOH" in line and "Box Boom" in line for line in text.split("\f")[0].splitlines()):
            raise Failure(f"focus.pdf does not show FOH beside Box Boom: {text[:400]!r}")
        # The pairs belong to the show: Save As writes one row, FOH beside Box Boom.
        self.choose(0, FILE_SAVE_AS)
        self.file_dialog("Save File", "paired.qw3")
        paired = os.path.join(self.home, "paired.qw3")
        self.program.wait_for("paired.qw3 written", lambda: os.path.exists(paired))
        self.program.window(re.escape(MAIN_CAPTION + "paired.qw3"))
        with open(paired, "rb") as f:
            lines = f.read().decode("cp1252").split("\r\n")
        at = lines.index("** 2 Focus Charts:")
        last = int(lines[at + 1])
        left = [int(v) for v in lines[at + 2:at + 3 + last]]
        right = [int(v) for v in lines[at + 3 + last:at + 4 + 2 * last]]
        if left[0] != 1 or right[0] != 1 or right[1] <= 0 or right[1] == left[1]:
            raise Failure(f"paired.qw3 holds the focus chart pairs {left} / {right}")

        self.step("the mouse over the error window's description box leaves the program running")
        broken = os.path.join(self.home, "broken.qw3")
        write_overflowing_show(road, broken)
        self.choose(0, FILE_OPEN)
        self.file_dialog("Open a File", "broken.qw3")
        error = self.window(re.escape(ERROR_TITLE))
        # txtDesc stands at 2595, 2520, 4950 x 855 twips.
        left, top = error.x + twips(2595), error.y + twips(2520)
        for dx, dy in ((20, 10), (150, 25), (300, 50), (160, 30)):
            self.screen.move(left + dx, top + dy)
            time.sleep(0.2)
        self.screen.click(left + 160, top + 30)
        self.screen.type("road test")
        time.sleep(1 * self.slow)
        if not self.program.alive():
            raise Failure(f"the program ended (code {self.program.process.returncode}) under the mouse")
        self.shot("error-window-desc")
        self.screen.click(error.x + twips(120 + 1140), error.y + twips(1560 + 217))  # Continue working
        self.program.wait_gone(error)
        # The reading then ends with its two messages: the file's structure is
        # damaged, and it could not be opened.
        for _ in range(2):
            box = self.window(re.escape(MSGBOX_TITLE))
            self.screen.key("Return")
            self.program.wait_gone(box)
        self.shot("error-window-closed")

        self.step("File > Print Setup... in the worksheet opens the print-setup dialog; OK keeps the printer")
        self.choose(0, FILE_PRINT_SETUP)
        dialog = self.window("Print Setup")
        self.shot("print-setup")
        files = set(os.listdir(self.work)) | set(os.listdir(self.home))
        self.screen.key("Return")  # OK, the default button
        self.program.wait_gone(dialog)
        # A set-up dialog asks nothing and prints nothing.
        if self.program.named("Print Setup"):
            raise Failure("Print Setup asked a question after its OK")
        written = (set(os.listdir(self.work)) | set(os.listdir(self.home))) - files
        if written:
            raise Failure(f"Print Setup wrote {sorted(written)}")
        # The margins are checked against the printer chosen; printing has
        # fitted them already, so no notice should follow, but one is answered.
        for box in self.program.named(re.escape(MSGBOX_TITLE)):
            self.shot("print-setup-notice")
            self.screen.key("Return")
            self.program.wait_gone(box)
        if not self.program.alive():
            raise Failure(f"the program ended (code {self.program.process.returncode}) after Print Setup")
        self.shot("print-setup-closed")

        self.cut_layout_file()
        self.clipboard()
        self.renumber()

        self.road_unit_order()
        self.road_list_maintenance()
        self.road_maintenance_print()
        self.rearrange_hookup()
        self.road_settings_windows()
        self.balance_clone_search()
        self.road_tech_reports()
        self.road_tech_report_loads()
        self.road_list_order_and_fonts()
        self.road_dimmers()
        self.road_dmx_universes()
        self.road_dimmer_tabs()
        self.dimmer_details_window()
        self.road_color_frames()
        self.road_marks_notes()
        self.road_loads_channels()
        self.road_error_checking()
        self.road_error_checks_channels()
        self.road_counting()
        self.road_instrument_type_count()
        self.road_color_count()
        self.road_color_sheets()
        self.road_template_count()
        self.road_auto_dimmer_assigning()
        self.road_preferences_windows()  # ends on a new start
        self.marks_notes_kept()

        # The page view's edits were saved before the layout file was opened:
        # the quit has nothing to ask.
        self.step("quit")
        self.quit()
        if os.path.exists(os.path.join(self.userhome, ".config")):
            raise Failure(f"the program wrote into the user's configuration: {os.listdir(os.path.join(self.userhome, '.config'))}")


    def answer_notice(self, name):
        """The message box the last command gives, shot and answered by Return."""
        box = self.program.wait_for(f"the {name} message", lambda: self.program.named(re.escape(MSGBOX_TITLE)))[0]
        self.shot(name)
        self.screen.key("Return")
        self.program.wait_gone(box)

    def report_shown(self, reports, shot):
        """Waits for the Reports window to show its text (ReportTxt at 0, 15:
        the title on its first line) and takes the shot."""
        def text_shown():
            image = self.screen.grab()
            line = (reports.x + 4, reports.y + twips(15) + 3, twips(2000), 12)
            return image if any(dark(px) for row in region(image, line) for px in row[::2]) else None
        self.shot(shot, self.program.wait_for("the report's text in the Reports window", text_shown))

    def move_aside(self, window):
        """A tool window left open moved to the screen's lower right, off the
        worksheet: without a window manager it has no close box."""
        x, y = 1024 - window.width - 10, 768 - window.height - 10
        self.screen.xdo("windowmove", window.id, x, y)
        self.program.wait_for(f"the {window.name} window moved aside", lambda: any(
            w.id == window.id and abs(w.x - x) <= 2 and abs(w.y - y) <= 2 for w in self.program.windows()))
        return x, y

    def renumber(self):
        """Three Channel cells selected, Edit > Renumber..., 101 typed, OK: their
        items hold channels 101 to 103; Edit > Undo takes them back."""
        edit_undo, edit_renumber = 0, 14
        shown = os.path.join(self.home, "paired.qw3")
        before = read_show(shown)["items"]

        self.step("three Channel cells selected, Edit > Renumber..., 101 typed, OK: channels 101 to 103")
        # The Windows Clipboard window is active: a click on the "View:" label
        # makes the main window active again, so that its cells take clicks.
        left, top = self.client_origin(self.program.main())
        self.screen.click(left + 40, top + 52)
        time.sleep(0.3 * self.slow)
        self.select_block((0, COL_CHANNEL), (2, COL_CHANNEL), "renumber")
        self.choose(1, edit_renumber)
        window = self.window("Renumber")
        # Renumb1stNum at 4065, 3045 twips, 750 x 360: its text replaced.
        self.screen.click(window.x + twips(4065 + 375), window.y + twips(3045 + 180))
        self.screen.key("ctrl+a")
        self.screen.type("101")
        self.shot("renumber-typed")
        self.screen.key("Return")
        self.program.wait_gone(window)
        self.screen.key("ctrl+s")

        def renumbered():
            items = read_show(shown)["items"]
            changed = [k for k, item in enumerate(items) if item != before[k]]
            return sorted(items[k][FIELD_CHANNEL] for k in changed) == [1010, 1020, 1030]
        self.program.wait_for("channels 101 to 103 saved", renumbered)
        self.shot("renumbered")

        self.step("Edit > Undo takes the renumbering back")
        self.choose(1, edit_undo)
        self.screen.key("ctrl+s")
        self.program.wait_for("the show saved as before the renumbering", lambda: read_show(shown)["items"] == before)

    def balance_clone_search(self):
        """In the Position View of a show of four units: Edit > Balance..., Mirror, OK adds four
        units numbered on; Ctrl+K (Clone), a new position typed, OK copies the eight
        to it; Edit > Search & Replace with Position in both pickers renames that
        position, and Edit > Undo takes the renaming back."""
        edit_undo, edit_balance, edit_search = 0, 11, 13
        self.step("a second show of four units on one position, in its Hanging Position View")
        self.four_units_show("balance.qw3")
        ordered = os.path.join(self.home, "balance.qw3")
        self.screen.key("ctrl+s")  # the show before is saved: File > Open asks nothing
        self.choose(0, FILE_OPEN)
        self.file_dialog("Open a File", "balance.qw3")
        self.position_view(self.program.window(re.escape(MAIN_CAPTION + "balance.qw3")), "balance")

        def units(items):
            return sorted(item[FIELD_UNIT] for item in items)

        def saved(name, test):
            self.screen.key("ctrl+s")
            return self.program.wait_for(name, lambda: (lambda show: show if test(show) else None)(read_show(ordered)))

        self.step("Edit > Balance..., Mirror, OK: four more units on the position, numbered on")
        main = self.program.main()
        four = self.count_box(self.screen.grab(), main)
        self.choose(1, edit_balance)
        self.closed_by_return("Balance", "balance")  # Mirror and All items are the defaults
        # The View is shown anew at the next idle run: the count of rows changes.
        self.program.wait_for("the balanced position shown", lambda: self.count_box(self.screen.grab(), main) != four)
        show = saved("eight units saved", lambda show: units(show["items"]) == list(range(1, 9)))
        pipe = show["items"][0][FIELD_POSITION]
        if any(item[FIELD_POSITION] != pipe for item in show["items"]):
            raise Failure("Balance put a copy on another position")
        self.shot("balanced")

        self.step("Ctrl+K (Clone), a new position typed, OK: the eight units on it too")
        self.screen.key("ctrl+k")
        window = self.window("Clone")
        # DupeWhereBox at 240, 720 twips, 3720 x 375.
        self.screen.click(window.x + twips(240 + 1860), window.y + twips(720 + 187))
        self.screen.type("Road Tower")
        self.shot("clone-typed")
        self.screen.key("Return")
        self.answer_notice("clone-added")  # shown before the window closes
        self.program.wait_gone(window)

        def on_tower(show):
            return [item for item in show["items"] if item[FIELD_POSITION] != pipe]
        show = saved("the eight units cloned to Road Tower", lambda show: len(show["items"]) == 16 and "Road Tower" in
                     show["phrases"] and units(on_tower(show)) == list(range(1, 9)))
        tower = on_tower(show)[0][FIELD_POSITION]
        self.shot("cloned")

        self.step("Edit > Search & Replace, Position in both pickers: Road Tower becomes Road Truss")
        self.choose(1, edit_search)
        window = self.window("Search & Replace")
        for top in (180, 1890):  # the Search for and Replace pickers, 2500 x 315 twips at 1530
            self.field_menu_choice(window.x + twips(1530 + 1250), window.y + twips(top + 157),
                                   f"category {top}", 12, 21)  # Position
        # SearchText at 2385, 915 twips, ReplaceText at 2385, 2385, both 3945 x 360.
        for top, text in ((915, "Road Tower"), (2385, "Road Truss")):
            self.screen.click(window.x + twips(2385 + 1970), window.y + twips(top + 180))
            self.screen.type(text)
        self.shot("search-typed")
        self.screen.key("Return")  # "&Search && Replace"
        self.answer_notice("search-success")  # shown before the window closes
        self.program.wait_gone(window)

        def renamed(show):
            moved = [item for item in show["items"] if item[FIELD_POSITION] not in (pipe, tower)]
            return "Road Truss" in show["phrases"] and len(moved) == 8
        saved("Road Tower renamed Road Truss in the show saved", renamed)
        self.shot("replaced")

        self.step("Edit > Undo: the eight units on Road Tower again")
        self.choose(1, edit_undo)
        saved("the show saved with Road Tower again", lambda show: len(on_tower(show)) == 8 and all(
            item[FIELD_POSITION] == tower for item in on_tower(show)))
        self.shot("search-undone")

    def four_units_show(self, name):
        """road.qw3 with its first four items on the first one's position, units 1 to 4, saved as name."""
        with open(os.path.join(self.home, "road.qw3"), "rb") as f:
            lines = f.read().split(b"\r\n")
        at = lines.index(b"** Item Info:")
        position = lines[at + 5 + FIELD_POSITION]
        for item in range(4):  # each item: its id, its external id, then its fields
            lines[at + 5 + 24 * item + FIELD_POSITION] = position
            lines[at + 5 + 24 * item + FIELD_UNIT] = b" %d " % (item + 1)
        with open(os.path.join(self.home, name), "wb") as f:
            f.write(b"\r\n".join(lines))

    def position_view(self, main, name):
        """The Hanging Position View of FOH, chosen by the "Pos" button and the name chooser."""
        # ViewBtn11, "Pos", at 1890, 30 twips, 640 x 280: the name chooser asks which position.
        before = {w.id for w in self.program.windows()}
        self.screen.click(main.x + twips(1890 + 320), self.client_origin(main)[1] + twips(30 + 140))
        chooser = self.program.wait_for("the name chooser", lambda: next(
            (w for w in self.program.windows() if w.id not in before and w.width > 200), None))
        self.shot(f"{name}-chooser")
        # ChooseFromBox at 60, 705 twips: the name typed there, OK the default button.
        self.screen.click(chooser.x + twips(60 + 1700), chooser.y + twips(705 + 157))
        self.screen.type("FOH")
        self.screen.key("Return")
        self.program.wait_gone(chooser)
        time.sleep(0.5 * self.slow)
        return self.shot(f"{name}-position-view")

    def road_unit_order(self):
        """The Hanging Position View of a position with four units: the third row's
        marker dragged onto the first row puts that unit first and closes the
        padlock; the order is in the show saved, and after a quit File > Open shows
        it again. A right click on the Purpose title and "Widen this column" widen
        that column on the screen."""
        self.step("four units on one position, in its Hanging Position View")
        self.four_units_show("order.qw3")
        # In the Position View: the position, the unit, the type, the wattage, the purpose.
        col_unit, col_purpose = 1, 4
        unit_order_field = 21

        def unit_cell(image, main, row):
            """The ink of the unit number, cut to its own box: the same number
            whatever the column's width."""
            _, y, dividers = self.cell(image, main, row, col_unit)
            ink = [(x, yy) for x in range(dividers[col_unit] + 2, dividers[col_unit + 1] - 2)
                   for yy in range(y - 6, y + 6) if dark(image.lum(x, yy))]
            if not ink:
                return ()
            x0, y0 = min(x for x, _ in ink), min(yy for _, yy in ink)
            return tuple(sorted((x - x0, yy - y0) for x, yy in ink))

        def padlock(image, main):
            left, top = self.client_origin(main)
            return region(image, (left + TRASH_X, top + TRASH_Y, 16, 16))

        self.choose(0, FILE_OPEN)
        self.file_dialog("Open a File", "order.qw3")
        main = self.program.window(re.escape(MAIN_CAPTION + "order.qw3"))
        image = self.position_view(main, "order")
        third = unit_cell(image, main, 2)
        if unit_cell(image, main, 0) == third:
            raise Failure("the first and third rows of the Position View look alike")
        opened = padlock(image, main)

        self.step("the third row's marker dragged onto the first row: that unit first, the padlock closed")
        dividers, first_top, pitch = self.grid(image, main)
        x = self.client_origin(main)[0] + 5
        start, end = first_top + 2 * pitch + pitch // 2, first_top + pitch // 2
        self.screen.move(x, start)
        self.screen.xdo("mousedown", "1")
        for step in range(1, 6):
            self.screen.move(x, start + (end - start) * step // 5)
            time.sleep(0.05)
        self.screen.xdo("mouseup", "1")

        def reordered():
            image = self.screen.grab()
            return image if unit_cell(image, main, 0) == third and padlock(image, main) != opened else None
        image = self.program.wait_for("the third unit on the first row and the padlock closed", reordered)
        self.shot("unit-order-dragged", image)
        closed = padlock(image, main)

        self.step("a right click on the Purpose title, then Widen this column, widens it")
        self.type_into_cell(0, col_purpose, "Downstage special for the long scene", "purpose")
        image = self.shot("purpose-typed")
        dividers, first_top, pitch = self.grid(image, main)
        width = dividers[col_purpose + 1] - dividers[col_purpose]
        before = {w.id for w in self.program.windows()}
        self.screen.xdo("mousemove", (dividers[col_purpose] + dividers[col_purpose + 1]) // 2, first_top - pitch // 2,
                        "click", 3)
        popup = self.program.wait_for("the worksheet's context menu", lambda: next(
            (w for w in self.program.windows() if w.id not in before), None))
        items = self.menu_items(popup, "context-menu", 4)
        self.screen.click(popup.x + popup.width // 3, items[1])  # Widen this column
        self.program.wait_gone(popup)

        def widened():
            image = self.screen.grab()
            try:
                shown = self.grid(image, main)[0]
            except Failure:
                return None
            return image if shown[col_purpose + 1] - shown[col_purpose] > width else None
        self.shot("purpose-widened", self.program.wait_for("the Purpose column wider", widened))

        self.step("Save As, quit, start again and File > Open: the same unit order, locked")
        self.choose(0, FILE_SAVE_AS)
        self.file_dialog("Save File", "ordered.qw3")
        ordered = os.path.join(self.home, "ordered.qw3")
        self.program.wait_for("ordered.qw3 written", lambda: os.path.exists(ordered))
        self.program.window(re.escape(MAIN_CAPTION + "ordered.qw3"))
        orders = [item[unit_order_field] for item in read_show(ordered)["items"]]
        if orders != [2, 3, 1, 4]:
            raise Failure(f"ordered.qw3 holds the unit orders {orders}, not [2, 3, 1, 4]")
        self.quit()
        self.program = Program(self.screen, self.args.program, self.home, self.userhome,
                               os.path.join(self.work, "program.log"))
        started = self.program.wait_for("the main window or a notice", lambda: self.program.named(
            re.escape(MSGBOX_TITLE)) or self.program.named(re.escape(MAIN_CAPTION) + ".*"), 60)
        if started[0].name == MSGBOX_TITLE:
            self.screen.key("Return")
            self.program.wait_gone(started[0])
        self.program.main(60)
        self.choose(0, FILE_OPEN)
        self.file_dialog("Open a File", "ordered.qw3")
        main = self.program.window(re.escape(MAIN_CAPTION + "ordered.qw3"))
        image = self.position_view(main, "reopened")
        if unit_cell(image, main, 0) != third or padlock(image, main) != closed:
            raise Failure("after File > Open the Position View shows another order or the padlock open")

    def list_maintenance(self, index):
        """Setup > List Maintenance and the list of that index: the window shown."""
        popup = self.open_menu(3)
        items = self.menu_items(popup, "menu-Setup")
        before = {w.id for w in self.program.windows()}
        self.screen.click(popup.x + popup.width // 3, items[0])  # List Maintenance, a submenu
        lists = self.program.wait_for("the List Maintenance submenu", lambda: next(
            (w for w in self.program.windows() if w.id not in before and w.id != popup.id), None))
        entries = self.menu_items(lists, "menu-list-maintenance")
        self.screen.click(lists.x + lists.width // 3, entries[index])
        return self.window("List Maintenance")

    def road_list_maintenance(self):
        """Setup > List Maintenance > Position: a name typed into the edit field and
        Enter (Add New, the default button) lists it; Add New of the units' position
        FOH makes it the current entry, and a new name typed with Alt+U (Update)
        renames it for every unit, as the show saved shows; Alt+R (Remove) on it is
        refused with a message, as it is in use; Alt+D (Done) closes the window."""
        self.step("Setup > List Maintenance > Position opens the List Maintenance window")
        ordered = os.path.join(self.home, "ordered.qw3")
        slot = read_show(ordered)["items"][0][FIELD_POSITION]
        maint = self.list_maintenance(1)  # Position

        self.step("a typed name and Enter add it; Add New of FOH, a new name and Alt+U rename it")
        # MaintEditField at 420, 150 twips, 5100 x 360.
        self.screen.click(maint.x + twips(420 + 2550), maint.y + twips(150 + 180))
        self.screen.type("Balcony Rail")
        self.screen.key("Return")
        # Add New leaves the field's text selected: typing replaces it.
        self.screen.type("FOH")
        self.screen.key("Return")
        self.screen.type("Front of House")
        self.screen.key("alt+u")
        self.shot("maintenance-renamed")

        self.step("Alt+R on the position the units use: a message, nothing removed")
        before = {w.id for w in self.program.windows()}
        self.screen.key("alt+r")
        box = self.program.wait_for("the message that the phrase is being used", lambda: next(
            (w for w in self.program.windows() if w.id not in before and w.name == MSGBOX_TITLE), None))
        self.shot("maintenance-in-use")
        self.screen.key("Return")
        self.program.wait_gone(box)
        self.screen.key("alt+d")
        self.program.wait_gone(maint)

        self.step("the show saved: the units at the renamed position, the added name listed")
        self.screen.key("ctrl+s")

        def saved():
            show = read_show(ordered)
            return (all(item[FIELD_POSITION] == slot for item in show["items"]) and "Front of House" in show["phrases"]
                    and "Balcony Rail" in show["phrases"] and "FOH" not in show["phrases"])
        self.program.wait_for("the renamed and the added position in the show saved", saved)

    def road_maintenance_print(self):
        """Setup > List Maintenance > Position, Alt+P (Print): the print dialog,
        opened over the modal window, answered with a PDF file that holds the
        list's title, its Note column and the page footer's "thru"; Alt+D (Done)
        closes the window."""
        self.step("List Maintenance > Position: Print writes the list to a PDF file")
        maint = self.list_maintenance(1)  # Position
        self.screen.key("alt+p")
        text = self.print_to_pdf("position-list.pdf", "maintenance-printed")
        for word in ("POSITION", "Note", "Front of House", "thru"):
            if word not in text:
                raise Failure(f"the Position list's printout does not hold {word!r}: {text[:300]!r}")
        self.screen.key("alt+d")
        self.program.wait_gone(maint)

    def rearrange_hookup(self):
        """Utilities > Rearrange Hookup: 12 typed as the first line's start and 112
        as its new start, Return (OK): the unit that had channel 12 has channel 112
        in the show saved by Ctrl+S, and no other item changed."""
        utilities_rearrange = 6  # Utilities menu items from the top
        self.step("Utilities > Rearrange Hookup moves channel 12 to 112")
        ordered = os.path.join(self.home, "ordered.qw3")
        before = read_show(ordered)["items"]
        if [item[FIELD_CHANNEL] for item in before].count(120) != 1:
            raise Failure("ordered.qw3 holds no single item on channel 12")
        self.choose(2, utilities_rearrange)
        window = self.window("Rearrange Hookup")
        # MoveStart(0) at 360, 885 and MoveNew(0) at 2655, 885, each 915 x 360 twips.
        for left, text in ((360, "12"), (2655, "112")):
            self.screen.click(window.x + twips(left + 457), window.y + twips(885 + 180))
            self.screen.type(text)
        self.shot("rearrange-typed")
        self.screen.key("Return")
        self.program.wait_gone(window)
        self.shot("rearranged")
        self.screen.key("ctrl+s")
        want = [item[:FIELD_CHANNEL] + [1120 if item[FIELD_CHANNEL] == 120 else item[FIELD_CHANNEL]] +
                item[FIELD_CHANNEL + 1:] for item in before]
        self.program.wait_for("channel 112 saved in place of 12", lambda: read_show(ordered)["items"] == want)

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

    def road_settings_windows(self):
        """Setup > Worksheet Columns: the Purpose box unticked, OK: that column
        leaves the worksheet. Setup > Worksheet Flags & Colors: flag 1, for every
        kind, set to "Purpose is" the purpose typed on the first row, "&Done":
        that row's flag strip shows flag 1's blue. The Flagged View opens Choosing
        Flags, and a click on flag 1 lists that one row."""
        blue = (0, 0, 255)

        def columns(image, main):
            dividers = self.column_dividers(image, main)
            return None if dividers is None else len(dividers)

        def blue_rows(image, main):
            """How many bands of the worksheet show flag 1's blue: one per flagged row."""
            cx, cy = self.client_origin(main)
            ys = [y for y in range(cy + twips(1200), cy + MAIN_INSIDE_HEIGHT - 20)
                  if any(image.pixel(x, y) == blue for x in range(cx, cx + twips(7306), 2))]
            return len(runs(ys, 2))

        self.step("Setup > Worksheet Columns: the Purpose box unticked, OK: its column leaves the worksheet")
        main = self.program.main()
        before = columns(self.screen.grab(), main)
        self.choose(3, -1)
        window = self.window("Worksheet Columns")
        # WorkCat(11), Purpose, heads the second column of boxes at 2460, 1020 twips.
        self.screen.click(window.x + twips(2460 + 100), window.y + twips(1020 + 150))
        self.shot("work-columns-purpose-unticked")
        self.screen.key("Return")
        self.program.wait_gone(window)
        self.shot("work-columns-closed", self.program.wait_for(
            "one column fewer on the worksheet", lambda: (lambda image: image if columns(
                image, main) == before - 1 else None)(self.screen.grab())))

        self.step("Setup > Worksheet Flags & Colors: flag 1 set to Purpose is the purpose typed, Done: its row flagged")
        if blue_rows(self.screen.grab(), main) != 0:
            raise Failure("a row shows flag 1's colour before the flag was set")
        self.choose(3, -2)
        window = self.window("Worksheet Flags & Colors")
        self.screen.click(window.x + twips(5490 + 100), window.y + twips(255 + 120))  # Active, flag 1
        # The kind field; its seventh entry is All.
        self.field_menu_choice(window.x + twips(1650 + 600), window.y + twips(495 + 100), "flag kinds", 6, 7)
        self.screen.click(window.x + twips(810 + 1400), window.y + twips(2745 + 157))  # ColorCatTxt
        self.screen.type("Downstage special for the long scene")
        self.shot("flags-set")
        self.screen.key("alt+d")
        self.program.wait_gone(window)
        image = self.program.wait_for("the first row flagged", lambda: (
            lambda image: image if blue_rows(image, main) == 1 else None)(self.screen.grab()))
        self.shot("flag-shown", image)

        self.step("the Flagged View opens Choosing Flags; a click on flag 1 lists its one row")
        cx, cy = self.client_origin(main)
        four = self.count_box(self.screen.grab(), main)
        # The View field; its 22nd entry is Flagged.
        self.field_menu_choice(cx + twips(1035 + 600), cy + twips(360 + 100), "View", 21, 23)
        chooser = self.window("Choosing Flags")
        self.screen.click(chooser.x + twips(390 + 300), chooser.y + twips(240 + 230))
        self.program.wait_gone(chooser)

        def one_row():
            image = self.screen.grab()
            return image if blue_rows(image, main) == 1 and self.count_box(image, main) != four else None
        self.shot("flagged-view", self.program.wait_for("the Flagged View with the one flagged row", one_row))

    def road_marks_notes(self):
        """Setup > Worksheet Columns adds the Mark column. Two rows' Mark cells
        selected, Edit > Show List opens the Marks Editor; mark A's "Turn ON",
        then "&Change": both items hold mark A. Setup > Notes & Marks, footnote 1
        typed; File > Save saves it. The third run sees them again."""
        edit_show_list, setup_notes = 16, 6
        shown = os.path.join(self.home, "balance.qw3")
        main = self.program.main()

        def columns(image):
            dividers = self.column_dividers(image, main)
            return None if dividers is None else len(dividers)

        self.step("Setup > Worksheet Columns: the Mark box ticked, OK: a Mark column on the worksheet")
        before = columns(self.screen.grab())
        self.choose(3, -1)
        window = self.window("Worksheet Columns")
        # WorkCat(0), Mark, heads the first column of boxes at 240, 1020 twips.
        self.screen.click(window.x + twips(240 + 100), window.y + twips(1020 + 150))
        self.shot("work-columns-mark-ticked")
        self.screen.key("Return")
        self.program.wait_gone(window)
        image = self.program.wait_for("one column more on the worksheet", lambda: (
            lambda image: image if columns(image) == before + 1 else None)(self.screen.grab()))
        self.shot("mark-column", image)
        # The Mark column comes last, the others narrowed to make room for it.
        mark = columns(image) - 1

        self.step("two Mark cells selected, Edit > Show List: the Marks Editor; A turned on, Change")
        # The last column is drawn to the scroll bar, its cells' highlight only
        # as wide as the column's own width: the start of the cell is read.
        def selected(row):
            image = self.screen.grab()
            x, y, dividers = self.cell(image, main, row, mark)
            left = dividers[mark] + 2
            return sum(dark(image.lum(xx, yy)) for xx in range(left, left + 10) for yy in range(y - 4, y + 4)) > 60
        x, y, _ = self.cell(self.screen.grab(), main, 0, mark)
        self.screen.click(x, y)
        self.program.wait_for("the first Mark cell selected", lambda: selected(0))
        x, y, _ = self.cell(self.screen.grab(), main, 1, mark)
        self.screen.xdo("keydown", "shift")
        self.screen.click(x, y)
        self.screen.xdo("keyup", "shift")
        self.program.wait_for("both Mark cells selected", lambda: selected(0) and selected(1))
        self.shot("selected-mark-cells")
        self.choose(1, edit_show_list)
        window = self.window("Marks Editor")
        # Mark A's column starts at 1635 twips; its "Turn ON" button at 1020, 19 pixels high.
        self.screen.click(window.x + twips(1635 + 110), window.y + twips(1020) + 9)
        self.shot("marks-editor-a-on")
        self.screen.key("Return")  # "&Change", the default button
        self.program.wait_gone(window)
        self.screen.key("ctrl+s")

        def marked():
            items = read_show(shown)["items"]
            return sum(1 for item in items if item[FIELD_MARK] & 1) == 2
        self.program.wait_for("two items saved with mark A", marked)
        self.shot("marked")

        self.step("Setup > Notes & Marks: footnote 1 typed; File > Save saves it")
        self.choose(3, setup_notes)
        window = self.window("Notes & Marks")
        # FootEF(1) at 885, 1650 twips, 6000 x 360.
        self.screen.click(window.x + twips(885 + 3000), window.y + twips(1650 + 180))
        self.screen.type(FOOTNOTE_TYPED)
        self.shot("footnote-typed")
        # File > Save, chosen by the mouse while the Notes & Marks window keeps
        # the keyboard, takes what that window holds.
        self.choose(0, FILE_SAVE)

        def noted():
            with open(shown, "rb") as f:
                return FOOTNOTE_TYPED.encode("cp1252") in f.read()
        self.program.wait_for("the footnote saved", noted)
        self.move_aside(window)

    def marks_notes_kept(self):
        """After a new start, File > Open of balance.qw3, Setup > Notes & Marks; Save As
        writes what the program read back: the two items with mark A, footnote 1."""
        self.step("after the new start, File > Open balance.qw3: mark A and footnote 1 read back")
        self.choose(0, FILE_OPEN)
        self.file_dialog("Open a File", "balance.qw3")
        self.program.window(re.escape(MAIN_CAPTION + "balance.qw3"))
        self.shot("marks-reopened")
        self.choose(3, 6)  # Notes & Marks
        self.window("Notes & Marks")
        self.shot("footnote-reopened")
        self.choose(0, FILE_SAVE_AS)
        self.file_dialog("Save File", "kept.qw3")
        kept = os.path.join(self.home, "kept.qw3")
        self.program.wait_for("kept.qw3 written", lambda: os.path.exists(kept))
        self.program.window(re.escape(MAIN_CAPTION + "kept.qw3"))
        if sum(1 for item in read_show(kept)["items"] if item[FIELD_MARK] & 1) != 2:
            raise Failure("the two items lost mark A at the reopening")
        with open(kept, "rb") as f:
            if FOOTNOTE_TYPED.encode("cp1252") not in f.read():
                raise Failure("footnote 1 was lost at the reopening")


    def road_loads_channels(self):
        """Utilities > Loads && Channels Report shows the report in the Reports
        window; moved aside and chosen again, the report closes the window and
        opens it again where it was left."""
        utilities_loads_channels = 4  # Utilities menu items from the top
        self.step("Utilities > Loads && Channels Report opens the Reports window with the report")
        self.choose(2, utilities_loads_channels)
        window = self.window("Reports")

        self.report_shown(window, "loads-channels")

        self.step("moved aside and chosen again, the Reports window opens where it was")
        x, y = self.move_aside(window)
        self.choose(2, utilities_loads_channels)
        self.program.wait_for("the Reports window opened again where it was", lambda: next(
            (w for w in self.program.named("Reports") if abs(w.x - x) <= 2 and abs(w.y - y) <= 2), None))
        self.shot("loads-channels-again")
        if len(self.program.named("Reports")) != 1:
            raise Failure(f"more than one Reports window: {self.program.named('Reports')}")


    def road_preferences_windows(self):
        """Setup > Show Prefs > Names: Channel renamed in its three boxes, OK: the
        worksheet's column header shows the new name (Channel, as the Purpose
        column may have been taken off the worksheet). Every page of both windows
        is shot. Setup > Qwendolrake Prefs > Flip Pairs: a pair typed, OK; the show
        saved, a quit and a new start: the pair is in the preferences file and
        shown again on the Flip Pairs page."""
        setup_show_prefs, setup_qw_prefs = 7, 8  # Setup menu items from the top
        main = self.program.main()

        def submenu(item, entry, title):
            popup = self.open_menu(3)
            items = self.menu_items(popup, "menu-Setup")
            before = {w.id for w in self.program.windows()}
            self.screen.click(popup.x + popup.width // 3, items[item])
            sub = self.program.wait_for("the Setup submenu", lambda: next(
                (w for w in self.program.windows() if w.id not in before and w.id != popup.id), None))
            entries = self.menu_items(sub, f"menu-setup-{item}")
            self.screen.click(sub.x + sub.width // 3, entries[entry])
            return self.window(re.escape(title))

        def header(image):
            """The pixels of the worksheet's header row."""
            dividers, first_top, _ = self.grid(image, main)
            return region(image, (dividers[0], first_top - 14, dividers[-1] - dividers[0], 12))

        def page_shot(window, strip, tab_x, name):
            """A press on the tab tab_x pixels right of the strip's top-left corner
            (twips), then the page's shot once the window changed."""
            before = region(self.screen.grab(), (window.x, window.y, window.width, window.height))
            self.screen.click(window.x + twips(strip[0]) + tab_x, window.y + twips(strip[1]) + 12)
            self.shot(name, self.program.wait_for(f"the page {name}", lambda: (lambda image: image if region(
                image, (window.x, window.y, window.width, window.height)) != before else None)(self.screen.grab())))

        def select_all_and_type(x, y, text):
            self.screen.click(x, y)
            self.screen.key("End", "shift+Home")
            self.screen.type(text)

        self.step("Setup > Show Prefs > Names: Channel renamed, every page shot, OK: the header shows it")
        before = header(self.screen.grab())
        window = submenu(setup_show_prefs, 1, "Show Preferences")
        # Channel's row, the second, at top 1935: LongTxt at 2355, MedTxt at 4215, ShortTxt at 5655.
        for left, width in ((2355, 1695), (4215, 1260), (5655, 645)):
            select_all_and_type(window.x + twips(left + width // 2), window.y + twips(1935 + 180), "Cue")
        self.shot("show-prefs-names")
        for tab_x, name in ((185, "show-prefs-numbers"), (250, "show-prefs-fkeys"), (40, "show-prefs-vocab")):
            page_shot(window, (90, 555), tab_x, name)
        self.screen.key("Return")
        self.program.wait_gone(window)
        self.shot("show-prefs-closed", self.program.wait_for("the renamed Channel in the header", lambda: (
            lambda image: image if header(image) != before else None)(self.screen.grab())))

        self.step("Setup > Qwendolrake Prefs > Flip Pairs: a pair typed, every page shot, OK")
        window = submenu(setup_qw_prefs, 1, "Qwendolrake Preferences")
        # Pair 8: its left word's box at 3600, 2400 and its right word's at 5250, 2400 twips.
        self.screen.click(window.x + twips(3600 + 600), window.y + twips(2400 + 157))
        self.screen.type("Stage_Left")
        self.screen.click(window.x + twips(5250 + 600), window.y + twips(2400 + 157))
        self.screen.type("Stage_Right")
        self.shot("qw-prefs-flip-pairs")
        for tab_x, name in ((450, "qw-prefs-dangerous"), (44, "qw-prefs-general")):
            page_shot(window, (45, 495), tab_x, name)
        self.screen.key("Return")
        self.program.wait_gone(window)

        self.step("the show saved, a quit and a new start: the pair is shown again")
        show = os.path.join(self.home, self.program.main().name[len(MAIN_CAPTION):])
        saved_before = os.path.getmtime(show)
        # By the mouse: a tool window left open may hold the keyboard.
        self.choose(0, FILE_SAVE)
        self.program.wait_for("the renamed category saved with the show", lambda: os.path.getmtime(show) != saved_before)
        self.quit()
        prefs = next((os.path.join(folder, name) for folder, _, names in os.walk(self.home) for name in names
                      if name == "QW3 Prefs"), None)
        if prefs is None or b"Stage Left\xfeStage Right" not in open(prefs, "rb").read():
            raise Failure(f"the pair is not in the preferences file {prefs}")
        self.program = Program(self.screen, self.args.program, self.home, self.userhome,
                               os.path.join(self.work, "program.log"))
        main = self.program.wait_for("the main window or a notice", lambda: next(
            (w for w in self.program.windows() if w.name == MSGBOX_TITLE or w.name.startswith(MAIN_CAPTION)), None), 60)
        if main.name == MSGBOX_TITLE:
            self.shot("restart-notice")
            self.screen.key("Return")
            self.program.wait_gone(main)
        self.program.main(60)
        window = submenu(setup_qw_prefs, 1, "Qwendolrake Preferences")

        def inked(image):
            x, y = window.x + twips(3600 + 600), window.y + twips(2400 + 157)
            return image if sum(dark(image.lum(xx, y)) for xx in range(x - 35, x + 35)) >= 3 else None
        self.shot("qw-prefs-flip-pairs-again", self.program.wait_for("the pair shown again", lambda: inked(
            self.screen.grab())))
        self.screen.key("Return")
        self.program.wait_gone(window)

    def road_list_order_and_fonts(self):
        """Setup > List Maintenance > Position: Keep Alphabetized ticked, Done; then
        the third entry dragged by the mouse onto the first is listed first and Keep
        Alphabetized is cleared, as the show saved shows. The Position View's "Pos"
        button opens the chooser on the positions: a right click in it, "Set window
        font && size" and a size of 20 in the font dialog draw its names larger."""
        # The show open now, saved by Ctrl+S.
        shown = os.path.join(self.home, self.program.main().name[len(MAIN_CAPTION):])
        position_list = 1

        def positions(path):
            """The Position list's names in display order, and whether it is kept
            alphabetized, as the show file holds them."""
            with open(path, "rb") as f:
                lines = f.read().decode("cp1252").split("\r\n")
            sections, current = {}, None
            for line in lines:
                if line.startswith("** "):
                    current = sections.setdefault(line, [])
                elif current is not None:
                    current.append(line)
            highest = [int(v) for v in sections["** Category Highest:"]]
            counts = [(highest[1 + 2 * k], highest[2 + 2 * k]) for k in range(highest[0] + 1)]
            phrases, order = sections["** Category Phrases:"], sections["** Category Order Pointers:"]
            first_slot = sum(slots + 1 for _, slots in counts[:position_list])
            first_position = sum(entries + 1 for entries, _ in counts[:position_list])
            entries = counts[position_list][0]
            names = [phrases[first_slot + int(order[first_position + p])].strip() for p in range(1, entries + 1)]
            kept = int(sections["** Show Info:"][-2]) & (1 << position_list) != 0
            return names, kept

        def saved(kept):
            self.screen.key("alt+d")
            self.program.wait_gone(maint)
            stamp = os.path.getmtime(shown)
            self.screen.key("ctrl+s")
            self.program.wait_for("the show saved", lambda: os.path.getmtime(shown) != stamp and
                                  positions(shown)[1] == kept)
            return positions(shown)[0]

        def opened():
            maint = self.list_maintenance(position_list)
            # The first click on the window only makes it the active one: it
            # goes beside the list, over the column headers.
            self.screen.click(maint.x + twips(7000), maint.y + twips(750))
            time.sleep(1.5 * self.slow)
            return maint

        self.step("List Maintenance > Position: Keep Alphabetized ticked sorts the list")
        maint = opened()
        # KeepAlphabetizedBtn at 6510, 5520 twips, 1905 x 255: its caption.
        box_x, box_y = maint.x + twips(6510), maint.y + twips(5520)
        def ticked():
            image = self.screen.grab()
            ink = sum(dark(image.lum(x, y)) for x in range(box_x + 3, box_x + 11) for y in range(box_y + 4, box_y + 13))
            return image if ink > 4 else None
        for _ in range(3):
            self.screen.click(box_x + twips(800), box_y + twips(127))
            deadline = time.monotonic() + 2 * self.slow
            while not ticked() and time.monotonic() < deadline:
                time.sleep(0.1)
            if ticked():
                break
        self.shot("list-order-kept", self.program.wait_for("Keep Alphabetized ticked", ticked))
        names = saved(True)
        if len(names) < 3:
            raise Failure(f"the Position list holds {names}: fewer than three names to reorder")

        self.step("the third position dragged onto the first: listed first, Keep Alphabetized cleared")
        maint = opened()
        image = self.screen.grab()
        # The rows' grey dividers give the pitch: the list starts 960 twips down.
        x = maint.x + twips(3000)
        dividers = [y for y in range(maint.y + twips(960), maint.y + twips(5235))
                    if image.pixel(x, y) == (192, 192, 192)]
        if len(dividers) < 3:
            raise Failure("no row dividers found in the List Maintenance list")
        pitch = dividers[1] - dividers[0]
        top = maint.y + twips(960)
        start, end = top + 2 * pitch + pitch // 2, top + pitch // 2
        name_x = maint.x + twips(2000)
        self.screen.move(name_x, start)
        self.screen.xdo("mousedown", "1")
        for step in range(1, 6):
            self.screen.move(name_x, start + (end - start) * step // 5)
            time.sleep(0.05)
        self.screen.xdo("mouseup", "1")
        self.shot("list-order-dragged")
        reordered = saved(False)
        if reordered != [names[2], names[0], names[1]] + names[3:]:
            raise Failure(f"after the drag the positions read {reordered}, not the third of {names} first")

        self.step("the chooser on the positions: its window font made larger")
        main = self.program.main()
        before = {w.id for w in self.program.windows()}
        # ViewBtn11, "Pos", at 1890, 30 twips, 640 x 280.
        self.screen.click(main.x + twips(1890 + 320), self.client_origin(main)[1] + twips(30 + 140))
        chooser = self.program.wait_for("the name chooser", lambda: next(
            (w for w in self.program.windows() if w.id not in before and w.width > 200), None))
        time.sleep(0.5 * self.slow)

        def ink(image):
            # The names, between the buttons and the scroll bar.
            return sum(1 for y in range(chooser.y + twips(1500), chooser.y + chooser.height - twips(700))
                       for x in range(chooser.x + twips(100), chooser.x + chooser.width - twips(100))
                       if dark(image.lum(x, y)))
        small = ink(self.shot("chooser-font-before"))
        before = {w.id for w in self.program.windows()}
        self.screen.xdo("mousemove", chooser.x + twips(3000), chooser.y + twips(2200), "click", 3)
        popup = self.program.wait_for("the chooser's context menu", lambda: next(
            (w for w in self.program.windows() if w.id not in before), None))
        items = self.menu_items(popup, "chooser-context-menu", 1)
        self.screen.click(popup.x + popup.width // 3, items[0])  # Set window font & size
        self.program.wait_gone(popup)
        font = self.program.wait_for("the font dialog", lambda: next(
            (w for w in self.program.windows() if w.id not in before and w.width > 200), None))
        self.screen.key("alt+s")
        self.screen.key("ctrl+a")
        self.screen.type("20")
        self.shot("chooser-font-dialog")
        self.screen.key("Return")
        self.program.wait_gone(font)
        image = self.program.wait_for("the names drawn larger", lambda: (
            lambda image: image if ink(image) > small * 1.3 else None)(self.screen.grab()))
        self.shot("chooser-font-larger", image)
        self.screen.key("Escape")
        self.program.wait_gone(chooser)

    def road_dimmers(self):
        """Setup > Dimmers...: 101 and +10 typed into the first range row's Start# and
        End#; with the window still open, File > Print of the Dimmer Information Page
        to a PDF file takes the row first: the page lists the range 101 to 110. File >
        Save then writes the show the row changed."""
        setup_dimmers, file_save = 3, FILE_SAVE_AS - 1
        self.step("Setup > Dimmers...: 101 and +10 typed as the first range's Start# and End#")
        self.choose(3, setup_dimmers)
        window = self.window("Dimmers")
        # StartEF at 3480, 2640 twips and EndEF at 4110, 2640, each 600 x 315.
        for left, text in ((3480, "101"), (4110, "+10")):
            self.screen.click(window.x + twips(left + 300), window.y + twips(2640 + 157))
            self.screen.type(text)
        self.shot("dimmers-typed")

        self.step("File > Print of the Dimmer Information Page, the Dimmers window open: the range 101 to 110")
        self.choose(0, FILE_PRINT)
        printouts = self.window("Printouts")
        self.tick_dimmer_page(printouts)
        self.shot("dimmer-page-chosen")
        self.print_chosen(printouts, "dimmers.pdf", "dimmers-printed", title="Dimmer Information")
        words = subprocess.run(["pdftotext", os.path.join(self.work, "dimmers.pdf"), "-"], capture_output=True,
                               text=True).stdout.split()
        if "101" not in words or "110" not in words:
            raise Failure(f"the Dimmer Information Page does not list the range 101 to 110: {words[:60]}")
        if not self.program.named("Dimmers"):
            raise Failure("the Dimmers window closed while printing")

        self.step("File > Save writes the show the range row changed")
        show = os.path.join(self.home, "balance.qw3")
        before = os.path.getmtime(show)
        self.choose(0, file_save)
        self.program.wait_for("balance.qw3 saved again", lambda: os.path.getmtime(show) != before)
        self.move_aside(self.window("Dimmers"))
        self.shot("dimmers-saved")

    def road_dimmer_tabs(self):
        """The Dimmers window, left open beside the worksheet: the C tab clicked, 1 and
        +24 typed as its first range's Start# and End#, Done. Setup > Dimmers... again
        opens on tab C with 1 and 24; File > Save writes that range under C, and A
        keeps its own first range."""
        setup_dimmers = 3
        show = os.path.join(self.home, "balance.qw3")
        self.step("The Dimmers window's C tab, 1 and +24 typed in the first row, Done")
        window = self.window("Dimmers")
        # The tab strip stands at 360, 465 twips; C is the third tab, 152 to 223
        # pixels into the strip.
        self.screen.click(window.x + twips(360) + 188, window.y + twips(465 + 180))
        self.shot("dimmers-tab-c")
        for left, text in ((3480, "1"), (4110, "+24")):
            self.screen.click(window.x + twips(left + 300), window.y + twips(2640 + 157))
            self.screen.type(text)
        # DoneBtn at 4380, 4845 twips, 2880 x 300.
        self.screen.click(window.x + twips(4380 + 1440), window.y + twips(4845 + 150))
        self.program.wait_gone(window)

        self.step("Setup > Dimmers... again: tab C with 1 and 24; File > Save writes the range under C")
        self.choose(3, setup_dimmers)
        window = self.window("Dimmers")
        self.shot("dimmers-tab-c-again")
        before = os.path.getmtime(show)
        self.choose(0, FILE_SAVE)
        self.program.wait_for("balance.qw3 saved again", lambda: os.path.getmtime(show) != before)
        ranges = read_dimmer_ranges(show)
        if ranges[2][:1] != [("", 1, 24)]:
            raise Failure(f"system C's ranges in the saved show: {ranges[2]}")
        if ranges[0][:1] != [("", 101, 110)]:
            raise Failure(f"system A's ranges in the saved show: {ranges[0]}")
        self.move_aside(window)

    def tick_dimmer_page(self, printouts):
        """The Printouts window's Dimmer Information Page box ticked (every
        opening of the window starts with it clear)."""
        # PDimPageBtn at 2850, 3540 twips, 2700 x 315: its box at the left.
        box_x, box_y = printouts.x + twips(2850 + 100), printouts.y + twips(3540 + 157)
        unticked = region(self.screen.grab(), (box_x - 8, box_y - 8, 17, 17))
        self.screen.click(box_x, box_y)
        self.program.wait_for("the Dimmer Information Page ticked", lambda: region(
            self.screen.grab(), (box_x - 8, box_y - 8, 17, 17)) != unticked)

    def road_dmx_universes(self):
        """Setup > DMX Universes...: 1 and 512 typed as universe 1 of system A, OK;
        File > Print of the Dimmer Information Page to a PDF file: its DMX universes
        page holds 512. Setup > Control Systems...: Position ticked, OK; ticked
        again when reopened. File > Save writes both into the show."""
        setup_control_systems, setup_dmx = 2, 4
        self.step("Setup > DMX Universes...: 1 and 512 typed as universe 1 of system A, OK")
        self.choose(3, setup_dmx)
        window = self.window("DMX Universes")
        # UnivStartEF(0) at 2790, 720 twips and UnivEndEF(0) at 3705, 724, each 840 x 360.
        for left, top, text in ((2790, 720, "1"), (3705, 724, "512")):
            self.screen.click(window.x + twips(left + 420), window.y + twips(top + 180))
            self.screen.key("ctrl+a")
            self.screen.type(text)
        self.shot("universes-typed")
        self.screen.click(window.x + twips(4920 + 742), window.y + twips(3870 + 180))  # OK
        # A problem found would be told before the window closes.
        self.program.wait_for("the DMX Universes window closed", lambda: self.program.named(
            re.escape(MSGBOX_TITLE)) or all(w.id != window.id for w in self.program.windows()))
        if self.program.named(re.escape(MSGBOX_TITLE)):
            self.shot("universes-message")
            raise Failure("universe 1 from 1 to 512 was reported as a problem")

        self.step("File > Print of the Dimmer Information Page: the DMX universes page holds 512")
        self.choose(0, FILE_PRINT)
        printouts = self.window("Printouts")
        self.tick_dimmer_page(printouts)
        self.print_chosen(printouts, "universes.pdf", "universes-printed", title="DMX Universes")
        text = subprocess.run(["pdftotext", os.path.join(self.work, "universes.pdf"), "-"], capture_output=True,
                              text=True).stdout
        page = text[text.upper().index("DMX UNIVERSES"):].split()
        if "512" not in page:
            raise Failure(f"the DMX universes page does not hold 512: {page[:60]}")

        self.step("Setup > Control Systems...: Position ticked, OK; still ticked when reopened")
        self.choose(3, setup_control_systems)
        window = self.window("System Setup")
        # SysPositionBtn at 465, 2595 twips, 1875 x 240: its box at the left.
        box = (window.x + twips(465 + 100) - 8, window.y + twips(2595 + 120) - 8, 17, 17)
        unticked = region(self.screen.grab(), box)
        self.screen.click(box[0] + 8, box[1] + 8)
        self.program.wait_for("Position ticked", lambda: region(self.screen.grab(), box) != unticked)
        self.shot("control-systems-ticked")
        self.screen.click(window.x + twips(4950 + 660), window.y + twips(3435 + 157))  # OK
        self.program.wait_gone(window)
        self.choose(3, setup_control_systems)
        window = self.window("System Setup")
        box = (window.x + twips(465 + 100) - 8, window.y + twips(2595 + 120) - 8, 17, 17)
        # Neither opening has the focus on the box, so a box unlike the first
        # opening's is ticked.
        self.program.wait_for("Position ticked when reopened", lambda: region(self.screen.grab(), box) != unticked)
        self.shot("control-systems-reopened")
        self.screen.click(window.x + twips(4950 + 660), window.y + twips(3435 + 157))  # OK
        self.program.wait_gone(window)

        self.step("File > Save writes the universe and the breakdown by system into the show")
        path = os.path.join(self.home, self.program.main().name[len(MAIN_CAPTION):])
        before = os.path.getmtime(path)
        self.choose(0, FILE_SAVE)
        self.program.wait_for(f"{path} saved again", lambda: os.path.getmtime(path) != before)
        with open(path, "rb") as f:
            lines = f.read().decode("cp1252").split("\r\n")
        universes = lines.index("** DMX Universes:")
        # The last system and universe, then each universe's first and last.
        first, last = (int(v) for v in lines[universes + 3:universes + 5])
        if (first, last) != (1, 512):
            raise Failure(f"{path}: universe 1 of system A is saved as {first} to {last}, not 1 to 512")
        control = lines.index("** Control:")
        section = lines[control + 1:next(k for k in range(control + 1, len(lines)) if lines[k].startswith("** "))]
        # The section ends with one flag per category 0 to 21.
        breakdown = [int(v) for v in section[-22:]]
        if breakdown[FIELD_POSITION] != -1:
            raise Failure(f"{path}: Position is not saved as broken down by system: {breakdown}")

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

    def road_error_checking(self):
        """Utilities > Error Checking...: "Channel" ticked in the Missing Information
        list, Report Format "Disk File", OK, a file name typed: the file holds
        "POSSIBLE ERRORS" and "Missing Channel:" over the units without a channel.
        Opened again with "Window" chosen, OK shows the report in the Reports window."""
        utilities_error_checking = 3  # Utilities menu items from the top
        path = os.path.join(self.work, "errors.txt")

        self.step("Utilities > Error Checking...: Channel ticked, Report Format Disk File")
        self.choose(2, utilities_error_checking)
        window = self.window("Error Checking")
        # Row 2 of the list from 315, 1230 twips: rows are Arial 10 high plus a pixel.
        count_line = (window.x + twips(600), window.y + twips(3330), twips(2835), twips(285))
        before = region(self.shot("error-checking"), count_line)
        self.screen.click(window.x + twips(315 + 1200), window.y + twips(1230) + 17 + 8)
        self.program.wait_for("the count line changed by the tick", lambda: region(
            self.screen.grab(), count_line) != before)
        self.error_report_format(window, 3)
        self.shot("error-checking-chosen")

        self.step("OK, a file name typed: the file holds the report's title and the missing channels")
        text = self.error_report_to_file(window, path)
        if not text.startswith("POSSIBLE ERRORS") or "Missing Channel:" not in text:
            raise Failure(f"the report file lacks its title or the missing channels: {text[:300]!r}")
        self.shot("error-checking-file")

        self.step("opened again, Window chosen, OK: the Reports window shows the report")
        self.choose(2, utilities_error_checking)
        window = self.window("Error Checking")
        self.error_report_format(window, 0)
        self.screen.click(window.x + twips(7215 + 525), window.y + twips(3750 + 157))
        self.program.wait_gone(window)
        reports = self.window("Reports")

        self.report_shown(reports, "error-checking-window")
        self.move_aside(reports)

    def road_tech_reports(self):
        """Utilities > Tech Reports...: report 2 ticked, Report Format "Disk File",
        OK, a name typed in "Save Report as File": the file holds "TECH INFO" and
        the report's title for system A."""
        report_file = os.path.join(self.home, "tech-info.txt")
        self.step("Utilities > Tech Reports..., report 2 ticked, Disk File, OK: the report in a file")
        # A row is a line of Arial 10 and a pixel, so 25 pixels down lies in the second row.
        self.tech_reports_to_disk(25, "tech-reports", report_file)

        def written():
            if not os.path.exists(report_file):
                return None
            with open(report_file, "rb") as f:
                text = f.read().decode("cp1252")
            return text if text.startswith("TECH INFO\r\n") and \
                "\r\nChannels in each position in System A:\r\n" in text else None
        self.program.wait_for("the technical reports in the file", written)
        self.shot("tech-reports-written")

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

    def road_color_frames(self):
        """Setup > List Maintenance > Instrument Type: "Source 4" added. Setup > Color
        Frames...: a press on the first row's Label cell, Down to Source 4's row, "c"
        typed and Return: the grid shows the label; File > Save by the mouse writes
        label 3 (C) for Source 4 into the show file."""
        setup_color_frames, file_save, instrument_type_list = 1, FILE_SAVE_AS - 1, 2
        shown = os.path.join(self.home, self.program.main().name[len(MAIN_CAPTION):])

        self.step("Setup > List Maintenance > Instrument Type: Source 4 added")
        maint = self.list_maintenance(instrument_type_list)
        # MaintEditField at 420, 150 twips, 5100 x 360; Add New is the default button.
        self.screen.click(maint.x + twips(420 + 2550), maint.y + twips(150 + 180))
        self.screen.type("Source 4")
        self.screen.key("Return")
        self.shot("color-frames-type-added")
        self.screen.key("alt+d")
        self.program.wait_gone(maint)
        stamp = os.path.getmtime(shown)
        # By the mouse: a tool window left open may hold the keyboard.
        self.choose(0, FILE_SAVE)
        self.program.wait_for("Source 4 in the show saved", lambda: os.path.getmtime(shown) != stamp and
                              "Source 4" in [name for name, _ in read_types(shown)])
        row = [name for name, _ in read_types(shown)].index("Source 4")

        self.step("Setup > Color Frames...: Source 4's Label cell pressed, c and Return")
        self.choose(3, setup_color_frames)
        window = self.window("Color Frames")
        # The first row's Label cell: x 2940 to 3500 twips, rows from y 1110.
        cell = (window.x + twips(2940) + 4, window.y + twips(1110) + 2, twips(3500 - 2940) - 8, 10)
        self.screen.click(window.x + twips(3220), window.y + twips(1110) + 7)
        # Down moves the chosen cell a row, the column kept.
        for _ in range(row):
            self.screen.key("Down")
        before = region(self.shot("color-frames-chosen"), cell)
        self.screen.type("c")
        self.screen.key("Return")
        if row == 0:
            self.program.wait_for("the label C drawn in the grid", lambda: region(self.screen.grab(), cell) != before)
        self.shot("color-frames-label")

        self.step("File > Save: the show file holds label 3 for Source 4")
        stamp = os.path.getmtime(shown)
        self.choose(0, file_save)
        self.program.wait_for("label 3 for Source 4 in the show saved", lambda: os.path.getmtime(shown) != stamp and
                              dict(read_types(shown)).get("Source 4", [0, 0])[1] == 3)
        self.move_aside(self.window("Color Frames"))
        self.shot("color-frames-saved")

    def main_takes_keyboard(self):
        """The keyboard back to the main window from the tool windows left open:
        its Utilities menu opened and closed."""
        popup = self.open_menu(2)
        self.screen.key("Escape")
        self.program.wait_gone(popup)

    def all_view(self, main, shot):
        """The All button: every item listed."""
        self.step("the All button: every item listed")
        cx, cy = self.client_origin(main)
        self.screen.click(cx + twips(1170 + 320), cy + twips(30 + 140))  # WorksheetAllBtn
        self.shot(shot)

    def road_counting(self):
        """The Text 1 column put on the worksheet; "A", "A", "B" typed in it on
        the first three rows; Utilities > Counting > Text 1: the Counting window, Report Format "Disk
        File", OK; the Counting List, OK; a file name typed in "Save Report as
        File": the file holds the count of A and B and the total."""
        counting_text1 = 3  # the Counting submenu's entries from the top
        main = self.program.main()
        self.all_view(main, "all-view")

        self.step("Setup > Worksheet Columns: the Text 1 box ticked, OK: Text 1 is the worksheet's last column")
        self.choose(3, -1)
        window = self.window("Worksheet Columns")
        # WorkCat(17), Text 1, fifth in the third column of boxes at 4680, 2220 twips.
        self.screen.click(window.x + twips(4680 + 100), window.y + twips(2220 + 150))
        self.shot("work-columns-text1-ticked")
        self.screen.key("Return")
        self.program.wait_gone(window)

        self.step("A, A, B typed in the Text 1 column of the first three rows")
        dividers, _, _ = self.grid(self.shot("before-text1"), main)
        text1 = len(dividers) - 2  # the last column
        for row, text in enumerate(["A", "A", "B"]):
            self.type_into_cell(row, text1, text, f"text1-{row}")
        self.shot("text1-typed")

        self.count_to_file(counting_text1, "Text 1", "text1 count.txt",
                           [b"TEXT 1 COUNT", b"2\t A", b"1\t B", b"3\t TOTAL"])

    def count_to_file(self, entry, title, name, wanted, method=0, lists=1, after_file=None):
        """Utilities > Counting > the entry: the Counting window (its count
        method option clicked, as it keeps the last one: 0 Count, 1 by hanging
        position, 2 the third), Report Format "Disk File", OK; the Counting List, OK (lists
        times: the positions first for a count by position); name typed in
        "Save Report as File"; after_file() answers what the count asks then:
        the file comes to hold every line wanted, or wanted(lines) holds."""
        utilities_counting = 2  # the Utilities menu's items from the top
        self.step(f"Utilities > Counting > {title} opens the Counting window")
        popup = self.open_menu(2)
        items = self.menu_items(popup, "menu-Utilities")
        before = {w.id for w in self.program.windows()}
        self.screen.click(popup.x + popup.width // 3, items[utilities_counting])
        sub = self.program.wait_for("the Counting submenu", lambda: next(
            (w for w in self.program.windows() if w.id not in before and w.id != popup.id), None))
        entries = self.menu_items(sub, "menu-counting", 7)
        self.screen.click(sub.x + sub.width // 3, entries[entry])
        window = self.window("Counting")
        # CountAllBtn(method) at 1125, 720 + 345 x method twips, 4605 x 330.
        self.screen.click(window.x + twips(1125 + 300), window.y + twips(720 + 345 * method + 165))

        self.step("Report Format: Disk File; OK shows the Counting List")
        # The Report Format field at 2085, 2535 twips; Disk File is its fourth entry.
        self.field_menu_choice(window.x + twips(2085 + 600), window.y + twips(2535 + 150), "Report Format", 3)
        self.shot("counting-disk-file")
        self.screen.click(window.x + twips(5460 + 712), window.y + twips(3630 + 187))  # CntOKBtn
        self.program.wait_gone(window)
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

    def print_to_pdf(self, name, shot, finished=lambda: True):
        """The print dialog a printout opens answered with a PDF file of that name
        (with no system printer it prints to a PDF file, named in its "Output
        file" box, Alt+F); the notices that the PDF printer's narrower margins
        were adjusted answered with Enter (a printer error would leave no PDF).
        Waits for the file and for finished(); returns the PDF's text."""
        pdf = os.path.join(self.work, name)
        dialog = self.window("Print")
        self.screen.key("alt+f", "ctrl+a")
        self.screen.type(pdf)
        self.shot(f"{shot}-dialog-typed")
        self.screen.key("Return")
        self.program.wait_gone(dialog)
        notices = []

        def printed():
            for box in self.program.named(re.escape(MSGBOX_TITLE)):
                if box.id not in notices:
                    notices.append(box.id)
                    self.shot(f"{shot}-notice-{len(notices)}")
                    self.screen.key("Return")
            return finished() and pdf_pages(pdf)
        self.program.wait_for(f"{name} written", printed, 60)
        self.shot(shot)
        return subprocess.run(["pdftotext", pdf, "-"], capture_output=True, text=True).stdout

    def dimmer_details_window(self):
        """From the Dimmers window with range 1 of system A given Start# 1 and End#
        24 (typed, not yet taken): "View Details..." opens "Dimmer Details" on it;
        dimmer 5 clicked and "Non-Dim" clicked make the range Mixed; "Print Range
        Details" to a PDF file prints "DIMMER DETAILS" with the Non-Dim dimmer."""
        self.step("View Details... opens Dimmer Details on the range typed")
        dimmers = self.window("Dimmers")
        # AddDetailsBtn at 4380, 4455 twips, 2880 x 300.
        self.screen.click(dimmers.x + twips(4380 + 1440), dimmers.y + twips(4455 + 150))
        details = self.window("Dimmer Details")
        self.shot("dimmer-details-open")

        self.step("dimmer 5 clicked, then Non-Dim: the Dimmers window shows the range Mixed")
        # The list's rows start at y 2055 twips, one row of Arial 9.75 and a
        # pixel apart; the fifth row's middle lies 4.5 rows down.
        pitch = 240 + 15
        self.screen.click(details.x + twips(400), details.y + twips(2055 + 4 * pitch + pitch // 2))
        self.shot("dimmer-details-five-selected")
        # DetailLabel2 "Non-Dim" at 2085, 525 twips, 960 x 240.
        self.screen.click(details.x + twips(2085 + 480), details.y + twips(525 + 120))
        self.shot("dimmer-details-non-dim")
        self.shot("dimmers-mixed", None)

        self.step("Print Range Details to a PDF file: DIMMER DETAILS with the Non-Dim dimmer")
        # PrintRackBtn at 4200, 2280 twips, 2775 x 300.
        self.screen.click(details.x + twips(4200 + 1387), details.y + twips(2280 + 150))
        text = self.print_to_pdf("range-details.pdf", "range-details-printed")
        for word in ("DIMMER DETAILS", "Non-Dim"):
            if word not in text:
                raise Failure(f"the range's printout does not hold {word!r}: {text[:300]!r}")
        self.move_aside(self.window("Dimmer Details"))

    def road_color_count(self):
        """"Source 4" and "R02" typed in the Instrument Type and Color cells of the
        first two rows; Utilities > Counting > Color...: Report Format "Disk
        File", OK; the Counting List, OK; a file name typed; the frames question
        ("Frames Per Color Circuit") answered 1 and Enter: the file holds R02 and
        its 2 frames. A second count asks no question."""
        col_type, col_color = 2, 5  # the Position sort's columns
        counting_color = 1  # the Counting submenu's entries from the top
        question = "Frames Per Color Circuit"

        self.step("Source 4 and R02 typed on the first two rows")
        for row in (0, 1):
            self.type_into_cell(row, col_type, "Source 4", f"color-count-type-{row}")
            self.type_into_cell(row, col_color, "R02", f"color-count-color-{row}")
        self.shot("color-count-typed")

        def answer():
            asking = self.window(question)
            self.shot("color-count-question")
            self.screen.type("1")
            self.screen.key("Return")
            self.program.wait_gone(asking)

        def two_frames(lines):
            if self.program.named(question):
                raise Failure("the frames question came again")
            frames = [line for line in lines if line.endswith(b"\t2\t frames")]
            return b"R02" in lines and len(frames) == 2

        self.count_to_file(counting_color, "Color", "color count.txt", two_frames, after_file=answer)
        self.count_to_file(counting_color, "Color", "color count again.txt", two_frames)

    def road_template_count(self):
        """The All button; "Source 4" typed into the Instrument Type cell and
        "Leaves" into the Template cell of the first row; Utilities > Counting >
        Templates...: Report Format "Disk File", OK; the Counting List, OK; a
        file name typed: the file holds "TEMPLATE COUNT", "Leaves" and "Source 4"
        with its tally."""
        counting_templates = 2  # the Counting submenu's entries from the top
        # The worksheet's columns in the View "All" by then: Position, Unit#,
        # Instrument Type, Wattage, Purpose, Color, Template.
        type_column, template_column = 2, 6
        self.all_view(self.program.main(), "template-all-view")
        self.step("Source 4 and Leaves typed into the first row's Instrument Type and Template cells")
        self.type_into_cell(0, type_column, "Source 4", "type-source4")
        self.type_into_cell(0, template_column, "Leaves", "template-leaves")
        self.shot("template-typed")
        lines = self.count_to_file(counting_templates, "Templates", "template count.txt",
                                   [b"TEMPLATE COUNT", b"Leaves"])
        if not any(line.startswith(b"\tSource 4\t") and line.endswith(b"\t1\t template") for line in lines):
            raise Failure(f"no line of 1 template for Source 4 in the template count: {lines}")

    def road_instrument_type_count(self):
        """"Source 4" typed into the Instrument Type column of the first two rows;
        Utilities > Counting > Instrument Types...: the Counting window, Report
        Format "Disk File", OK; the Counting List, OK; a file name typed in "Save
        Report as File": the file holds the Source 4 line and the lights total.
        Then Utilities > Worksheet Count opens the Reports window."""
        utilities_worksheet_count, counting_types = 1, 0
        col_type = 2  # the worksheet's columns in the View "All" by then: Position, Unit#, Instrument Type
        main = self.program.main()
        self.main_takes_keyboard()
        self.all_view(main, "types-all-view")

        self.step("Source 4 typed into the Instrument Type column of the first two rows")
        for row in range(2):
            self.type_into_cell(row, col_type, "Source 4", f"type-{row}")
        self.shot("types-typed")

        self.count_to_file(counting_types, "Instrument Types", "types count.txt",
                           [b"INSTRUMENT TYPE COUNT", b"2\t Source 4", b"TOTAL LIGHTS:2"])

        self.step("Utilities > Worksheet Count opens the Reports window with the count")
        self.choose(2, utilities_worksheet_count)
        reports = self.window("Reports")

        self.report_shown(reports, "worksheet-count")
        self.move_aside(reports)
        self.main_takes_keyboard()


    def road_auto_dimmer_assigning(self):
        """A copy of road.qw3 opened, 1000 typed into the Wattage of the unit on
        channel 12; Utilities > Auto Dimmer Assigning..., system A, "2.4" in the
        first capacity, OK: the Reports window shows the dimmer use report, and
        the show saved as assigned.qw3 gives that unit a dimmer. Again with the
        existing ranges, erasing, twofers By Groups of Positions: the groups
        window opens, a name clicked into Group B, OK: the unit has a dimmer
        again in the show saved."""
        utilities_auto_assign = 7  # Utilities menu items from the top
        # The worksheet's columns by then, sorted by Position: Position, Unit#,
        # Instrument Type, Wattage, Purpose, Color, Template, Channel.
        col_position, col_wattage, col_channel = 0, 3, 7
        field_dimmer = 2
        self.step("a copy of road.qw3 opened; 1000 typed into the Wattage of the unit on channel 12")
        current = os.path.join(self.home, self.program.main().name[len(MAIN_CAPTION):])
        if os.path.exists(current):
            before = os.path.getmtime(current)
            self.choose(0, FILE_SAVE)
            self.program.wait_for(f"{current} saved", lambda: os.path.getmtime(current) != before)
        shutil.copy(os.path.join(self.home, "road.qw3"), os.path.join(self.home, "assign.qw3"))
        self.choose(0, FILE_OPEN)
        self.file_dialog("Open a File", "assign.qw3")
        main = self.program.window(re.escape(MAIN_CAPTION + "assign.qw3"))

        def shown():
            image = self.screen.grab()
            try:
                return image if self.rows_with_positions(image, main, col_position) == 4 else None
            except Failure:
                return None
        image = self.program.wait_for("the four units of assign.qw3 shown", shown)

        def channel_inked(row):
            x, y, dividers = self.cell(image, main, row, col_channel)
            box = (dividers[col_channel] + 2, y - 5, dividers[col_channel + 1] - dividers[col_channel] - 4, 10)
            return any(dark(px) for line in region(image, box) for px in line[::3])
        rows = [row for row in range(4) if channel_inked(row)]
        if len(rows) != 1:
            raise Failure(f"not one row with a channel in assign.qw3: rows {rows}")
        self.type_into_cell(rows[0], col_wattage, "1000", "assign-wattage")

        self.step("Utilities > Auto Dimmer Assigning..., system A, 2.4 in the first capacity, OK: the report")
        self.choose(2, utilities_auto_assign)
        window = self.window("Automatic Dimmer Assigning")
        self.shot("auto-assign-open")
        # The drawn System field at 6885, 495 twips, 1000 x 300: its menu A to F.
        self.field_menu_choice(window.x + twips(6885 + 500), window.y + twips(495 + 150), "System", 0, 6)
        # UseManyBtn(0) at 330, 1470; ARange1 at 765, 1815, 855 x 330.
        self.screen.click(window.x + twips(330 + 120), window.y + twips(1470 + 142))
        self.screen.click(window.x + twips(765 + 427), window.y + twips(1815 + 165))
        self.screen.key("ctrl+a")
        self.screen.type("2.4")
        self.shot("auto-assign-typed")
        self.screen.click(window.x + twips(6705 + 750), window.y + twips(4545 + 210))  # OK
        self.program.wait_gone(window)
        reports = self.window("Reports")
        self.shot("auto-assign-report")
        # Opened over the menu bar: moved aside for the File menu.
        self.move_aside(reports)

        self.step("File > Save As assigned.qw3: the unit on channel 12 has a dimmer")
        self.choose(0, FILE_SAVE_AS)
        self.file_dialog("Save File", "assigned")
        assigned = os.path.join(self.home, "assigned.qw3")

        def dimmered():
            if not os.path.exists(assigned):
                return None
            units = [item for item in read_show(assigned)["items"] if item[FIELD_CHANNEL] == 120]
            return units if units and all(item[field_dimmer] != 0 for item in units) else None
        self.program.wait_for("assigned.qw3 with a dimmer for the unit on channel 12", dimmered)
        self.program.window(re.escape(MAIN_CAPTION + "assigned.qw3"))

        self.step("again within the ranges, erasing, twofers By Groups of Positions: the groups window")
        self.choose(2, utilities_auto_assign)
        window = self.window("Automatic Dimmer Assigning")
        # The drawn Twofer field at 1050, 4200 twips, 3000 x 300: its third item.
        self.field_menu_choice(window.x + twips(1050 + 1500), window.y + twips(4200 + 150), "Twofer", 2, 5)
        # AsnEraseDimBtn at 765, 3135; the existing ranges are chosen at the opening.
        self.screen.click(window.x + twips(765 + 120), window.y + twips(3135 + 142))
        self.shot("auto-assign-groups-chosen")
        self.screen.click(window.x + twips(6705 + 750), window.y + twips(4545 + 210))  # OK
        self.program.wait_gone(window)
        groups = self.window("Making Groups for Automatic Dimmer Assigning")
        # GrpBtn(1) "Group B" at 90, 1286; the list's first row at 3210, 1005, one row 255 twips.
        self.screen.click(groups.x + twips(90 + 120), groups.y + twips(1286 + 142))
        letter = (groups.x + twips(3290), groups.y + twips(1005), twips(670), twips(255))
        unpressed = region(self.screen.grab(), letter)
        self.screen.click(groups.x + twips(3990 + 600), groups.y + twips(1005 + 127))
        self.program.wait_for("the first name in Group B", lambda: region(self.screen.grab(), letter) != unpressed)
        self.shot("dimmer-groups")
        self.screen.click(groups.x + twips(5430 + 750), groups.y + twips(3870 + 210))  # OK
        self.program.wait_gone(groups)
        before = os.path.getmtime(assigned)
        # The report comes back where its window was left: File > Save by the mouse.
        self.window("Reports")
        self.choose(0, FILE_SAVE)
        self.program.wait_for("assigned.qw3 saved again", lambda: os.path.getmtime(assigned) != before)
        if not dimmered():
            raise Failure("after the grouped run the unit on channel 12 has no dimmer in assigned.qw3")
        self.move_aside(self.window("Reports"))
        self.shot("auto-assign-done")

        self.step("File > Open balance.qw3 again: the show the later steps work on")
        self.choose(0, FILE_OPEN)
        self.file_dialog("Open a File", "balance.qw3")
        self.program.window(re.escape(MAIN_CAPTION + "balance.qw3"))
    def road_error_checks_channels(self):
        """The first two units of FOH, in its Hanging Position View with the Purpose
        column ticked in Setup > Worksheet Columns, given channel 12 and the
        Purposes "Wash" and "Spot"; Utilities > Error Checking...:
        "Multiple purposes/channel" ticked in the Other list, Report Format "Disk
        File", OK, a file name typed: the file holds "System A: More than one
        purpose in:" and "Channel 12"."""
        utilities_error_checking = 3  # Utilities menu items from the top
        # The Position View's columns in their order: position, unit, type,
        # wattage, purpose, color, template, channel.
        col_purpose, col_channel = 4, 7
        purposes_row = 12  # "Multiple purposes/channel", the Other list's twelfth row
        path = os.path.join(self.work, "purposes.txt")

        self.step("two units of FOH on channel 12, one a Wash and one a Spot")
        main = self.program.main()
        # ViewBtn11, "Pos", at 1890, 30 twips: the name chooser's box may
        # still hold the last name chosen, so its text is replaced.
        before = {w.id for w in self.program.windows()}
        self.screen.click(main.x + twips(1890 + 320), self.client_origin(main)[1] + twips(30 + 140))
        chooser = self.program.wait_for("the name chooser", lambda: next(
            (w for w in self.program.windows() if w.id not in before and w.width > 200), None))
        self.screen.click(chooser.x + twips(60 + 1700), chooser.y + twips(705 + 157))  # ChooseFromBox
        self.screen.key("ctrl+a")
        self.screen.type("FOH")
        body = (main.x, chooser.y + chooser.height // 2, main.width, chooser.height // 2)
        covered = region(self.shot("purposes-chooser"), body)
        self.screen.key("Return")
        self.program.wait_gone(chooser)
        image = self.program.wait_for("the worksheet drawn again", lambda: (
            lambda image: image if region(image, body) != covered else None)(self.screen.grab()))
        self.shot("purposes-position-view", image)

        def column_count(image):
            try:
                return len(self.grid(image, main)[0])
            except Failure:  # drawn only in part
                return None
        columns = column_count(image)

        self.step("Setup > Worksheet Columns: the Purpose box ticked, OK: Purpose joins the worksheet")
        self.choose(3, -1)
        window = self.window("Worksheet Columns")
        # WorkCat(11), Purpose, first in the second column of boxes at 2460, 1020 twips.
        self.screen.click(window.x + twips(2460 + 100), window.y + twips(1020 + 150))
        self.shot("work-columns-purpose-ticked")
        self.screen.key("Return")
        self.program.wait_gone(window)
        self.program.wait_for("the Purpose column added", lambda: column_count(self.screen.grab()) == columns + 1)
        for row, purpose in enumerate(["Wash", "Spot"]):
            self.type_into_cell(row, col_purpose, purpose, f"purpose-{row}")
            self.type_into_cell(row, col_channel, "12", f"purpose-channel-{row}")
        self.shot("purposes-typed")

        self.step("Utilities > Error Checking...: Multiple purposes/channel ticked, Report Format Disk File")
        self.choose(2, utilities_error_checking)
        window = self.window("Error Checking")
        # The Other list from 4380, 1230 twips, its scroll bar at 7755, 1230,
        # 270 x 1725: the down arrow brings each next row to the top.
        the_list = (window.x + twips(4380), window.y + twips(1230), twips(3330), twips(1725))
        before = region(self.shot("purposes-error-checking"), the_list)
        for _ in range(purposes_row - 1):
            self.screen.click(window.x + twips(7755 + 135), window.y + twips(1230 + 1725) - 8)
        self.program.wait_for("the Other list scrolled", lambda: region(self.screen.grab(), the_list) != before)
        self.shot("purposes-scrolled")
        count_line = (window.x + twips(4860), window.y + twips(3330), twips(2835), twips(285))
        before = region(self.screen.grab(), count_line)
        self.screen.click(window.x + twips(4380 + 1200), window.y + twips(1230) + 8)
        self.program.wait_for("the Other list's count changed by the tick", lambda: region(
            self.screen.grab(), count_line) != before)
        self.error_report_format(window, 3)
        self.shot("purposes-chosen")

        self.step("OK, a file name typed: the file names channel 12 under the purposes heading")
        text = self.error_report_to_file(window, path)
        heading = text.find("System A: More than one purpose in:")
        if heading < 0 or "Channel 12" not in text[heading:]:
            raise Failure(f"the report file lacks channel 12 under the purposes heading: {text[:400]!r}")
        self.shot("purposes-file")
    def road_tech_report_loads(self):
        """Utilities > Tech Reports...: report 5 ticked, Report Format "Disk File",
        OK, a name typed: the file holds the total watts of system A's units as the
        saved show gives them, "Load Summary:" and the closing note."""
        report_file = os.path.join(self.home, "tech-loads.txt")
        self.step("the show saved: the watts of system A's units")
        shown = os.path.join(self.home, self.program.main().name[len(MAIN_CAPTION):])
        before = os.path.getmtime(shown)
        # By the mouse: a tool window left open may hold the keyboard.
        self.choose(0, FILE_SAVE)
        self.program.wait_for(f"{shown} saved again", lambda: os.path.getmtime(shown) != before)
        field_system = 6
        total = sum(item[FIELD_WATTAGE] for item in read_show(shown)["items"] if item[field_system] == 0)
        # "#,###,###": thousands by commas, nothing at all for 0.
        watts_line = f"\t{total:,} watts\r\n" if total else "\t watts\r\n"

        self.step("Utilities > Tech Reports..., report 5 ticked, Disk File, OK: the loads in a file")
        # A row is 15 to 18 pixels high, so 74 pixels down lies in the fifth row.
        self.tech_reports_to_disk(74, "tech-loads", report_file)

        def written():
            if not os.path.exists(report_file):
                return None
            with open(report_file, "rb") as f:
                text = f.read().decode("cp1252")
            wanted = ("\r\nTotal load of entire show in System A:\r\n", watts_line, "\r\nLoad Summary:\r\n",
                      "\tNote: Totals may not agree due to rounding errors\r\n")
            return text if all(part in text for part in wanted) else None
        self.program.wait_for("the load report in the file", written)
        self.shot("tech-loads-written")

    def road_color_sheets(self):
        """After the color count: Utilities > Counting > Color..., "Count Sheets",
        Report Format "Disk File", OK; the Counting List, OK; a file name typed;
        the frames-per-sheet question answered by Enter (6 preset): the file
        holds "1 sheet  of R02" for the two R02 frames. Counted by hanging
        position instead (the positions' Counting List, then the colors'), every
        R02 block stands under its position's name."""
        counting_color = 1  # the Counting submenu's entries from the top
        count_sheets, by_position = 2, 1  # the Counting window's options

        def answer():
            asking = self.window("Frames Per Color Circuit")
            self.shot("color-sheets-question")
            self.screen.key("Return")
            self.program.wait_gone(asking)

        self.count_to_file(counting_color, "Color", "color sheets.txt",
                           [b"COLOR COUNT", b"1\t sheet  of \tR02", b"1\t Total"],
                           method=count_sheets, after_file=answer)

        def under_positions(lines):
            # A heading is a line alone between empty lines; a color's name is
            # followed by its frame lines.
            heading, blocks = None, []
            for i, line in enumerate(lines[1:-1], 1):
                if line and b"\t" not in line and lines[i - 1] == b"" and lines[i + 1] == b"":
                    heading = line
                if line == b"R02":
                    blocks.append(heading)
            return bool(blocks) and None not in blocks

        lines = self.count_to_file(counting_color, "Color", "color positions.txt", under_positions,
                                   method=by_position, lists=2)
        if b"\tTotal:\t\t\t2\t frames" not in lines and b"\tTotal:\t\t\t1\t frames" not in lines:
            raise Failure(f"no total of R02's frames under a position: {lines}")


def read_show(path):
    """The items (their 22 stored fields) and the phrases of a show file."""
    with open(path, "rb") as f:
        lines = f.read().decode("cp1252").split("\r\n")
    sections = {}
    current = None
    for line in lines:
        if line.startswith("** "):
            current = sections.setdefault(line, [])
        elif current is not None:
            current.append(line)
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


def read_dimmer_ranges(path):
    """Per control system A to F, its ranges as (label, start, end) from a show file."""
    with open(path, "rb") as f:
        lines = f.read().decode("cp1252").split("\r\n")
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
    return ranges


def read_types(path):
    """The Instrument Type list of a show file in display order: each name with
    its six details (stock, frame label, frames per circuit, per sheet, default
    wattage, kind)."""
    with open(path, "rb") as f:
        lines = f.read().decode("cp1252").split("\r\n")
    sections, current = {}, None
    for line in lines:
        if line.startswith("** "):
            current = sections.setdefault(line, [])
        elif current is not None:
            current.append(line)
    type_list = 2
    highest = [int(v) for v in sections["** Category Highest:"]]
    counts = [(highest[1 + 2 * k], highest[2 + 2 * k]) for k in range(highest[0] + 1)]
    phrases, order = sections["** Category Phrases:"], sections["** Category Order Pointers:"]
    first_slot = sum(slots + 1 for _, slots in counts[:type_list])
    first_position = sum(entries + 1 for entries, _ in counts[:type_list])
    frames = [int(v) for v in sections["** Frame & Equipment Info:"] if v.strip()]
    # The last frame slot and the format, two sizes per slot 1..last, then the
    # highest type slot, the last detail row and the details of slots 0..highest.
    at = 2 + 2 * frames[0] + 2
    width = frames[at - 1] + 1
    types = []
    for p in range(1, counts[type_list][0] + 1):
        slot = int(order[first_position + p])
        types.append((phrases[first_slot + slot].strip(), frames[at + width * slot: at + width * (slot + 1)]))
    return types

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


def pdf_pages(path):
    """The pages pdfinfo counts in a complete PDF file; 0 while it is not one."""
    if not os.path.exists(path):
        return 0
    result = subprocess.run(["pdfinfo", path], capture_output=True, text=True)
    match = re.search(r"^Pages:\s+(\d+)", result.stdout, re.M)
    return int(match.group(1)) if result.returncode == 0 and match else 0


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--program", required=True)
    parser.add_argument("--work", required=True)
    parser.add_argument("--slow", type=float, default=1.0, help="factor for every wait (sanitizer builds)")
    args = parser.parse_args()
    for tool in ("Xvfb", "xdotool", "xwd", "pdfinfo", "pdftotext"):
        if not shutil.which(tool):
            print(f"{tool} is missing (scripts/setup installs it)", file=sys.stderr)
            return 1

    def interrupted(signum, frame):
        raise Failure(f"interrupted by signal {signum}")
    for signum in (signal.SIGTERM, signal.SIGINT, signal.SIGHUP):
        signal.signal(signum, interrupted)
    road = Road(args)
    try:
        road.run()
    except Failure as failure:
        print(f"FAILED at step {road.step_no} ({getattr(road, 'step_name', '')}): {failure}", file=sys.stderr)
        print(f"screenshots: {os.path.join(road.work, 'shots')}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
