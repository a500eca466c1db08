"""Every window the Setup menu opens, each opened twice in one run of the
program (a window of several entries by two of them) and closed in turn by its
button, Escape and the window manager's close, each way it offers (the
preference windows, the sorting and the worksheet settings take their button
alone: they refuse the close box). The program lives through every opening,
and the show saved at the end opens again with its units."""
from driver import *  # noqa: F401,F403 the road's helpers, names and file readers
from windows_twice import saved_as_before, twice_through_menus


def journey(road):
    before = twice_through_menus(road, "setup", (3,))[2]
    saved_as_before(road, "setup", before)
