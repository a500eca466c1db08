// layouts/layout_file.cpp: the layout file's reader and writer. Both walk one
// table of sections, so they agree on every field. The reader stages every
// section and stores them only once the whole file has been read and every
// value found inside its table: a file cut short, a misplaced section or a
// bad value leaves the layouts as they were.
#include "layouts/layout_file.h"

#include <cstdint>
#include <functional>
#include <string_view>
#include <utility>
#include <vector>

#include "core/common.h"
#include "core/error_trap.h"
#include "core/file_checks.h"
#include "core/missing_fonts.h"
#include "draw/fonts_styles.h"
#include "files/file_paths.h"
#include "layouts/layout_copy.h"
#include "layouts/layout_file_format.h"
#include "layouts/layout_repair.h"
#include "platform/drawing/printer.h"
#include "platform/runtime/files.h"
#include "platform/runtime/rt.h"
#include "platform/runtime/val_unbounded.h"
#include "platform/windows/form.h"
#include "platform/windows/input.h"
#include "platform/windows/msgbox.h"
#include "state/code_numbers.h"
#include "state/error_state.h"
#include "state/layout_tables.h"
#include "state/prefs_state.h"
#include "state/settings_state.h"
#include "state/show_state.h"

namespace Layout {

namespace {

using namespace LayoutFile;

// The sort orders' rows and keys, as the table holds them.
constexpr int LastSortOrder = decltype(SortOrders)::UBound1;
constexpr int LastSortKey = decltype(SortOrders)::UBound2;
// The ganging slot's shown attribute is accepted from -1 to this mode; ReadAttribute refuses
// anything outside silently.
constexpr int LastGangingMode = 4;
// The last index, not a count: the printer section holds the 11 numbers 0 to 10.
constexpr int LastPrinterInfo = 10;
constexpr const char* FallbackFont = "Arial";

// A misplaced section or a value outside its table: the read stops, silently.
struct StopRead {};
// A value no page can hold: the file is refused as no layout file.
struct NotALayout {};

// The codes have gaps between their ranges, so a plain upper bound would let unknown items
// through. ReadPrintSeq asks this for the positions that its count covers.
bool IsColumnItem(int code) {
    return (code >= 0 && code <= 20) || (code >= ItemPosUnit && code <= ItemColorTemplate) ||
           (code >= ItemDottedLine && code <= ItemExtraSpace) || code == ItemEndMarker;
}

// The throw leaves through the section's reader into FNLayoutGet, which catches it and returns 0
// without a message. It must be used while reading, before any store has run, or the tables would
// be left half changed.
void Require(bool inside) {
    if (!inside) throw StopRead{};
}

// The file's bytes, taken line by line; a line ends at CR LF, CR or LF.
class LayoutReader {
public:
    explicit LayoutReader(std::string bytes) : bytes_(std::move(bytes)) {}

    // A file whose last line has its line end is at its end right after that line: no extra empty
    // line is seen.
    bool AtEnd() const { return pos_ >= bytes_.size(); }

    // Error 62 past the end, as any input past the end of a file.
    std::string Line() {
        // This is a runtime error and not StopRead, so it passes both catches in FNLayoutGet and
        // reaches the error trap there.
        if (AtEnd()) throw pf::RtError(62, "Input past end of file");
        // On an empty line the search stops at pos_ itself, and the line comes back as "".
        const std::size_t end = bytes_.find_first_of("\r\n", pos_);
        std::string line = bytes_.substr(pos_, end == std::string::npos ? std::string::npos : end - pos_);
        // A last line without a line end runs to the end of the bytes.
        pos_ = end == std::string::npos ? bytes_.size() : end;
        SkipLineEnd();
        return line;
    }
    // The next line when there is one, else "".
    std::string LineOrEmpty() { return AtEnd() ? std::string() : Line(); }

    // The name must match to the letter. This is also the check on the section before: had it
    // taken a line too few or too many, the line found here would not be the name.
    void Section(const char* name) { Require(Line() == name); }

