// app/settings_file.cpp: writing and reading "QW3 Settings".
#include "app/settings_file.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string_view>

#include "core/error_trap.h"
#include "core/file_checks.h"
#include "core/kept_tables.h"
#include "core/window_placements.h"
#include "draw/line_heights.h"
#include "files/file_kinds.h"
#include "files/file_paths.h"
#include "layouts/layout_file.h"
#include "layouts/layout_file_format.h"
#include "model/phrase_lists.h"
#include "platform/drawing/fonts.h"
#include "platform/runtime/files.h"
#include "platform/runtime/rt.h"
#include "platform/runtime/val_unbounded.h"
#include "platform/windows/msgbox.h"
#include "state/checks_state.h"
#include "state/code_numbers.h"
#include "state/file_state.h"
#include "state/interchange_state.h"
#include "state/phrase_tables.h"
#include "state/prefs_state.h"
#include "state/settings_state.h"
#include "state/show_state.h"
#include "state/worksheet_state.h"
#include "worksheet/DisplayWnd.h"
#include "worksheet/kept_choices.h"

namespace Init {

namespace {

constexpr int SortOrderCount = 20;  // worksheet sort orders 0..19
constexpr int SortDefinitionLast = decltype(SortOrders)::UBound1;
constexpr int SortKeyLast = decltype(SortOrders)::UBound2;
constexpr int LastShownColumn = decltype(WorkColShown)::UBound2;
constexpr int FontSlots = 80;
constexpr int ToolbarEntries = 12;
constexpr int PlaceSlots = 80;
constexpr int ErrorCheckLast = 35;
constexpr int TechReportLast = 20;
// The Mark sort definition an older file gets: Mark, Position, Unit#,
// Instrument Type, Wattage.
constexpr int16_t MarkSortKeys[5] = {0, 12, 3, 13, 4};
constexpr int MarkSortOrder = 18;
constexpr int CustomSortOrder = 19;

enum class Form { Old7_16_98, Old7_10_99, Old9_1_99, Current, Unknown };

Form FormOf(std::string_view line) {
    if (line == SettingsLine9_1_01) return Form::Current;
    if (line == SettingsLine9_1_99) return Form::Old9_1_99;
    if (line == SettingsLine7_10_99) return Form::Old7_10_99;
    if (line == SettingsLine7_16_98) return Form::Old7_16_98;
    return Form::Unknown;
}

void WriteFlag(pf::LineWriter& out, int16_t on) { out.Line(on ? "True" : "False"); }

// A file's name and folder, neither kept when one of them holds a line break.
void WriteNamedFile(pf::LineWriter& out, int slot) {
    const auto whole = [](std::string_view path) { return path.find_first_of("\r\n") == std::string_view::npos; };
    const bool kept = whole(DocNames(slot)) && whole(DocFolders(slot));
    out.Line(kept ? DocNames(slot) : std::string_view());
    out.Line(kept ? DocFolders(slot) : std::string_view());
}

// The block 2..23 writer, in file order.
void WriteBlocks(pf::LineWriter& out) {
    out.Line(SettingsLine9_1_01);
    for (int s = 0; s < SortOrderCount; ++s)
        for (int c = 0; c <= LastShownColumn; ++c) out.Number(int(WorkColShown(s, c)));
    for (int row = 0; row <= 21; ++row) out.Number(int(DefaultColumnOrder(row)));
    for (int s = 0; s < SortOrderCount; ++s)
        for (int p = 0; p <= MaxWorkColumns; ++p) out.Number(int(WorkColumns(s, p)));
    for (int d = 0; d <= SortDefinitionLast; ++d)
        for (int k = 0; k <= SortKeyLast; ++k) out.Number(int(SortOrders(d, k)));
    for (int f = 1; f <= MapFields; ++f) {
        out.Number(int(ImportMap(f, MapUse)));
        out.Number(int(ImportMap(f, MapCategory)));
    }
    out.Number(int(ImportSkipFirst));
    out.Number(int(ImportOptionBits));
    out.Line(ImportIgnoreText);
    for (int p = 1; p <= MapFields; ++p) {
        out.Number(int(ExportMap(p, MapUse)));
        out.Number(int(ExportMap(p, MapCategory)));
    }
    out.Number(int(ExportNoLabels));
    out.Number(int(ExportOptionBits));
    out.Line(ExportFillText);
    out.Number(int(KeepAlphabetized));
    out.Number(int(OptionBits));
    out.Number(int(FileLocking));
    out.Number(int(SettingsReservedWords(0)));
    out.Number(int(SettingsReservedWords(1)));
    out.Number(int(gDIO));
    for (int slot = DocLayouts; slot <= DocSettings; ++slot) WriteNamedFile(out, slot);
    out.Number(int(SoundsOn));
    out.Number(int(PermitUndo));
    for (int f = 1; f <= 6; ++f) {
        WriteFlag(out, FlagOn(f));
        out.Number(long(FlagColor(f)));
        out.Number(int(FlagKind(f)));
        out.Number(int(FlagCategory(f)));
        out.Number(int(FlagRelation(f)));
        out.Line(FlagText(f));
    }
    out.Number(int(SaveReminderSecs));
    out.Number(FontSlots);
    for (int slot = 1; slot <= FontSlots; ++slot) {
        out.Line(WindowFontName(slot));
        out.Number(int(WindowFontAttr(slot, FontAttrSize)));
    }
    out.Number(ToolbarEntries);
    for (int k = 1; k <= ToolbarEntries; ++k) out.Number(int(ToolbarTable(k)));
    out.Number(LimitCount);
    for (int limit = 1; limit <= LimitCount; ++limit) {
        out.Number(int(LimitKinds(limit)));
        out.Number(int(LimitCategory(limit)));
        out.Line(LimitText(limit));
        out.Number(int(LimitValue(limit)));
        out.Line(LimitLabel(limit));
        out.Number(int(LimitOperator(limit)));
    }
    out.Number(PlaceSlots);
    for (int slot = 1; slot <= PlaceSlots; ++slot)
        for (int field = PlaceTop; field <= PlaceWidth; ++field) out.Number(long(WindowPlace(slot, field)));
    out.Number(PlaceSlots);
    for (int slot = 1; slot <= PlaceSlots; ++slot) out.Number(int(WindowStates(slot)));
    for (int check = 0; check <= ErrorCheckLast; ++check) {
        out.Number(int(ErrorCheckChoices(check, 0)));
        out.Number(int(ErrorCheckChoices(check, 1)));
    }
    for (int report = 0; report <= TechReportLast; ++report) out.Number(int(TechReportChoices(report)));
    out.Path(DocFolders(DocShow));
    for (int k = 0; k < RecentFileCount; ++k) out.Path(RecentFiles(k));
}

// A line where a number stands holds none, or none that fits its entry: the
// file is refused.
struct NotANumber {};

// A number line: blanks around it ignored, an empty line is 0.
double NumberOf(const std::string& line) {
    const std::size_t first = line.find_first_not_of(' ');
    if (first == std::string::npos) return 0;
    const char c = line[first];
    const bool numeric = (c >= '0' && c <= '9') || c == '-' || c == '+' || c == '.' || c == '&';
    if (!numeric) throw NotANumber{};
    return pf::ValUnbounded(line);
}

// The number made whole (halves to even) when it lies within low..high.
double WholeWithin(double number, double low, double high) {
    const double whole = std::nearbyint(number);
    if (!(whole >= low && whole <= high)) throw NotANumber{};
    return whole;
}

// Reads the file's lines under the reader's trap: each value is a statement
// of its block. The first value that fails ends the reading: the file is
// then refused.
class Reader {
public:
    Reader(pf::LineReader& in, ErrorTrap& trap) : in_(in), trap_(trap) {}

