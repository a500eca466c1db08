"""File > Compare... of an edited copy of the show: Channel Hookup and "Soft
Patch Changes" ticked in the File Compare window, Report Format "Window", OK:
the Channel Hookup as comparison paperwork printed to a PDF file, the report
in the Reports window, the show's units as before."""
from driver import *  # noqa: F401,F403 the road's helpers, names and file readers

FILE_COMPARE = 4  # the File menu's items from the top
FIELD_DIMMER = 2
OTHER_SHOW = "older.qw3"


SHOW = "compared.qw3"


def journey(road):
    road.step(f"start, File > Open {SHOW}")
    edit_show(road, SHOW, venue)
    road.start_program()
    road.open_show(SHOW)
    road_file_compare(road)


def edit_show(road, name, edit):
    """road.qw3 put into the program folder as name, its lines changed by edit; its path."""
    path = road.given("road.qw3", name)
    with open(path, "rb") as f:
        lines = f.read().split(b"\r\n")
    edit(lines)
    with open(path, "wb") as f:
        f.write(b"\r\n".join(lines))
    return path


def venue(lines):
    """A line of show information under the title, which the comparison's
    banner prints below."""
    lines[lines.index(b"** Show Info:") + 3] = b"Main Stage"


def older(lines):
    """The first unit on another channel and dimmer."""
    venue(lines)
    at = lines.index(b"** Item Info:") + 5
    lines[at + FIELD_CHANNEL] = b" 990 "
    lines[at + FIELD_DIMMER] = b" 990 "


def road_file_compare(road):
    """The File Compare window: the Channel Hookup's row (the list's second,
    from 1905 twips, rows "Testy" in Arial 9.75 and a pixel apart) and "Soft
    Patch Changes" (270, 4125) ticked, Report Format (4320, 3165) "Window", OK
    (6270, 4050); the Channel Hookup printed to a PDF file named in the print
    dialog, under the banner naming the other show; the report in the Reports
    window, which the print job leaves under the main window."""
    path = edit_show(road, OTHER_SHOW, older)
    main = road.program.main()
    units = road.count_box(road.shot("before-compare"), main)

    road.step("File > Compare... of the edited copy opens the File Compare window")
    road.choose(0, FILE_COMPARE)
    road.file_dialog("Open a File", path)
    window = road.window("File Compare")
    road.shot("file-compare")

    road.step("Channel Hookup and Soft Patch Changes ticked, Report Format Window")
    the_list = (window.x + twips(270), window.y + twips(1905), twips(6900), twips(1020))
    before = region(road.screen.grab(), the_list)
    road.screen.click(window.x + twips(675 + 1500), window.y + twips(1905) + 16 + 8)
    road.program.wait_for("the Channel Hookup marked", lambda: region(road.screen.grab(), the_list) != before)
    road.screen.click(window.x + twips(270 + 300), window.y + twips(4125 + 127))
    road.field_menu_choice(window.x + twips(4320 + 1000), window.y + twips(3165 + 150), "Report Format", 0)
    road.shot("file-compare-chosen")

    road.step("OK: the Channel Hookup printed to a PDF file under the comparison's banner")
    road.screen.click(window.x + twips(6270 + 697), window.y + twips(4050 + 165))
    road.program.wait_gone(window)
    text = road.print_to_pdf("compare.pdf", "compare-printed")
    if "COMPARISON PAPERWORK:" not in text or OTHER_SHOW not in text:
        raise Failure(f"the comparison paperwork lacks its banner or the other show's name: {text[:400]!r}")

    road.step("the comparison's report in the Reports window, moved aside from under the main window")
    reports = road.program.window("Reports")
    road.move_aside(reports)
    reports = road.program.window("Reports")
    road.report_shown(reports, "compare-report")

    road.step("the show keeps its units")
    road.program.wait_for("the count of units as before", lambda: road.count_box(road.screen.grab(), main) == units)
    road.shot("after-compare")
