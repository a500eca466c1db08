"""File > Compare... of an edited copy of the show, after the focus charts and
the Cheat Sheet were printed by File > Print: Channel Hookup and "Soft Patch
Changes" ticked in the File Compare window, Report Format "Window", OK: the
Channel Hookup alone as comparison paperwork printed to a PDF file, the report
in the Reports window in front of the main window, the show's units as
before."""
from driver import *  # noqa: F401,F403 the road's helpers, names and file readers
from printing import cheat_sheet_dragged

FILE_COMPARE = 4  # the File menu's items from the top
FIELD_DIMMER = 2
OTHER_SHOW = "older.qw3"


SHOW = "compared.qw3"


def journey(road):
    road.step(f"start, File > Open {SHOW}")
    edit_show(road, SHOW, venue)
    road.start_program()
    road.open_show(SHOW)
    focus_charts_and_cheat_sheet(road)
    road_file_compare(road)


def focus_charts_and_cheat_sheet(road):
    """File > Print: the focus charts (the list scrolled to its last kind, All,
    their setup's OK) and the Cheat Sheet (its setup by dragging) printed to a
    PDF file; File > Compare offers neither."""
    road.step("File > Print of the focus charts and the Cheat Sheet")
    road.choose(0, FILE_PRINT)
    printouts = road.window("Printouts")
    # PrintChoicesBar at 5385, 885, 270 x 2265 twips: its down arrow, clicked
    # until the focus charts (row 18, the bar's maximum) stand on the first row.
    first_row = (printouts.x + twips(210), printouts.y + twips(915) + 2, twips(2400), 12)
    for _ in range(17):
        title = region(road.screen.grab(), first_row)
        road.screen.click(printouts.x + twips(5385 + 135), printouts.y + twips(885 + 2265) - 8)
        road.program.wait_for("the next kind on the first row", lambda: region(road.screen.grab(), first_row) != title)
    road.screen.click(printouts.x + twips(2760 + 440), printouts.y + twips(915) + 8)  # All
    setup = road.window("2-Column Focus Charts Setup")
    road.screen.click(setup.x + twips(5970 + 577), setup.y + twips(3585 + 180))  # OK
    road.program.wait_gone(setup)
    cheat_sheet_dragged(road, printouts)
    road.print_chosen(printouts, "earlier.pdf", "earlier-printed", "This is NOT a hookup")
    text = subprocess.run(["pdftotext", os.path.join(road.work, "earlier.pdf"), "-"],
                          capture_output=True, text=True).stdout.upper()
    if "FOCUS CHARTS" not in text:
        raise Failure(f"earlier.pdf holds no focus charts: {text[:400]!r}")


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
    (6270, 4050); the Channel Hookup alone printed to a PDF file named in the
    print dialog, under the banner naming the other show, none of the kinds
    File > Print printed before; the report in the Reports window, in front of
    the main window after the print dialog."""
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
    # The Channel Hookup alone: every page under its title, none of the
    # focus charts or the Cheat Sheet File > Print printed before.
    pages = [page.upper() for page in text.split("\f") if page.strip()]
    if len(pages) != pdf_pages(os.path.join(road.work, "compare.pdf")) or not all(
            "CHANNEL HOOKUP" in page for page in pages):
        raise Failure(f"compare.pdf holds pages of other kinds than the Channel Hookup: {text[:600]!r}")
    if "FOCUS CHARTS" in text.upper() or "THIS IS NOT A HOOKUP" in text.upper():
        raise Failure(f"compare.pdf holds the focus charts or the Cheat Sheet: {text[:600]!r}")

    road.step("the comparison's report in the Reports window, in front of the main window")
    reports = road.program.window("Reports")
    road.program.wait_for("the Reports window active above the main window", road.reports_on_top)
    road.report_shown(reports, "compare-report")
    road.move_aside(reports)

    road.step("the show keeps its units")
    road.program.wait_for("the count of units as before", lambda: road.count_box(road.screen.grab(), main) == units)
    road.shot("after-compare")