    // A number line by the decimal rules, blanks ignored; it must fit 16 bits.
    int16_t Number() {
        // The range is tested on the double, before the conversion to 16 bits. 32767.4 passes,
        // while 32767.5 is refused because it could round up to 32768.
        const double value = pf::ValUnbounded(Line());
        Require(value >= INT16_MIN - 0.5 && value < INT16_MAX + 0.5);
        return pf::CInt(value);
    }
    // Both ends are allowed, and the test is made on the rounded number.
    int16_t Bounded(int first, int last) {
        const int16_t value = Number();
        Require(value >= first && value <= last);
        return value;
    }
    // "True", "False", or empty for the flag before.
    bool Flag(bool before) {
        // The caller passes the flag it got last. In ReadBodyText, which starts from false, the
        // lines "True", "", "False" give true, true, false.
        const std::string line = Line();
        if (line.empty()) return before;
        Require(line == TrueLine || line == FalseLine);
        return line == TrueLine;
    }
    // A text of a length given on its own line: the bytes as they stand, line
    // ends inside included, then the line end after them.
    std::string Text() {
        const double length = pf::ValUnbounded(Line());
        // Compared as doubles before the conversion, so a negative or huge length never reaches
        // substr. With 5 bytes left, a length of 6 stops the read instead of giving a shortened
        // text.
        Require(length >= 0 && length <= double(bytes_.size() - pos_));
        // The length counts bytes, line ends included: the text "ab", CR LF, "cd" has length 6,
        // and pos_ then stands just behind the "d".
        std::string text = bytes_.substr(pos_, std::size_t(pf::CLng(length)));
        pos_ += text.size();
        SkipLineEnd();
        return text;
    }

private:
    // Takes at most one line end, CR before LF, so that CR LF counts once and an empty line after
    // it survives. An LF followed by a CR counts as two line ends.
    void SkipLineEnd() {
        if (pos_ < bytes_.size() && bytes_[pos_] == '\r') ++pos_;
        if (pos_ < bytes_.size() && bytes_[pos_] == '\n') ++pos_;
    }

    std::string bytes_;
    std::size_t pos_ = 0;
};

// What one read keeps between its sections.
struct ReadState {
    // The one cursor that all sections share: each reader must leave it exactly behind its own
    // last line.
    LayoutReader in;
    // Set by CheckHeader before any section is read. ReadTitles takes its range of kinds from it,
    // and FNLayoutGet decides by it whether kinds must be filled in afterwards.
    bool currentDate = false;
    // A font became "Arial" or a picture was dropped.
    bool replaced = false;
    // Each section's store, run in order once the whole file was read.
    std::vector<std::function<void()>> stores;

