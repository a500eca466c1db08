"""The worksheet after a tool window: with the Reports window open beside it,
a click on a cell selects it at once, the channel typed there lands in that
unit and in no other, and Ctrl+S saves the show."""
from driver import *  # noqa: F401,F403 the road's helpers, names and file readers


def journey(road):
    road.begin()
    shown = road.shown_path()
    before = read_show(shown)["items"]

    road.step("Utilities > Loads && Channels Report, the Reports window moved aside and left open")
    road.loads_channels_aside("reports-open")

    road.step("channel 33 typed into the third row's Channel cell, Ctrl+S: one unit changed, to 33")
    road.type_into_cell(2, COL_CHANNEL, "33", "channel")
    road.screen.key("ctrl+s")

    def changed():
        items = read_show(shown)["items"]
        return [(old, new) for old, new in zip(before, items) if old != new] if items != before else None
    diff = road.program.wait_for("the typed channel in the show saved", changed)
    # The third row is the Box Boom unit of 750 W; channels are stored in tenths.
    old, new = diff[0]
    if len(diff) != 1 or old[FIELD_WATTAGE] != 750 or new != old[:FIELD_CHANNEL] + [330] + old[FIELD_CHANNEL + 1:]:
        raise Failure(f"not the third row's unit alone given channel 33: {diff}")
