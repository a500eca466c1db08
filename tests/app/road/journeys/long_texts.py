"""Long texts: a comma file whose Purpose column holds 200 characters a
record, each its own, as a spreadsheet's notes column, imported by File >
Import Data... with Suggest Matches and "Do not import first record": one box
tells of the first text cut, Enter, then one box says how many more were cut
(read through the accessibility bus), Enter, and the import runs to its end;
the show saved holds every unit, each Purpose cut to 80 characters."""
from driver import *  # noqa: F401,F403 the road's helpers, names and file readers
from import_data import import_rows
from spreadsheet_compare import decline_offer

RECORDS = 50
PURPOSE = 11
CUT = 80


def purpose(i):
    return ("note %d " % i) * 25


def journey(road):
    rows = [["Position", "Unit#", "Purpose", "Channel"]]
    rows += [["Pipe %d" % (i // 10 + 1), str(i % 10 + 1), purpose(i), str(i + 1)] for i in range(RECORDS)]
    # Every record's text is as long as the first: a second box about one
    # would be the first's size.
    road.read_texts()
    told = f"Sorry!\nThis text was too long:\n{purpose(0).strip()}\nIt has been shortened to 80 char."
    import_told_once(road, "long.csv", rows, "too-long", "the first text cut",
                     [purpose(i)[:CUT].strip() for i in range(RECORDS)], counted=(told, RECORDS - 1))
    road.quit()


def import_told_once(road, name, rows, notice, what, purposes, counted=None):
    """The rows written to the named comma file by Python's csv module and
    imported by File > Import Data... (Suggest Matches, the first record
    skipped) on an empty show: one box tells of what, Enter, then, when
    counted gives the first box's prompt and how many more came, one box
    counting them, Enter, and the next box, of another size, is the count of
    items added; the offer declined, no box after. The show saved by Save As
    holds a unit for each record, with these Purposes."""
    import_rows(road, name, rows, "\r\n")
    road.step("the Importing window: Suggest Matches, Do not import first record, OK")
    window = road.suggested_ok()

    road.step(f"one box tells of {what}; Enter closes it, and the next box is the count of items added")
    told = road.answer_notice(notice)
    if counted:
        road.step(f"one box counts the {counted[1]} more; Enter")
        told = road.told_once_counted(*counted, "counted")
    added = road.box_unlike(told, what)
    road.key_to(added, "Return")
    road.program.wait_gone(added)
    road.program.wait_gone(window)

    road.step("the offer to automate declined; no further box comes")
    decline_offer(road, "import")
    road.no_box_after("the import had ended")

    shown = os.path.splitext(name)[0] + ".qw3"
    road.step(f"Save As {shown}: the show holds every unit, each with its Purpose")
    road.choose(0, FILE_SAVE_AS)
    road.file_dialog("Save File", shown)
    saved = os.path.join(road.home, shown)
    show = road.program.wait_for(f"{shown} written", lambda: os.path.exists(saved) and read_show(saved))
    if len(show["items"]) != len(purposes):
        raise Failure(f"the saved show holds {len(show['items'])} units, not {len(purposes)}")
    names = {slot: text for text, slot in list_slots(show_sections(saved), PURPOSE - 11)}
    got = [names.get(item[PURPOSE], "") for item in show["items"]]
    if got != purposes:
        wrong = next(k for k in range(len(purposes)) if got[k] != purposes[k])
        raise Failure(f"unit {wrong + 1} holds the Purpose '{got[wrong]}', not '{purposes[wrong]}'")