    // A store runs long after the reader that staged it has returned, so it must own its values.
    // By reference it may hold just what outlives the read: the tables, and the ReadState itself.
    void Stage(std::function<void()> store) { stores.push_back(std::move(store)); }
};

// A stored font that this computer cannot show becomes "Arial".
std::string UsableFont(const std::string& name, int kind, ReadState& r) {
    // An empty name skips the font check and goes straight to the fallback, counting as replaced
    // too.
    std::string face = name.empty() ? std::string() : QW1::CheckFontName(name, -1, int16_t(kind));
    if (!face.empty()) return face;
    // FNLayoutGet marks the layouts as changed for this, since they no longer match the file.
    r.replaced = true;
    return FallbackFont;
}

// A picture that is gone is dropped, with a warning.
std::string UsablePicture(const std::string& path, ReadState& r) {
    // An empty path means no picture: it is kept as it is, with neither a warning nor the replaced
    // mark.
    if (path.empty() || qw::FileExists(path)) return path;
    pf::MsgBox({"Oops!\r\nCannot find graphic file\r\n\"" + path + "\"\r\nneeded for this layout", pf::Here()},
               pf::vbExclamation);
    r.replaced = true;
    return std::string();
}

// Needs the date from CheckHeader: files of the current date hold a title for every kind, older
// ones just those from FirstOldTitle to LastOldTitle. The other kinds' titles are not touched by
// the store.
void ReadTitles(ReadState& r) {
    const int first = r.currentDate ? 0 : FirstOldTitle;
    const int last = r.currentDate ? LastKind : LastOldTitle;
    std::vector<std::string> titles;
    for (int k = first; k <= last; ++k) titles.push_back(r.in.Line());
    r.Stage([first, last, titles = std::move(titles)] {
        for (int k = first; k <= last; ++k) PaperworkTitles(k) = titles[std::size_t(k - first)];
    });
}
// Writes the full range without asking for a date, because FNLayoutSave writes the current date in
// its header.
void WriteTitles(pf::LineWriter& out) {
    for (int k = 0; k <= LastKind; ++k) out.Line(PaperworkTitles(k));
}

int16_t ReadAttribute(ReadState& r, int slot, int attr) {
    if (attr == AttrBox) return r.in.Bounded(BoxNone, LastBoxStyle);
    // Placing a block adds its offsets to the margins in 16 bits.
    if (attr >= AttrTop && attr <= AttrRight) {
        // An offset beyond the limit refuses the file with a message, unlike the silent stop for a
        // bad box style or ganging mode. The limits themselves are accepted.
        const int16_t offset = r.in.Number();
        if (offset < -LargestOffset || offset > LargestOffset) throw NotALayout{};
        return offset;
    }
    // The factory layouts hold -1 there, which gangs nothing, as 0 does.
    if (slot == SlotGanging && attr == AttrShown) return r.in.Bounded(-1, LastGangingMode);
    return r.in.Number();
}
// The values lie in one flat list, by kind, then slot, then attribute. The store below and
// WritePInfo must walk the loops in this same order, or values would land in other fields without
// any error.
void ReadPInfo(ReadState& r) {
    std::vector<int16_t> values;
    for (int k = 0; k <= LastKind; ++k)
        for (int s = 0; s <= LastSlot; ++s)
            for (int a = 0; a <= LastAttr; ++a) values.push_back(ReadAttribute(r, s, a));
    r.Stage([values = std::move(values)] {
        auto next = values.begin();
        for (int k = 0; k <= LastKind; ++k)
            for (int s = 0; s <= LastSlot; ++s)
                for (int a = 0; a <= LastAttr; ++a) PInfo(k, s, a) = *next++;
    });
}
void WritePInfo(pf::LineWriter& out) {
    for (int k = 0; k <= LastKind; ++k)
        for (int s = 0; s <= LastSlot; ++s)
            for (int a = 0; a <= LastAttr; ++a) out.Number(int(PInfo(k, s, a)));
}

void ReadFonts(ReadState& r) {
    std::vector<std::string> names;
    for (int k = 0; k <= LastKind; ++k)
        for (int s = 0; s <= LastSlot; ++s) names.push_back(r.in.Line());
    // Holding r by reference works because the stores are kept in r and run while FNLayoutGet
    // still has it. The fonts are checked here, not while reading, so a file refused in a later
    // section changes no font and sets no mark.
    r.Stage([&r, names = std::move(names)] {
        auto next = names.begin();
        for (int k = 0; k <= LastKind; ++k)
            for (int s = 0; s <= LastSlot; ++s) PFontStr(k, s) = UsableFont(*next++, k, r);
    });
}
void WriteFonts(pf::LineWriter& out) {
    for (int k = 0; k <= LastKind; ++k)
        for (int s = 0; s <= LastSlot; ++s) out.Line(PFontStr(k, s));
}

// A table of numbers by kind, read whole before it is stored.
template <class Table>
void ReadKindTable(ReadState& r, Table& table, int last) {
    // The last argument is the highest index and not a count, so each kind has last + 1 numbers.
    // The table is held by reference until the store runs, so it must be one that outlives the
    // read.
    std::vector<int16_t> values;
    for (int k = 0; k <= LastKind; ++k)
        for (int i = 0; i <= last; ++i) values.push_back(r.in.Number());
    r.Stage([&table, last, values = std::move(values)] {
        auto next = values.begin();
        for (int k = 0; k <= LastKind; ++k)
            for (int i = 0; i <= last; ++i) table(k, i) = *next++;
    });
}
// Also writes PrintSeq, whose reader is a separate one because it must check the counted
// positions.
template <class Table>
void WriteKindTable(pf::LineWriter& out, const Table& table, int last) {
    for (int k = 0; k <= LastKind; ++k)
        for (int i = 0; i <= last; ++i) out.Number(int(table(k, i)));
}

void ReadPageOpts(ReadState& r) { ReadKindTable(r, PageOpts, LastPageOption); }
void WritePageOpts(pf::LineWriter& out) { WriteKindTable(out, PageOpts, LastPageOption); }

void ReadShortHt(ReadState& r) {
    std::vector<int16_t> heights;
    for (int k = 0; k <= LastKind; ++k) heights.push_back(r.in.Number());
    r.Stage([heights = std::move(heights)] {
        for (int k = 0; k <= LastKind; ++k) ShortHt(k) = heights[std::size_t(k)];
    });
}
void WriteShortHt(pf::LineWriter& out) {
    for (int k = 0; k <= LastKind; ++k) out.Number(int(ShortHt(k)));
}

// Position 0 the count; the positions it counts hold column items.
void ReadPrintSeq(ReadState& r) {
    std::vector<int16_t> values;
    for (int k = 0; k <= LastKind; ++k) {
        // With a count of 2, positions 1 and 2 must hold column items, while the later ones need
        // only fit 16 bits. All positions are in the file whatever the count, so all are read to
        // keep the cursor in step.
        const int16_t count = r.in.Bounded(0, LastSeqPos);
        values.push_back(count);
        for (int p = 1; p <= LastSeqPos; ++p) {
            values.push_back(r.in.Number());
            if (p <= count) Require(IsColumnItem(values.back()));
        }
    }
    r.Stage([values = std::move(values)] {
        auto next = values.begin();
        for (int k = 0; k <= LastKind; ++k)
            for (int p = 0; p <= LastSeqPos; ++p) PrintSeq(k, p) = *next++;
    });
}
void WritePrintSeq(pf::LineWriter& out) { WriteKindTable(out, PrintSeq, LastSeqPos); }

void ReadHeaderGraphic(ReadState& r) {
    // The picture is looked for while the capture is built, during the read; the store merely
    // assigns the outcome.
    r.Stage([picture = UsablePicture(r.in.Line(), r)] { HeaderGraphic = picture; });
}
void WriteHeaderGraphic(pf::LineWriter& out) { out.Line(HeaderGraphic); }

// A last kind above 23 reads no entries: the next section name then stops the read.
void ReadBodyText(ReadState& r) {
    // The file names its own last kind. A smaller one than LastKind leaves the later kinds' texts
    // as they are in the table, and a negative one reads and stores nothing.
    const int16_t last = r.in.Number();
    if (last > LastKind) return;
    std::vector<std::string> texts;
    bool flag = false;
    for (int k = 0; k <= last; ++k) {
        // The flag carries over from kind to kind, since an empty line repeats the one before.
        flag = r.in.Flag(flag);
        texts.push_back(flag ? r.in.Text() : std::string());
    }
    r.Stage([last, texts = std::move(texts)] {
        for (int k = 0; k <= last; ++k) BodyText(k) = texts[std::size_t(k)];
    });
}
void WriteBodyText(pf::LineWriter& out) {
    out.Number(LastKind);
    for (int k = 0; k <= LastKind; ++k) {
        // An empty text is a lone "False" line. A text that is not empty gets "True" and then its
        // length and bytes, which is the form LayoutReader::Text takes apart.
        if (BodyText(k).empty()) {
            out.Line(FalseLine);
            continue;
        }
        out.Line(TrueLine);
        out.Counted(BodyText(k));
    }
}

void ReadBodyGraphics(ReadState& r) {
    const int16_t last = r.in.Number();
    if (last > LastKind) return;
    std::vector<std::string> paths;
    for (int k = 0; k <= last; ++k) paths.push_back(r.in.Line());
    // Done once all the paths are read, so a file cut short inside this section fails before it
    // warns about any of these pictures.
    for (std::string& path : paths) path = UsablePicture(path, r);
    r.Stage([last, paths = std::move(paths)] {
        for (int k = 0; k <= last; ++k) BodyGraphics(k) = paths[std::size_t(k)];
    });
}
void WriteBodyGraphics(pf::LineWriter& out) {
    out.Number(LastKind);
    for (int k = 0; k <= LastKind; ++k) out.Line(BodyGraphics(k));
}

// Counts beyond the tables: the values are read and dropped.
void ReadColumns(ReadState& r) {
    const int16_t lastKind = r.in.Number();
    const int16_t lastPos = r.in.Number();
    // The kind and position limits are judged together: if either is too large, the whole section
    // is dropped and the column tables stay as they were.
    const bool store = lastKind <= LastKind && lastPos <= LastSeqPos;
    std::vector<int16_t> values;
    for (int k = 0; k <= lastKind; ++k)
        for (int p = 0; p <= lastPos; ++p)
            for (int twice = 0; twice < 2; ++twice) {
                // Read even when it will not be stored, so that the cursor reaches the next
                // section's name. A value that does not fit 16 bits still stops the read.
                const int16_t value = r.in.Number();
                if (store) values.push_back(value);
            }
    if (!store) return;
    r.Stage([lastKind, lastPos, values = std::move(values)] {
        auto next = values.begin();
        for (int k = 0; k <= lastKind; ++k)
            for (int p = 0; p <= lastPos; ++p) {
                // Each position is a pair in the file, start first and then width.
                ColumnStarts(k, p) = *next++;
                ColumnWidths(k, p) = *next++;
            }
    });
}
void WriteColumns(pf::LineWriter& out) {
    out.Number(LastKind);
    out.Number(LastSeqPos);
    for (int k = 0; k <= LastKind; ++k)
        for (int p = 0; p <= LastSeqPos; ++p) {
            out.Number(int(ColumnStarts(k, p)));
            out.Number(int(ColumnWidths(k, p)));
        }
}

void ReadSortOrders(ReadState& r) {
    const int16_t first = r.in.Number();
    const int16_t last = r.in.Number();
    // A range that reaches outside the table is read through and dropped as a whole, not cut to
    // the rows that fit.
    const bool store = first >= 0 && first <= LastSortOrder && last >= 0 && last <= LastSortOrder;
    std::vector<int16_t> values;
    for (int d = first; d <= last; ++d)
        for (int j = 0; j <= LastSortKey; ++j) {
            if (!store) {
                r.in.Number();
                continue;
            }
            // Key 0 is the number of keys in use and can't exceed LastSortKey; the others are
            // categories from 0 to LastCategory. Unused keys are checked as well.
            values.push_back(j == 0 ? r.in.Bounded(0, LastSortKey) : r.in.Bounded(0, LastCategory));
        }
    if (!store) return;
    r.Stage([first, last, values = std::move(values)] {
        auto next = values.begin();
        for (int d = first; d <= last; ++d)
            for (int j = 0; j <= LastSortKey; ++j) SortOrders(d, j) = *next++;
        DocDirty(DocSettings) = -1;
    });
}
void WriteSortOrders(pf::LineWriter& out) {
    // The file carries just the rows between these two, and names them so that the reader knows
    // where to put them.
    out.Number(FirstFileSortOrder);
    out.Number(LastFileSortOrder);
    for (int d = FirstFileSortOrder; d <= LastFileSortOrder; ++d)
        for (int j = 0; j <= LastSortKey; ++j) out.Number(int(SortOrders(d, j)));
}

void ReadMargins(ReadState& r) {
    const int16_t last = r.in.Number();
    std::vector<int16_t> values;
    for (int k = 0; k <= last; ++k)
        for (int side = MarginTop; side <= MarginRight; ++side) values.push_back(r.in.Number());
    // Comes after the numbers are read and before they are judged: a section for more kinds than
    // the table has is passed over, and its margins can't refuse the file.
    if (last > LastKind) return;
    // Both 0 and LargestMargin are accepted. A margin outside them gives the message about an
    // invalid file instead of the silent stop.
    for (int16_t margin : values)
        if (margin < 0 || margin > LargestMargin) throw NotALayout{};
    r.Stage([last, values = std::move(values)] {
        auto next = values.begin();
        for (int k = 0; k <= last; ++k)
            for (int side = MarginTop; side <= MarginRight; ++side) Margins(k, side) = *next++;
    });
}
void WriteMargins(pf::LineWriter& out) {
    out.Number(LastKind);
    for (int k = 0; k <= LastKind; ++k)
        for (int side = MarginTop; side <= MarginRight; ++side) out.Number(int(Margins(k, side)));
}

// The stored printer name is never used; the orientation is applied at once
// and must be one the printer knows (0 counts as portrait).
void ReadPrinterInfo(ReadState& r) {
    // Read to move past the name; the store takes the name of the printer now in use.
    r.in.Line();
    const int16_t last = r.in.Number();
    std::vector<int16_t> values;
    // A last index above 10 reads no numbers at all. No section name follows that could stop the
    // read, so the file is still accepted and PrinterInfo keeps its values.
    for (int i = 0; i <= last && last <= LastPrinterInfo; ++i)
        values.push_back(i == PrinterInfoOrientation ? r.in.Bounded(0, pf::vbPRORLandscape) : r.in.Number());
    r.Stage([values = std::move(values)] {
        PrinterName = pf::ThePrinter().DeviceName();
        for (int i = 0; i < int(values.size()); ++i) PrinterInfo(i) = values[std::size_t(i)];
        // Has to happen in the store, since FNLayoutGet hands this value to the printer right
        // after the stores have run. It also mends a 0 that was in the table when the file brought
        // no numbers.
        if (PrinterInfo(PrinterInfoOrientation) == 0) PrinterInfo(PrinterInfoOrientation) = pf::vbPRORPortrait;
    });
}
void WritePrinterInfo(pf::LineWriter& out) {
    out.Line(PrinterName);
    out.Number(LastPrinterInfo);
    for (int i = 0; i <= LastPrinterInfo; ++i) out.Number(int(PrinterInfo(i)));
}

// One section of the file: its name line and the two functions that must agree on every line below
// it. A change to what one of them walks needs the same change in the other.
struct Section {
    const char* name;
    void (*read)(ReadState&);
    void (*write)(pf::LineWriter&);
    // Absent from files of the oldest date.
    bool sortOrders;
};
// The order here is the order in the file, for reading and writing alike, and also the order of
// the stores. Moving or inserting a row makes existing files stop at a misplaced section.
constexpr Section Sections[] = {
    {TitlesSection, ReadTitles, WriteTitles, false},
    {PInfoSection, ReadPInfo, WritePInfo, false},
    {FontsSection, ReadFonts, WriteFonts, false},
    {PageOptsSection, ReadPageOpts, WritePageOpts, false},
    {ShortHtSection, ReadShortHt, WriteShortHt, false},
    {PrintSeqSection, ReadPrintSeq, WritePrintSeq, false},
    {HeaderGraphicSection, ReadHeaderGraphic, WriteHeaderGraphic, false},
    {BodyTextSection, ReadBodyText, WriteBodyText, false},
    {BodyGraphicsSection, ReadBodyGraphics, WriteBodyGraphics, false},
    {ColumnsSection, ReadColumns, WriteColumns, false},
    {SortOrdersSection, ReadSortOrders, WriteSortOrders, true},
    {MarginsSection, ReadMargins, WriteMargins, false},
    {PrinterSection, ReadPrinterInfo, WritePrinterInfo, false},
};

enum class Header { Valid, NotLayout, Updated };

// Takes the first three lines, so the cursor stands at the first section name when it returns
// Valid. For the other results sortOrders and currentDate keep the values they had.
Header CheckHeader(ReadState& r, bool& sortOrders) {
    // LineOrEmpty instead of Line makes an empty or very short file "not a layout file" rather
    // than an error past the end.
    if (r.in.LineOrEmpty() != FirstLine || r.in.LineOrEmpty() != VersionLine) return Header::NotLayout;
    const std::string date = r.in.LineOrEmpty();
    // Any date but these three counts as one from a newer program, whatever it says.
    if (date != DateCurrent && date != Date011999 && date != Date070198) return Header::Updated;
    r.currentDate = date == DateCurrent;
    sortOrders = date != Date070198;
    return Header::Valid;
}

// Files of the older dates have no worksheet or report layout of their own.
void KindsFromChannelHookup() {
    // Runs after the stores, because it copies from the Channel Hookup layout that the file has
    // just brought. The titles are set after the copies, so the two names stand whatever was
    // copied.
    CopyWholeLayout(KindChannel, KindReport);
    CopyWholeLayout(KindChannel, KindWorksheet);
    PaperworkTitles(KindWorksheet) = "Worksheet";
    PaperworkTitles(KindReport) = "Report";
}

}  // namespace

void ReportNotALayoutFile(const std::string& path) {
    pf::MsgBox({"Sorry!\r\n\"" + path + "\"\r\nis not a valid layout file", pf::Here()}, pf::vbCritical);
}

// The steps hand on their outcome in readable and result. Each later step tests them itself,
// because a step that fails does not keep the next ones from running. The folder is joined to the
// name as it is, so it must end in its separator.
int16_t FNLayoutGet(const std::string& fileName, const std::string& folder) {
    ErrorTrap trap("FNLayoutGet", "Layout");
    int16_t result = 0;
    const std::string path = folder + fileName;
    // Cleared before any font is checked, so that the report in the last step covers this read
    // alone.
    MissingFontCount = 0;
    // Returns before the hourglass is set, so there is no pointer to restore.
    if (!qw::FileExists(path)) return 0;
    ReadState r{LayoutReader(std::string()), false, false, {}};
    bool readable = false;
    bool sortOrders = false;
    trap(1, [&] {
        pf::SetScreenMousePointer(pf::vbHourglass);
        r.in = LayoutReader(pf::ReadAll(path));
        // Reached only when the whole file is in memory; if ReadAll fails, the steps below do
        // nothing except restore the pointer and report fonts.
        readable = true;
    });
    trap(2, [&] {
        if (!readable) return;
        // From here on the flag means that the header was accepted. It is dropped first, so a
        // refusal or an error in this step leaves it false.
        readable = false;
        switch (CheckHeader(r, sortOrders)) {
            case Header::NotLayout: ReportNotALayoutFile(path); break;
            case Header::Updated:
                pf::MsgBox(
                    "Sorry! This layout is from an updated version of QW3.\r\n"
                    "Please use a newer version of Qwendolrake to read it.",
                    pf::vbCritical);
                break;
            case Header::Valid: readable = true; break;
        }
    });
    trap(3, [&] {
        if (!readable) return;
        try {
            for (const Section& section : Sections) {
                // Files of the oldest date lack even this section's name line, so looking for it
                // would stop the read.
                if (section.sortOrders && !sortOrders) continue;
                r.in.Section(section.name);
                section.read(r);
            }
            // The first change to any table. Every section has been read and checked by now, and a
            // throw from the loop above skips this line.
            for (const auto& store : r.stores) store();
            result = -1;
        } catch (const StopRead&) {
        } catch (const NotALayout&) {
            ReportNotALayoutFile(path);
        }
    });
    trap(4, [&] {
        if (!result) return;
        // Uses the value after the stores, where 0 has already become portrait.
        pf::ThePrinter().SetOrientation(PrinterInfo(PrinterInfoOrientation));
    });
    trap(5, [&] {
        if (!result) return;
        if (r.currentDate) {
            // The tables now equal the file. Layouts from an older file differ from it through the
            // kinds filled in below, so those are marked as changed.
            DocDirty(DocLayouts) = 0;
        } else {
            KindsFromChannelHookup();
            DocDirty(DocLayouts) = -1;
        }
    });
    trap(6, [&] {
        if (!result) return;
        // Follows the copying of the step before, so that kind 23 is repaired too when it was made
        // from the Channel Hookup.
        for (int16_t kind = KindChannel; kind <= LastKind; ++kind) ValidateLayout(kind);
        DocDirty(DocSettings) = -1;
    });
    trap(7, [&] {
        pf::SetScreenMousePointer(pf::vbDefault);
        // Must come after the step that clears this flag for files of the current date. Otherwise
        // a replaced font or a dropped picture would be lost from sight and the layouts would pass
        // as unchanged.
        if (result && r.replaced) DocDirty(DocLayouts) = -1;
        Misc::ReportMissingFonts();
    });
    return result;
}

// The names are taken by value because empty ones are filled in here; the caller does not learn
// the defaults that were used.
int16_t FNLayoutSave(std::string fileName, std::string folder) {
    ErrorTrap trap("FNLayoutSave", "Layout");
    int16_t written = 0;
    trap(1, [&] {
        pf::SetScreenMousePointer(pf::vbHourglass);
        if (folder.empty()) folder = pf::ProgramFolder() + File4::LayoutsFolder;
        if (fileName.empty()) fileName = UntitledName;
    });
    trap(2, [&] {
        pf::LineWriter out;
        out.Line(FirstLine);
        out.Line(VersionLine);
        // Saving turns a layout read from an older file into one of the current date, with all
        // titles and the sort orders in it.
        out.Line(DateCurrent);
        for (const Section& section : Sections) {
            out.Line(section.name);
            section.write(out);
        }
        out.Save(folder + fileName);
        // Set after Save has returned, so an error while gathering the lines or writing them
        // leaves 0.
        written = -1;
    });
    trap(3, [&] {
        if (!written) return;
        // Cleared before the sound, so trouble with the sound file can't leave a saved layout
        // marked as changed.
        DocDirty(DocLayouts) = 0;
        if (SoundsOn) Misc::PlaySoundFile(pf::ProgramFolder() + "Sounds/raindrop.WAV");
    });
    trap(4, [] { pf::SetScreenMousePointer(pf::vbDefault); });
    return written;
}

}  // namespace Layout
