"""A show's whole story: a comma file written by Python's csv module imported
through the Importing window into a new show, saved, and exported again as
comma-delimited data, which Python's csv module reads back; File > Compare...
of a second show (the first unit on another channel, a dimmer range, a
footnote) with the report to a file, then File > Merge... of it, Channel,
Control Info and Footnotes ticked; a quit, a new start and the show reopened;
File > Open Layout..., a column block widened in the page view, File > Save
Layout; then every paperwork kind of the list (in full, or as its blank form
where the show holds nothing for it), the focus charts, the Cheat Sheet, the
Current Worksheet, the Dimmer Information and Footnotes pages printed to one
PDF file named in the print dialog, read back by pdftotext and sound to qpdf
--check."""
import csv
import io

from driver import *  # noqa: F401,F403 the road's helpers, names and file readers
from compare_report_file import FILE_COMPARE, reports_to_file
from import_data import FILE_IMPORT_DATA, import_suggested
from page_and_layouts import size_column
from printing import cheat_sheet_dragged
from please_match import MERGE_OK, MERGE_ROW_PITCH, MERGE_ROW_TOP, edited

FILE_EXPORT, EXPORT_DATA, FILE_SAVE_LAYOUT = 6, 1, 10  # the File menu's and the Export submenu's items
HEADER = ["Position", "Unit#", "Channel", "Dimmer", "Color", "Instrument Type", "Purpose", "Circuit Name",
          "Circuit#", "Template", "Number 1", "Text 1"]
UNITS = [["1st Electric", "1", "1", "1", "R02", "Fresnel", "Wash, warm", "DSL", "1", "Leaves", "5", 'Gel "A"'],
         ["1st Electric", "2", "2", "2", "R33", "Fresnel", "Wash, cool", "DSL", "2", "Leaves", "6", "plain"],
         ["Box Boom", "1", "3", "5", "L201", "Ellipsoidal", "Side", "SR", "3", "Stars", "7", "a,b"],
         ["Box Boom", "2", "4", "6", "L201", "Ellipsoidal", "Special", "SR", "4", "Stars", "8", "plain"]]
MERGED_CHANNEL = 9  # the second show's first unit
FOOTNOTE = "Frames taped on the boom"  # the second show's footnote 1
# Kinds 1 to 18 in the Printouts list: those the show holds nothing for print
# as blank forms (Marks Listing, Number 2 to 4, Text 2 to 4).
BLANK_KINDS = {1, 11, 12, 13, 15, 16, 17}
# The Printouts list: rows from 915 twips, its choices' columns All (from
# 2760), Partial and Blank (from 4575 to 5325); the scroll bar at 5385, 885,
# 270 x 2265 twips.
LIST_TOP, ALL_X, BLANK_X, CHOICES = 915, 2760 + 440, 4575 + 375, (2760, 5325)


def journey(road):
    road.step("a comma file written by Python's csv module; File > Import Data... of it into a new show")
    text = io.StringIO()
    csv.writer(text, lineterminator="\n").writerows([HEADER] + UNITS)
    with open(os.path.join(road.home, "story.csv"), "wb") as f:
        f.write(text.getvalue().encode("cp1252"))
    main = road.start_program()
    road.choose(0, FILE_IMPORT_DATA)
    road.file_dialog("Open a File", "story.csv")
    road.answer_notice("comma-note")
    import_suggested(road, main, len(UNITS))
    story = save_as(road, "story.qw3")
    show = read_show(story)
    missing = [value for unit in UNITS for value in (unit[0], unit[4], unit[6], unit[11]) if value not in show["phrases"]]
    if len(show["items"]) != len(UNITS) or missing:
        raise Failure(f"story.qw3 holds {len(show['items'])} units, lacking {missing}")

    export_again(road)
    second = os.path.join(road.home, "second.qw3")
    shutil.copy(story, second)

    def first_unit_moved(item, fields):
        if item == 0:
            fields[2 + FIELD_CHANNEL] = b" %d " % (10 * MERGED_CHANNEL)
    edited(second, first_unit_moved)
    with open(second, "rb") as f:
        lines = f.read().split(b"\r\n")
    # Footnote 1's text: after the section's last number, footnote 0's text and breakdown.
    lines[lines.index(b"** Footnotes:") + 4] = FOOTNOTE.encode("cp1252")
    # The control systems of a show with a dimmer range, "Main rack", 1 to 24.
    with open(os.path.join(SHOWS, "..", "..", "files", "small_show.qw3"), "rb") as f:
        other = f.read().split(b"\r\n")
    lines[lines.index(b"** Control:"):lines.index(b"** Position Lock Flags:")] = \
        other[other.index(b"** Control:"):other.index(b"** Position Lock Flags:")]
    with open(second, "wb") as f:
        f.write(b"\r\n".join(lines))
    compare_to_file(road, second)
    merge_channels(road, second, story)

    road.step("File > Exit (the layouts saved), a new start, File > Open story.qw3: its units shown")
    road.quit(layouts_changed=True)
    road.start_program()
    main = road.open_show("story.qw3")
    road.units_shown(main, len(UNITS), "reopened")

    layout_edit(road, main)
    print_everything(road)


