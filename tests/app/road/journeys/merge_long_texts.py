"""Merge of long texts: the road's show and a comma file written by Python's
csv module of thirty new units, each on its own Position of 120 characters
and each Purpose 200 characters, and last a record past 32000 characters; File > Merge... of it through the
Importing window (Suggest Matches, the first record skipped), the Matching
Methods window (Enter) and the File Merge window ("Add unmatched items" and
Channel ticked): one box tells of the first text cut (the first Position),
Enter, then one box says how many more were cut, each name once though the
merge reads a Position to match it and again to store it (read through the
accessibility bus), Enter, then one of the record not merged (a box of
another size), Enter, then the offer to automate; the show saved holds the
thirty units, each Position and Purpose cut to 80 characters, and none of
the long record."""
import csv
import io

from driver import *  # noqa: F401,F403 the road's helpers, names and file readers
from please_match import channel_ticked

RECORDS = 30
PURPOSE = 11
POSITION = 12
CUT = 80
# MergeAddBtn ("Add unmatched items") at 4575, 2505 twips, 2475 x 240.
ADD_UNMATCHED = (4575 + 300, 2505 + 120)


def purpose(i):
    return ("truss note %d " % i) * 15


def position(i):
    return ("Long Truss %d " % i) * 10


def journey(road):
    shown = road.given("road.qw3", "long.qw3")
    before = len(read_show(shown)["items"])
    rows = [["Position", "Unit#", "Purpose", "Channel"]]
    rows += [[position(i)[:120], str(i + 1), purpose(i)[:200], str(900 + i)] for i in range(RECORDS)]
    rows.append(["Long Truss", str(RECORDS + 1), "x" * 32100, "999"])
    text = io.StringIO()
    csv.writer(text, lineterminator="\r\n").writerows(rows)
    with open(os.path.join(road.home, "long.csv"), "wb") as f:
        f.write(text.getvalue().encode("cp1252"))

    road.read_texts()
    road.step("start on long.qw3; File > Merge... of long.csv")
    window = road.comma_file_merged("long.qw3", "long.csv")
    road.step("the File Merge window: Add unmatched items and Channel ticked, OK")
    road.screen.click(window.x + twips(ADD_UNMATCHED[0]), window.y + twips(ADD_UNMATCHED[1]))
    channel_ticked(road)

    road.step("one box tells of the first text cut; Enter, then one counts the others; Enter")
    road.answer_notice("too-long")
    told = f"Sorry!\nThis text was too long:\n{position(0)[:120].strip()}\nIt has been shortened to 80 char."
    counted = road.told_once_counted(told, 2 * RECORDS - 1, "counted")
    road.step("one box tells of the record not merged; Enter")
    refused = road.box_unlike(counted, "the count of the texts cut")
    road.key_to(refused, "Return")
    road.program.wait_gone(refused)
    road.step("the offer to automate (a box of another size) declined; no box after")
    offer = road.box_unlike(refused, "the record not merged")
    road.key_to(offer, "Escape")  # No
    road.program.wait_gone(offer)
    road.no_box_after("the merge had ended")

    road.step("File > Save: the thirty units with their Positions and Purposes cut, none of the long record")
    items = road.saved_items(shown)
    for category, text in ((POSITION, position), (PURPOSE, purpose)):
        names = {slot: name for name, slot in list_slots(show_sections(shown), category - 11)}
        got = [names.get(item[category], "") for item in items[before:]]
        want = [text(i)[:CUT].strip() for i in range(RECORDS)]
        if got != want:
            raise Failure(f"the merge added {len(got)} units with the names {got[:3]}..., not {len(want)} with "
                          f"{want[:3]}...")
    road.quit()
