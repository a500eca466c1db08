"""A Save As that fails: the road's show with channel 41 typed into its first
unit, File > Save As over a read-only show file (locked.qw3), its replacing
confirmed in the dialog: the box says the file is read-only (read through
the accessibility bus), Enter; the caption still names road.qw3, and Ctrl+S
writes road.qw3, with channel 41, without a box or a dialog; locked.qw3 is
as it was."""
import stat

from driver import *  # noqa: F401,F403 the road's helpers, names and file readers


def journey(road):
    road.read_texts()
    road.begin()
    shown = road.shown_path()
    locked = road.given("road.qw3", "locked.qw3")
    os.chmod(locked, stat.S_IRUSR | stat.S_IRGRP | stat.S_IROTH)
    with open(locked, "rb") as f:
        locked_bytes = f.read()

    road.step("channel 41 typed into the first unit")
    road.type_into_cell(0, COL_CHANNEL, "41", "channel")

    road.step("File > Save As locked.qw3, Replace confirmed: the box says it is read-only; Enter")
    road.choose(0, FILE_SAVE_AS)
    dialog = road.window("Save File")
    road.program.wait_for(f"{dialog} with the keyboard", lambda: road.screen.active() == dialog.name)
    road.screen.type("locked.qw3")
    road.screen.key("Return")
    # The dialog asks whether to replace the file, in a box of its own over it.
    question = road.program.wait_for("the question whether to replace locked.qw3", lambda: [
        w for w in road.program.named(re.escape("Save File")) if w.id != dialog.id])[0]
    road.shot("replace-question")
    road.key_to(question, "alt+y")
    road.program.wait_gone(dialog)
    box = road.message_box("box saying locked.qw3 is read-only")
    road.box_read_and_closed(box, 'Sorry!\n"locked.qw3"\nis read-only!', "read-only")
    road.no_box_after("the Save As failed")
    road.program.window(re.escape(MAIN_CAPTION + "road.qw3"))

    road.step("Ctrl+S writes road.qw3, the show the caption names, with channel 41")
    stamp = os.stat(shown).st_mtime_ns
    road.key_to(road.program.main(), "ctrl+s")
    road.program.wait_for("road.qw3 written again", lambda: os.stat(shown).st_mtime_ns != stamp)
    channels = [item[FIELD_CHANNEL] for item in read_show(shown)["items"]]
    if 410 not in channels:  # channels are kept in tenths
        raise Failure(f"road.qw3 holds no channel 41: {channels}")
    road.no_box_after("Ctrl+S")
    with open(locked, "rb") as f:
        if f.read() != locked_bytes:
            raise Failure("locked.qw3 was written")
    road.quit()
