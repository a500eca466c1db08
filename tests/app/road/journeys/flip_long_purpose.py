"""A stage flip that makes a Purpose too long: show200's show with its
Purpose "Sidelight SL" renamed to a text of 80 characters holding LEFT;
Boom SL's units, all of that Purpose, cloned by Ctrl+K (Clone) to a new
position with "Flip SR/SL Purposes": the flip to RIGHT is asked once (Yes),
one box tells of the first Purpose cut, Enter, then one box says how many
more times the cut came, Enter, then the count of items added, Enter; no box
after. The show saved holds the copies on the new position, each with the
flipped Purpose cut to 80 characters."""
from driver import *  # noqa: F401,F403 the road's helpers, names and file readers

PURPOSE_LIST = 0
FIELD_PURPOSE = 11
POSITION_LIST = 1
# The flip pairs' words apart from LEFT would flip too: none stands here.
PURPOSE = "sidelight from the boom on house LEFT, shin height, narrow lens and a cold blue."
TARGET = "Ladder"


def journey(road):
    if len(PURPOSE) != 80:
        raise Failure(f"the Purpose is {len(PURPOSE)} characters, not 80")
    flipped = PURPOSE.replace("LEFT", "RIGHT")
    show = os.path.join(road.home, "flip.qw3")
    write_renamed_show(os.path.join(SHOWS, "show200.qw3"), show, "Sidelight SL", PURPOSE)
    sections = show_sections(show)
    purpose = dict(list_slots(sections, PURPOSE_LIST))[PURPOSE]
    boom = dict(list_slots(sections, POSITION_LIST))["Boom SL"]
    items = read_show(show)["items"]
    on_boom = [item for item in items if item[FIELD_POSITION] == boom]
    if len(on_boom) < 2 or any(item[FIELD_PURPOSE] != purpose for item in on_boom):
        raise Failure(f"{show}: Boom SL holds {len(on_boom)} units, not all of the Purpose")

    road.read_texts()
    road.step(f"start, File > Open flip.qw3; the Hanging Position View of Boom SL, {len(on_boom)} units")
    road.start_program()
    main = road.open_show("flip.qw3")
    road.position_view(main, "boom", "Boom SL")

    road.step(f"Ctrl+K (Clone), Flip SR/SL Purposes ticked, {TARGET} typed, OK")
    road.screen.key("ctrl+k")
    window = road.window("Clone")
    # DupeFlipBtn at 240, 2115 twips, 3780 x 300: its box at the left.
    box_x, box_y = window.x + twips(240 + 100), window.y + twips(2115 + 150)
    unticked = region(road.screen.grab(), (box_x - 8, box_y - 8, 17, 17))
    road.screen.click(box_x, box_y)
    road.program.wait_for("Flip SR/SL Purposes ticked", lambda: region(
        road.screen.grab(), (box_x - 8, box_y - 8, 17, 17)) != unticked)
    # DupeWhereBox at 240, 720 twips, 3720 x 375; Return is OK's.
    road.screen.click(window.x + twips(240 + 1860), window.y + twips(720 + 187))
    road.screen.type(TARGET)
    road.shot("clone-typed")
    road.screen.key("Return")

    road.step("the flip to RIGHT asked once: Yes (Return)")
    question = road.message_box("flip's question")
    road.box_read_and_closed(question, f"Is it okay to flip \n{PURPOSE}\n to become \n{flipped}?", "flip-asked")

    road.step("one box tells of the first Purpose cut; Enter, then one box says how many more times it came, Enter")
    told = f"Sorry!\nThis text was too long:\n{flipped}\nIt has been shortened to 80 char."
    first = road.message_box("box of the Purpose cut")
    road.box_read_and_closed(first, f"\n{told}\n", "purpose-cut")
    road.box_unlike(first, "the first Purpose cut")
    counted = road.told_once_counted(told, len(on_boom) - 1, "cuts-counted")

    road.step("the count of items added comes last; Enter; no box after")
    added = road.box_unlike(counted, "the count of the cuts")
    road.box_read_and_closed(added, f"\n {len(on_boom)} items were added\n", "added")  # a number as Str writes it
    road.program.wait_gone(window)
    road.no_box_after("the clone had ended")

    road.step(f"Ctrl+S: the copies on {TARGET}, each with the flipped Purpose cut to 80 characters")
    stamp = os.stat(show).st_mtime_ns
    road.screen.key("ctrl+s")
    road.program.wait_for("flip.qw3 saved", lambda: os.stat(show).st_mtime_ns != stamp)
    sections = show_sections(show)
    purposes = {slot: text for text, slot in list_slots(sections, PURPOSE_LIST)}
    target = dict(list_slots(sections, POSITION_LIST)).get(TARGET)
    copies = [purposes.get(item[FIELD_PURPOSE], "") for item in read_show(show)["items"]
              if target is not None and item[FIELD_POSITION] == target]
    cut = flipped[:80].rstrip()
    if copies != [cut] * len(on_boom):
        raise Failure(f"{TARGET} holds {len(copies)} units with the Purposes {sorted(set(copies))}, "
                      f"not {len(on_boom)} with {cut!r}")
