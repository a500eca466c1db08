// dimmers/version2_dimmers.h: the per-dimmer entries of a show read from a
// version-1 or version-2 file, which keeps only system A's ranges and a list
// of its bad dimmers.
#pragma once

namespace DimNotes {

// Deferred action 52, run once the reader has read the whole file (the
// dispatcher takes no code while ShowFileBusy is set): system A's
// ranges get their entries, and every listed dimmer (indexes 0-100 of
// BadDimmersV2 up to BadDimmerLastV2) becomes Bad in each range that holds it.
// Leaves gSysNum at system A and, when it has ranges, CurrentDimRange at 1.
void Dims2to3();

}  // namespace DimNotes
