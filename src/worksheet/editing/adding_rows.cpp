// worksheet/editing/adding_rows.cpp: the Adding Units rows and their ten fields.
#include "worksheet/editing/adding_rows.h"

#include <algorithm>
#include <cmath>

#include "core/error_trap.h"
#include "core/text_edits.h"
#include "model/phrase_pruning.h"
#include "model/value_text.h"
#include "platform/runtime/rt.h"
#include "platform/runtime/val_unbounded.h"
#include "state/adding_state.h"
#include "state/code_numbers.h"
#include "state/phrase_tables.h"
#include "state/show_tables.h"
#include "state/worksheet_state.h"
#include "worksheet/editing/AddingUnitsWnd.h"
#include "worksheet/editing/adding_items.h"

namespace Adding {

namespace {

// The window when it is loaded: the rows' fields exist only then.
AddingUnitsWnd* LoadedWindow() {
    AddingUnitsWnd* w = ExistingWindow<AddingUnitsWnd>();
    return w && w->Loaded() ? w : nullptr;
}

int LastShownRow() { return std::min<int>(AddingTopRow + AddingFieldCount - 1, AddingLastRow); }

void SelectAll(pf::TextBox& field) {
    field.SetSelStart(0);
    field.SetSelLength(static_cast<int>(field.Text().size()));
}

// The field showing the focus row gets the focus with its whole text selected.
void FocusFieldOfFocusRow(AddingUnitsWnd& w) {
    pf::TextBox& field = w.AddingEdit[AddingFocusRow - AddingTopRow];
    if (w.Visible()) field.SetFocus();
    SelectAll(field);
}

}  // namespace

std::string AddingRowText(int row) { return QW2::TrimAll(AddingTexts(row)); }

void SetAddingRowText(int row, std::string_view text) {
    std::string clean = qw::CleanControlChars(text);
    clean.resize(AddingTextWidth, ' ');
    AddingTexts(row) = clean;
}

void SetAddingFields(int16_t row) {
    ErrorTrap trap("SetAddingFields", "Adding");
    AddingUnitsWnd* w = LoadedWindow();
    if (!w) return;
    trap(1, [&] {
        w->AddScrollBar.SetMax(AddingLastTopRow);
        AddingTopRow = int16_t(w->AddScrollBar.Value());
    });
    trap(2, [&] {
        for (int r = AddingTopRow; r <= LastShownRow(); ++r) {
            const int i = r - AddingTopRow;
            w->AddingCat[i].SetCaption(QW2::TrimAll(CategoryNames(DefaultColumnOrder(r), 0)));
            if (row == -1 || row == r) w->AddingEdit[i].SetText(AddingRowText(r));
        }
    });
    trap(3, [&] {
        if (row == -1 && (AddingFocusRow < AddingTopRow || AddingFocusRow > LastShownRow()))
            AddingFocusRow = AddingTopRow;
    });
}

void SaveAddingFields() {
    ErrorTrap trap("SaveAddingFields", "Adding");
    AddingUnitsWnd* w = LoadedWindow();
    if (!w) return;
    trap(1, [&] {
        for (int r = AddingTopRow; r <= LastShownRow(); ++r)
            SetAddingRowText(r, w->AddingEdit[r - AddingTopRow].Text());
    });
    trap(2, [&] {
        // Rounded half to even; what is no number of at least 1 counts as 1.
        const double typed = std::nearbyint(pf::ValUnbounded(w->AddQtyEF.Text()));
        if (typed >= 1 && typed <= 32767) {
            AddingMultiplier = int16_t(typed);
        } else {
            AddingMultiplier = 1;
            w->AddQtyEF.SetText("1");
        }
    });
}

void AddingQuickSet() {
    ErrorTrap trap("AddingQuickSet", "Adding");
    AddingUnitsWnd* w = LoadedWindow();
    if (!w) return;
    trap(1, [&] {
        const int category = DefaultColumnOrder(AddingFocusRow);
        bool enable = false;
        if (IsListCategory(category)) {
            gSC = int16_t(category - FirstListCategory);
            enable = gEX(gSC) > 0;
        }
        w->AddingListBtn.SetEnabled(enable);
    });
}

void AddingPlus() {
    ErrorTrap trap("AddingPlus", "Adding");
    AddingUnitsWnd* w = LoadedWindow();
    if (!w) return;
    trap(1, [] { AddingLookup(); });
    trap(2, [&] {
        const int16_t next = int16_t(std::min(AddingFocusRow + 1, AddingLastRow));
        // The scroll bar's change saves the fields and shows the rows again.
        if (next > AddingTopRow + AddingFieldCount - 1) w->AddScrollBar.SetValue(AddingTopRow + 1);
        AddingFocusRow = next;
        AddingQuickSet();
    });
    trap(3, [&] { FocusFieldOfFocusRow(*w); });
}

void AddingMinus() {
    ErrorTrap trap("AddingMinus", "Adding");
    AddingUnitsWnd* w = LoadedWindow();
    if (!w) return;
    trap(1, [&] {
        const int16_t next = int16_t(std::max(AddingFocusRow - 1, 0));
        if (next < AddingTopRow) w->AddScrollBar.SetValue(next);
        AddingFocusRow = next;
        AddingQuickSet();
    });
    trap(2, [&] { FocusFieldOfFocusRow(*w); });
}

void AddFieldClicked(int16_t field) {
    ErrorTrap trap("AddFieldClicked", "Adding");
    if (field < 0) return;
    AddingUnitsWnd* w = LoadedWindow();
    if (!w) return;
    const int16_t old = AddingFocusRow;
    trap(1, [] { AddingLookup(); });
    trap(2, [&] {
        AddingFocusRow = int16_t(field + AddingTopRow);
        AddingQuickSet();
    });
    // A click into the row being edited leaves the caret where it was put.
    trap(3, [&] {
        if (AddingFocusRow != old) SelectAll(w->AddingEdit[field]);
    });
}

void ClearAddingRows() {
    SaveAddingFields();
    for (int r = AddingFocusRow; r <= AddingLastRow; ++r) SetAddingRowText(r, "");
    SetAddingFields(-1);
}

int16_t FNAddingMouseFind(int x, int y) {
    ErrorTrap trap("FNAddingMouseFind", "Adding");
    int16_t found = -1;
    trap(1, [&] {
        if (x <= AddingRowRects(0, RectLeft) || x >= AddingRowRects(0, RectRight)) return;
        // Neighbouring rectangles overlap: the first one that holds the point wins.
        for (int i = 0; i < AddingFieldCount; ++i) {
            if (x >= AddingRowRects(i, RectLeft) && x < AddingRowRects(i, RectRight) &&
                y >= AddingRowRects(i, RectTop) && y < AddingRowRects(i, RectBottom)) {
                found = int16_t(i);
                return;
            }
        }
    });
    return found;
}

void MoveAddingRow(int source, int target) {
    constexpr int Spare = 21;
    DefaultColumnOrder(Spare) = DefaultColumnOrder(source);
    AddingTexts(Spare) = AddingTexts(source);
    if (source < target) {
        for (int r = source; r <= target - 1; ++r) {
            DefaultColumnOrder(r) = DefaultColumnOrder(r + 1);
            AddingTexts(r) = AddingTexts(r + 1);
        }
    } else {
        for (int r = source; r >= target + 1; --r) {
            DefaultColumnOrder(r) = DefaultColumnOrder(r - 1);
            AddingTexts(r) = AddingTexts(r - 1);
        }
    }
    DefaultColumnOrder(target) = DefaultColumnOrder(Spare);
    AddingTexts(target) = AddingTexts(Spare);
    DefaultColumnOrder(Spare) = 0;
    SetAddingRowText(Spare, "");
}

int16_t FNCurrentCat() {
    ErrorTrap trap("FNCurrentCat", "Adding");
    int16_t category = -1;
    trap(1, [&] {
        if (gIT >= 1 && gIT <= LastViewWithCategory) category = ViewCategory(gIT);
        else if (gIT == ViewMarked || gIT == ViewNotMarked) category = MarkCategory;
    });
    return category;
}

int16_t FNWorkingHere() {
    ErrorTrap trap("FNWorkingHere", "Adding");
    int16_t row = -1;
    trap(1, [&] {
        if (gIT < 1 || gIT > LastViewWithCategory) return;
        const int category = ViewCategory(gIT);
        for (int r = 0; r <= AddingLastRow; ++r) {
            if (DefaultColumnOrder(r) == category) {
                row = int16_t(r);
                return;
            }
        }
    });
    return row;
}

void DoSnapshot(int16_t item) {
    ErrorTrap trap("DoSnapshot", "Adding");
    if (item < 0) return;
    trap(1, [&] {
        for (int r = 0; r <= AddingLastRow; ++r) SetAddingRowText(r, QW1::FNMakeStringStr(item, DefaultColumnOrder(r)));
    });
}

}  // namespace Adding
