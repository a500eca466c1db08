"""The windows of File > Import Data..., File > Compare... and File > Merge...,
each opened twice or more in one run of the program and closed in turn by its
Cancel, Escape and the window manager's close: Importing, File Compare, File
Merge of a show file, and on the road of a comma file Importing, Matching
Methods, File Merge and Please Match. The program lives through every
opening; the show saved at the end holds its units as they were."""
import csv
import io

from driver import *  # noqa: F401,F403 the road's helpers, names and file readers
from please_match import NEW_CHANNEL, channel_ticked, one_place_for_two

FILE_COMPARE, FILE_IMPORT = 4, 5
POSITION_LIST = 1
IMPORT_CANCEL = (6900, 4215, 1200, 330)
COMPARE_CANCEL = (6285, 3600, 1395, 330)
MERGE_CANCEL = (4605, 4020, 1110, 375)
METHODS_CANCEL = (4035, 4125, 1560, 375)
CANCEL_IMPORT = (300, 3945, 2235, 375)


def journey(road):
    show = road.given("road.qw3", "interchange.qw3")
    road.given("road.qw3", "other.qw3")
    # Two units on one Position and Unit#, which the comma file's record names.
    unit, position = one_place_for_two(show)
    name = dict((slot, text) for text, slot in list_slots(show_sections(show), POSITION_LIST))[int(position)]
    text = io.StringIO()
    csv.writer(text, lineterminator="\n").writerows(
        [["Position", "Unit#", "Channel"], [name, str(int(unit)), str(NEW_CHANNEL // 10)]])
    with open(os.path.join(road.home, "changes.csv"), "wb") as f:
        f.write(text.getvalue().encode("cp1252"))
    road.step("start, File > Open interchange.qw3")
    road.start_program()
    road.open_show("interchange.qw3")
    before = read_show(show)["items"]

    for way in (BY_BUTTON, BY_ESCAPE, BY_MANAGER):
        road.step(f"File > Import Data... of changes.csv: Importing, closed by {way}")
        importing = road.opened_by(lambda: comma_file_chosen(road),
                                   "Importing", "File > Import Data...")
        road.close_by(importing, way, IMPORT_CANCEL)
        road.menus_enabled(20)
    for way in (BY_ESCAPE, BY_MANAGER, BY_BUTTON):
        road.step(f"File > Compare... of other.qw3: File Compare, closed by {way}")
        compare = road.opened_by(lambda: file_chosen(road, FILE_COMPARE, "Open a File", "other.qw3"),
                                 "File Compare", "File > Compare...")
        road.close_by(compare, way, COMPARE_CANCEL)
        road.menus_enabled(20)
    for way in (BY_MANAGER, BY_BUTTON, BY_ESCAPE):
        road.step(f"File > Merge... of other.qw3: File Merge, closed by {way}")
        merge = road.opened_by(lambda: file_chosen(road, FILE_MERGE, "Open a File to Merge", "other.qw3"), "File Merge", "File > Merge...")
        road.close_by(merge, way, MERGE_CANCEL)
        road.menus_enabled(20)
    text_merges(road)

    if road.saved_and_reopened("interchange-saved") != before:
        raise Failure("the units changed: a merge went ahead")


def comma_file_chosen(road):
    """File > Import Data... of changes.csv, the note that it opens as a comma-delimited file closed."""
    file_chosen(road, FILE_IMPORT, "Open a File", "changes.csv")
    road.answer_notice("comma-delimited")


def file_chosen(road, item, title, name):
    """The File menu's item, the file named in its dialog."""
    road.choose(0, item)
    road.file_dialog(title, name)


def text_merges(road):
    """File > Merge... of changes.csv: Matching Methods, after the Importing
    window's OK, closed by its Cancel and by the window manager; its OK then
    shows the File Merge window, closed by Escape; twice more with Channel
    ticked there, Please Match, closed by "Cancel Import" and by the window
    manager."""
    def methods():
        road.step("File > Merge... of changes.csv, the Importing window's Suggest Matches and OK")
        file_chosen(road, FILE_MERGE, "Open a File to Merge", "changes.csv")
        return road.opened_by(lambda: road.program.wait_gone(road.suggested_ok()), "Matching Methods",
                              "the Importing window's OK")

    for way in (BY_BUTTON, BY_MANAGER):
        window = methods()
        road.step(f"Matching Methods closed by {way}")
        road.close_by(window, way, METHODS_CANCEL)
        road.menus_enabled(20)
    window = methods()
    road.step("Matching Methods' OK (Enter): File Merge, closed by Escape")
    road.close_by(road.opened_by(lambda: road.key_to(window, "Return"), "File Merge", "Matching Methods' OK"),
                  BY_ESCAPE)
    road.menus_enabled(20)
    for way in (BY_BUTTON, BY_MANAGER):
        window = methods()
        road.step(f"Matching Methods' OK, Channel ticked in File Merge, OK: Please Match, closed by {way}")
        road.key_to(window, "Return")
        road.program.wait_gone(window)
        please = road.opened_by(lambda: channel_ticked(road), re.compile(re.escape("Please Match...")),
                                "File Merge's OK")
        road.close_by(please, way, CANCEL_IMPORT)
        road.menus_enabled(20)
