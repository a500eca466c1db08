"""Text merge: the road's show with two units on one Position and Unit#, and
a comma file written by Python's csv module whose record names that Position
and Unit# with a new Channel; File > Merge... of the file goes through the
Importing window (Suggest Matches, the first record skipped), the Matching
Methods window (Enter, its default button OK) and the File Merge window
(Channel ticked) to the Please Match window, where row 2 is chosen: the show
saved holds the Channel in the second unit only."""
import csv
import io

from driver import *  # noqa: F401,F403 the road's helpers, names and file readers
from please_match import NEW_CHANNEL, PLEASE_OK, SECOND_ROW, channel_ticked, one_place_for_two, \
    saved_into_second_only

POSITION_LIST = 1


def merge_text(road, show, name):
    """Started on the show in the program folder, File > Merge... of the named
    comma file through the Importing window (Suggest Matches, the first record
    skipped), the Matching Methods window (Enter, its default button OK) and
    the File Merge window (Channel ticked, OK)."""
    road.comma_file_merged(show, name)
    channel_ticked_step(road)


def merge_text_here(road, name):
    """merge_text on the show the program has open."""
    road.comma_file_merged_here(name)
    channel_ticked_step(road)


def offer_declined(road, shot):
    """The offer to automate that ends a merge of text, shot and declined by Escape (No)."""
    offer = road.program.wait_for("the offer to automate", lambda: road.program.named(re.escape(MSGBOX_TITLE)))[0]
    road.shot(shot)
    road.key_to(offer, "Escape")  # No
    road.program.wait_gone(offer)


def channel_ticked_step(road):
    road.step("the File Merge window: Channel ticked, OK")
    channel_ticked(road)


def journey(road):
    first = road.given("road.qw3", "first.qw3")
    unit, position = one_place_for_two(first)
    before = read_show(first)["items"]
    name = dict((slot, text) for text, slot in list_slots(show_sections(first), POSITION_LIST))[int(position)]
    text = io.StringIO()
    rows = [["Position", "Unit#", "Channel"], [name, str(int(unit)), str(NEW_CHANNEL // 10)]]
    csv.writer(text, lineterminator="\n").writerows(rows)
    with open(os.path.join(road.home, "changes.csv"), "wb") as f:
        f.write(text.getvalue().encode("cp1252"))

    road.step(f"start on first.qw3; File > Merge... of changes.csv ({name} unit {int(unit)})")
    merge_text(road, "first.qw3", "changes.csv")

    road.step("the Please Match window for the record on both units: row 2, OK")
    please = road.window(re.escape("Please Match..."))
    road.screen.click(please.x + twips(SECOND_ROW[0]), please.y + twips(SECOND_ROW[1]))
    road.shot("text-row-2-chosen")
    road.screen.click(please.x + twips(PLEASE_OK[0]), please.y + twips(PLEASE_OK[1]))
    road.program.wait_gone(please)

    road.step("the offer to automate declined; File > Save: the second unit holds the Channel, the first its own")
    offer_declined(road, "text-merge-offer")
    saved_into_second_only(road, first, before)
    road.quit()
