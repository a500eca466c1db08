"""Undo after File > Open: show200's show open, a Channel typed into its first
unit (Edit > Undo then offered), File > Open of the road's show with No to
saving the first; Edit > Undo is greyed and Ctrl+Z changes nothing, no box
comes, and File > Save writes the road's show with its own units alone."""
from driver import *  # noqa: F401,F403 the road's helpers, names and file readers

EDIT_MENU, EDIT_UNDO = 1, 0  # the Edit menu, its first item


def undo_offered(road):
    """Whether the Edit menu shows Undo in black (offered) rather than greyed;
    the menu is opened, read once painted and closed by Escape."""
    popup = road.open_menu(EDIT_MENU)
    items = road.menu_items(popup, "menu-Edit", MENU_ITEM_COUNTS[EDIT_MENU])
    image = road.screen.grab()
    inked = any(dark(image.lum(x, y)) for x in range(popup.x + 8, popup.x + popup.width - 8)
                for y in range(items[EDIT_UNDO] - 4, items[EDIT_UNDO] + 4))
    road.screen.key("Escape")
    road.program.wait_gone(popup)
    return inked


def journey(road):
    main = road.begin("show200.qw3")
    road.step("channel 77 typed into the first unit: Edit > Undo offered")
    road.type_into_cell(0, COL_CHANNEL, "77", "channel")
    road.program.wait_for("Edit > Undo offered after the cell typed", lambda: undo_offered(road))

    road.step("File > Open road.qw3, No to saving show200.qw3")
    road_show = road.given("road.qw3")
    before = read_show(road_show)["items"]
    road.choose(0, FILE_OPEN)
    road.file_dialog("Open a File", "road.qw3")
    road.no_to_saving()
    main = road.program.window(re.escape(MAIN_CAPTION + "road.qw3"))
    road.units_shown(main, len(before), "road-show")

    road.step("Edit > Undo greyed; Ctrl+Z changes nothing and shows no box")
    road.program.wait_for("Edit > Undo greyed", lambda: not undo_offered(road))
    road.key_to(main, "ctrl+z")
    road.units_shown(main, len(before), "after-ctrl-z")
    if road.program.named(re.escape(MSGBOX_TITLE)):
        raise Failure("Ctrl+Z showed a box")

    road.step("File > Save writes the road's units alone")
    road.file_save(road_show, before)
    road.quit()
