"""A bare X screen, with no window manager: start, File > Open, a dialog
closed, a tool window used and a cell typed into, its value in the show saved."""
from driver import *  # noqa: F401,F403 the road's helpers, names and file readers


def journey(road):
    road.begin()
    road.step("File > Print Setup... closed by OK")
    road.choose(0, FILE_PRINT_SETUP)
    dialog = road.window("Print Setup")
    road.screen.key("Return")  # OK, the default button
    road.program.wait_gone(dialog)
    # The same printer: the layouts, fitted to it at the start, need no notice.
    road.menus_enabled()
    if road.program.named(re.escape(MSGBOX_TITLE)):
        road.shot("print-setup-notice")
        raise Failure("Print Setup's OK noted the margins the start fitted")

    road.step("Utilities > Loads && Channels Report shows the report in the Reports window")
    road.loads_channels_aside("bare-loads-channels")

    road.step("575 typed into the first row's Wattage: the show saved holds it")
    road.type_into_cell(0, COL_WATTAGE, "575", "bare-wattage")
    shown = road.shown_path()
    road.screen.key("ctrl+s")
    road.program.wait_for("575 as the first item's wattage in the show saved",
                          lambda: read_show(shown)["items"][0][FIELD_WATTAGE] == 575)
