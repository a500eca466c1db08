"""Editing commands: Renumber, Rearrange Hookup, the edit line after a column
selected and after Search & Replace, Balance, Clone and Search & Replace, each
taken back by Undo where it can be."""
from driver import *  # noqa: F401,F403 the road's helpers, names and file readers

POSITION_LIST = 1  # the phrase list of FIELD_POSITION


def journey(road):
    road.begin()
    renumber(road)
    rearrange_hookup(road)
    edit_line(road)
    balance_clone_search(road)


def renumber(road):
    """Three Channel cells selected, Edit > Renumber..., 32700 typed, OK: the
    Channel refuses it and the window stays; 101 typed over it, OK: their
    items hold channels 101 to 103; Edit > Undo takes them back."""
    edit_undo, edit_renumber = 0, 14
    shown = road.shown_path()
    before = read_show(shown)["items"]

    road.step("three Channel cells selected, Edit > Renumber..., 32700 refused, 101 typed, OK: channels 101 to 103")
    # The Windows Clipboard window is active: the first click on a cell
    # makes the main window active and selects the cell.
    road.select_block((0, COL_CHANNEL), (2, COL_CHANNEL), "renumber")
    road.choose(1, edit_renumber)
    window = road.window("Renumber")
    # Renumb1stNum at 4065, 3045 twips, 750 x 360: its text replaced.
    road.screen.click(window.x + twips(4065 + 375), window.y + twips(3045 + 180))
    road.screen.key("ctrl+a")
    # A first number the Channel refuses: its box, and the window stays with
    # the text selected, so that what is typed next replaces it.
    road.screen.type("32700")
    road.screen.key("Return")
    box = road.window(re.escape(MSGBOX_TITLE))
    road.shot("renumber-refused")
    road.screen.key("Return")
    road.program.wait_gone(box)
    if all(w.id != window.id for w in road.program.windows()):
        raise Failure("the Renumber window closed after its first number was refused")
    road.screen.type("101")
    road.shot("renumber-typed")
    road.screen.key("Return")
    road.program.wait_gone(window)
    road.screen.key("ctrl+s")

    def renumbered():
        items = read_show(shown)["items"]
        changed = [k for k, item in enumerate(items) if item != before[k]]
        return sorted(items[k][FIELD_CHANNEL] for k in changed) == [1010, 1020, 1030]
    road.program.wait_for("channels 101 to 103 saved", renumbered)
    road.shot("renumbered")

    road.step("Edit > Undo takes the renumbering back")
    road.choose(1, edit_undo)
    road.screen.key("ctrl+s")
    road.program.wait_for("the show saved as before the renumbering", lambda: read_show(shown)["items"] == before)


def rearrange_hookup(road):
    """Utilities > Rearrange Hookup: 12 typed as the first line's start and 112
    as its new start, Return (OK): the unit that had channel 12 has channel 112
    in the show saved by Ctrl+S, and no other item changed."""
    utilities_rearrange = 6  # Utilities menu items from the top
    road.step("Utilities > Rearrange Hookup moves channel 12 to 112")
    ordered = road.shown_path()
    before = read_show(ordered)["items"]
    if [item[FIELD_CHANNEL] for item in before].count(120) != 1:
        raise Failure(f"{ordered} holds no single item on channel 12")
    road.choose(2, utilities_rearrange)
    window = road.window("Rearrange Hookup")
    # MoveStart(0) at 360, 885 and MoveNew(0) at 2655, 885, each 915 x 360 twips.
    for left, text in ((360, "12"), (2655, "112")):
        road.screen.click(window.x + twips(left + 457), window.y + twips(885 + 180))
        road.screen.type(text)
    road.shot("rearrange-typed")
    road.screen.key("Return")
    road.program.wait_gone(window)
    road.shot("rearranged")
    road.screen.key("ctrl+s")
    want = [item[:FIELD_CHANNEL] + [1120 if item[FIELD_CHANNEL] == 120 else item[FIELD_CHANNEL]] +
            item[FIELD_CHANNEL + 1:] for item in before]
    road.program.wait_for("channel 112 saved in place of 12", lambda: read_show(ordered)["items"] == want)


