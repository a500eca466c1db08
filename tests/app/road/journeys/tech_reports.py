"""Technical Reports to files: the channels in each position, and the total
load of the show with the watts of the show saved."""
from driver import *  # noqa: F401,F403 the road's helpers, names and file readers


def journey(road):
    road.begin()
    road_tech_reports(road)
    road_tech_report_loads(road)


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
