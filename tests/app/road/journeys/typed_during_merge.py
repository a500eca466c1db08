"""A cell typed while a merge waits between its records: File > Merge... of
a comma file whose first record fits two units (Please Match) and whose
second gives a third unit, the only one of its Position and Unit#, Channel 44. Right after Please Match's OK, before
the merge takes its next record, a Channel cell is clicked and 575 typed with
Return. The worksheet takes nothing until the merge has ended; Ctrl+Z after
it does not take back the second record: the show saved holds Channel 44 and
no 575."""
import csv
import io

from driver import *  # noqa: F401,F403 the road's helpers, names and file readers
from please_match import NEW_CHANNEL, PLEASE_OK, SECOND_ROW, edited, one_place_for_two
from text_merge import POSITION_LIST, merge_text_here, offer_declined

LATER_UNIT, LATER_CHANNEL, TYPED_CHANNEL = 7, 44, 575
TYPED_ROW = 3


def journey(road):
    first = road.given("road.qw3", "first.qw3")
    unit, position = one_place_for_two(first)

    def numbered_third(item, fields):
        if item == 2:
            fields[2 + FIELD_UNIT] = b" %d " % LATER_UNIT
    edited(first, numbered_third)
    later = read_show(first)["items"][2]
    names = dict((slot, text) for text, slot in list_slots(show_sections(first), POSITION_LIST))
    rows = [["Position", "Unit#", "Channel"], [names[int(position)], str(int(unit)), str(NEW_CHANNEL // 10)],
            [names[later[FIELD_POSITION]], str(later[FIELD_UNIT]), str(LATER_CHANNEL)]]
    text = io.StringIO()
    csv.writer(text, lineterminator="\n").writerows(rows)
    with open(os.path.join(road.home, "changes.csv"), "wb") as f:
        f.write(text.getvalue().encode("cp1252"))

    road.step("start on first.qw3; the Channel cell of a worksheet row found")
    road.start_program()
    main = road.open_show("first.qw3")
    x, y, _ = road.cell_at(main, TYPED_ROW, COL_CHANNEL)

    road.step("File > Merge... of changes.csv; Please Match for its first record: row 2, OK")
    merge_text_here(road, "changes.csv")
    please = road.window(re.escape("Please Match..."))
    road.screen.click(please.x + twips(SECOND_ROW[0]), please.y + twips(SECOND_ROW[1]))
    road.screen.click(please.x + twips(PLEASE_OK[0]), please.y + twips(PLEASE_OK[1]))

    road.step(f"at once, before the merge's next record: the Channel cell clicked, {TYPED_CHANNEL} and Return typed")
    road.screen.click(x, y)
    road.screen.type(str(TYPED_CHANNEL))
    road.screen.key("Return")
    road.program.wait_gone(please)

    road.step("the merge ends with the offer to automate, declined; Ctrl+Z")
    ended = road.program.wait_for("the offer to automate, or the action's file dialog its Yes opens", lambda: (
        road.program.named(re.escape(MSGBOX_TITLE)) or road.program.named("Save Automated Action")))[0]
    if ended.name == "Save Automated Action":
        # A machine too busy to type within the merge's turn: the keys came
        # once the offer stood, and Return answered it. What the worksheet
        # took is checked all the same.
        print("the keys came after the merge had ended", flush=True)
        road.key_to(ended, "Escape")
        road.program.wait_gone(ended)
    else:
        offer_declined(road, "merge-ended")
    road.key_to(main, "ctrl+z")
    road.shot("after-undo")

    road.step(f"File > Save: the second record's unit holds Channel {LATER_CHANNEL}, no unit {TYPED_CHANNEL}")
    saved = road.saved_items(first)
    channels = [item[FIELD_CHANNEL] for item in saved]
    if saved[2][FIELD_CHANNEL] != LATER_CHANNEL * 10:
        raise Failure(f"Ctrl+Z took back the merge's second record: the third unit's Channel is {saved[2]}")
    if TYPED_CHANNEL * 10 in channels:
        raise Failure(f"the Channel typed during the merge was kept: {channels}")
    road.quit()