def save_as(road, name):
    road.choose(0, FILE_SAVE_AS)
    road.file_dialog("Save File", name)
    road.program.window(re.escape(MAIN_CAPTION + name))
    path = os.path.join(road.home, name)
    road.program.wait_for(f"{name} written", lambda: os.path.exists(path) and read_show(path))
    return path


def export_again(road):
    road.step("File > Export > Data...: Comma Separated, channels without parentheses, OK; the file named, the "
              "offer declined; csv reads it back")
    road.choose_in_submenu(0, FILE_EXPORT, EXPORT_DATA, "export", 3)
    window = road.window(re.escape("Export Field Order & Options"))
    # FileTypeFrame at 4200, 315 twips; its "Comma Separated" at 150, 765 in it, 255 high.
    road.screen.click(window.x + twips(4200 + 150 + 120), window.y + twips(315 + 765 + 127))
    # StripChanBtn at 270, 2859 twips, 270 high: the worksheet writes a channel as "(1)".
    road.screen.click(window.x + twips(270 + 120), window.y + twips(2859 + 135))
    road.shot("export-comma")
    road.key_to(window, "Return")
    road.program.wait_gone(window)
    path = os.path.join(road.home, "exported.csv")
    road.file_dialog("Export File", path)
    offer = road.program.wait_for("the offer to automate", lambda: road.program.named(re.escape(MSGBOX_TITLE)))[0]
    road.key_to(offer, "Escape")  # No
    road.program.wait_gone(offer)
    with open(path, "rb") as f:
        records = list(csv.reader(io.StringIO(f.read().decode("cp1252"), newline="")))
    print(f"exported: {records}", flush=True)
    labels = records[0]
    shared = [name for name in HEADER if name in labels]
    if len(records) != 1 + len(UNITS) or len(shared) < 6:
        raise Failure(f"exported.csv holds {len(records)} records labelled {labels}")
    got = sorted([record[labels.index(name)] for name in shared] for record in records[1:])
    wanted = sorted([unit[HEADER.index(name)] for name in shared] for unit in UNITS)
    if got != wanted:
        raise Failure(f"exported.csv's {shared}: {got}, not {wanted}")


def compare_to_file(road, second):
    road.step("File > Compare... of second.qw3 opens the File Compare window")
    road.choose(0, FILE_COMPARE)
    road.file_dialog("Open a File", second)
    report = reports_to_file(road, road.window("File Compare"), "compare.txt")
    moved = f"Dimmer#1 was in channel {MERGED_CHANNEL} and is now in channel 1"
    if "Channel Changes:" not in report or moved not in report:
        raise Failure(f"the report lacks the first unit's channel change: {report[:800]!r}")


