"""Version-2 export: File > Export > Qwendolrake 2... of the road's show opens
the Version 2 Export Warnings (a new show's systems B-F carry ratings the
older file cannot keep); Escape writes nothing, Enter writes the .qw2 file,
and the show stays unchanged (File > Open asks nothing). The file opened
holds the road's units. show200's export, whose Circuit Names run past what
the older file keeps, opens again with the templates note alone."""
from driver import *  # noqa: F401,F403 the road's helpers, names and file readers

FILE_EXPORT, EXPORT_QWENDOLRAKE_2 = 6, 0  # the File menu's and the Export submenu's items from the top
WARNINGS = "Version 2 Export Warnings"


def export(road, path, key, asked=None):
    """File > Export > Qwendolrake 2..., the path typed, the warnings answered
    by the key; asked runs once the save dialog is up."""
    road.choose_in_submenu(0, FILE_EXPORT, EXPORT_QWENDOLRAKE_2, "export", 3)
    if asked:
        road.window(re.escape("Export as QW2"))
        asked()
    road.file_dialog("Export as QW2", path)
    window = road.window(WARNINGS)
    road.shot(f"warnings-{key}")
    road.key_to(window, key)
    road.program.wait_gone(window)
    road.menus_enabled()


def journey(road):
    road.begin()
    channels = [item[FIELD_CHANNEL] for item in read_show(os.path.join(road.home, "road.qw3"))["items"]]
    path = os.path.join(road.home, "Road v2.qw2")

    road.step("File > Export > Qwendolrake 2..., a name typed: the warnings; Escape")
    export(road, path, "Escape")

    def nothing_written():
        # The menu command runs only once the first export has ended.
        if os.path.exists(path):
            raise Failure("Do Not Save as Version 2 wrote the file")

    road.step("again: no file was written; Enter (Go Ahead and Save as Version 2) writes it")
    export(road, path, "Return", nothing_written)
    road.program.wait_for("Road v2.qw2 written", lambda: os.path.exists(path))
    with open(path, "rb") as f:
        lines = f.read().split(b"\r\n")
    if lines[0] != b"QWFORMAT V2 1/01/92" or int(lines[1]) != len(channels):
        raise Failure(f"{path} begins {lines[:2]}, not a version-2 show of {len(channels)} units")

    road.step("File > Open of the version-2 file: no question to save the show; the road's units")
    road.choose(0, FILE_OPEN)
    asked = road.program.wait_for("the open dialog or a question", lambda: next(
        (w for w in road.program.windows() if w.name in ("Open a File", MSGBOX_TITLE)), None))
    if asked.name == MSGBOX_TITLE:
        road.shot("asked-to-save")
        raise Failure("the export left the show marked changed: File > Open asks to save it")
    road.file_dialog("Open a File", path)
    caption = re.escape(MAIN_CAPTION + "Road v2 (Ver 3).qw3")

    def opened():
        for box in road.program.named(re.escape(MSGBOX_TITLE)):  # templates have their own column
            road.shot("templates-note")
            road.screen.key("Return")
            road.program.wait_gone(box)
        return next(iter(road.program.named(caption)), None)
    main = road.program.wait_for("the caption naming the show read", opened)
    road.units_shown(main, len(channels), "opened")

    road.step("File > Save: the show read holds the road's channels")
    road.choose(0, FILE_SAVE)
    saved = os.path.join(road.home, "Road v2 (Ver 3).qw3")
    road.program.wait_for("Road v2 (Ver 3).qw3 written", lambda: os.path.exists(saved))
    read = [item[FIELD_CHANNEL] for item in read_show(saved)["items"]]
    if read != channels:
        raise Failure(f"the units read back have channels {read}, the road's show {channels}")

    road.step("File > Open show200.qw3, its Circuit Names past what version 2 keeps; export it, Enter")
    road.given("show200.qw3")
    road.open_show("show200.qw3")
    path = os.path.join(road.home, "show200 (Ver2) .qw2")
    export(road, path, "Return")
    road.program.wait_for("show200 (Ver2) .qw2 written", lambda: os.path.exists(path))

    road.step("File > Open of that file: the templates note alone, no list to repair")
    road.choose(0, FILE_OPEN)
    road.file_dialog("Open a File", path)
    caption = re.escape(MAIN_CAPTION + "show200 (Ver2)  (Ver 3).qw3")
    notes = []

    def reopened():
        for box in road.program.named(re.escape(MSGBOX_TITLE)):
            notes.append(box)
            road.shot(f"reopened-note-{len(notes)}")
            road.screen.key("Return")
            road.program.wait_gone(box)
        return next(iter(road.program.named(caption)), None)
    road.program.wait_for("the caption naming the show read", reopened)
    if len(notes) != 1:
        raise Failure(f"{len(notes)} messages on opening the export, not the templates note alone")
