"""The page view: the show title dragged onto the trash (and off the printed
Channel Hookup), a column widened, the block menu, the Paperwork, Header and
Edit menus."""
from driver import *  # noqa: F401,F403 the road's helpers, names and file readers


def journey(road):
    road.begin()
    page_view(road)

    road.step("File > Print prints the Channel Hookup to the PDF file chosen")
    road.choose(0, FILE_PRINT)
    printouts = road.window("Printouts")
    # The list of kinds starts at 915 twips, one row a pitch of the list's
    # font (about 17 pixels); the Channel Hookup is its second row. Half
    # way down that row stays inside it for any pitch from 13 to 24 pixels.
    all_x = printouts.x + twips(2760 + 440)
    row_y = printouts.y + twips(915) + 25
    road.screen.click(all_x, row_y)
    road.program.wait_for("the Channel Hookup chosen", lambda: any(
        dark(road.screen.grab().lum(x, y)) for x in range(all_x - 25, all_x + 25) for y in range(row_y - 5, row_y + 5)))
    road.shot("hookup-chosen")
    road.print_chosen(printouts, "hookup.pdf", "printed")
    # The show title dropped on the trash in the page view is off the printed page too.
    hookup = subprocess.run(["pdftotext", os.path.join(road.work, "hookup.pdf"), "-"], capture_output=True,
                            text=True).stdout
    if SHOW_TITLE_TYPED.upper() in hookup.upper():
        raise Failure(f"hookup.pdf holds the show title taken off the page: {hookup[:200]!r}")



def page_view(road):
    road.step("the Layout tab shows the page; the show title is dragged onto the trash and the first column widened by its header's right edge; a right click on the headers opens the block menu; Paperwork chooses the kind and opens Margins and Layout Options; Header > Time adds the time; Edit > Clone... opens Layout Duplicating; the Worksheet tab goes back")
    main = road.program.main()
    left, top = road.client_origin(main)
    road.screen.click(left + LAYOUT_TAB_X, top + TABS_Y)
    road.program.wait_for("the Paperwork menu on the menu bar", road.titles_shown(main, len(PAGE_MENU_TITLES)))
    image = road.shot("page-view")
    # The page's top-left: white paper with the dotted left margin line.
    if not any(dark(image.lum(x, y)) for x in range(left + 40, left + 120) for y in range(top + 10, top + 40)):
        raise Failure("the page view shows no margin line near the paper's top-left corner")
    title_to_trash(road, image, left, top)
    size_column(road, road.screen.grab(), left, top)
    block_menu(road, road.screen.grab(), left, top)
    road.paperwork(main, PAPERWORK_REPORTS, "reports")
    road.paperwork(main, PAPERWORK_FOOTNOTES, "footnotes")
    road.paperwork(main, PAPERWORK_WORKSHEET, "worksheet")
    # Header > Time puts the time into the worksheet's header; once it is there
    # the Header menu offers it no more (its entry greyed).
    road.paperwork(main, HEADER_TIME, "header-time", "Header", HEADER_ITEMS)
    header_entry_greyed(road, main, HEADER_TIME)
    road.paperwork(main, PAPERWORK_MARGINS, "margins-chosen")
    road.closed_by_return("Margins", "margins")
    road.paperwork(main, PAPERWORK_OPTIONS, "options-chosen")
    road.closed_by_return("Layout Options", "layout-options")
    # Edit > Clone... in page-layout mode duplicates layouts.
    road.paperwork(main, EDIT_CLONE, "clone", "Edit", EDIT_ITEMS)
    dupe = road.window("Layout Duplicating")
    road.shot("layout-duplicating")
    road.screen.key("Escape")
    road.program.wait_gone(dupe)
    road.screen.click(left + WORKSHEET_TAB_X, top + TABS_Y)
    road.program.wait_for("the worksheet's menu bar", road.titles_shown(main, len(MENU_TITLES)))
    road.program.window(re.escape(MAIN_CAPTION + "road.qw3"))
    road.shot("worksheet-again")


