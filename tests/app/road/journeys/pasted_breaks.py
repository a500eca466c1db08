"""Texts pasted with line breaks: a show title pasted by Ctrl+V, beginning
with a break, keeps its first line that holds text, and Ctrl+Z in the box
takes the paste back; a Limits label pasted by the mouse's middle button keeps
its first line; the View's input box takes a range pasted with a second line
as the range alone; the show saved, a quit, a new start without a box and
File > Open of the show: nothing refused or lost."""
from driver import *  # noqa: F401,F403 the road's helpers, names and file readers

TITLE_PASTED = b"\r\nPasted Title\r\nsecond line\r\n"
LABEL_PASTED = b"Front Light\nmore\n"
RANGE_PASTED = b"5-7\r\n150\r\n"


def journey(road):
    road.begin()
    paste_title(road)
    paste_limit_label(road)
    paste_view_range(road)
    road.quit()
    settings = settings_file(road)
    label_kept(settings, "the first quit")
    road.step("a new start: no box; File > Open road.qw3: read whole, its title the pasted line")
    road.start_program(notice=False)
    road.open_show("road.qw3")
    road.shot("reopened")
    if road.program.named(re.escape(MSGBOX_TITLE)):
        raise Failure("the show's opening showed a box")
    road.choose(0, FILE_SAVE_AS)
    road.file_dialog("Save File", "kept")
    kept = os.path.join(road.home, "kept.qw3")
    road.program.window(re.escape(MAIN_CAPTION + "kept.qw3"))
    road.program.wait_for("kept.qw3 written", lambda: os.path.exists(kept) and read_show(kept)["items"])
    title_line(kept, "the show saved after the new start")
    if len(read_show(kept)["items"]) != len(read_show(os.path.join(road.home, "road.qw3"))["items"]):
        raise Failure("the show reopened lost units")
    road.quit()
    # The second run read the settings the first wrote: the label comes back
    # from them, and no settings file was put aside as unreadable.
    label_kept(settings_file(road), "the second quit")
    aside = [name for name in os.listdir(os.path.dirname(settings)) if "unreadable" in name]
    if aside:
        raise Failure(f"the settings were put aside as unreadable: {aside}")


def title_line(path, when):
    """The show file's title: the pasted text's first line, on a line of its own."""
    with open(path, "rb") as f:
        lines = f.read().split(b"\r\n")
    if b"Pasted Title" not in lines:
        raise Failure(f"{when}: no title line \"Pasted Title\" in {os.path.basename(path)}")
    if any(b"second line" in line for line in lines):
        raise Failure(f"{when}: the pasted text's second line is in {os.path.basename(path)}")


def settings_file(road):
    for folder, _, names in os.walk(road.home):
        if "QW3 Settings" in names:
            return os.path.join(folder, "QW3 Settings")
    raise Failure("no settings file was written")


def label_kept(path, when):
    with open(path, "rb") as f:
        lines = f.read().split(b"\r\n")
    if b"Front Light" not in lines or b"more" in lines:
        raise Failure(f"{when}: the settings do not hold the label's first line alone")


def box_holds(road, text, when):
    """The focused box's whole text, copied by Ctrl+A, Ctrl+C, is text."""
    road.screen.key("ctrl+a", "ctrl+c")
    road.program.wait_for(f"{when}: the box holding {text!r}", lambda: road.clipboard_text() == text)


def paste_title(road):
    """Setup > Show Title & Page Header: the title's box, Ctrl+A, Ctrl+V of a
    text beginning with a break: the box holds its first line that holds
    text; Ctrl+Z gives the title back, and the paste again; File > Save
    writes that line as the title."""
    road.step("Setup > Show Title & Page Header: a title beginning with a break pasted by Ctrl+V, Ctrl+Z")
    road.choose(3, SETUP_SHOW_TITLE)
    title = road.window(re.escape(SHOW_TITLE_CAPTION))
    # ShowTitleEF at 240, 450 twips, 345 high.
    road.screen.click(title.x + twips(240 + 900), title.y + twips(450 + 172))
    box_holds(road, SHOW_TITLE_TYPED, "the title before the paste")
    for attempt in ("first", "again"):
        owner = road.put_on_clipboard(TITLE_PASTED)
        try:
            road.screen.key("ctrl+a", "ctrl+v")
            road.shot(f"title-pasted-{attempt}")
            box_holds(road, "Pasted Title", f"the paste {attempt}")
        finally:
            owner.kill()
            owner.wait()
        if attempt == "first":
            road.screen.key("ctrl+z")
            road.shot("title-paste-undone")
            box_holds(road, SHOW_TITLE_TYPED, "Ctrl+Z after the paste")
    road.step("File > Save: the title pasted saved")
    # File > Save, chosen by the mouse while the window keeps the keyboard,
    # takes what that window holds.
    road.choose(0, FILE_SAVE)
    shown = road.shown_path()

    def saved():
        with open(shown, "rb") as f:
            return b"\r\nPasted Title\r\n" in f.read()
    road.program.wait_for("the title saved", saved)
    title_line(shown, "File > Save")
    if road.program.named(re.escape(MSGBOX_TITLE)):
        raise Failure("File > Save showed a box")
    road.move_aside(title)


def paste_limit_label(road):
    """Utilities > Limits > Limit 1: the label's box emptied, the primary
    selection's two lines pasted by the middle button, OK."""
    road.step("Utilities > Limits > Limit 1: a label of two lines pasted by the middle button, OK")
    road.choose_in_submenu(2, 0, 1, "limits")
    window = road.window("Limits")
    # LmtMenuTxt at 2400, 3195 twips, 3580 x 315; OK at 4525, 3735, 1455 x 375.
    x, y = window.x + twips(2400 + 1790), window.y + twips(3195 + 157)
    road.screen.click(x, y)
    road.screen.key("ctrl+a", "Delete")
    # Put there after the box's own selection, which Ctrl+A made the primary one.
    owner = road.put_on_clipboard(LABEL_PASTED, "primary")
    try:
        road.screen.xdo("mousemove", x, y, "click", 2)
        road.shot("label-pasted")
        road.press(window, (4525, 3735, 1455, 375))
        road.program.wait_gone(window)
    finally:
        owner.kill()
        owner.wait()


def paste_view_range(road):
    """The Channel View's button: its input box, Ctrl+A, Ctrl+V of a range
    with a second line after it: the field holds the range alone; Return
    lists it, with no box."""
    road.step("the Chan View: a range with a second line pasted into the input box by Ctrl+V, Return")
    main = road.program.main()
    cx, cy = road.client_origin(main)
    # ViewBtn12, "Chan", at 2535, 30 twips, 640 x 280: the input box asks which channels.
    road.screen.click(main.x + twips(2535 + 320), cy + twips(30 + 140))
    box = road.window("Channel")
    owner = road.put_on_clipboard(RANGE_PASTED)
    try:
        road.screen.key("ctrl+a", "ctrl+v")
        road.shot("range-pasted")
        box_holds(road, "5-7", "the input box after the paste")
    finally:
        owner.kill()
        owner.wait()
    road.screen.key("Return")
    road.program.wait_gone(box)
    road.shot("range-listed")
    road.no_box_after("the range was listed")
