"""Every window the Utilities and Help menus open, each opened twice in one
run of the program (a window of several entries by two of them) and closed in
turn by its button, Escape and the window manager's close, each way it offers:
the Reports window among them, shown by Worksheet Count and by Loads &
Channels. The program lives through every opening, and the show saved at the
end opens again with its units."""
from driver import *  # noqa: F401,F403 the road's helpers, names and file readers
from windows_twice import saved_as_before, twice_through_menus


def journey(road):
    before = twice_through_menus(road, "utilities", (2, 4))[2]
    saved_as_before(road, "utilities", before)
