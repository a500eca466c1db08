"""Merge of unreadable entries: show200's show and a comma file written by
Python's csv module of thirty of its units, each record's Channel "TBD";
File > Merge... of the file through the Importing window (Suggest Matches,
the first record skipped), the Matching Methods window (Enter) and the File
Merge window (Channel ticked): one box tells of the first entry and that any
more will not be shown, Enter closes it, the next box is the offer to
automate; the show saved holds every unit's Channel as it was."""
import csv
import io

from driver import *  # noqa: F401,F403 the road's helpers, names and file readers
from spreadsheet_compare import FIXTURES, decline_offer
from text_merge import merge_text

RECORDS = 30


def journey(road):
    shown = road.given("show200.qw3")
    before = read_show(shown)["items"]
    with open(os.path.join(FIXTURES, "show200.csv"), encoding="cp1252", newline="") as f:
        rows = list(csv.reader(f))
    columns = [rows[0].index(name) for name in ("Position", "Unit#")]
    text = io.StringIO()
    csv.writer(text, lineterminator="\r\n").writerows(
        [["Position", "Unit#", "Channel"]] + [[row[c] for c in columns] + ["TBD"] for row in rows[1:RECORDS + 1]])
    with open(os.path.join(road.home, "tbd.csv"), "wb") as f:
        f.write(text.getvalue().encode("cp1252"))

    road.step(f"start on show200.qw3; File > Merge... of tbd.csv, {RECORDS} units' Channel TBD")
    merge_text(road, "show200.qw3", "tbd.csv")

    road.step("one box tells of the first TBD; Enter closes it, and the next box is the offer to automate")
    # Every record's box would be the first's size; the offer's two lines are not.
    road.box_unlike(road.answer_notice("unreadable"), "the first TBD")
    decline_offer(road, "merge")
    road.no_box_after("the merge had ended")

    road.step("File > Save: every unit's Channel as it was")
    items = road.saved_items(shown)
    changed = [k for k, item in enumerate(items) if item[FIELD_CHANNEL] != before[k][FIELD_CHANNEL]]
    if len(items) != len(before) or changed:
        raise Failure(f"the merge changed the Channel of units {changed[:10]}, or their count ({len(items)})")
    road.quit()
