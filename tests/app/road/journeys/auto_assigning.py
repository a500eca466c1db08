"""Automatic dimmer assigning: by capacity, then within the ranges with twofers
by groups of positions, its report brought in front of the main window."""
from driver import *  # noqa: F401,F403 the road's helpers, names and file readers


def journey(road):
    road.start_program()
    road_auto_dimmer_assigning(road)


def road_auto_dimmer_assigning(road):
    """A copy of road.qw3 opened, 1000 typed into the Wattage of the unit on
    channel 12; Utilities > Auto Dimmer Assigning..., system A, "2.4" in the
    first capacity, OK: the Reports window shows the dimmer use report, and
    the show saved as assigned.qw3 gives that unit a dimmer. Again with the
    existing ranges, erasing, twofers By Groups of Positions: the groups
    window opens, a name clicked into Group B, OK: the unit has a dimmer
    again in the show saved; the main window made active over the Reports
    window in between, that report brings the Reports window forward."""
    utilities_auto_assign = 7  # Utilities menu items from the top
    col_position, col_wattage, col_channel = COL_POSITION, COL_WATTAGE, COL_CHANNEL
    field_dimmer = 2
    road.step("a copy of road.qw3 opened; 1000 typed into the Wattage of the unit on channel 12")
    road.given("road.qw3", "assign.qw3")
    road.choose(0, FILE_OPEN)
    road.file_dialog("Open a File", "assign.qw3")
    main = road.program.window(re.escape(MAIN_CAPTION + "assign.qw3"))

    def shown():
        image = road.screen.grab()
        try:
            return image if road.rows_with_positions(image, main, col_position) == 4 else None
        except Failure:
            return None
    image = road.program.wait_for("the four units of assign.qw3 shown", shown)

    def channel_inked(row):
        x, y, dividers = road.cell(image, main, row, col_channel)
        box = (dividers[col_channel] + 2, y - 5, dividers[col_channel + 1] - dividers[col_channel] - 4, 10)
        return any(dark(px) for line in region(image, box) for px in line[::3])
    rows = [row for row in range(4) if channel_inked(row)]
    if len(rows) != 1:
        raise Failure(f"not one row with a channel in assign.qw3: rows {rows}")
    road.type_into_cell(rows[0], col_wattage, "1000", "assign-wattage")

    road.step("Utilities > Auto Dimmer Assigning..., system A, 2.4 in the first capacity, OK: the report")
    road.choose(2, utilities_auto_assign)
    window = road.window("Automatic Dimmer Assigning")
    road.shot("auto-assign-open")
    # The drawn System field at 6885, 495 twips, 1000 x 300: its menu A to F.
    road.field_menu_choice(window.x + twips(6885 + 500), window.y + twips(495 + 150), "System", 0, 6)
    # UseManyBtn(0) at 330, 1470; ARange1 at 765, 1815, 855 x 330.
    road.screen.click(window.x + twips(330 + 120), window.y + twips(1470 + 142))
    road.screen.click(window.x + twips(765 + 427), window.y + twips(1815 + 165))
    road.screen.key("ctrl+a")
    road.screen.type("2.4")
    road.shot("auto-assign-typed")
    road.screen.click(window.x + twips(6705 + 750), window.y + twips(4545 + 210))  # OK
    road.program.wait_gone(window)
    reports = road.window("Reports")
    road.shot("auto-assign-report")
    # Opened over the menu bar: moved aside for the File menu.
    road.move_aside(reports)

    road.step("File > Save As assigned.qw3: the unit on channel 12 has a dimmer")
    road.choose(0, FILE_SAVE_AS)
    road.file_dialog("Save File", "assigned")
    assigned = os.path.join(road.home, "assigned.qw3")

    def dimmered():
        if not os.path.exists(assigned):
            return None
        units = [item for item in read_show(assigned)["items"] if item[FIELD_CHANNEL] == 120]
        return units if units and all(item[field_dimmer] != 0 for item in units) else None
    road.program.wait_for("assigned.qw3 with a dimmer for the unit on channel 12", dimmered)
    road.program.window(re.escape(MAIN_CAPTION + "assigned.qw3"))

    road.step("the main window clicked: the Reports window left behind it")
    # The "View:" label of the main window: a click there makes it active.
    left, top = road.client_origin(main)
    road.screen.click(left + 40, top + 52)
    road.program.wait_for("the Reports window behind the main window", lambda: not road.reports_on_top())
    road.shot("reports-behind")

    road.step("again within the ranges, erasing, twofers By Groups of Positions: the groups window")
    road.choose(2, utilities_auto_assign)
    window = road.window("Automatic Dimmer Assigning")
    # The drawn Twofer field at 1050, 4200 twips, 3000 x 300: its third item.
    road.field_menu_choice(window.x + twips(1050 + 1500), window.y + twips(4200 + 150), "Twofer", 2, 5)
    # AsnEraseDimBtn at 765, 3135; the existing ranges are chosen at the opening.
    road.screen.click(window.x + twips(765 + 120), window.y + twips(3135 + 142))
    road.shot("auto-assign-groups-chosen")
    road.screen.click(window.x + twips(6705 + 750), window.y + twips(4545 + 210))  # OK
    road.program.wait_gone(window)
    groups = road.window("Making Groups for Automatic Dimmer Assigning")
    # GrpBtn(1) "Group B" at 90, 1286; the list's first row at 3210, 1005, one row 255 twips.
    road.screen.click(groups.x + twips(90 + 120), groups.y + twips(1286 + 142))
    letter = (groups.x + twips(3290), groups.y + twips(1005), twips(670), twips(255))
    unpressed = region(road.screen.grab(), letter)
    road.screen.click(groups.x + twips(3990 + 600), groups.y + twips(1005 + 127))
    road.program.wait_for("the first name in Group B", lambda: region(road.screen.grab(), letter) != unpressed)
    road.shot("dimmer-groups")
    road.screen.click(groups.x + twips(5430 + 750), groups.y + twips(3870 + 210))  # OK
    road.program.wait_gone(groups)
    before = os.path.getmtime(assigned)
    # The report comes back where its window was left, in front of the
    # main window: File > Save by the mouse.
    road.window("Reports")
    road.program.wait_for("the Reports window active above the main window", lambda: road.reports_on_top())
    road.shot("report-in-front")
    road.choose(0, FILE_SAVE)
    road.program.wait_for("assigned.qw3 saved again", lambda: os.path.getmtime(assigned) != before)
    if not dimmered():
        raise Failure("after the grouped run the unit on channel 12 has no dimmer in assigned.qw3")
    road.move_aside(road.window("Reports"))
    road.shot("auto-assign-done")
