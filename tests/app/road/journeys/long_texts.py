"""Long texts: a comma file whose Purpose column holds 200 characters a
record, as a spreadsheet's notes column, imported by File > Import Data...
with Suggest Matches and "Do not import first record": one box tells of the
first text cut, Enter closes it, and the import runs to its end; the show
saved holds every unit, each Purpose cut to 80 characters."""
from driver import *  # noqa: F401,F403 the road's helpers, names and file readers
from import_data import import_rows, suggested_ok

RECORDS = 50
PURPOSE = 11
CUT = 80


def purpose(i):
    return ("note %d " % i) * 25


def journey(road):
    rows = [["Position", "Unit#", "Purpose", "Channel"]]
    rows += [["Pipe %d" % (i // 10 + 1), str(i % 10 + 1), purpose(i), str(i + 1)] for i in range(RECORDS)]
    import_rows(road, "long.csv", rows, "\r\n")
    road.step("the Importing window: Suggest Matches, Do not import first record, OK")
    window = suggested_ok(road)

    road.step("one box tells of the first text cut; Enter closes it, and the next box is the count of items added")
    boxes = lambda: road.program.named(re.escape(MSGBOX_TITLE))  # noqa: E731
    told = road.program.wait_for("the too-long box", boxes)[0]
    road.shot("too-long")
    road.key_to(told, "Return")
    road.program.wait_gone(told)
    # Every record's text is as long as the first: a second box about one
    # would be the first's size.
    added = road.program.wait_for("the box after the too-long one", boxes)[0]
    road.shot("import-added")
    if (added.width, added.height) == (told.width, told.height):
        raise Failure("a second box came like the one telling of the first text cut")
    road.key_to(added, "Return")
    road.program.wait_gone(added)
    road.program.wait_gone(window)

    road.step("the offer to automate declined; no further box comes")
    offer = road.program.wait_for("the offer to automate", boxes)[0]
    road.shot("automate-offer")
    road.key_to(offer, "Escape")  # No
    road.program.wait_gone(offer)
    # The menus are enabled again once the command has ended: a box still
    # to come would stand by then.
    road.menus_enabled()
    if boxes():
        road.shot("unexpected-box")
        raise Failure("a box came after the import had ended")

    road.step("Save As: the show holds every unit, each Purpose cut to 80 characters")
    road.choose(0, FILE_SAVE_AS)
    road.file_dialog("Save File", "long.qw3")
    saved = os.path.join(road.home, "long.qw3")
    show = road.program.wait_for("long.qw3 written", lambda: os.path.exists(saved) and read_show(saved))
    if len(show["items"]) != RECORDS:
        raise Failure(f"the saved show holds {len(show['items'])} units, not {RECORDS}")
    names = {slot: name for name, slot in list_slots(show_sections(saved), PURPOSE - 11)}
    got = [names.get(item[PURPOSE], "") for item in show["items"]]
    wanted = [purpose(i)[:CUT].strip() for i in range(RECORDS)]
    if got != wanted:
        wrong = next(k for k in range(RECORDS) if got[k] != wanted[k])
        raise Failure(f"unit {wrong + 1} holds the Purpose '{got[wrong]}', not '{wanted[wrong]}'")
    road.quit()