def title_to_trash(road, image, left, top):
    """The show title, at the print area's top-left corner, dragged onto the
    trash by the mouse: the page is drawn again without it."""
    line_x, line_y = margin_lines(image, left, top)
    band = [(x, y) for y in range(line_y + 2, line_y + 40) for x in range(line_x + 2, line_x + 200)
            if dark(image.lum(x, y))]
    if not band:
        raise Failure("the page view shows no show title at the print area's top-left corner")
    xs, ys = [x for x, _ in band], [y for _, y in band]
    box = (min(xs), min(ys), max(xs), max(ys))
    press = ((box[0] + box[2]) // 2, (box[1] + box[3]) // 2)
    trash = (left + TRASH_X + 8, top + TRASH_Y + 8)
    road.screen.xdo("mousemove", *press, "mousedown", 1)
    for k in range(1, 6):
        road.screen.move(press[0] + (trash[0] - press[0]) * k // 5, press[1] + (trash[1] - press[1]) * k // 5)
        time.sleep(0.1 * road.slow)
    road.shot("show-title-over-trash")
    road.screen.xdo("mouseup", 1)
    road.screen.move(press[0], press[1] + 150)

    def gone():
        after = road.screen.grab()
        return after if not any(dark(after.lum(x, y)) for x in range(box[0], box[2] + 1)
                                for y in range(box[1], box[3] + 1)) else None
    road.shot("show-title-trashed", road.program.wait_for("the show title dropped on the trash off the page", gone))


def size_column(road, image, left, top):
    """Drags the Channel Hookup's first column wider by the right edge of its
    header: the second column's header moves right with it and the width
    lock beside the headers shows closed."""
    margin, lock_top = width_lock(image, left, top)
    band = (lock_top + 3, lock_top + 14)
    xs = range(margin + 2, left + 480)

    def header_lefts(shown):
        """Where the headers' words begin; a press selects the block, which inverts it."""
        ground = 2 * sum(dark(shown.lum(x, y)) for x in xs for y in range(*band)) > len(xs) * (band[1] - band[0])
        return [a for a, _ in runs([x for x in xs if any(dark(shown.lum(x, y)) != ground
                                                         for y in range(*band))], 6)]
    headers = header_lefts(image)
    if len(headers) < 3:
        raise Failure(f"the column headers begin at {headers}, not three or more")
    # The second header (Position) is written from its column's left edge;
    # the first column's right edge is the 5 pixels left of it.
    second = headers[1]
    lock = region(image, (margin - 20, lock_top, 16, 16))
    edge_x, edge_y = second - 4, (band[0] + band[1]) // 2
    road.screen.move(edge_x, edge_y)
    time.sleep(0.3 * road.slow)
    road.screen.xdo("mousedown", 1)
    for dx in range(5, 35, 5):
        road.screen.move(edge_x + dx, edge_y)
        time.sleep(0.05 * road.slow)
    road.screen.xdo("mouseup", 1)

    def moved():
        shown = road.screen.grab()
        lefts = header_lefts(shown)
        return shown if len(lefts) >= 2 and abs(lefts[1] - second - 30) <= 2 else None
    sized = road.program.wait_for("the second column header 30 pixels further right", moved)
    road.shot("column-sized", sized)
    if region(sized, (margin - 20, lock_top, 16, 16)) == lock:
        raise Failure("the width lock looks as before the column was sized")


def block_menu(road, image, left, top):
    """A right click on the column headers opens the block menu at the
    pointer, with Attributes and Font & Size; Escape closes it."""
    margin, lock_top = width_lock(image, left, top)
    press = (margin + 20, lock_top + 8)
    before = {w.id for w in road.program.windows()}
    road.screen.xdo("mousemove", *press, "click", 3)
    popup = road.program.wait_for("the block menu", lambda: next(
        (w for w in road.program.windows() if w.id not in before), None))
    if abs(popup.x - press[0]) > 12 or abs(popup.y - press[1]) > 12:
        raise Failure(f"the block menu opened at {popup}, not at the pointer {press}")
    road.menu_items(popup, "block-menu", 2)
    road.screen.key("Escape")
    road.program.wait_gone(popup)


def header_entry_greyed(road, main, item):
    left, right = road.page_menu_title(main, "Header")
    top, bottom = road.menu_bar(main)
    before = {w.id for w in road.program.windows()}
    road.screen.click((left + right) // 2, (top + bottom) // 2)
    popup = road.program.wait_for("the Header menu", lambda: next(
        (w for w in road.program.windows() if w.id not in before), None))
    items = road.menu_items(popup, "header-menu-again", HEADER_ITEMS)
    image = road.screen.grab()
    if any(dark(image.lum(x, y)) for x in range(popup.x + 8, popup.x + popup.width - 8)
           for y in range(items[item] - 4, items[item] + 4)):
        raise Failure("the Header menu still offers the entry just put on the page")
    road.screen.key("Escape")
    road.program.wait_gone(popup)
