"""Search & Replace into a full list: a comma file of 2000 records, Purposes
P1 to P2000, imported by File > Import Data... (Suggest Matches, the first
record skipped) fills the Purpose list; Edit > Search & Replace, Purpose
containing "P", Append "0": one "No more room" box, Enter, then the result,
a line longer than the full list's box: the hits found, those replaced and
the names left out. Search & Replace again without Append, "Fresh" for every
Purpose: one "No more room" box, then the result: the hits found, none
replaced, every name left out. The show saved by Save As holds P10 to P2000
in the first 200 units, whose joined names the list held, and the other
units as they were."""
from driver import *  # noqa: F401,F403 the road's helpers, names and file readers
from import_data import import_rows
from spreadsheet_compare import decline_offer

RECORDS = 2000
PURPOSE = 11
JOINED = 200  # P1 to P200 joined with "0" are names of the list


def search_replace(road, replace, shot):
    """Edit > Search & Replace, Purpose in both pickers, containing "P", the
    Append box clicked (ticked the first time, unticked the next: the window
    shows it as last left), the replacement typed, Enter: the window."""
    edit_search = 13
    road.choose(1, edit_search)
    window = road.window("Search & Replace")
    for top in (180, 1890):  # the Search for and Replace pickers, 2500 x 315 twips at 1530
        road.field_menu_choice(window.x + twips(1530 + 1250), window.y + twips(top + 157),
                               f"category {top}", PURPOSE, 21)
    # ContainsBtn(0) at 585, 780 (1605 x 270); SRAppendBtn at 630, 2850 (1755 x 285).
    road.screen.click(window.x + twips(585 + 300), window.y + twips(780 + 135))
    road.screen.click(window.x + twips(630 + 300), window.y + twips(2850 + 142))
    # SearchText at 2385, 915 twips, ReplaceText at 2385, 2385, both 3945 x 360.
    for top, text in ((915, "P"), (2385, replace)):
        road.screen.click(window.x + twips(2385 + 1970), window.y + twips(top + 180))
        road.screen.key("ctrl+a")
        road.screen.type(text)
    road.shot(shot)
    road.screen.key("Return")  # "&Search && Replace"
    return window


def journey(road):
    road.read_texts()
    rows = [["Channel", "Purpose"]] + [[str(k), "P%d" % k] for k in range(1, RECORDS + 1)]
    import_rows(road, "purposes.csv", rows, "\r\n")
    road.step("the Importing window: Suggest Matches, Do not import first record, OK; the offer declined")
    window = road.suggested_ok()
    road.answer_notice("import-added")
    road.program.wait_gone(window)
    decline_offer(road, "import")
    road.no_box_after("the import had ended")

    road.step('Edit > Search & Replace, Purpose in both pickers, containing "P", Append "0"')
    window = search_replace(road, "0", "search-typed")

    road.step("one box tells of the full Purpose list; Enter, and the result has a line more")
    full = road.answer_notice("no-more-room")
    result = road.box_unlike(full, "the full Purpose list")
    # "Sorry!" and "Nothing found" would stand in two lines, as the full
    # list's box does: the hits found and the names left out take three.
    if result.height <= full.height:
        raise Failure(f"the result box ({result.width} x {result.height}) has no line more than the full "
                      f"list's ({full.width} x {full.height}): no count of the names left out")
    road.box_read_and_closed(result, f"Success!\n {RECORDS} found\n {JOINED} replaced\n {RECORDS - JOINED} "
                             "names could not be stored: no more room for Purpose.", "append-result")
    road.program.wait_gone(window)
    road.no_box_after("the result")

    road.step('Search & Replace again, Append unticked, "Fresh": every hit found, none replaced')
    window = search_replace(road, "Fresh", "plain-typed")
    road.answer_notice("no-more-room-plain")
    result = road.message_box("result of the plain replace")
    road.box_read_and_closed(result, f"Sorry!\n {RECORDS} found\n 0 replaced\n {RECORDS} names could not be "
                             "stored: no more room for Purpose.", "plain-result")
    road.program.wait_gone(window)
    road.no_box_after("the plain result")

    road.step("Save As joined.qw3: P10 to P2000 in the first 200 units, the rest as they were")
    road.choose(0, FILE_SAVE_AS)
    road.file_dialog("Save File", "joined.qw3")
    saved = os.path.join(road.home, "joined.qw3")
    show = road.program.wait_for("joined.qw3 written", lambda: os.path.exists(saved) and read_show(saved))
    names = {slot: text for text, slot in list_slots(show_sections(saved), PURPOSE - 11)}
    got = [names.get(item[PURPOSE], "") for item in show["items"]]
    want = ["P%d0" % k if k <= JOINED else "P%d" % k for k in range(1, RECORDS + 1)]
    if got != want:
        wrong = next((k for k in range(min(len(got), len(want))) if got[k] != want[k]), len(want))
        raise Failure(f"{len(got)} units saved; unit {wrong + 1} holds "
                      f"'{got[wrong] if wrong < len(got) else ''}', not '{want[wrong] if wrong < len(want) else ''}'")
    road.quit()
