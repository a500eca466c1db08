"""Import past a full list: a comma file of 2100 records written by Python's
csv module, each with a Purpose of its own, imported by File > Import Data...
with Suggest Matches and "Do not import first record": once the Purpose list
holds its 2000 names, one "No more room" box; Enter closes it and the import
ends with the count of items added (a box of another size), the offer
declined, no box after; the show saved by Save As holds every unit, the first
2000 with their Purposes, the rest without."""
from driver import *  # noqa: F401,F403 the road's helpers, names and file readers
from long_texts import import_told_once

RECORDS = 2100
ROOM = 2000


def journey(road):
    rows = [["Channel", "Purpose"]] + [[str(k + 1), "Purpose %d" % (k + 1)] for k in range(RECORDS)]
    import_told_once(road, "purposes.csv", rows, "no-more-room", "the full Purpose list",
                     ["Purpose %d" % (k + 1) if k < ROOM else "" for k in range(RECORDS)])
    road.quit()