def merge_channels(road, second, story):
    road.step("File > Merge... of second.qw3, Channel, Control Info and Footnotes ticked; File > Save: story.qw3 "
              "holds the channel, the range and the footnote")
    wanted = [item[FIELD_CHANNEL] for item in read_show(second)["items"]]
    main = road.program.main()
    road.menus_enabled()
    before = road.worksheet_rows(main)
    road.choose(0, FILE_MERGE)
    road.file_dialog("Open a File to Merge", second)
    window = road.window("File Merge")
    road.screen.click(window.x + twips(1500), window.y + twips(MERGE_ROW_TOP + MERGE_ROW_PITCH + MERGE_ROW_PITCH // 2))
    for left, top in ((195, 915), (5160, 1440)):  # Control Info, Footnotes
        road.screen.click(window.x + twips(left + 120), window.y + twips(top + 120))
    road.shot("merge-ticked")
    road.screen.click(window.x + twips(MERGE_OK[0]), window.y + twips(MERGE_OK[1]))
    road.program.wait_gone(window)
    road.program.wait_for("the merged channel on the worksheet", lambda: (
        lambda rows: rows is not None and rows != before)(road.worksheet_rows(main)))
    road.shot("merged")
    road.choose(0, FILE_SAVE)
    road.program.wait_for("story.qw3 holding the merged channel, range and footnote", lambda: [
        item[FIELD_CHANNEL] for item in read_show(story)["items"]] == wanted and FOOTNOTE in show_lines(story)
        and read_dimmer_ranges(story)[0] == [("Main rack", 1, 24)])


def layout_edit(road, main, path=None):
    """File > Open Layout... of a copy of the layouts the quit saved, made as
    path (story.qwl beside them unless given); a column widened in the page
    view; File > Save Layout writes that file alone."""
    road.step("File > Open Layout... of a copy of the layouts; a column widened in the page view; File > Save Layout")
    folder = os.path.join(road.home, "Layouts")
    path, kept = path or os.path.join(folder, "story.qwl"), os.path.join(folder, "Qwendolrake Layouts")
    shutil.copy(kept, path)
    with open(path, "rb") as f:
        before = f.read()
    road.choose(0, FILE_OPEN_LAYOUT)
    road.file_dialog("Open a Layout File", path)
    # The layouts the program wrote hold margins fitted to the printer:
    # "opened successfully" is the one box.
    road.answer_notice("layout-opened")
    road.menus_enabled()
    if road.program.named(re.escape(MSGBOX_TITLE)):
        road.shot("layout-second-box")
        raise Failure("File > Open Layout of the layouts the program wrote noted their margins")
    left, top = road.client_origin(main)
    road.screen.click(left + LAYOUT_TAB_X, top + TABS_Y)
    road.program.wait_for("the Paperwork menu on the menu bar", road.titles_shown(main, len(PAGE_MENU_TITLES)))
    size_column(road, road.shot("page-view"), left, top)
    road.screen.click(left + WORKSHEET_TAB_X, top + TABS_Y)
    road.program.wait_for("the worksheet's menu bar", road.titles_shown(main, len(MENU_TITLES)))
    road.choose(0, FILE_SAVE_LAYOUT)

    def saved():
        with open(path, "rb") as f:
            return f.read() != before
    road.program.wait_for("story.qwl written with the wider column", saved)
    with open(kept, "rb") as f:
        if f.read() != before:
            raise Failure(f"Save Layout wrote {kept}, not only the layout file opened")


def print_everything(road):
    road.step("File > Print: kinds 1 to 18 chosen row by row (the focus charts' setup OK), the boxes ticked")
    road.choose(0, FILE_PRINT)
    printouts = road.window("Printouts")
    first_row = (printouts.x + twips(210), printouts.y + twips(LIST_TOP) + 2, twips(2400), 12)
    choices = (printouts.x + twips(CHOICES[0]), printouts.y + twips(LIST_TOP) + 2, twips(CHOICES[1] - CHOICES[0]), 12)
    for kind in range(1, 19):
        title = region(road.screen.grab(), first_row)
        x = ALL_X if kind not in BLANK_KINDS else BLANK_X
        road.screen.click(printouts.x + twips(x), printouts.y + twips(LIST_TOP) + 8)
        if kind == 18:
            setup = road.window("2-Column Focus Charts Setup")
            road.screen.click(setup.x + twips(5970 + 577), setup.y + twips(3585 + 180))  # OK
            road.program.wait_gone(setup)
        road.program.wait_for(f"kind {kind} chosen", lambda: any(
            dark(px) for row in region(road.screen.grab(), choices) for px in row[::3]))
        if kind < 18:
            # The scroll bar's down arrow brings the next kind onto the first row.
            road.screen.click(printouts.x + twips(5385 + 135), printouts.y + twips(885 + 2265) - 8)
            road.program.wait_for(f"kind {kind + 1} on the first row",
                                  lambda: region(road.screen.grab(), first_row) != title)
    road.shot("kinds-chosen")
    cheat_sheet_dragged(road, printouts)
    for left, top in ((210, 3900), (2850, 3540), (2850, 3900)):  # Current Worksheet, Dimmer Information, Footnotes
        box = (printouts.x + twips(left + 100) - 8, printouts.y + twips(top + 157) - 8, 17, 17)
        unticked = region(road.screen.grab(), box)
        road.screen.click(box[0] + 8, box[1] + 8)
        road.program.wait_for("the box ticked", lambda: region(road.screen.grab(), box) != unticked)
    road.shot("everything-chosen")

    road.step("OK: everything printed to story.pdf; pdftotext finds each title, qpdf --check finds no fault")
    road.print_chosen(printouts, "story.pdf", "story-printed")
    pdf = os.path.join(road.work, "story.pdf")
    text = subprocess.run(["pdftotext", pdf, "-"], capture_output=True, text=True).stdout.upper()
    titles = ["Marks Listing", "Channel Hookup", "Dimmer Hookup", "Instrument Schedule", "Circuit Name Hookup",
              "Circuit# Hookup", "System Hookup", "Color Schedule", "Template Schedule", "Number 1 Hookup",
              "Number 2 Hookup", "Number 3 Hookup", "Number 4 Hookup", "Text 1 Schedule", "Text 2 Schedule",
              "Text 3 Schedule", "Text 4 Schedule", "Focus Charts", "Cheat Sheet", "This is NOT a hookup", "Worksheet",
              "Dimmer Information", "Main rack", "Footnotes", FOOTNOTE]
    lacking = [title for title in titles if title.upper() not in text]
    values = [unit[k] for unit in UNITS for k in (0, 4, 6)]
    lacking += [value for value in values if value.upper() not in text]
    print(f"story.pdf: {pdf_pages(pdf)} pages", flush=True)
    if lacking:
        raise Failure(f"story.pdf lacks {lacking}: {text[:600]!r}")
    check = subprocess.run(["qpdf", "--check", pdf], capture_output=True, text=True)
    if check.returncode != 0:
        raise Failure(f"qpdf --check of story.pdf: {check.stdout[-600:]} {check.stderr[-600:]}")
