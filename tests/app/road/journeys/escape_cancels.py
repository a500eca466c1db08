"""Escape in two windows with a Cancel button: File Compare (where Return,
with nothing ticked, leaves the window open: its OK is greyed), and Making
Groups for Automatic Dimmer Assigning; each closes as its Cancel closes it,
nothing compared and nothing assigned: the show saved after them holds its
units as they were. Run with and without a window manager."""
from driver import *  # noqa: F401,F403 the road's helpers, names and file readers

FILE_COMPARE = 4  # the File menu's items from the top
UTILITIES_AUTO_ASSIGN = 7  # the Utilities menu's items from the top


def journey(road):
    road.begin("road.qw3", "escape.qw3")
    before = read_show(road.shown_path())["items"]
    road.given("road.qw3", "other.qw3")

    road.step("File > Compare... of other.qw3; with nothing ticked Return leaves the File Compare window "
              "open (its OK greyed); Escape closes it")
    road.choose(0, FILE_COMPARE)
    road.file_dialog("Open a File", "other.qw3")
    window = road.window("File Compare")
    road.key_to(window, "Return")
    # A click after the key ticks "Added Items" (AddItemsListBtn at 270, 3510
    # twips, 2820 x 255) only where the window still stands after it.
    tick = (window.x + twips(270) + 2, window.y + twips(3510) + 2, 14, twips(255) - 4)
    unticked = region(road.screen.grab(), tick)
    road.screen.click(window.x + twips(270) + 8, window.y + twips(3510 + 127))
    road.program.wait_for("Added Items ticked in the File Compare window that Return left open",
                          lambda: road.program.named("File Compare") and region(road.screen.grab(), tick) != unticked)
    road.shot("compare-return-with-nothing-ticked")
    road.key_to(window, "Escape")
    road.program.wait_gone(window)
    road.menus_enabled()
    road.shot("compare-escaped")

    road.step("Utilities > Auto Dimmer Assigning..., twofers By Groups of Positions, OK; "
              "Escape closes the groups window")
    road.choose(2, UTILITIES_AUTO_ASSIGN)
    window = road.window("Automatic Dimmer Assigning")
    # As auto_assigning.py: system A, 2.4 in the first capacity, then the
    # drawn Twofer field at 1050, 4200 twips, 3000 x 300: its third item.
    road.field_menu_choice(window.x + twips(6885 + 500), window.y + twips(495 + 150), "System", 0, 6)
    road.screen.click(window.x + twips(330 + 120), window.y + twips(1470 + 142))
    road.screen.click(window.x + twips(765 + 427), window.y + twips(1815 + 165))
    road.screen.key("ctrl+a")
    road.screen.type("2.4")
    road.field_menu_choice(window.x + twips(1050 + 1500), window.y + twips(4200 + 150), "Twofer", 2, 5)
    road.shot("escape-groups-chosen")
    road.screen.click(window.x + twips(6705 + 750), window.y + twips(4545 + 210))  # OK
    road.program.wait_gone(window)
    groups = road.window("Making Groups for Automatic Dimmer Assigning")
    road.key_to(groups, "Escape")
    road.program.wait_gone(groups)
    road.menus_enabled()
    road.shot("groups-escaped")

    road.step("File > Save As escaped.qw3: the units as they were, no report")
    road.choose(0, FILE_SAVE_AS)
    road.file_dialog("Save File", "escaped")
    saved = os.path.join(road.home, "escaped.qw3")
    road.program.window(re.escape(MAIN_CAPTION + "escaped.qw3"))
    items = road.program.wait_for("escaped.qw3 written", lambda: os.path.exists(saved) and read_show(saved)["items"])
    if items != before:
        raise Failure(f"the units changed: {before} -> {items}")
    if road.program.named("Reports"):
        raise Failure("a report came: a comparison or an assignment ran")
