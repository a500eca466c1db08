// worksheet/editing/marks.cpp: the Marks Editor's columns, hover, clicks and
// change.
#include "worksheet/editing/marks.h"

#include <string>

#include "core/error_trap.h"
#include "core/text_edits.h"
#include "draw/invalidate.h"
#include "draw/pictures.h"
#include "draw/wrapped_text.h"
#include "model/doc_slots.h"
#include "model/selection.h"
#include "platform/drawing/surface.h"
#include "platform/drawing/window_surface.h"
#include "platform/runtime/rt.h"
#include "platform/windows/screen.h"
#include "state/code_numbers.h"
#include "state/main_window_state.h"
#include "state/show_state.h"
#include "state/show_tables.h"
#include "state/worksheet_state.h"
#include "worksheet/editing/MarksWnd.h"

namespace {

// Adjacent columns leave a gap: at k = 2 the column runs from 1635 + 720 = 2355 up to 1860 + 720 =
// 2580, and the next starts at 2715. A point in the gap belongs to no mark.
int16_t ColumnLeft(int k) { return int16_t(Display2::MarkColumnLeft + Display2::MarkColumnPitch * k); }
int16_t ColumnRight(int k) { return int16_t(Display2::MarkColumnRight + Display2::MarkColumnPitch * k); }

// Left and top edges belong to an area, right and bottom edges do not.
bool Inside(int x, int y, int left, int top, int right, int bottom) {
    return x >= left && x < right && y >= top && y < bottom;
}

// The rows whose Mark cell is selected and that list an item.
template <class F>
void ForEachMarkedRow(F f) {
    // gNF is the index of the last listed row, not a count, so the loop includes it. A negative
    // entry in RowList stands for no item and must be skipped before it can index ItemTable.
    for (int16_t row = 0; row <= gNF; ++row) {
        const int item = RowList(1, row);
        if (item < 0 || QW2::FNTestTheBit(row, MarkCategory) == 0) continue;
        f(item);
    }
}

// None means that the click missed the buttons of the column being tested.
enum class Button { None, TurnOn, TurnOff, NoChange };

}  // namespace

