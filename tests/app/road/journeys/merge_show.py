"""Merge Show: the road's show saved, one unit's Channel retyped and saved as
a second file, the first reopened; File > Merge... of the second with only
Channel ticked in the File Merge window: the first show, saved, holds the
second's channels, and no temporary file is left in the program folder."""
from driver import *  # noqa: F401,F403 the road's helpers, names and file readers
from please_match import channel_ticked


def channels(path):
    return [item[FIELD_CHANNEL] for item in read_show(path)["items"]]


def journey(road):
    road.begin()
    road.step("Save As first.qw3; a Channel retyped, Save As second.qw3")
    road.choose(0, FILE_SAVE_AS)
    road.file_dialog("Save File", "first.qw3")
    first = os.path.join(road.home, "first.qw3")
    road.program.wait_for("first.qw3 written", lambda: os.path.exists(first))
    road.program.window(re.escape(MAIN_CAPTION + "first.qw3"))
    road.type_into_cell(0, COL_CHANNEL, "77", "channel")
    road.choose(0, FILE_SAVE_AS)
    road.file_dialog("Save File", "second.qw3")
    second = os.path.join(road.home, "second.qw3")
    road.program.wait_for("second.qw3 written", lambda: os.path.exists(second))
    before, wanted = channels(first), channels(second)
    changed = [k for k in range(len(wanted)) if before[k] != wanted[k]]
    if changed == [] or 770 not in wanted:
        raise Failure(f"second.qw3 does not hold the channel typed: {before} -> {wanted}")

    road.step("File > Open first.qw3; File > Merge... of second.qw3")
    main = road.open_show("first.qw3")
    road.menus_enabled()
    before = road.worksheet_rows(main)
    road.choose(0, FILE_MERGE)
    road.file_dialog("Open a File to Merge", "second.qw3")

    road.step("the File Merge window: Channel ticked, OK")
    channel_ticked(road)

    road.step("the merge done: any question after it answered No; File > Save")
    def merged():
        # The offer to automate the merge, if the program makes it, is declined.
        for box in road.program.named(re.escape(MSGBOX_TITLE)):
            road.shot("after-merge-question")
            road.key_to(box, "n")
            road.program.wait_gone(box)
        rows = road.worksheet_rows(main)
        return rows is not None and rows != before and not road.program.named(re.escape(MSGBOX_TITLE)) and not any(
            name.startswith("QW Temp") for name in os.listdir(road.home))
    road.program.wait_for("the merge ended (the channel on the worksheet), no QW Temp file left", merged)
    road.shot("merged")
    road.choose(0, FILE_SAVE)
    road.program.wait_for("first.qw3 holds the merged channel", lambda: channels(first) == wanted)
    road.program.window(re.escape(MAIN_CAPTION + "first.qw3"))
    road.quit()
