"""Hostile files: a show whose first channel is past what a channel can hold
is refused with the reader's messages and no error window, the open show
kept; a layout file cut in half is refused."""
from driver import *  # noqa: F401,F403 the road's helpers, names and file readers


def journey(road):
    road.step("start, quit saving the layouts, start again and File > Open road.qw3")
    road.given("road.qw3")
    road.start_program()
    road.quit(layouts_changed=True)
    road.start_program()
    road.open_show("road.qw3")
    road_show = os.path.join(road.home, "road.qw3")
    road.step("File > Open of a show whose first channel overflows: the structure message, then the refusal")
    broken = os.path.join(road.home, "broken.qw3")
    write_overflowing_show(road_show, broken)
    road.choose(0, FILE_OPEN)
    road.file_dialog("Open a File", "broken.qw3")
    for name in ("structure-message", "could-not-be-opened"):
        box = road.window(re.escape(MSGBOX_TITLE))
        road.shot(name)
        road.screen.key("Return")
        road.program.wait_gone(box)
    road.step("the road's show stays, and no error was reported")
    road.program.window(re.escape(MAIN_CAPTION + "road.qw3"))
    road.menus_enabled()
    if road.program.named(re.escape(ERROR_TITLE)) or road.program.named(re.escape(MSGBOX_TITLE)):
        raise Failure("a window is left open after the refusal")
    errors_log = os.path.join(road.home, "Errors.log")
    if os.path.exists(errors_log):
        raise Failure(f"{errors_log} was written")
    road.shot("refused-show-kept")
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
