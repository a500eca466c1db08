"""Please Match, record after record: a comma file written by Python's csv
module whose two records each fit two units on one Position and Unit#, the
first with longer texts than the second; File > Merge... of it opens the
Please Match window once for each. The second record is drawn on a clean
line, none of the first one's texts left beside its cells, and its grid,
narrower, ends at its scroll bar inside the narrower window, white beyond."""
import csv
import io

from driver import *  # noqa: F401,F403 the road's helpers, names and file readers
from please_match import NEW_CHANNEL, PLEASE_OK, SECOND_ROW, edited
from text_merge import POSITION_LIST, merge_text

UNIT_TWICE = 5
# The record's row and the grid's black frame, in window twips; the scroll
# bar covers the frame's right edge, the window white beyond it.
RECORD_TOP, RECORD_BOTTOM = 1080, 1320
FRAME_TOP, FRAME_BOTTOM = 1755, 3615
# The first record's texts are longer: its columns are wider.
RECORDS = [("Crème backlight: 29 left", "ERS 26° Portal"), ("Crème back", "ERS 26°")]
# A record's row shows five texts, one word each: Position, Unit#, Type, Purpose, Channel.
TEXTS_SHOWN = 5


def two_places_for_four(path):
    """The show file's four units put two by two on one Position and Unit#:
    the Position of each pair's first unit and Unit# 5."""
    places = {}

    def paired(item, fields):
        pair = item // 2
        places.setdefault(pair, fields[2 + FIELD_POSITION])
        fields[2 + FIELD_POSITION] = places[pair]
        fields[2 + FIELD_UNIT] = b" %d " % UNIT_TWICE
    edited(path, paired)
    return [int(places[pair]) for pair in sorted(places)]


def drawn_to_the_edge(image, window):
    """The y of the grid frame's top and bottom lines, in twips, where they
    reach the window's right edge: the grid ends at its scroll bar, white beyond."""
    ys = [FRAME_TOP, FRAME_BOTTOM - TWIPS_PER_PIXEL]
    return [y for y in ys if dark(image.lum(window.x + window.width - 2, window.y + twips(y)))]


def record_texts(image, window):
    """The words on the record's row, x in the window."""
    return [(a - window.x, b - window.x) for a, b in text_groups(
        image, window.y + twips(RECORD_TOP), window.y + twips(RECORD_BOTTOM), window.x, window.x + window.width)]


def choose_second(road, please, shot):
    road.screen.click(please.x + twips(SECOND_ROW[0]), please.y + twips(SECOND_ROW[1]))
    road.shot(shot)
    road.screen.click(please.x + twips(PLEASE_OK[0]), please.y + twips(PLEASE_OK[1]))
    road.program.wait_gone(please)


def journey(road):
    first = road.given("road.qw3", "first.qw3")
    positions = two_places_for_four(first)
    names = dict((slot, text) for text, slot in list_slots(show_sections(first), POSITION_LIST))
    rows = [["Position", "Unit#", "Channel", "Purpose", "Type"]]
    for n, (purpose, kind) in enumerate(RECORDS):
        rows.append([names[positions[n]], str(UNIT_TWICE), str(NEW_CHANNEL // 10 + n), purpose, kind])
    text = io.StringIO()
    csv.writer(text, lineterminator="\n").writerows(rows)
    with open(os.path.join(road.home, "records.csv"), "wb") as f:
        f.write(text.getvalue().encode("cp1252"))

    road.step("start on first.qw3, its units two by two on one place; File > Merge... of records.csv")
    merge_text(road, "first.qw3", "records.csv")

    road.step("the Please Match window for the first record, its texts the longer: row 2, OK")
    please = road.window(re.escape("Please Match..."))
    image = road.shot("first-record")
    wide, words = please.width, record_texts(image, please)
    print(f"first record: window {wide} pixels wide, the record's words at {words}", flush=True)
    if len(words) != TEXTS_SHOWN:
        raise Failure(f"the first record's line holds {len(words)} words, not its five texts: {words}")
    choose_second(road, please, "first-record-row-2")

    road.step("the Please Match window for the second record: a clean record line, the grid inside the window")
    please = road.window(re.escape("Please Match..."))
    image = road.shot("second-record")
    words = record_texts(image, please)
    print(f"second record: window {please.width} pixels wide (was {wide}), the record's words at {words}", flush=True)
    if please.width >= wide:
        raise Failure(f"the window did not narrow for the second record's shorter texts: {please.width} pixels")
    past = drawn_to_the_edge(image, please)
    if past:
        raise Failure(f"the grid's lines at {past} twips run to the window's right edge")
    if len(words) != TEXTS_SHOWN:
        raise Failure(f"the record's line holds {len(words)} words, not its five texts alone: {words}")
    choose_second(road, please, "second-record-row-2")

    road.step("the offer to automate declined; File > Save: a unit of each place holds its record's Channel")
    offer = road.program.wait_for("the offer to automate", lambda: road.program.named(re.escape(MSGBOX_TITLE)))[0]
    road.key_to(offer, "Escape")  # No
    road.program.wait_gone(offer)
    road.choose(0, FILE_SAVE)
    merged = [NEW_CHANNEL, NEW_CHANNEL + 10]

    def saved():
        items = read_show(first)["items"]
        return [max(item[FIELD_CHANNEL] for item in items[pair:pair + 2]) for pair in (0, 2)] == merged
    road.program.wait_for(f"first.qw3 saved with the Channels {merged}", saved)
    road.quit()
