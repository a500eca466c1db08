"""Checks and reports: Loads & Channels, Error Checking to a file and to the
Reports window."""
from driver import *  # noqa: F401,F403 the road's helpers, names and file readers


def journey(road):
    road.begin()
    road_loads_channels(road)
    road_error_checking(road)
    road_error_checks_channels(road)


def road_loads_channels(road):
    """Utilities > Loads && Channels Report shows the report in the Reports
    window; moved aside and chosen again, the report closes the window and
    opens it again where it was left."""
    utilities_loads_channels = 4  # Utilities menu items from the top
    road.step("Utilities > Loads && Channels Report opens the Reports window with the report")
    road.choose(2, utilities_loads_channels)
    window = road.window("Reports")

    road.report_shown(window, "loads-channels")

    road.step("moved aside and chosen again, the Reports window opens where it was")
    x, y = road.move_aside(window)
    road.choose(2, utilities_loads_channels)
    road.program.wait_for("the Reports window opened again where it was", lambda: next(
        (w for w in road.program.named("Reports") if abs(w.x - x) <= 2 and abs(w.y - y) <= 2), None))
    road.shot("loads-channels-again")
    if len(road.program.named("Reports")) != 1:
        raise Failure(f"more than one Reports window: {road.program.named('Reports')}")


def road_error_checking(road):
    """Utilities > Error Checking...: "Channel" ticked in the Missing Information
    list, Report Format "Disk File", OK, a file name typed: the file holds
    "POSSIBLE ERRORS" and "Missing Channel:" over the units without a channel.
    Opened again with "Window" chosen, OK shows the report in the Reports window."""
    utilities_error_checking = 3  # Utilities menu items from the top
    path = os.path.join(road.work, "errors.txt")

    road.step("Utilities > Error Checking...: Channel ticked, Report Format Disk File")
    road.choose(2, utilities_error_checking)
    window = road.window("Error Checking")
    # Row 2 of the list from 315, 1230 twips: rows are Arial 10 high plus a pixel.
    count_line = (window.x + twips(600), window.y + twips(3330), twips(2835), twips(285))
    before = region(road.shot("error-checking"), count_line)
    road.screen.click(window.x + twips(315 + 1200), window.y + twips(1230) + 17 + 8)
    road.program.wait_for("the count line changed by the tick", lambda: region(
        road.screen.grab(), count_line) != before)
    road.error_report_format(window, 3)
    road.shot("error-checking-chosen")

    road.step("OK, a file name typed: the file holds the report's title and the missing channels")
    text = road.error_report_to_file(window, path)
    if not text.startswith("POSSIBLE ERRORS") or "Missing Channel:" not in text:
        raise Failure(f"the report file lacks its title or the missing channels: {text[:300]!r}")
    road.shot("error-checking-file")

    road.step("opened again, Window chosen, OK: the Reports window shows the report")
    # The Loads & Channels report stays in the window until the check has run.
    earlier = road.report_title(road.window("Reports"))
    road.choose(2, utilities_error_checking)
    window = road.window("Error Checking")
    road.error_report_format(window, 0)
    road.screen.click(window.x + twips(7215 + 525), window.y + twips(3750 + 157))
    road.program.wait_gone(window)
    reports = road.window("Reports")

    road.report_shown(reports, "error-checking-window", replacing=earlier)
    road.move_aside(reports)


