"""A flag text past a name's width: Setup > Worksheet Flags & Colors, flag 1's
text typed 100 characters long, "&Done": one box says it was shortened to 80
characters (read through the accessibility bus), Enter, no box after; the
show saved (the name cut joined its Purpose list), File > New tells nothing;
after a quit and a new start no box comes either, and
File > New again tells nothing."""
from driver import *  # noqa: F401,F403 the road's helpers, names and file readers

FILE_NEW = 0  # the File menu's first item


def new_tells_nothing(road, name):
    road.step(f"File > New: no box ({name})")
    road.choose(0, FILE_NEW)
    road.program.window(re.escape(MAIN_CAPTION + "Untitled.qw3"))
    road.no_box_after(f"File > New {name}")
    road.shot(f"new-{name}")


def journey(road):
    road.read_texts()
    road.begin()
    typed = ("Downstage special for the long scene in the second act, " * 2)[:100]

    road.step("Setup > Worksheet Flags & Colors: flag 1's text typed 100 characters long, Done: one box")
    road.choose(3, -2)
    window = road.window("Worksheet Flags & Colors")
    road.screen.click(window.x + twips(810 + 1400), window.y + twips(2745 + 157))  # ColorCatTxt
    road.screen.type(typed)
    road.shot("flag-text-typed")
    road.screen.key("alt+d")
    box = road.message_box("box of the text cut")
    road.box_read_and_closed(box, f"This text was too long:\n{typed.strip()}\nIt has been shortened to 80 char.",
                             "text-cut")
    road.program.wait_gone(window)
    road.no_box_after("the flags window closed")
    # The name cut joined the Purpose list: saved, so that File > New asks nothing.
    road.saved_items(road.shown_path())
    new_tells_nothing(road, "after the flag")

    road.step("a quit and a new start: no box at the start")
    road.quit()
    road.start_program(notice=False)
    road.no_box_after("the start")
    new_tells_nothing(road, "after the start")
    road.quit()