    bool Left() const { return failed_; }
    bool NotNumber() const { return notNumber_; }
    bool AtEnd() const { return in_.AtEnd(); }
    void SetBlock(int16_t block) { block_ = block; }

    // A 16-bit value; with a range, one outside it keeps the entry as it was.
    void Int(int16_t& dest, int low = -32768, int high = 32767) {
        Value([&] {
            const auto value = int16_t(WholeWithin(NumberOf(in_.ReadLine()), INT16_MIN, INT16_MAX));
            if (value >= low && value <= high) dest = value;
        });
    }
    void Long(int32_t& dest) {
        Value([&] { dest = int32_t(WholeWithin(NumberOf(in_.ReadLine()), INT32_MIN, INT32_MAX)); });
    }
    void Text(std::string& dest) {
        Value([&] { dest = in_.ReadLine(); });
    }
    // A switch is on only when its line reads "True".
    void Switch(int16_t& dest) {
        Value([&] {
            std::string line = in_.ReadLine();
            const std::size_t first = line.find_first_not_of(' ');
            const std::size_t last = line.find_last_not_of(' ');
            line = first == std::string::npos ? std::string() : line.substr(first, last - first + 1);
            dest = line == "True" ? -1 : 0;
        });
    }
    // A block's count: the entries to read (at most the table's size) and
    // the surplus entries whose lines are passed over.
    void Count(int tableSize, int& take, int& skip) {
        int16_t n = 0;
        Int(n);
        take = std::clamp<int>(n, 0, tableSize);
        skip = std::max(0, n - tableSize);
    }
    void SkipLines(int lines) {
        for (int k = 0; k < lines && !Left(); ++k) Value([&] { in_.ReadLine(); });
    }

private:
    template <class Read>
    void Value(Read&& read) {
        if (failed_) return;
        bool done = false;
        trap_(block_, [&] {
            try {
                read();
                done = true;
            } catch (const NotANumber&) {
                notNumber_ = true;
            }
        });
        failed_ = !done;
    }

