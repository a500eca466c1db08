"""Worksheet settings: a column taken off, a flag set by a row's purpose, the
Flagged View."""
from driver import *  # noqa: F401,F403 the road's helpers, names and file readers


def journey(road):
    road.four_units_show("settings.qw3")
    road.start_program()
    main = road.open_show("settings.qw3")
    road.position_view(main, "settings")
    road.type_into_cell(0, 4, "Downstage special for the long scene", "purpose")
    road_settings_windows(road)


def road_settings_windows(road):
    """Setup > Worksheet Columns: the Purpose box unticked, OK: that column
    leaves the worksheet. Setup > Worksheet Flags & Colors: flag 1, for every
    kind, set to "Purpose is" the purpose typed on the first row, "&Done":
    that row's flag strip shows flag 1's blue. The Flagged View opens Choosing
    Flags, and a click on flag 1 lists that one row."""
    blue = (0, 0, 255)

    def columns(image, main):
        dividers = road.column_dividers(image, main)
        return None if dividers is None else len(dividers)

    def blue_rows(image, main):
        """How many bands of the worksheet show flag 1's blue: one per flagged row."""
        cx, cy = road.client_origin(main)
        ys = [y for y in range(cy + twips(1200), cy + MAIN_INSIDE_HEIGHT - 20)
              if any(image.pixel(x, y) == blue for x in range(cx, cx + twips(7306), 2))]
        return len(runs(ys, 2))

    road.step("Setup > Worksheet Columns: the Purpose box unticked, OK: its column leaves the worksheet")
    main = road.program.main()
    before = columns(road.screen.grab(), main)
    road.choose(3, -1)
    window = road.window("Worksheet Columns")
    # WorkCat(11), Purpose, heads the second column of boxes at 2460, 1020 twips.
    road.screen.click(window.x + twips(2460 + 100), window.y + twips(1020 + 150))
    road.shot("work-columns-purpose-unticked")
    road.screen.key("Return")
    road.program.wait_gone(window)
    road.shot("work-columns-closed", road.program.wait_for(
        "one column fewer on the worksheet", lambda: (lambda image: image if columns(
            image, main) == before - 1 else None)(road.screen.grab())))

    road.step("Setup > Worksheet Flags & Colors: flag 1 set to Purpose is the purpose typed, Done: its row flagged")
    if blue_rows(road.screen.grab(), main) != 0:
        raise Failure("a row shows flag 1's colour before the flag was set")
    road.choose(3, -2)
    window = road.window("Worksheet Flags & Colors")
    road.screen.click(window.x + twips(5490 + 100), window.y + twips(255 + 120))  # Active, flag 1
    # The kind field; its seventh entry is All.
    road.field_menu_choice(window.x + twips(1650 + 600), window.y + twips(495 + 100), "flag kinds", 6, 7)
    road.screen.click(window.x + twips(810 + 1400), window.y + twips(2745 + 157))  # ColorCatTxt
    road.screen.type("Downstage special for the long scene")
    road.shot("flags-set")
    road.screen.key("alt+d")
    road.program.wait_gone(window)
    image = road.program.wait_for("the first row flagged", lambda: (
        lambda image: image if blue_rows(image, main) == 1 else None)(road.screen.grab()))
    road.shot("flag-shown", image)

    road.step("the Flagged View opens Choosing Flags; a click on flag 1 lists its one row")
    cx, cy = road.client_origin(main)
    four = road.count_box(road.screen.grab(), main)
    # The View field; its 22nd entry is Flagged.
    road.field_menu_choice(cx + twips(1035 + 600), cy + twips(360 + 100), "View", 21, 23)
    chooser = road.window("Choosing Flags")
    road.screen.click(chooser.x + twips(390 + 300), chooser.y + twips(240 + 230))
    road.program.wait_gone(chooser)

    def one_row():
        image = road.screen.grab()
        return image if blue_rows(image, main) == 1 and road.count_box(image, main) != four else None
    road.shot("flagged-view", road.program.wait_for("the Flagged View with the one flagged row", one_row))
