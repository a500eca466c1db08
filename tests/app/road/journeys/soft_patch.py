"""File > Export > ASCII Soft Patch...: the soft patch of control system A
written as a USITT ASCII file and read back by a reader of the published
rules."""
from driver import *  # noqa: F401,F403 the road's helpers, names and file readers

FILE_EXPORT, EXPORT_SOFT_PATCH = 6, 2  # the File menu's and the Export submenu's items from the top
FIELD_DIMMER, FIELD_SYSTEM = 2, 6


def journey(road):
    road.start_program()
    road_soft_patch(road)
    road.quit()


def patched_show(road, name, dimmers):
    """road.qw3 with its units on channels 101, 102, ... and these dimmers of system A, saved as name."""
    path = road.given("road.qw3", name)
    with open(path, "rb") as f:
        lines = f.read().split(b"\r\n")
    at = lines.index(b"** Item Info:")
    for item, dimmer in enumerate(dimmers):  # each item: its id, its external id, then its fields
        lines[at + 5 + 24 * item + FIELD_CHANNEL] = b" %d " % (10 * (101 + item))
        lines[at + 5 + 24 * item + FIELD_DIMMER] = b" %d " % (10 * dimmer)
        lines[at + 5 + 24 * item + FIELD_SYSTEM] = b" 0 "
    with open(path, "wb") as f:
        f.write(b"\r\n".join(lines))


def usitt_patches(data):
    """The (page, channel, dimmer, level) of every PATCH record of a USITT ASCII
    file by the published rules: 7-bit, any line end, at most 80 characters a
    line, "!" comments, the delimiters tab, blank , / ; < = > @, keywords by
    their first 10 characters, IDENT 3:0 first, nothing after ENDDATA."""
    lines = re.split(rb"\r\n|\r|\n", data)
    patches, ident, ended = [], False, False
    for number, raw in enumerate(lines, start=1):
        if len(raw) > 80 or any(b != 9 and not 32 <= b <= 126 for b in raw):
            raise Failure(f"soft patch line {number} is not a USITT ASCII line: {raw!r}")
        fields = [f for f in re.split(r"[\t ,/;<=>@]+", raw.decode("ascii").split("!", 1)[0]) if f]
        if not fields:
            continue
        word = fields[0][:10].upper()
        if not ident:
            if word != "IDENT" or fields[1:] != ["3:0"]:
                raise Failure(f"the soft patch file does not begin with IDENT 3:0: {raw!r}")
            ident = True
        elif word == "ENDDATA":
            ended = True
            break
        elif word == "PATCH":
            numbers = [int(f) for f in fields[1:]]
            patches += [(numbers[0], numbers[1], numbers[k], numbers[k + 1]) for k in range(2, len(numbers) - 1, 2)]
    if not ended:
        raise Failure("the soft patch file has no ENDDATA")
    return patches


def road_soft_patch(road):
    """A copy of road.qw3 whose four units are patched in system A to dimmers
    1, 2, 3 and 3 opened; File > Export > ASCII Soft Patch..., System A as the
    window opens, Enter; a file name typed in "Export ASCII Patch File", Enter;
    the "has been saved." box closed. One PATCH record per patched dimmer, the
    first unit on a dimmer giving its channel."""
    road.step("a show with four units on dimmers 1, 2, 3 and 3 of system A opened")
    patched_show(road, "patch.qw3", (1, 2, 3, 3))
    road.open_show("patch.qw3")
    road.menus_enabled()

    road.step("File > Export > ASCII Soft Patch...: the Export Patch window, Enter for System A")
    road.choose_in_submenu(0, FILE_EXPORT, EXPORT_SOFT_PATCH, "export", 3)
    window = road.window("Export Patch")
    road.shot("export-patch")
    road.key_to(window, "Return")
    road.program.wait_gone(window)

    road.step("the file named in Export ASCII Patch File; the saved box closed")
    path = os.path.join(road.work, "soft patch.asc")
    road.file_dialog("Export ASCII Patch File", path)
    road.answer_notice("patch-saved")
    road.menus_enabled()

    road.step("the USITT ASCII reader finds one PATCH record per patched dimmer")
    with open(path, "rb") as f:
        patches = usitt_patches(f.read())
    if patches != [(1, 101, 1, 100), (1, 102, 2, 100), (1, 103, 3, 100)]:
        raise Failure(f"the soft patch file holds {patches}")
