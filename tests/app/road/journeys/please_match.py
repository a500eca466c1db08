"""Please Match: the road's show with two units on one Position and Unit#,
and a copy whose items carry other ID numbers and a new Channel for that
unit; File > Merge... of the copy with Channel ticked in the File Merge
window stops at the record that fits both units: in the Please Match window
row 2 is pressed and OK; the show saved holds the new Channel in the second
unit only."""
from driver import *  # noqa: F401,F403 the road's helpers, names and file readers

# The File Merge window's category list: rows from 3075 twips down, one
# "Testy" line of Arial 9.75 and a pixel apart; Channel is the second row.
MERGE_ROW_TOP, MERGE_ROW_PITCH = 3075, 240 + TWIPS_PER_PIXEL
# MergeOKBtn at 5940, 4020, 1110 x 375.
MERGE_OK = (5940 + 555, 4020 + 187)
# The Please Match grid's rows start below its header at 1770 twips, each
# one "Testy" line of Arial 9 (14 or 15 pixels) and a pixel apart: this y
# lies inside the second row for either height. UseThisBtn ("OK") at 5550,
# 3930, 1440 x 375.
SECOND_ROW = (3000, 2330)
PLEASE_OK = (5550 + 720, 3930 + 187)
ITEM_FIELDS = 24  # the ID line, the External ID line, categories 0 to 21
NEW_CHANNEL = 770  # channel 77


def channel_ticked(road):
    """The File Merge window: Channel ticked, OK."""
    window = road.window("File Merge")
    road.screen.click(window.x + twips(1500), window.y + twips(MERGE_ROW_TOP + MERGE_ROW_PITCH + MERGE_ROW_PITCH // 2))
    road.shot("channel-ticked")
    road.screen.click(window.x + twips(MERGE_OK[0]), window.y + twips(MERGE_OK[1]))
    road.program.wait_gone(window)


def edited(path, change):
    """The show file with its item lines changed by change(item, fields)."""
    with open(path, "rb") as f:
        lines = f.read().split(b"\r\n")
    first = lines.index(b"** Item Info:") + 3
    for item in range(int(lines[first - 2]) + 1):
        at = first + ITEM_FIELDS * item
        fields = lines[at:at + ITEM_FIELDS]
        change(item, fields)
        lines[at:at + ITEM_FIELDS] = fields
    with open(path, "wb") as f:
        f.write(b"\r\n".join(lines))


def one_place_for_two(path):
    """The show file's second unit moved onto the first one's Position and
    Unit#: their stored values, as the file holds them."""
    with open(path, "rb") as f:
        lines = f.read().split(b"\r\n")
    at = lines.index(b"** Item Info:") + 3
    unit, position = lines[at + 2 + FIELD_UNIT], lines[at + 2 + FIELD_POSITION]

    def same_unit(item, fields):
        if item == 1:
            fields[2 + FIELD_UNIT] = unit
            fields[2 + FIELD_POSITION] = position
    edited(path, same_unit)
    return unit, position


def saved_into_second_only(road, path, before):
    """File > Save: the show file's second unit holds the new Channel, the first its own."""
    road.choose(0, FILE_SAVE)

    def saved():
        items = read_show(path)["items"]
        return items if items[1][FIELD_CHANNEL] == NEW_CHANNEL else None
    items = road.program.wait_for(f"{os.path.basename(path)} saved with the merged Channel", saved)
    if items[0][FIELD_CHANNEL] != before[0][FIELD_CHANNEL]:
        raise Failure(f"the first unit's Channel changed too: {before[0]} -> {items[0]}")


def journey(road):
    first = road.given("road.qw3", "first.qw3")
    second = road.given("road.qw3", "second.qw3")

    def other_ids(item, fields):
        fields[0] = b" %d " % (777000001 + item)
        if item == 0:
            fields[2 + FIELD_CHANNEL] = b" %d " % NEW_CHANNEL

    road.step("start on first.qw3, whose first two units share a Position and Unit#")
    one_place_for_two(first)
    edited(second, other_ids)
    before = read_show(first)["items"]
    if before[0][FIELD_UNIT] != before[1][FIELD_UNIT] or before[0][FIELD_CHANNEL] == NEW_CHANNEL:
        raise Failure(f"first.qw3 is not as the journey needs it: {before[:2]}")
    road.start_program()
    main = road.open_show("first.qw3")
    road.menus_enabled()
    shown = road.worksheet_rows(main)

    road.step("File > Merge... of second.qw3; the File Merge window: Channel ticked, OK")
    road.choose(0, FILE_MERGE)
    road.file_dialog("Open a File to Merge", "second.qw3")
    channel_ticked(road)

    road.step("the Please Match window for the record on both units: row 2, OK")
    please = road.window(re.escape("Please Match..."))
    road.shot("please-match")
    road.screen.click(please.x + twips(SECOND_ROW[0]), please.y + twips(SECOND_ROW[1]))
    road.shot("row-2-chosen")
    road.screen.click(please.x + twips(PLEASE_OK[0]), please.y + twips(PLEASE_OK[1]))
    road.program.wait_gone(please)

    road.step("the merge ended; File > Save: the second unit holds the new Channel, the first its own")
    road.program.wait_for("the merged Channel on the worksheet, no QW Temp file left", lambda: (
        lambda rows: rows is not None and rows != shown)(road.worksheet_rows(main)) and not any(
        name.startswith("QW Temp") for name in os.listdir(road.home)))
    road.shot("merged")
    saved_into_second_only(road, first, before)
    road.quit()
