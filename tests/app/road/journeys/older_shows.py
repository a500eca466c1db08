"""Older shows: File > Open of a show of the program's version 2 names it
" (Ver 3).qw3" in place of ".qw2" and shows its units on the worksheet;
File > Save writes it as a version-3 show of that name, holding the older
file's units and names, and leaves the older file as it was. A version-2
file whose list order names slot 0 is refused, the open show kept."""
from driver import *  # noqa: F401,F403 the road's helpers, names and file readers


def journey(road):
    road.step("start, File > Open of a version-2 show: named ' (Ver 3).qw3', its units on the worksheet")
    older = road.given("older.qw2", "Older.qw2")
    with open(older, "rb") as f:
        older_bytes = f.read()
    road.start_program()
    road.choose(0, FILE_OPEN)
    road.file_dialog("Open a File", "Older.qw2")
    caption = re.escape(MAIN_CAPTION + "Older (Ver 3).qw3")

    def opened():
        # The note that templates have their own column comes before the caption.
        for box in road.program.named(re.escape(MSGBOX_TITLE)):
            road.shot("templates-note")
            road.screen.key("Return")
            road.program.wait_gone(box)
        return next(iter(road.program.named(caption)), None)
    main = road.program.wait_for("the caption naming the version-3 show", opened)

    def shown():
        image = road.screen.grab()
        try:
            rows = road.rows_with_positions(image, main)
        except Failure:
            return None  # no rows drawn yet
        return image if rows == 3 else None
    road.shot("opened", road.program.wait_for("the three units of the older show on the worksheet", shown))

    road.step("File > Save writes it as a version-3 show under its new name")
    road.choose(0, FILE_SAVE)
    saved = os.path.join(road.home, "Older (Ver 3).qw3")
    road.program.wait_for("Older (Ver 3).qw3 written", lambda: os.path.exists(saved))
    road.program.window(caption)
    with open(saved, "rb") as f:
        if not f.read().startswith(b"QWFORMAT V3 2/8/99\r\n"):
            raise Failure(f"{saved} is not a version-3 show")
    show = read_show(saved)
    channels = [item[FIELD_CHANNEL] for item in show["items"]]
    if channels != [120, 10, 0] or show["items"][2][5] != 30:  # field 5: the circuit number
        raise Failure(f"{saved}: the units read are {show['items']}")
    for name in ("FOH", "1st Elec", "R02"):
        if name not in show["phrases"]:
            raise Failure(f"{saved}: {name} is not among the phrases {show['phrases']}")
    with open(older, "rb") as f:
        if f.read() != older_bytes:
            raise Failure("saving the show read from Older.qw2 changed that file")

    road.step("File > Open of a version-2 file whose list order names slot 0: refused, the show kept")
    road.given("v2-order-slot0-save-unopenable.qw2")
    road.choose(0, FILE_OPEN)
    road.file_dialog("Open a File", "v2-order-slot0-save-unopenable.qw2")
    box = road.window(re.escape(MSGBOX_TITLE))
    road.shot("refused")
    road.screen.key("Return")
    road.program.wait_gone(box)
    road.menus_enabled()
    if road.program.main().name != MAIN_CAPTION + "Older (Ver 3).qw3" or road.program.named(re.escape(MSGBOX_TITLE)):
        raise Failure(f"after the refusal the main window is {road.program.main().name!r}")
