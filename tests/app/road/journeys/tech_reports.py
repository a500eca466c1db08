"""Technical Reports to files: the channels in each position, chosen right
after an error check to the Reports window with five tool windows open, and
the total load of the show with the watts of the show saved."""
from driver import *  # noqa: F401,F403 the road's helpers, names and file readers

EDIT_CLONE, EDIT_SEARCH, EDIT_SHOW_CLIPBOARD = 10, 13, 17  # Edit menu items from the top
UTILITIES_ERROR_CHECKING, UTILITIES_FREE_SPACE = 3, 8  # Utilities menu items from the top
SETUP_COLOR_FRAMES = 1  # Setup menu items from the top


def journey(road):
    main = road.begin()
    road.step("the Hanging Position View of FOH, where Clone can be chosen")
    road.position_view(main, "foh")
    tool_windows(road)
    error_check_to_window(road)
    road_tech_reports(road)
    road_tech_report_loads(road)


def tool_windows(road):
    """Free Space, Windows Clipboard, Clone, Search & Replace and Color Frames
    opened and left open, each moved aside."""
    for name, menu, item in (("Free Space", 2, UTILITIES_FREE_SPACE), ("Windows Clipboard", 1, EDIT_SHOW_CLIPBOARD),
                             ("Clone", 1, EDIT_CLONE), ("Search & Replace", 1, EDIT_SEARCH),
                             ("Color Frames", 3, SETUP_COLOR_FRAMES)):
        road.step(f"{name} opened and left open")
        road.choose(menu, item)
        road.move_aside(road.window(re.escape(name)))
    road.shot("five-tool-windows")


def error_check_to_window(road):
    """Utilities > Error Checking...: "Channel" ticked, Report Format Window, OK:
    the Reports window shows the report."""
    road.step("Utilities > Error Checking..., Channel ticked, Window, OK: the report in the Reports window")
    road.choose(2, UTILITIES_ERROR_CHECKING)
    window = road.window("Error Checking")
    # Row 2 of the Missing Information list from 315, 1230 twips.
    road.screen.click(window.x + twips(315 + 1200), window.y + twips(1230) + 17 + 8)
    road.error_report_format(window, 0)
    road.screen.click(window.x + twips(7215 + 525), window.y + twips(3750 + 157))  # ErrorOKBtn
    road.program.wait_gone(window)
    road.report_shown(road.window("Reports"), "error-check-window")


def road_tech_reports(road):
    """Utilities > Tech Reports...: report 2 ticked, Report Format "Disk File",
    OK, a name typed in "Save Report as File": the file holds "TECH INFO" and
    the report's title for system A."""
    report_file = os.path.join(road.home, "tech-info.txt")
    road.step("Utilities > Tech Reports..., report 2 ticked, Disk File, OK: the report in a file")
    # A row is a line of Arial 10 and a pixel, so 25 pixels down lies in the second row.
    road.tech_reports_to_disk(25, "tech-reports", report_file)

    def written():
        if not os.path.exists(report_file):
            return None
        with open(report_file, "rb") as f:
            text = f.read().decode("cp1252")
        return text if text.startswith("TECH INFO\r\n") and \
            "\r\nChannels in each position in System A:\r\n" in text else None
    road.program.wait_for("the technical reports in the file", written)
    road.shot("tech-reports-written")


def road_tech_report_loads(road):
    """Utilities > Tech Reports...: report 5 ticked, Report Format "Disk File",
    OK, a name typed: the file holds the total watts of system A's units as the
    saved show gives them, "Load Summary:" and the closing note."""
    report_file = os.path.join(road.home, "tech-loads.txt")
    road.step("the show saved: the watts of system A's units")
    shown = os.path.join(road.home, road.program.main().name[len(MAIN_CAPTION):])
    before = os.path.getmtime(shown)
    road.screen.key("ctrl+s")
    road.program.wait_for(f"{shown} saved again", lambda: os.path.getmtime(shown) != before)
    field_system = 6
    total = sum(item[FIELD_WATTAGE] for item in read_show(shown)["items"] if item[field_system] == 0)
    # "#,###,###": thousands by commas, nothing at all for 0.
    watts_line = f"\t{total:,} watts\r\n" if total else "\t watts\r\n"

    road.step("Utilities > Tech Reports..., report 5 ticked, Disk File, OK: the loads in a file")
    # A row is 15 to 18 pixels high, so 74 pixels down lies in the fifth row.
    road.tech_reports_to_disk(74, "tech-loads", report_file)

    def written():
        if not os.path.exists(report_file):
            return None
        with open(report_file, "rb") as f:
            text = f.read().decode("cp1252")
        wanted = ("\r\nTotal load of entire show in System A:\r\n", watts_line, "\r\nLoad Summary:\r\n",
                  "\tNote: Totals may not agree due to rounding errors\r\n")
        return text if all(part in text for part in wanted) else None
    road.program.wait_for("the load report in the file", written)
    road.shot("tech-loads-written")
