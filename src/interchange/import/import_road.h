// interchange/import/import_road.h: how delimited text reaches the show: File >
// Import Data..., the open road's hand-over to the Importing window or the
// direct import of an automated action, and what the window's OK and Cancel
// leave behind.
#pragma once
#include <functional>

class ErrorTrap;

namespace Import {

// The steps after the Importing window that belong to other subsystems; an
// unconnected one is treated as Cancel.
struct ImportRoads {
    // A merge's or compare's OK: learns the matching methods the map allows
    // and closes the Importing window.
    std::function<void()> matchExplain;
};
ImportRoads& Roads();

// File > Import Data...: a file chosen in the open dialog opened by its kind.
void ImportDataCommand();
// The text in FileImage (ImportSeparator and CurrentDoc set) made
// Windows-1252, then shown in the Importing window, or imported at once
// with the stored map while an automated action replays (direct), the file
// image then released as the window's OK releases it.
void ImportText(bool direct);
// A plain import's OK once its window is gone: the map checked, the records
// added, the offer to automate unless the import was cancelled, then the
// worksheet showing every item.
void ImportAccepted();
// Cancel: nothing imported; the file image released.
void CancelImport();
// The end of every road of delimited text: the worksheet's rows found again
// for the View and sorted, and the main window drawn anew (the trap's
// statements 2 to 4).
void RefindWorksheet(ErrorTrap& trap);
// A merge's or compare's OK hands the map on.
void HandToMatching();
// FileImage emptied and its memory given back.
void ReleaseFileImage();
// Every road that ends an import: no action replaying, the show the document
// and idle, the worksheet showing every item, sorted; the show marked changed
// when the import went through (not when it was cancelled).
void AfterImport(bool imported);
// The end of a text compare: as an import's, but the comparison put the show
// back as it found it, so it is not marked changed.
void AfterTextCompare();

}  // namespace Import
