"""The function-key strip in front: Setup > Show Prefs > F-Keys, "Show FKey
Window" ticked, OK: the strip stands over the main window, clear of its View
field, edit line and Sorted by, and the channel typed at once lands in the
cell selected before; a click on the worksheet leaves the strip in front;
after a quit and a new start the strip the start-up shows stands over the
main window too."""
from driver import *  # noqa: F401,F403 the road's helpers, names and file readers

STRIP = "Qwendolrake Function Key Assignments"


def strip_in_front(road, what):
    """The strip shown and stacked above the main window."""
    def in_front():
        names = [w.name for w in road.program.windows()]
        mains = [i for i, name in enumerate(names) if name.startswith(MAIN_CAPTION)]
        return STRIP in names and mains and names.index(STRIP) > max(mains)
    road.program.wait_for(f"the strip in front of the main window {what}", in_front)
    road.shot(what.replace(" ", "-"))


def strip_clear_of_the_fields(road, main):
    """The strip, its title bar too, covers nothing of the main window's band
    of fields above the rows: the toolbar, View, the edit line, Sorted by."""
    strip = road.program.wait_for("the strip", lambda: next(
        (w for w in road.program.windows() if w.name == STRIP), None))
    cx, cy = road.client_origin(main)
    # The band ends below the Sorted by row (1130 + 255 twips) and right of
    # the toolbar strip (7290 twips); a tool window's title bar is under 30 pixels.
    band = (cx, cy, cx + twips(7290), cy + twips(1130 + 255))
    shown = (strip.x, strip.y - 30, strip.x + strip.width, strip.y + strip.height)
    if shown[0] < band[2] and band[0] < shown[2] and shown[1] < band[3] and band[1] < shown[3]:
        raise Failure(f"the strip at {shown} covers the main window's fields at {band}")


def journey(road):
    road.begin()
    setup_show_prefs = 7  # the Setup menu's item from the top
    main = road.program.main()
    shown = road.shown_path()
    items_before = read_show(shown)["items"]

    road.step("the third row's Channel cell selected")
    x, y, _ = road.cell_at(main, 2, COL_CHANNEL)
    road.screen.click(x, y)
    road.program.wait_for("the cell selected", lambda: road.cell_is_selected(road.screen.grab(), main, 2, COL_CHANNEL))

    road.step("Setup > Show Prefs > F-Keys: Show FKey Window ticked, OK: the strip in front")
    road.choose_in_submenu(3, setup_show_prefs, 1, "setup-show-prefs")
    window = road.window(re.escape("Show Preferences"))
    before = region(road.screen.grab(), (window.x, window.y, window.width, window.height))
    # The page tabs' strip at 90, 555 twips; F-Keys 250 pixels right of its corner.
    road.screen.click(window.x + twips(90) + 250, window.y + twips(555) + 12)
    road.program.wait_for("the F-Keys page", lambda: region(
        road.screen.grab(), (window.x, window.y, window.width, window.height)) != before)
    # FKeyShowBtn at 4500, 1080 twips, 2370 x 300.
    road.screen.click(window.x + twips(4500 + 150), window.y + twips(1080 + 150))
    road.shot("fkeys-ticked")
    road.key_to(window, "Return")
    road.program.wait_gone(window)
    strip_in_front(road, "after OK")
    strip_clear_of_the_fields(road, main)
    road.program.wait_for("the main window active after OK", lambda: road.screen.active().startswith(MAIN_CAPTION))

    road.step("33 and Return typed at once, Ctrl+S: the selected cell's unit alone given channel 33")
    road.screen.type("33")
    road.screen.key("Return")
    road.screen.key("ctrl+s")

    def changed():
        items = read_show(shown)["items"]
        return [(old, new) for old, new in zip(items_before, items) if old != new] if items != items_before else None
    diff = road.program.wait_for("the typed channel in the show saved", changed)
    road.shot("typed-and-saved")
    # The third row is the Box Boom unit of 750 W; channels are stored in tenths.
    old, new = diff[0]
    if len(diff) != 1 or old[FIELD_WATTAGE] != 750 or new != old[:FIELD_CHANNEL] + [330] + old[FIELD_CHANNEL + 1:]:
        raise Failure(f"not the selected cell's unit alone given channel 33: {diff}")

    road.step("a click on the worksheet: the main window active, the strip still in front")
    x, y, _ = road.cell_at(main, 1, COL_CHANNEL)
    road.screen.click(x, y)
    road.program.wait_for("the main window active", lambda: road.screen.active().startswith(MAIN_CAPTION))
    strip_in_front(road, "after a click on the worksheet")

    road.step("a quit and a new start: the start-up's strip in front of the main window")
    road.quit()
    road.start_program()
    strip_in_front(road, "at the start")
    strip_clear_of_the_fields(road, road.program.main())
    road.program.wait_for("the main window active at the start", lambda: road.screen.active().startswith(MAIN_CAPTION))
    road.quit()