def balance_clone_search(road):
    """In the Position View of a show of four units: Edit > Balance..., Repeat 1000
    times stops before adding anything; Edit > Balance..., Mirror, OK adds four
    units numbered on; Ctrl+K (Clone), a new position typed, OK copies the eight
    to it; Edit > Search & Replace with Position in both pickers renames that
    position, and Edit > Undo takes the renaming back. Before that, a Clone to
Road Arm and Ctrl+Z: the View back on the position before, nothing asked."""
    edit_undo, edit_balance = 0, 11
    road.step("a second show of four units on one position, in its Hanging Position View")
    road.four_units_show("balance.qw3")
    ordered = os.path.join(road.home, "balance.qw3")
    road.screen.key("ctrl+s")  # the show before is saved: File > Open asks nothing
    road.choose(0, FILE_OPEN)
    road.file_dialog("Open a File", "balance.qw3")
    road.position_view(road.program.window(re.escape(MAIN_CAPTION + "balance.qw3")), "balance")

    def units(items):
        return sorted(item[FIELD_UNIT] for item in items)

    def saved(name, test):
        road.screen.key("ctrl+s")
        return road.program.wait_for(name, lambda: (lambda show: show if test(show) else None)(read_show(ordered)))

    road.step("Edit > Balance..., Repeat 1000 times: numbers too high, nothing added")
    road.choose(1, edit_balance)
    window = road.window("Balance")
    # In the Method frame at 270, 240 twips: the Repeat option at 330, 630
    # and RepeatQty at 1755, 600 (480 x 360).
    road.screen.click(window.x + twips(270 + 330 + 300), window.y + twips(240 + 630 + 120))
    road.screen.click(window.x + twips(270 + 1755 + 240), window.y + twips(240 + 600 + 180))
    road.screen.type("1000")
    road.shot("balance-repeat-typed")
    road.screen.key("Return")
    box = road.window(re.escape(MSGBOX_TITLE))
    road.shot("balance-too-high")
    road.screen.key("Return")
    road.program.wait_gone(box)
    road.program.wait_gone(window)
    saved("the four units alone saved", lambda show: units(show["items"]) == [1, 2, 3, 4])

    road.step("Edit > Balance..., Mirror, OK: four more units on the position, numbered on")
    main = road.program.main()
    four = road.count_box(road.screen.grab(), main)
    road.choose(1, edit_balance)
    road.closed_by_return("Balance", "balance")  # Mirror and All items are the defaults
    # The View is shown anew at the next idle run: the count of rows changes.
    road.program.wait_for("the balanced position shown", lambda: road.count_box(road.screen.grab(), main) != four)
    show = saved("eight units saved", lambda show: units(show["items"]) == list(range(1, 9)))
    pipe = show["items"][0][FIELD_POSITION]
    if any(item[FIELD_POSITION] != pipe for item in show["items"]):
        raise Failure("Balance put a copy on another position")
    road.shot("balanced")

    road.step("Ctrl+K (Clone) to Road Arm, the View following it; Ctrl+Z: the copies gone, the View back on "
              "the eight units before, nothing asked")
    listed = road.program.wait_for("the eight units' rows drawn", lambda: road.worksheet_rows(main))
    road.screen.key("ctrl+k")
    window = road.window("Clone")
    road.screen.click(window.x + twips(240 + 1860), window.y + twips(720 + 187))
    road.screen.type("Road Arm")
    road.screen.key("Return")
    road.answer_notice("clone-arm-added")
    road.program.wait_gone(window)
    road.program.wait_for("the View on Road Arm", lambda: road.worksheet_rows(main) not in (None, listed))
    road.shot("cloned-arm")
    road.screen.key("ctrl+z")
    try:
        road.program.wait_for("the eight units before listed", lambda: road.worksheet_rows(main) == listed,
                              seconds=10)
    finally:
        road.shot("clone-arm-undone")
    if road.program.named(re.escape(MSGBOX_TITLE)):
        raise Failure("Ctrl+Z after the Clone asked a question")
    saved("the clone to Road Arm given back", lambda show: units(show["items"]) == list(range(1, 9)))

    road.step("Ctrl+K (Clone), a new position typed, OK: the eight units on it too")
    road.screen.key("ctrl+k")
    window = road.window("Clone")
    # DupeWhereBox at 240, 720 twips, 3720 x 375.
    road.screen.click(window.x + twips(240 + 1860), window.y + twips(720 + 187))
    road.screen.type("Road Tower")
    road.shot("clone-typed")
    road.screen.key("Return")
    road.answer_notice("clone-added")  # shown before the window closes
    road.program.wait_gone(window)

    def on_tower(show):
        return [item for item in show["items"] if item[FIELD_POSITION] != pipe]
    show = saved("the eight units cloned to Road Tower", lambda show: len(show["items"]) == 16 and "Road Tower" in
                 show["phrases"] and units(on_tower(show)) == list(range(1, 9)))
    tower = on_tower(show)[0][FIELD_POSITION]
    road.shot("cloned")

    road.step("Edit > Search & Replace, Position in both pickers: Road Tower becomes Road Truss")
    search_replace_position(road, "Road Tower", "Road Truss", "search")

    def renamed(show):
        moved = [item for item in show["items"] if item[FIELD_POSITION] not in (pipe, tower)]
        return "Road Truss" in show["phrases"] and len(moved) == 8
    saved("Road Tower renamed Road Truss in the show saved", renamed)
    road.shot("replaced")

    road.step("Edit > Undo: the eight units on Road Tower again")
    road.choose(1, edit_undo)
    saved("the show saved with Road Tower again", lambda show: len(on_tower(show)) == 8 and all(
        item[FIELD_POSITION] == tower for item in on_tower(show)))
    road.shot("search-undone")


