"""Hostile files: a show whose first channel overflows opens the error window,
which takes the mouse and the keys; the reading ends with its messages. A
layout file cut in half is refused."""
from driver import *  # noqa: F401,F403 the road's helpers, names and file readers


def journey(road):
    road.step("start, quit saving the layouts, start again and File > Open road.qw3")
    road.given("road.qw3")
    road.start_program()
    road.quit(layouts_changed=True)
    road.start_program()
    road.open_show("road.qw3")
    road_show = os.path.join(road.home, "road.qw3")
    road.step("the mouse over the error window's description box leaves the program running")
    broken = os.path.join(road.home, "broken.qw3")
    write_overflowing_show(road_show, broken)
    road.choose(0, FILE_OPEN)
    road.file_dialog("Open a File", "broken.qw3")
    error = road.window(re.escape(ERROR_TITLE))
    # txtDesc stands at 2595, 2520, 4950 x 855 twips.
    left, top = error.x + twips(2595), error.y + twips(2520)
    for dx, dy in ((20, 10), (150, 25), (300, 50), (160, 30)):
        road.screen.move(left + dx, top + dy)
        time.sleep(0.2)
    road.screen.click(left + 160, top + 30)
    road.screen.type("road test")
    time.sleep(1 * road.slow)
    if not road.program.alive():
        raise Failure(f"the program ended (code {road.program.process.returncode}) under the mouse")
    road.shot("error-window-desc")
    road.screen.click(error.x + twips(120 + 1140), error.y + twips(1560 + 217))  # Continue working
    road.program.wait_gone(error)
    # The reading then ends with its two messages: the file's structure is
    # damaged, and it could not be opened.
    for _ in range(2):
        box = road.window(re.escape(MSGBOX_TITLE))
        road.screen.key("Return")
        road.program.wait_gone(box)
    road.shot("error-window-closed")
    cut_layout_file(road)


def cut_layout_file(road):
    """The page view changed by Header > Time; File > Open Layout of a layout
    file cut in half: the changed layouts saved at the question that comes
    first, the file refused, and the page view shows the layouts as before."""
    road.step("File > Open Layout of a layout file cut in half: refused, the page view as before")
    layouts = os.path.join(road.home, "Layouts", "Qwendolrake Layouts")
    with open(layouts, "rb") as f:
        first_layouts = f.read()
    lines = first_layouts.split(b"\r\n")
    cut = os.path.join(road.home, "Layouts", "cut.qwl")
    with open(cut, "wb") as f:
        f.write(b"\r\n".join(lines[:len(lines) // 2]) + b"\r\n")
    main = road.program.main()
    left, top = road.client_origin(main)
    page = (left, top + 2, main.width - 20, TABS_Y - 16)

    def tab(x, titles):
        road.screen.click(left + x, top + TABS_Y)
        road.program.wait_for(f"the menu bar's {titles} titles", road.titles_shown(main, titles))
    tab(LAYOUT_TAB_X, len(PAGE_MENU_TITLES))
    road.paperwork(main, HEADER_TIME, "header-time", "Header", HEADER_ITEMS)
    before = region(road.shot("page-before-cut-layout"), page)
    tab(WORKSHEET_TAB_X, len(MENU_TITLES))
    road.choose(0, FILE_OPEN_LAYOUT)
    # The page view's edits are unsaved: Yes saves them first.
    question = road.window(re.escape(MSGBOX_TITLE))
    road.shot("save-layouts-before-open")
    road.screen.key("Return")
    road.program.wait_gone(question)

    def layouts_saved():
        with open(layouts, "rb") as f:
            return f.read() != first_layouts
    # The file is written after the question closes: a busy machine may lag.
    road.program.wait_for(f"the layouts edited in the page view saved to {layouts}", layouts_saved)
    road.file_dialog("Open a Layout File", cut)
    refusal = road.window(re.escape(MSGBOX_TITLE))
    road.shot("cut-layout-refused")
    road.screen.key("Return")
    road.program.wait_gone(refusal)
    tab(LAYOUT_TAB_X, len(PAGE_MENU_TITLES))
    road.shot("cut-layout-page-as-before", road.program.wait_for(
        "the page view drawn as before the cut layout file",
        lambda: (lambda image: image if region(image, page) == before else None)(road.screen.grab())))
    tab(WORKSHEET_TAB_X, len(MENU_TITLES))
