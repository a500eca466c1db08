// prefs/category_names.cpp: the Names page's rows and the renaming rules.
#include "prefs/category_names.h"

#include "core/error_trap.h"
#include "core/text_edits.h"
#include "model/ampersands.h"
#include "model/doc_slots.h"
#include "model/phrase_pruning.h"
#include "platform/runtime/rt.h"
#include "platform/windows/form.h"
#include "platform/windows/input.h"
#include "platform/windows/msgbox.h"
#include "prefs/captions.h"
#include "state/code_numbers.h"
#include "state/prefs_state.h"
#include "state/show_state.h"
#include "state/show_tables.h"

namespace Preferences {

namespace {

// Category 39 is never restored; Device Type's names are fixed elsewhere.

constexpr int RowTop = 1575;
// Both the height of a row and the distance to the next, so rows touch: row 5 starts at 1575 + 5 *
// 360 = 3375.
constexpr int RowHeight = 360;

// True for an empty name or one of spaces alone; any other character, a tab included, counts as
// content.
bool IsBlank(const std::string& name) { return name.find_first_not_of(' ') == std::string::npos; }

pf::TextBox& Box(NamesPage& page, int kind, int row) {
    switch (kind) {
        case LongName: return page.LongTxt(row);
        case MediumName: return page.MedTxt(row);
        default: return page.ShortTxt(row);
    }
}

// The category a list position stands for.
int ListedCategory(int position) { return RenamableCategories(position) - 1; }

}  // namespace

NamesPage::NamesPage(pf::Form* form)
    : PermTxt(form, "PermTxt", 0, NamesPageRows - 1),
      LongTxt(form, "LongTxt", 0, NamesPageRows - 1),
      MedTxt(form, "MedTxt", 0, NamesPageRows - 1),
      ShortTxt(form, "ShortTxt", 0, NamesPageRows - 1),
      NameScrollBar(form, "NameScrollBar") {
    for (int r = 0; r < NamesPageRows; ++r) {
        const int top = RowTop + RowHeight * r;
        PermTxt(r).Move(255, top, 2055, RowHeight);
        LongTxt(r).Move(2355, top, 1695, RowHeight);
        MedTxt(r).Move(4215, top, 1260, RowHeight);
        ShortTxt(r).Move(5655, top, 645, RowHeight);
    }
    // The bar's value is a position in RenamableCategories, whose element 0 holds the count, hence
    // the minimum of 1. The maximum is not set here.
    NameScrollBar.Move(6450, 1560, 285, 2160);
    NameScrollBar.SetMin(1);
    NameScrollBar.SetSmallChange(1);
}

// If only categories 0, 1 and 3 had built-in long names, elements 1 to 3 would become 1, 2 and 4,
// and element 0 would become 3. Elements past the count keep their old content, so readers must
// stop at the count.
void ListRenamableCategories() {
    ErrorTrap trap("ListRenamableCategories", "Preferences");
    trap(1, [] {
        int16_t count = 0;
        for (int c = 0; c <= LastRenamableCategory; ++c)
            if (!PermanentCategoryName(c, LongName).empty()) RenamableCategories(++count) = static_cast<int16_t>(c + 1);
        RenamableCategories(0) = count;
    });
}

void ShowCatShow(NamesPage& page) {
    ErrorTrap trap("ShowCatShow", "Preferences");
    // NameFirstRow remembers which categories the boxes now show. ShowCatGet relies on it, so
    // after a scroll the typed rows must be taken back before this runs, or they are overwritten.
    trap(1, [&] { NameFirstRow = static_cast<int16_t>(page.NameScrollBar.Value()); });
    trap(2, [&] {
        for (int r = 0; r < NamesPageRows; ++r) {
            const int c = ListedCategory(NameFirstRow + r);
            const std::string permanent = PermanentCategoryName(c, LongName);
            if (!permanent.empty()) page.PermTxt(r).SetCaption(QW2::PlainCaption(permanent));
            for (int kind = LongName; kind <= ShortName; ++kind)
                Box(page, kind, r).SetText(QW2::TrimAll(CategoryNames(c, kind)));
        }
    });
}

// Reads the boxes against NameFirstRow, not the scroll bar's present value, so the text goes to
// the categories it was shown for even when the bar has already moved.
void ShowCatGet(NamesPage& page) {
    ErrorTrap trap("ShowCatGet", "Preferences");
    trap(1, [&] {
        // Near the end of the list fewer than six rows may be in use: with 10 categories and first
        // row 7, only positions 7 to 10 are read.
        const int last = std::min<int>(NameFirstRow + NamesPageRows - 1, RenamableCategories(0));
        for (int p = NameFirstRow; p <= last; ++p) {
            const int r = p - NameFirstRow;
            const int c = ListedCategory(p);
            std::string typed[3];
            for (int kind = LongName; kind <= ShortName; ++kind)
                typed[kind] = QW2::TrimAll(qw::CleanControlChars(Box(page, kind, r).Text()));
            // All three names of a row are checked before one of them is stored. Rows above are
            // already stored by then; text typed in this row and those below is lost when the page
            // is filled again.
            if (typed[LongName].empty() || typed[MediumName].empty() || typed[ShortName].empty()) {
                pf::MsgBox("Sorry!\r\nYou cannot leave entries blank!", pf::vbOKOnly | pf::vbCritical);
                // Any nonzero argument fills only stored names that are blank, so names the user
                // chose survive.
                ShowCatPerms(-1);
                ShowCatShow(page);
                return;
            }
            for (int kind = LongName; kind <= ShortName; ++kind) {
                // Both sides are trimmed, so padding alone does not count as a change and does not
                // mark the show changed.
                if (typed[kind] == QW2::TrimAll(CategoryNames(c, kind))) continue;
                SetCategoryName(c, kind, ShowCatCut(typed[kind], static_cast<int16_t>(CategoryNameWidth[kind])));
                QW2::MarkShowChanged();
            }
        }
    });
}

// Length is counted in char elements: "Channel" with a maxLength of 4 gives "Chan". A negative
// maxLength cuts to nothing. The default site is evaluated at the call, so the message carries the
// caller's place.
std::string ShowCatCut(const std::string& text, int16_t maxLength, pf::BoxSite site) {
    if (text.size() <= std::size_t(std::max<int16_t>(maxLength, 0))) return text;
    pf::SetScreenMousePointer(pf::vbDefault);
    pf::MsgBox({"Sorry!\r\nThis text was too long:\r\nIt has been cut to " + pf::Str(int(maxLength)) + " char.", site},
               pf::vbOKOnly | pf::vbExclamation);
    return text.substr(0, std::size_t(std::max<int16_t>(maxLength, 0)));
}

// With onlyBlank 0 every name is overwritten, even by an empty built-in one, and the show is
// marked changed whether or not the text differed.
void ShowCatPerms(int16_t onlyBlank) {
    ErrorTrap trap("ShowCatPerms", "Preferences");
    trap(1, [&] {
        for (int c = 0; c <= LastRenamableCategory; ++c) {
            if (c == DeviceTypeCategory) continue;
            for (int kind = LongName; kind <= ShortName; ++kind) {
                const std::string permanent = PermanentCategoryName(c, kind);
                // A category without a built-in name is blank already: filling
                // its blanks would mark every opened show changed.
                const bool restore = onlyBlank ? IsBlank(CategoryNames(c, kind)) && !permanent.empty() : true;
                if (restore) {
                    SetCategoryName(c, kind, permanent);
                    QW2::MarkShowChanged();
                }
                // Runs for each name visited, restored or not, and after the restore so that a
                // name just put back passes through it too.
                Misc::UnderscoreToAmpersand(CategoryNames(c, kind));
            }
        }
    });
}

}  // namespace Preferences
