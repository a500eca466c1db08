// checks/error_checks_values.cpp: the checks of missing values, color-frame
// details, similar names and unit numbers.
#include "checks/error_checks_values.h"

#include <cctype>
#include <vector>

#include "checks/error_findings.h"
#include "core/error_trap.h"
#include "core/text_edits.h"
#include "model/footnote_text.h"
#include "model/print_limits.h"
#include "model/unit_numbers.h"
#include "state/code_numbers.h"
#include "state/counting_state.h"
#include "state/phrase_tables.h"
#include "state/show_state.h"
#include "state/show_tables.h"

namespace ErrorChks {

namespace {

constexpr int16_t FrameDetailsCheck = 22;
constexpr int16_t SimilarNamesCheck = 23;
constexpr int16_t UnitNumbersCheck = 24;
// The unit code of A1, where a letter-first series starts.
constexpr int16_t UnitA1 = 16641;
constexpr int16_t UnitOne = 1;

// The trimmed name at display position pos of the list.
std::string NameAt(int list, int pos) { return QW2::TrimAll(CategoryPhrases(CategoryOrderPointers(pos, list), list)); }

// The row is a place in the latest sort, so this holds only while ScratchList still contains the
// item order made by SortItems.
int16_t UnitOnRow(int row) { return ItemTable(ScratchList(row), UnitCategory); }

// A stored 0 means that the item has no value in the category. The sort makes the findings follow
// position and unit, and items outside the print limits are left out.
void MissingValues(int16_t category, ErrorFindings& out) {
    const std::string heading = "Missing " + QW2::TrimAll(CategoryNames(category, LongName)) + ":";
    SortItems({PositionCategory, UnitCategory});
    for (int r = 0; r < gTN && !ErrorFindings::Cancelled(); ++r) {
        out.Tick();
        const int16_t item = ScratchList(r);
        if (QW1::FNLimitOK(item) != 0 && ItemTable(item, category) == 0) out.Item(heading, true, item);
    }
}

// The first pass reports types without a label, the second reports labels without dimensions. The
// second gathers the labels before reporting, so a label shared by several types gives one entry,
// and the entries come in label order.
void FrameDetails(ErrorFindings& out) {
    const int types = gEX(InstrumentTypeList);
    for (int pos = 1; pos <= types && !ErrorFindings::Cancelled(); ++pos) {
        const int16_t slot = CategoryOrderPointers(pos, InstrumentTypeList);
        if (TypeDetails(slot, TypeFramesPerCircuit) != -1 && TypeDetails(slot, TypeFrameLabel) == 0)
            out.Line("Missing color frame label:", NameAt(InstrumentTypeList, pos));
    }
    if (ErrorFindings::Cancelled()) return;
    out.NewHeading();
    // A type whose frames are not counted still puts its label in use.
    std::vector<bool> inUse(LastFrameLabel + 1, false);
    for (int pos = 1; pos <= types; ++pos) {
        const int16_t label = TypeDetails(CategoryOrderPointers(pos, InstrumentTypeList), TypeFrameLabel);
        // Label 0 means none, and a number above LastFrameLabel would index past the end of the
        // vector, so both are left out.
        if (label >= 1 && label <= LastFrameLabel) inUse[size_t(label)] = true;
    }
    for (int16_t label = 1; label <= LastFrameLabel && !ErrorFindings::Cancelled(); ++label)
        if (inUse[size_t(label)] && FrameSizes(label, 0) == 0)
            out.Entry("Missing color frame dimensions:", "Label " + qw::FNNumToLtrStr(label));
}

// Every pair of names of a list whose normal forms are equal or hold one
// another. Each name is normalised once: a 2000-name list has two million pairs.
void SimilarNames(ErrorFindings& out) {
    for (int list = 0; list < PhraseListCount && !ErrorFindings::Cancelled(); ++list) {
        const int count = gEX(list);
        if (count <= 0) continue;
        // The extra element lets the display positions, which start at 1, be used directly as
        // indexes.
        std::vector<std::string> names(size_t(count) + 1), forms(size_t(count) + 1);
        for (int pos = 1; pos <= count; ++pos) {
            names[size_t(pos)] = NameAt(list, pos);
            forms[size_t(pos)] = FNErrorMushStr(names[size_t(pos)]);
        }
        for (int i = 1; i < count && !ErrorFindings::Cancelled(); ++i) {
            // Ticks and cancel tests come once per outer name, so a cancel takes effect only when
            // the current name has been compared with all later ones.
            out.Tick();
            const std::string& a = forms[size_t(i)];
            // Starting at i + 1 takes each pair once and never compares a name with itself.
            for (int j = i + 1; j <= count; ++j) {
                const std::string& b = forms[size_t(j)];
                // Only the longer form can contain the shorter, so the search goes that way round.
                // "Front Wash" becomes FRONTWASH and "Front-Wash 2" becomes FRONTWASH2, which
                // makes them similar. At equal lengths this amounts to equality.
                const bool similar = a.size() >= b.size() ? a.find(b) != std::string::npos
                                                          : b.find(a) != std::string::npos;
                if (similar) out.Line("Similar Names:", names[size_t(i)] + " and " + names[size_t(j)]);
            }
        }
    }
}

// Rows are sorted by Position in the list's display order, so each
// position's run lies after the one before.
void IrregularNumbering(ErrorFindings& out) {
    // The search for the next position resumes here instead of at row 0. It depends on the sort
    // made by UnitNumbers; without it a position's rows would be scattered and the break below
    // would cut its run short.
    int start = 0;
    const int positions = gEX(PositionList);
    for (int pos = 1; pos <= positions && !ErrorFindings::Cancelled(); ++pos) {
        out.Tick();
        const int16_t slot = CategoryOrderPointers(pos, PositionList);
        int first = -1, last = -1;
        for (int r = start; r < gTN; ++r) {
            if (ItemTable(ScratchList(r), PositionCategory) == slot) {
                if (first < 0) first = r;
                last = r;
            } else if (first >= 0) {
                break;
            }
        }
        // A position without units has no numbering to judge, and start stays where it was for the
        // next one.
        if (first < 0) continue;
        if (FNErrorChkOrder(int16_t(first), int16_t(last)) == -1)
            out.Line("Irregular numbering:", NameAt(PositionList, pos));
        // Resuming on the last row rather than after it only reads one row again, which belongs to
        // the position just handled.
        start = last;
    }
}

// The rows are taken in the order that UnitNumbers sorted, so this must run before anything else
// refills ScratchList.
void MissingUnitNumbers(ErrorFindings& out) {
    for (int r = 0; r < gTN && !ErrorFindings::Cancelled(); ++r) {
        out.Tick();
        const int16_t item = ScratchList(r);
        if (ItemTable(item, UnitCategory) == 0) out.Item("Missing unit number:", true, item);
    }
}

// A type with units numbered letter first (A1) and others (1, 1a or none).
void MixedNumbering(ErrorFindings& out) {
    // Both tables are indexed by the type's slot, not its display position; the loop below
    // translates positions into slots. One pass over the items is therefore enough for all types.
    std::vector<bool> striplight(MaxPhrases + 1, false), regular(MaxPhrases + 1, false);
    for (int item = 0; item < gTN; ++item) {
        const int16_t type = ItemTable(item, TypeCategory);
        // The type is used as an index, so values outside the tables are skipped.
        if (type < 0 || type > MaxPhrases) continue;
        if (QW2::FNPREFIX(ItemTable(item, UnitCategory)) == 1) striplight[size_t(type)] = true;
        else regular[size_t(type)] = true;
    }
    const int types = gEX(InstrumentTypeList);
    for (int pos = 1; pos <= types && !ErrorFindings::Cancelled(); ++pos) {
        const size_t slot = size_t(CategoryOrderPointers(pos, InstrumentTypeList));
        if (striplight[slot] && regular[slot])
            out.Line("Numbered as both striplight and regular light:", NameAt(InstrumentTypeList, int(pos)));
    }
}

// One sort serves the first two parts, which both read ScratchList. The last part reads the items
// directly and does not depend on their order.
void UnitNumbers(ErrorFindings& out) {
    SortItems({PositionCategory, UnitCategory});
    IrregularNumbering(out);
    if (ErrorFindings::Cancelled()) return;
    out.NewHeading();
    MissingUnitNumbers(out);
    if (ErrorFindings::Cancelled()) return;
    out.NewHeading();
    MixedNumbering(out);
}

// Whether the pair of unit codes c then d breaks the numbering.
bool IrregularPair(int16_t c, int16_t d) {
    if (QW2::FNPREFIX(c) == 0) {
        // A letter-first series may follow number-first units.
        if (d == UnitA1) return false;
        if (QW2::FNPREFIX(d) == 1) return true;
        if (QW2::FNLETTER(c) != 0) return true;
        return QW2::FNNUM(d) != QW2::FNNUM(c) + 1;
    }
    if (QW2::FNLETTER(d) == QW2::FNLETTER(c)) return QW2::FNNUM(d) != QW2::FNNUM(c) + 1;
    return false;
}

}  // namespace

void RunValueCheck(int16_t n, ErrorFindings& out) {
    // Categories are numbered from 0 and checks from 1, so check 5 looks for a missing category 4.
    if (n >= FirstValueCheck && n < FrameDetailsCheck) MissingValues(int16_t(n - 1), out);
    else if (n == FrameDetailsCheck) FrameDetails(out);
    else if (n == SimilarNamesCheck) SimilarNames(out);
    else if (n == UnitNumbersCheck) UnitNumbers(out);
}

// Case, blanks and the punctuation in codes 33 to 47 are removed, so that names differing only in
// these compare as equal. Digits stay, and so do signs such as the colon, while codes 123 to 254
// are dropped.
std::string FNErrorMushStr(std::string_view text) {
    ErrorTrap trap("FNErrorMushStr", "ErrorChks");
    std::string form;
    trap(1, [&] {
        form.reserve(text.size());
        for (const char ch : text) {
            // The inner cast is needed because toupper is undefined for a negative char value
            // other than EOF.
            const unsigned char code = static_cast<unsigned char>(std::toupper(static_cast<unsigned char>(ch)));
            const bool blank = code <= 32 || (code >= 33 && code <= 47) || (code >= 123 && code <= 254);
            if (!blank) form.push_back(static_cast<char>(code));
        }
    });
    return form;
}

// Both rows are included and must lie in the current sort. Units 1, 2, 3, A1, A2 give 0, while a
// run opening with 2 gives -1 at once. A single unit is judged by its opening number alone.
int16_t FNErrorChkOrder(int16_t first, int16_t last) {
    ErrorTrap trap("FNErrorChkOrder", "ErrorChks");
    int16_t result = 0;
    trap(1, [&] {
        const int16_t opening = UnitOnRow(first);
        if (opening != UnitOne && opening != UnitA1) {
            result = -1;
            return;
        }
        // The loop stops before last because each pass also reads the row after e.
        for (int e = first; e < last; ++e)
            if (IrregularPair(UnitOnRow(e), UnitOnRow(e + 1))) {
                result = -1;
                return;
            }
    });
    return result;
}

}  // namespace ErrorChks
