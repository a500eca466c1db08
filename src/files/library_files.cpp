// files/library_files.cpp: writing the selected cells to a library file and
// reading a library back, appended as new units or pasted into selected cells.
// A library is read whole and checked before the show changes.
#include "files/library_files.h"

#include <algorithm>
#include <vector>

#include "core/error_trap.h"
#include "core/scoped_value.h"
#include "files/file_paths.h"
#include "model/bulk_run.h"
#include "model/doc_slots.h"
#include "model/item_ids.h"
#include "model/numbers.h"
#include "model/selection.h"
#include "model/text_to_num.h"
#include "model/value_text.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/files.h"
#include "platform/runtime/rt.h"
#include "platform/runtime/val_unbounded.h"
#include "platform/windows/dialogs.h"
#include "platform/windows/form.h"
#include "platform/windows/input.h"
#include "platform/windows/msgbox.h"
#include "state/code_numbers.h"
#include "state/dimmer_tables.h"
#include "state/file_state.h"
#include "state/settings_state.h"
#include "state/show_state.h"
#include "state/show_tables.h"
#include "state/worksheet_state.h"

namespace {

constexpr const char* VersionLine = "Ver 3";
// The format's date; libraries of the older date have no system lines.
constexpr const char* FormatDateLine = "2/8/99";
constexpr const char* OldFormatDateLine = "10/5/96";
constexpr const char* SystemLine = "*Sys*";
constexpr const char* BlockEndLine = "-End-";
constexpr int SaveLibraryFlags = pf::cdlOFNOverwritePrompt | pf::cdlOFNHideReadOnly | pf::cdlOFNPathMustExist;
constexpr int UseLibraryFlags = pf::cdlOFNFileMustExist | pf::cdlOFNHideReadOnly;
// Names missing from a phrase list are added, without queueing its re-sort.
constexpr int16_t LibraryAddsNames = 2;
constexpr int LastSystem = 5;

// One cell of a library row, with the control system its text is read in
// (-1 before the file names one).
struct LibraryCell {
    int16_t category = 0;
    std::string text;
    int16_t system = -1;
};
using LibraryRow = std::vector<LibraryCell>;

struct Library {
    bool readable = false;  // the first three lines are a library's
    int64_t count = 0;      // the rows the file claims, 0 when not positive
    std::vector<LibraryRow> rows;
    // The file ended after a whole row (or the count) with rows still
    // claimed: the row begun there stays empty.
    bool endedBetweenRows = false;
};

// The category of a pair's first line; -1 for one no cell takes (the
// External ID, say), which is skipped. The unit order within a locked
// position belongs to the show it was saved from.
int16_t CellCategory(const std::string& line) {
    const double c = pf::ValUnbounded(line);
    if (c < int(MarkCategory) || c >= int(UnitOrderCategory) || c != int(c)) return -1;
    return int16_t(c);
}

// A "*Sys*" value outside the six systems counts as system A.
int16_t RowSystem(const std::string& line) {
    const double s = pf::ValUnbounded(line);
    return s >= 0 && s <= LastSystem && s == int(s) ? int16_t(s) : 0;
}

Library ReadLibrary(const std::string& path) {
    Library lib;
    pf::LineReader in(path);
    std::string line;
    auto next = [&](std::string& into) {
        if (in.AtEnd()) return false;
        into = in.ReadLine();
        return true;
    };
    if (!next(line) || line != File3::LibraryHeader) return lib;
    if (!next(line) || line != VersionLine) return lib;
    if (!next(line) || (line != FormatDateLine && line != OldFormatDateLine)) return lib;
    const bool withSystems = line == FormatDateLine;
    lib.readable = true;
    next(line);  // the day it was saved
    if (!next(line)) return lib;
    // A count past any number claims more than the show can take, as a
    // large one does.
    const double count = pf::ValUnbounded(line);
    lib.count = count >= 1 ? int64_t(std::min(count, double(MaxItems) + 1)) : 0;
    int16_t system = -1;
    bool inBlock = false;
    while (!in.AtEnd() && int64_t(lib.rows.size()) < lib.count) {
        lib.rows.emplace_back();
        inBlock = true;
        while (next(line)) {
            if (line == BlockEndLine) {
                inBlock = false;
                break;
            }
            if (withSystems && line == SystemLine) {
                if (next(line)) system = RowSystem(line);
                continue;
            }
            const int16_t category = CellCategory(line);
            std::string text;
            if (!next(text)) break;
            if (category >= 0) lib.rows.back().push_back({category, std::move(text), system});
        }
        if (inBlock) break;
    }
    lib.endedBetweenRows = !inBlock && int64_t(lib.rows.size()) < lib.count;
    return lib;
}

// The stored value of a library cell; 0 for a text its category refuses.
int16_t CellValue(const LibraryCell& cell) {
    if (cell.system >= 0) gSysNow = cell.system;
    const int16_t value = QW1::FNTextToNum(cell.text, cell.category, LibraryAddsNames);
    return value == InvalidValue ? 0 : value;
}

int16_t FirstSelectedRowAfter(int row) {
    for (int r = row + 1; r <= gNF; ++r)
        if (gSel(r) != 0) return int16_t(r);
    return -1;
}

// A new unit at the end of the show, every field 0, with a fresh ID.
int NewUnit() {
    const int item = gTN;
    qw::BumpCount(gTN);
    QW2::MarkShowChanged();
    for (int field = 0; field <= LastStoredCategory; ++field) ItemTable(item, field) = 0;
    qw::AssignFreshItemID(item);
    DataChanged = -1;
    return item;
}

// The library's rows appended quantity times; false when the show has no
// room for them, before anything is added.
bool AppendLibrary(const Library& lib, int16_t quantity) {
    if (int64_t(gTN) + lib.count * quantity > MaxItems) {
        pf::SetScreenMousePointer(pf::vbDefault);
        pf::MsgBox("Sorry!\r\nLibrary would add too many lights,\r\nexceeding Qwendolrake's capacity.", pf::vbCritical);
        return false;
    }
    const int64_t rows = std::min<int64_t>(lib.count, int64_t(lib.rows.size()) + (lib.endedBetweenRows ? 1 : 0));
    bool first = true;
    for (int pass = 0; pass < quantity; ++pass) {
        for (int64_t r = 0; r < rows; ++r) {
            const int item = NewUnit();
            if (File3::Roads().listNewUnit) File3::Roads().listNewUnit(item, first);
            first = false;
            if (r >= int64_t(lib.rows.size())) continue;
            for (const LibraryCell& cell : lib.rows[size_t(r)]) ItemTable(item, cell.category) = CellValue(cell);
        }
    }
    return true;
}

// Library row n into the n-th selected row, its selected cells only; true
// when any cell was written.
bool PasteLibrary(const Library& lib, int16_t target) {
    bool added = false;
    const size_t rows = size_t(std::min<int64_t>(lib.count, int64_t(lib.rows.size())));
    for (size_t r = 0; r < rows; ++r) {
        if (r > 0) {
            if (target >= gNF) break;
            target = FirstSelectedRowAfter(target);
            if (target < 0) break;
        }
        const int item = RowList(1, target);
        for (const LibraryCell& cell : lib.rows[r]) {
            if (QW2::FNTestTheBit(target, cell.category) == 0) continue;
            ItemTable(item, cell.category) = CellValue(cell);
            added = true;
            QW2::MarkShowChanged();
        }
    }
    return added;
}

// The file the dialogs propose: none once a library was saved or used.
std::string ProposedLibrary() {
    return DocNames(DocLibrary).empty() ? pf::ProgramFolder() + File3::LibraryFolder + "*.qwb" : std::string();
}

void RememberLibrary(const std::string& name, const std::string& folder) {
    DocNames(DocLibrary) = name;
    DocFolders(DocLibrary) = folder;
}

}  // namespace