    pf::LineReader& in_;
    ErrorTrap& trap_;
    int16_t block_ = 1;
    bool failed_ = false;
    bool notNumber_ = false;
};

void UpgradeOlderSortOrders() {
    for (int c = 0; c <= LastShownColumn; ++c) WorkColShown(CustomSortOrder, c) = WorkColShown(MarkSortOrder, c);
    WorkColShown(MarkSortOrder, 0) = 1;
}

void ReadColumnBlocks(Reader& in, Form form) {
    const bool upgrade = form == Form::Old7_16_98 || form == Form::Old7_10_99;
    in.SetBlock(2);
    for (int s = 0; s < SortOrderCount; ++s)
        for (int c = 0; c <= LastShownColumn; ++c) in.Int(WorkColShown(s, c));
    if (upgrade) UpgradeOlderSortOrders();
    in.SetBlock(3);
    for (int row = 0; row <= 21; ++row) in.Int(DefaultColumnOrder(row), 0, LastShownColumn);
    in.SetBlock(4);
    for (int s = 0; s < SortOrderCount; ++s) {
        in.Int(WorkColumns(s, 0), 0, MaxWorkColumns);
        for (int p = 1; p <= MaxWorkColumns; ++p) in.Int(WorkColumns(s, p), 0, LastShownColumn);
    }
    if (upgrade)
        for (int p = 0; p <= MaxWorkColumns; ++p) WorkColumns(CustomSortOrder, p) = WorkColumns(MarkSortOrder, p);
    in.SetBlock(5);
    for (int d = 0; d <= SortDefinitionLast; ++d) {
        in.Int(SortOrders(d, 0), 0, SortKeyLast);
        for (int k = 1; k <= SortKeyLast; ++k) in.Int(SortOrders(d, k), -1, 39);
    }
    if (upgrade) {
        for (int k = 0; k <= SortKeyLast; ++k) SortOrders(CustomSortOrder, k) = SortOrders(MarkSortOrder, k);
        SortOrders(MarkSortOrder, 0) = 5;
        for (int k = 1; k <= 5; ++k) SortOrders(MarkSortOrder, k) = MarkSortKeys[k - 1];
    }
}

bool MapHasCategory(const pf::Arr2<int16_t, 0, MapFields, 0, 1>& map, int category) {
    for (int f = 1; f <= MapFields; ++f)
        if (map(f, MapCategory) == category) return true;
    return false;
}

void ReadMapBlocks(Reader& in) {
    in.SetBlock(6);
    for (int f = 1; f <= MapFields; ++f) {
        in.Int(ImportMap(f, MapUse));
        in.Int(ImportMap(f, MapCategory), -1, LastExportCategory);
    }
    // Files older than the Device Type field get fields 22 to 24 back.
    if (!MapHasCategory(ImportMap, 22))
        for (int f = 22; f <= 24; ++f) ImportMap(f, MapCategory) = int16_t(f);
    in.SetBlock(7);
    in.Int(ImportSkipFirst);
    in.Int(ImportOptionBits);
    in.Text(ImportIgnoreText);
    in.SetBlock(8);
    for (int p = 1; p <= MapFields; ++p) {
        in.Int(ExportMap(p, MapUse));
        in.Int(ExportMap(p, MapCategory), 0, LastExportCategory);
    }
    if (!MapHasCategory(ExportMap, 22) || !MapHasCategory(ExportMap, 25))
        for (int p = 22; p <= 26; ++p) ExportMap(p, MapCategory) = int16_t(p);
    in.SetBlock(9);
    in.Int(ExportNoLabels);
    in.Int(ExportOptionBits);
    in.Text(ExportFillText);
}

// The same folder, whichever separators and letter case it was written with.
bool SameFolder(std::string a, std::string b) {
    for (std::string* folder : {&a, &b})
        for (char& c : *folder) c = c == '\\' ? '/' : char(std::tolower(static_cast<unsigned char>(c)));
    return a == b;
}

// What the settings name as the layouts' file in another folder is: a layout
// file the user opened there (the quit writes the layouts back into it, so
// the next start takes it again); a file of the layouts' extension that holds
// something else (the user's notes saved over it); or anything else. The
// settings can name such a file only when it already is a layout file, so
// that they never make the quit create or replace any other.
enum class Elsewhere { LayoutFile, NotALayoutFile, Other };

Elsewhere LayoutFileElsewhere(const std::string& name, const std::string& folder) {
    const std::string extension = LayoutFile::Extension;
    if (!File4::IsBareFileName(name) || name.size() <= extension.size() || folder.empty()) return Elsewhere::Other;
    std::string ending = name.substr(name.size() - extension.size());
    for (char& c : ending) c = char(std::tolower(static_cast<unsigned char>(c)));
    if (ending != extension || !qw::FileExists(folder + name)) return Elsewhere::Other;
    // The kind is read from the file's first line; an empty file has none.
    return File2::FNGetFileKind(name, folder) == FileLayouts ? Elsewhere::LayoutFile : Elsewhere::NotALayoutFile;
}

// The layouts' and the preferences' file the settings name are taken as a bare
// name in the program's own folder for them, and the layouts' also as a layout
// file elsewhere, so that no file read chooses where the quit writes anything
// but a layout file; otherwise the slot keeps what it holds, and the user is
// told why.
void TakeNamedFile(int slot, const std::string& name, const std::string& folder) {
    const bool layouts = slot == DocLayouts;
    const std::string ownFolder = pf::ProgramFolder() + (layouts ? File4::LayoutsFolder : SettingsFolderName);
    const Elsewhere elsewhere = layouts ? LayoutFileElsewhere(name, folder) : Elsewhere::Other;
    if (elsewhere == Elsewhere::LayoutFile) {
        DocNames(slot) = name;
        DocFolders(slot) = folder;
        return;
    }
    if ((name.empty() || File4::IsBareFileName(name)) && (folder.empty() || SameFolder(folder, ownFolder))) {
        DocNames(slot) = name;
        DocFolders(slot) = folder.empty() && !name.empty() ? ownFolder : folder;
        return;
    }
    if (elsewhere == Elsewhere::NotALayoutFile) {
        Layout::ReportNotALayoutFile(folder + name);
        return;
    }
    pf::MsgBox({std::string("Sorry!\r\nThe settings name the ") + (layouts ? "layout" : "preferences") + " file\r\n\"" +
                    folder + name + "\"\r\noutside Qwendolrake's " + (layouts ? "Layouts" : "Settings") +
                    " folder.\r\nThe usual " + (layouts ? "layout" : "preferences") + " file is used instead.",
                pf::Here(slot)},
               pf::vbExclamation);
}

void ReadOptionBlocks(Reader& in) {
    in.SetBlock(10);
    in.Int(KeepAlphabetized);
    in.Int(OptionBits);
    in.Int(FileLocking);
    in.Int(SettingsReservedWords(0));
    in.Int(SettingsReservedWords(1));
    in.Int(gDIO, 0, SortOrderCount - 1);
    in.SetBlock(11);
    for (int slot = DocLayouts; slot < DocSettings; ++slot) {
        std::string name = DocNames(slot), folder = DocFolders(slot);
        in.Text(name);
        in.Text(folder);
        TakeNamedFile(slot, name, folder);
    }
    // The settings file's own name and folder are its opener's to record: a
    // name taken from the file would choose where the next quit writes.
    in.SkipLines(2);
    in.SetBlock(12);
    in.Int(SoundsOn);
    in.Int(PermitUndo);
    in.SetBlock(13);
    for (int f = 1; f <= 6; ++f) {
        in.Switch(FlagOn(f));
        in.Long(FlagColor(f));
        in.Int(FlagKind(f));
        in.Int(FlagCategory(f), 0, LastColumnCategory);
        in.Int(FlagRelation(f), 0, 3);
        in.Text(FlagText(f));
        // A text the flags window would have cut, as it would, and unasked:
        // the file is the program's own.
        if (TooLongForName(FlagText(f))) FlagText(f) = KeptPhrase(FlagText(f));
    }
    in.SetBlock(14);
    // 0 is the reminder turned off in the preferences: it stays off.
    in.Int(SaveReminderSecs);
}

void ReadFontAndToolbarBlocks(Reader& in) {
    int take = 0, skip = 0;
    in.SetBlock(15);
    in.Count(FontSlots, take, skip);
    for (int slot = 1; slot <= take && !in.Left(); ++slot) {
        std::string face;
        int16_t size = WindowFontAttr(slot, FontAttrSize);
        in.Text(face);
        in.Int(size);
        // A face this computer lacks becomes "Arial", without a word.
        if (face.empty() || pf::FaceInUse(face) != face) face = "Arial";
        WindowFontName(slot) = face;
        WindowFontAttr(slot, FontAttrSize) = size;
        WindowFontAttr(slot, FontAttrLineHeight) = HappyHeight(face, size);
    }
    in.SkipLines(skip * 2);
    in.SetBlock(16);
    in.Count(ToolbarEntries, take, skip);
    // Entries 1..3 and 7..9 are views, 4..6 and 10..12 sort orders.
    for (int k = 1; k <= take; ++k) {
        const bool view = (k - 1) % 6 < 3;
        in.Int(ToolbarTable(k), view ? 1 : 0, view ? 23 : SortOrderCount - 1);
    }
    in.SkipLines(skip);
    in.SetBlock(17);
    in.Count(LimitCount, take, skip);
    for (int limit = 1; limit <= take; ++limit) {
        in.Int(LimitKinds(limit));
        in.Int(LimitCategory(limit), -1, 20);
        in.Text(LimitText(limit));
        in.Int(LimitValue(limit));
        in.Text(LimitLabel(limit));
        in.Int(LimitOperator(limit), 0, 3);
    }
    in.SkipLines(skip * 6);
}

void ReadPlacementBlocks(Reader& in, Form form) {
    int take = 0, skip = 0;
    in.SetBlock(18);
    in.Count(PlaceSlots, take, skip);
    for (int slot = 1; slot <= take; ++slot)
        for (int field = PlaceTop; field <= PlaceWidth; ++field) in.Long(WindowPlace(slot, field));
    in.SkipLines(skip * 4);
    if (!in.AtEnd() && form == Form::Current) {
        in.SetBlock(19);
        in.Count(PlaceSlots, take, skip);
        for (int slot = 1; slot <= take; ++slot) {
            in.Int(WindowStates(slot));
            if (WindowStates(slot) != 0 && WindowStates(slot) != 2) WindowStates(slot) = 0;
        }
        in.SkipLines(skip);
    }
    if (!in.AtEnd()) {
        in.SetBlock(20);
        for (int check = 0; check <= ErrorCheckLast; ++check) {
            in.Int(ErrorCheckChoices(check, 0));
            in.Int(ErrorCheckChoices(check, 1));
        }
        in.SetBlock(21);
        for (int report = 0; report <= TechReportLast; ++report) in.Int(TechReportChoices(report));
    }
    if (!in.AtEnd()) {
        in.SetBlock(22);
        in.Text(DocFolders(DocShow));
    }
    if (!in.AtEnd() && form != Form::Old7_16_98) {
        in.SetBlock(23);
        for (int k = 0; k < RecentFileCount; ++k) in.Text(RecentFiles(k));
    }
}

}  // namespace

int16_t FNSaveOptions(const std::string& name, const std::string& folder) {
    ErrorTrap trap("FNSaveOptions", "Init");
    int16_t result = 0;
    pf::LineWriter out;
    trap(1, [&] { WriteBlocks(out); });
    trap(2, [&] {
        out.Save(folder + name);
        result = -1;
    });
    return result;
}

std::string UnreadableSettingsName(const std::string& name, const std::string& folder) {
    std::string aside = name + ".unreadable";
    for (int n = 2; qw::FileExists(folder + aside); ++n) aside = name + ".unreadable " + std::to_string(n);
    return aside;
}

void SaveSettingsAtQuit() {
    SaveWindowPlace(WindowMain, TheDisplayWnd());
    DocFolders(DocSettings) = pf::ProgramFolder() + SettingsFolderName;
    if (DocNames(DocSettings).empty()) DocNames(DocSettings) = SettingsFileName;
    FNSaveOptions(DocNames(DocSettings), DocFolders(DocSettings));
}

int16_t FNGetOptions(const std::string& name, const std::string& folder) {
    ErrorTrap trap("FNGetOptions", "Init");
    int16_t result = 0;
    const std::string path = folder + name;
    std::optional<pf::LineReader> file;
    Form form = Form::Unknown;
    trap(1, [&] {
        file.emplace(path);
        form = FormOf(file->ReadLine());
    });
    if (!file || trap.Left()) return result;
    if (form == Form::Unknown) {
        // Nothing of it is read; it is kept beside the fresh file the next
        // quit writes.
        file.reset();
        trap(1, [&] { pf::RenameFile(path, folder + UnreadableSettingsName(name, folder)); });
        return result;
    }
    // Every table the reading fills, put back when the file is refused.
    KeptTables kept(WorkColShown, DefaultColumnOrder, WorkColumns, SortOrders, ImportMap, ImportSkipFirst,
                    ImportOptionBits, ImportIgnoreText, ExportMap, ExportNoLabels, ExportOptionBits, ExportFillText,
                    KeepAlphabetized, OptionBits, FileLocking, SettingsReservedWords, gDIO, DocNames, DocFolders,
                    SoundsOn, PermitUndo, FlagOn, FlagColor, FlagKind, FlagCategory, FlagRelation, FlagText,
                    SaveReminderSecs, DocDirty, WindowFontName, WindowFontAttr, ToolbarTable, LimitKinds, LimitCategory,
                    LimitText, LimitValue, LimitLabel, LimitOperator, WindowPlace, WindowStates, ErrorCheckChoices,
                    TechReportChoices, RecentFiles);
    Reader in(*file, trap);
    ReadColumnBlocks(in, form);
    ReadMapBlocks(in);
    ReadOptionBlocks(in);
    ReadFontAndToolbarBlocks(in);
    if (!in.Left()) ReadPlacementBlocks(in, form);
    if (in.Left()) {
        kept.Restore();
        if (in.NotNumber())
            trap(25, [&] {
                pf::MsgBox({"Sorry!\r\n\"" + name + "\"\r\nis damaged and was not read.", pf::Here()}, pf::vbCritical);
            });
        return result;
    }
    result = -1;
    // Showing the recent files makes the main window, which loads at once.
    trap(24, [] {
        TheDisplayWnd().Load();
        TheDisplayWnd().AdjustRecentItems();
    });
    Misc::CleanupDSQ();
    // The limits' and flags' values belong to the show that is open, not to the file.
    Display::FindKeptChoices();
    DocDirty(DocSettings) = -1;
    return result;
}

}  // namespace Init

namespace Misc {

void CleanupDSQ() {
    for (int s = 0; s < 20; ++s) {
        int n = std::clamp<int>(WorkColumns(s, 0), 0, MaxWorkColumns);
        for (int c = 0; c <= 20; ++c) {
            bool found = false;
            for (int p = 1; p <= n && !found; ++p) found = WorkColumns(s, p) == c;
            // A full sequence has no room left for the category.
            if (found || n >= MaxWorkColumns) continue;
            ++n;
            WorkColumns(s, n) = int16_t(c);
            WorkColShown(s, c) = 0;
        }
        WorkColumns(s, 0) = int16_t(n);
    }
}

}  // namespace Misc