def search_replace_position(road, old, new, name):
    """Edit > Search & Replace with Position in both pickers: the name old
    replaced by new in every row, the success notice answered."""
    edit_search = 13
    road.choose(1, edit_search)
    window = road.window("Search & Replace")
    for top in (180, 1890):  # the Search for and Replace pickers, 2500 x 315 twips at 1530
        road.field_menu_choice(window.x + twips(1530 + 1250), window.y + twips(top + 157),
                               f"category {top}", 12, 21)  # Position
    # SearchText at 2385, 915 twips, ReplaceText at 2385, 2385, both 3945 x 360.
    for top, text in ((915, old), (2385, new)):
        road.screen.click(window.x + twips(2385 + 1970), window.y + twips(top + 180))
        road.screen.key("ctrl+a")  # the texts of the last search are kept
        road.screen.type(text)
    road.shot(f"{name}-typed")
    road.screen.key("Return")  # "&Search && Replace"
    road.answer_notice(f"{name}-success")  # shown before the window closes
    road.program.wait_gone(window)


def edit_line(road):
    """Tower typed into the first row's Position; a click on the Position
    column's title, then Down, writes nothing into the column; Search &
    Replace makes Tower Truss, and Enter after it writes nothing back: the
    show saved holds Truss in that unit and the other units as they were."""
    shown = road.shown_path()
    before = read_show(shown)["items"]
    main = road.program.main()

    def saved(name, position):
        """The show saved by Ctrl+S holds the position in one unit, the others as before."""
        road.screen.key("ctrl+s")

        def one_changed():
            items = read_show(shown)["items"]
            slots = dict(list_slots(show_sections(shown), POSITION_LIST))
            changed = [k for k, item in enumerate(items) if item != before[k]]
            if len(changed) != 1 or position not in slots:
                return False
            item, was = items[changed[0]], before[changed[0]]
            return item[FIELD_POSITION] == slots[position] and \
                item[:FIELD_POSITION] + item[FIELD_POSITION + 1:] == was[:FIELD_POSITION] + was[FIELD_POSITION + 1:]
        road.program.wait_for(name, one_changed)

    road.step("Tower typed into the first row's Position; its column's title clicked, then Down: no other unit changes")
    road.type_into_cell(0, COL_POSITION, "Tower", "tower")
    # A Channel cell clicked first: a title click on a column holding a selected cell clears it instead.
    road.screen.click(*road.cell(road.screen.grab(), main, 1, COL_CHANNEL)[:2])
    road.program.wait_for("the second row's Channel selected", lambda: road.cell_is_selected(
        road.screen.grab(), main, 1, COL_CHANNEL))
    x, y, _ = road.cell(road.screen.grab(), main, -1, COL_POSITION)  # the title above the first row
    road.screen.click(x, y)
    road.program.wait_for("the Position column selected", lambda: all(
        road.cell_is_selected(road.screen.grab(), main, row, COL_POSITION) for row in range(len(before))))
    road.shot("position-column")
    road.screen.key("Down")
    saved("Tower in one unit alone in the show saved", "Tower")
    road.shot("column-kept")

    road.step("the first row's Position clicked; Search & Replace makes Tower Truss; Enter writes no Tower back")
    x, y, _ = road.cell(road.screen.grab(), main, 0, COL_POSITION)
    road.screen.click(x, y)
    road.program.wait_for("the first row's Position selected alone", lambda: not road.cell_is_selected(
        road.screen.grab(), main, 1, COL_POSITION))
    search_replace_position(road, "Tower", "Truss", "edit-line")
    road.screen.key("Return")
    saved("Truss in that unit in the show saved", "Truss")
    road.shot("truss-kept")