namespace File3 {

LibraryRoads& Roads() {
    static LibraryRoads roads;
    return roads;
}

bool FNLibrarySave(const std::string& name, const std::string& folder) {
    ErrorTrap trap("FNLibrarySave", "File3");
    const ScopedValue universeDimmers(Interpretations(DimmerCategory), int16_t(InterpUniverseDimmer));
    bool written = false;
    const std::string path = folder + name;
    if (path.empty()) return false;
    if (File4::FNIsReadOnly(name, folder) != 0) {
        pf::SetScreenMousePointer(pf::vbDefault);
        pf::MsgBox({"Sorry!\r\n\"" + name + "\"\r\nis read-only. Please unprotect it.", pf::Here()}, pf::vbCritical);
        return false;
    }
    int count = 0;
    trap(1, [&] {
        for (int row = 0; row <= gNF; ++row)
            if (gSel(row) != 0) ++count;
    });
    trap(2, [&] {
        if (count == 0) return;
        pf::SetScreenMousePointer(pf::vbHourglass);
        pf::LineWriter out;
        out.Line(LibraryHeader);
        out.Line(VersionLine);
        out.Line(FormatDateLine);
        out.Line(pf::FormatDate(pf::Now(), "Short Date"));
        out.Number(count);
        for (int16_t row = 0; row <= gNF; ++row) {
            if (gSel(row) == 0) continue;
            const int item = RowList(1, row);
            gSysNow = ItemTable(item, SystemCategory);
            out.Line(SystemLine);
            out.Number(int(gSysNow));
            for (int k = 1; k <= WorkColumns(gDIO, 0); ++k) {
                const int16_t c = WorkColumns(gDIO, k);
                if (WorkColShown(gDIO, c) != 1 || QW2::FNTestTheBit(row, c) == 0) continue;
                out.Number(int(c));
                out.Line(QW1::FNMakeStringStr(item, c));
            }
            out.Line(BlockEndLine);
        }
        out.Save(path);
        written = true;
    });
    pf::SetScreenMousePointer(pf::vbDefault);
    if (count == 0)
        pf::MsgBox(
            "Sorry!\r\nYou need to select one or more\r\nrows and columns before you\r\ncan save them as a "
            "library.",
            pf::vbCritical);
    return written;
}

int16_t FNAskLibraryQty() {
    ErrorTrap trap("FNAskLibraryQty", "File3");
    int16_t quantity = 0;
    trap(1, [&] {
        const pf::InputBoxAnswer answer =
            pf::InputBox("How many times do you want to add\r\nthe contents of the library?", pf::AppTitle, " 1");
        if (answer.cancelled) return;
        // Far beyond the show's capacity, or beyond any number, is as good
        // as the largest number.
        const double typed = pf::ValUnbounded(answer.text);
        quantity = pf::CInt(std::clamp(typed, -32768.0, 32767.0));
    });
    return quantity;
}

bool FNLibraryGet(const std::string& name, const std::string& folder) {
    ErrorTrap trap("FNLibraryGet", "File3");
    const ScopedValue universeDimmers(Interpretations(DimmerCategory), int16_t(InterpUniverseDimmer));
    // Troubled cells, read as often as the library is added, are told of once.
    const BulkRun oneBoxEach("library");
    bool result = false;
    bool added = false;
    const std::string path = folder + name;
    trap(1, [&] {
        if (path.empty() || !pf::PathExists(path) || pf::IsFolder(path)) return;
        pf::SetScreenMousePointer(pf::vbHourglass);
        const int16_t target = FirstSelectedRowAfter(-1);
        const Library lib = ReadLibrary(path);
        if (!lib.readable) return;
        if (target >= 0) {
            added = PasteLibrary(lib, target);
            result = true;
            return;
        }
        // Appending: whatever follows, the closing note is not for this road.
        added = true;
        pf::SetScreenMousePointer(pf::vbDefault);
        const int16_t quantity = FNAskLibraryQty();
        if (quantity < 1) return;
        pf::SetScreenMousePointer(pf::vbHourglass);
        result = AppendLibrary(lib, quantity);
    });
    pf::SetScreenMousePointer(pf::vbDefault);
    if (!added)
        pf::MsgBox("Nothing was added from the library because\r\nno matching cells were selected.", pf::vbExclamation);
    return result;
}

void UseLibrary() {
    ErrorTrap trap("UseLibrary", "File3");
    std::string path, name, folder;
    trap(1, [&] {
        path = File4::FNAskFile(false, "Open a Library", ProposedLibrary(), LibraryFilter, 1, UseLibraryFlags);
    });
    if (path.empty()) return;
    trap(2, [&] { File4::FigureFilePath(path, name, folder); });
    bool read = false;
    trap(3, [&] { read = FNLibraryGet(name, folder); });
    if (!read) return;
    trap(4, [&] { RememberLibrary(name, folder); });
    trap(5, [] {
        if (Roads().refreshWorksheet) Roads().refreshWorksheet();
    });
}

void SaveAsLibraryItem_Click() {
    ErrorTrap trap("SaveAsLibraryItem_Click", "DisplayWnd");
    std::string path, name, folder;
    trap(1, [&] {
        path = File4::FNAskFile(true, "Save selected units as Library", ProposedLibrary(), LibraryFilter, 1,
                                SaveLibraryFlags);
    });
    if (path.empty()) return;
    trap(2, [&] { File4::FigureFilePath(path, name, folder); });
    bool written = false;
    trap(3, [&] {
        const ScopedValue saving(SaveInProgress, int16_t(-1));
        written = FNLibrarySave(name, folder);
    });
    trap(4, [&] {
        if (written) {
            RememberLibrary(name, folder);
            DocDirty(DocLibrary) = 0;
            return;
        }
        pf::SetScreenMousePointer(pf::vbDefault);
        pf::MsgBox("Sorry!\r\nLibrary file wasn't saved", pf::vbCritical);
    });
}

}  // namespace File3