def road_error_checks_channels(road):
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
    path = os.path.join(road.work, "purposes.txt")

    road.step("two units of FOH on channel 12, one a Wash and one a Spot")
    main = road.program.main()
    # ViewBtn11, "Pos", at 1890, 30 twips: the name chooser's box may
    # still hold the last name chosen, so its text is replaced.
    before = {w.id for w in road.program.windows()}
    road.screen.click(main.x + twips(1890 + 320), road.client_origin(main)[1] + twips(30 + 140))
    chooser = road.program.wait_for("the name chooser", lambda: next(
        (w for w in road.program.windows() if w.id not in before and w.width > 200), None))
    road.screen.click(chooser.x + twips(60 + 1700), chooser.y + twips(705 + 157))  # ChooseFromBox
    road.screen.key("ctrl+a")
    road.screen.type("FOH")
    body = (main.x, chooser.y + chooser.height // 2, main.width, chooser.height // 2)
    covered = region(road.shot("purposes-chooser"), body)
    road.screen.key("Return")
    road.program.wait_gone(chooser)
    image = road.program.wait_for("the worksheet drawn again", lambda: (
        lambda image: image if region(image, body) != covered else None)(road.screen.grab()))
    road.shot("purposes-position-view", image)

    def foh_view(image):
        # FOH's two units, the position in the first column: the All View
        # has four rows and the channel first.
        try:
            return road.rows_with_positions(image, main, column=0) == 2
        except Failure:  # drawn only in part
            return False
    road.program.wait_for("the Position View of FOH's two units", lambda: foh_view(road.screen.grab()))

    def column_count(image):
        try:
            return len(road.grid(image, main)[0])
        except Failure:  # drawn only in part
            return None
    columns = road.program.wait_for("the worksheet's columns", lambda: column_count(road.screen.grab()))

    # The Position View shows Purpose at the start: it is taken off, then put back.
    for change, name in ((-1, "unticked"), (1, "ticked")):
        road.step(f"Setup > Worksheet Columns: the Purpose box {name}, OK: the worksheet's columns follow")
        road.choose(3, -1)
        window = road.window("Worksheet Columns")
        # WorkCat(11), Purpose, first in the second column of boxes at 2460, 1020 twips.
        road.screen.click(window.x + twips(2460 + 100), window.y + twips(1020 + 150))
        road.shot(f"work-columns-purpose-{name}")
        road.screen.key("Return")
        road.program.wait_gone(window)
        road.program.wait_for(f"the Purpose column {name}", lambda: column_count(road.screen.grab()) == columns + change)
        columns += change
    for row, purpose in enumerate(["Wash", "Spot"]):
        road.type_into_cell(row, col_purpose, purpose, f"purpose-{row}")
        road.type_into_cell(row, col_channel, "12", f"purpose-channel-{row}")
    road.shot("purposes-typed")

    road.step("Utilities > Error Checking...: Multiple purposes/channel ticked, Report Format Disk File")
    road.choose(2, utilities_error_checking)
    window = road.window("Error Checking")
    # The Other list from 4380, 1230 twips, its scroll bar at 7755, 1230,
    # 270 x 1725: the down arrow brings each next row to the top.
    the_list = (window.x + twips(4380), window.y + twips(1230), twips(3330), twips(1725))
    before = region(road.shot("purposes-error-checking"), the_list)
    for _ in range(purposes_row - 1):
        road.screen.click(window.x + twips(7755 + 135), window.y + twips(1230 + 1725) - 8)
    road.program.wait_for("the Other list scrolled", lambda: region(road.screen.grab(), the_list) != before)
    road.shot("purposes-scrolled")
    count_line = (window.x + twips(4860), window.y + twips(3330), twips(2835), twips(285))
    before = region(road.screen.grab(), count_line)
    road.screen.click(window.x + twips(4380 + 1200), window.y + twips(1230) + 8)
    road.program.wait_for("the Other list's count changed by the tick", lambda: region(
        road.screen.grab(), count_line) != before)
    road.error_report_format(window, 3)
    road.shot("purposes-chosen")

    road.step("OK, a file name typed: the file names channel 12 under the purposes heading")
    text = road.error_report_to_file(window, path)
    heading = text.find("System A: More than one purpose in:")
    if heading < 0 or "Channel 12" not in text[heading:]:
        raise Failure(f"the report file lacks channel 12 under the purposes heading: {text[:400]!r}")
    road.shot("purposes-file")