namespace Display2 {

// The union over the selected rows: a mark counts as in use when at least one of their items
// carries it. The reset comes first because the second step only adds bits.
void MarksMakeNow() {
    ErrorTrap trap("MarksMakeNow", "Display2");
    trap(1, [] { MarksNow = 0; });
    trap(2, [] {
        ForEachMarkedRow(
            [](int item) { MarksNow = int16_t(MarksNow | (ItemTable(item, MarkCategory) & AllMarkBits)); });
    });
}

void MarksWndRefresh() {
    ErrorTrap trap("MarksWndRefresh", "Display2");
    MarksWnd& w = TheMarksWnd();
    pf::Surface& s = w.Surface();
    const int px = pf::CInt(s.PixelSizeX()), py = pf::CInt(s.PixelSizeY());
    for (int k = 0; k < MarkCount; ++k) {
        const int16_t left = ColumnLeft(k), right = ColumnRight(k);
        trap(1, [&] {
            // Leaves this step only; the letter and button of a mark not in use are still drawn
            // below.
            if ((MarksNow & (1 << k)) == 0) return;
            s.SetFillPattern(pf::FillSolid);
            s.SetFillColor(pf::vbWhite);
            s.SetPenColor(pf::vbBlack);
            s.SetDrawMode(pf::DrawModeCopyPen);
            s.DrawBox(left - 2 * px, LetterTop - 2 * py, right + 2 * px, LetterBottom + 2 * py);
        });
        trap(2, [&] {
            // The size test keeps substr within the string: a MarkSymbols shorter than MarkCount
            // gives a blank letter instead of an exception.
            const std::string letter = MarkSymbols.size() > size_t(k) ? MarkSymbols.substr(k, 1) : "";
            QW2::TextBox(s, letter, LetterTop, left, LetterBottom, right, AlignCentre);
        });
        trap(3, [&] {
            // A bit in neither mask means no change. MarksMouse never leaves a bit it sets in both
            // masks, so testing MarksTurnOn first hides no other choice.
            const int picture = (MarksTurnOn & (1 << k))    ? TurnOnPicture
                                : (MarksTurnOff & (1 << k)) ? TurnOffPicture
                                                            : NoChangePicture;
            QW1::DrawPicture(s, picture, ButtonsTop, int16_t(left + 30));
        });
    }
}

void MarksMagic() {
    ErrorTrap trap("MarksMagic", "Display2");
    trap(1, [] {
        MarksWnd& w = TheMarksWnd();
        for (int k = 0; k < MarkCount; ++k) {
            // The area reaches from the letter down over the buttons, so the note stays up while
            // the user moves to a button.
            if (!Inside(MouseX, MouseY, ColumnLeft(k), LetterTop, ColumnRight(k), NoteAreaBottom)) continue;
            const std::string note = QW2::TrimAll(NoteTexts(MarkNoteRow, k));
            // The caption is set only when it differs, so moving within one column does not keep
            // setting the same text.
            if (w.MarksTxt.Caption() != note) w.MarksTxt.SetCaption(note);
            return;
        }
        if (!w.MarksTxt.Caption().empty()) w.MarksTxt.SetCaption("");
    });
}

void MarksMouse() {
    ErrorTrap trap("MarksMouse", "Display2");
    trap(1, [] {
        const int py = pf::CInt(TheMarksWnd().Surface().PixelSizeY());
        for (int k = 0; k < MarkCount; ++k) {
            const int16_t left = ColumnLeft(k), right = ColumnRight(k);
            Button hit = Button::None;
            // Rows are 20 pixels apart, but the first two take clicks on only 19. At 15 twips a
            // pixel, Turn ON covers 1020 up to 1305 and Turn OFF starts at 1320; a click between
            // them changes nothing.
            if (Inside(MouseX, MouseY, left, ButtonsTop, right, ButtonsTop + 19 * py)) hit = Button::TurnOn;
            else if (Inside(MouseX, MouseY, left, ButtonsTop + 20 * py, right, ButtonsTop + 39 * py))
                hit = Button::TurnOff;
            else if (Inside(MouseX, MouseY, left, ButtonsTop + 40 * py, right, ButtonsTop + 60 * py))
                hit = Button::NoChange;
            if (hit == Button::None) continue;
            const int16_t bit = int16_t(1 << k);
            // Each click writes both masks, which keeps the choices exclusive. For k = 3 the bit
            // is 8: Turn ON sets 8 here and clears it in MarksTurnOff, while No change clears it
            // in both.
            MarksTurnOn = int16_t(hit == Button::TurnOn ? MarksTurnOn | bit : MarksTurnOn & ~bit);
            MarksTurnOff = int16_t(hit == Button::TurnOff ? MarksTurnOff | bit : MarksTurnOff & ~bit);
            return;
        }
    });
    trap(2, [] { MarksWndRefresh(); });
}

void MarksGo() {
    ErrorTrap trap("MarksGo", "Display2");
    trap(1, [] {
        ForEachMarkedRow([](int item) {
            int16_t value = ItemTable(item, MarkCategory);
            // Marks chosen in neither mask keep each item's own value, so items that differed
            // there still differ. With value 5, turning on 2 and turning off 4 gives 7, then 3.
            value = int16_t(value | (MarksTurnOn & AllMarkBits));
            value = int16_t(value & ~(MarksTurnOff & AllMarkBits));
            ItemTable(item, MarkCategory) = value;
        });
    });
    trap(2, [] {
        QW2::MarkAllChanged();
        qw::RefreshWorksheet();
    });
    trap(3, [] { TheMarksWnd().Unload(); });
}

}  // namespace Display2
