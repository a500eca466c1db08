// phrases/choose_list.cpp: the chooser's list of names in columns.
//
// A change of selection inverts the shown chosen names away, changes the
// flags and inverts them in again; the names are not redrawn.
#include "phrases/choose_list.h"

#include <algorithm>
#include <cmath>

#include "core/error_trap.h"
#include "core/text_edits.h"
#include "draw/lines_boxes.h"
#include "draw/wrapped_text.h"
#include "model/chop_text.h"
#include "model/phrase_lists.h"
#include "model/selection.h"
#include "phrases/ChooseNameWnd.h"
#include "phrases/kind_icons.h"
#include "platform/drawing/surface.h"
#include "platform/drawing/window_surface.h"
#include "platform/runtime/rt.h"
#include "platform/windows/screen.h"
#include "state/code_numbers.h"
#include "state/phrase_tables.h"
#include "state/phrases_state.h"
#include "state/settings_state.h"
#include "state/show_state.h"
#include "state/show_tables.h"

namespace Lists {

namespace {

constexpr int AreaTop = 1580;
constexpr int AreaLeft = 120;
constexpr int AreaRightMargin = 240;
constexpr int AreaBottomMargin = 800;
constexpr int SmallestColumn = 2010;
constexpr int KindPictureWidthPixels = 16;
constexpr char GroupMark[] = "(GROUP) ";

int TwipsX() { return pf::ScreenTwipsPerPixelX(); }
int TwipsY() { return pf::ScreenTwipsPerPixelY(); }
int Rounded(double twips) { return pf::CInt(twips); }

ChooseNameWnd* Window() { return ExistingWindow<ChooseNameWnd>(); }

int Count(int list) { return list >= 0 && list < PhraseListCount ? gEX(list) : 0; }

std::string NameAt(int position, int list) {
    if (position < 1 || position > Count(list)) return {};
    return PhraseText(CategoryOrderPointers(position, list), list);
}

// Position p's cell, twips: columns start one twip further right each time.
struct Cell {
    int top, left, bottom, right;
};
Cell CellOf(const ListArea& a, int first, int p) {
    const int k = (p - first) / a.perColumn;
    const int r = (p - first) - k * a.perColumn;
    const int top = a.top + r * a.pitch;
    return {top, a.left + k * (a.columnWidth + 1), top + a.pitch, a.left + (k + 1) * a.columnWidth};
}

bool ExtendsSelection() {
    return ChooseRequester == RequesterView || ChooseRequester == RequesterClone ||
           ChooseRequester == RequesterPartialPrint;
}

int ScrollValue() {
    ChooseNameWnd* w = Window();
    return w ? w->HScroll1.Value() : 1;
}

}  // namespace

int FrameAllowance() {
    const int border = Rounded(pf::GetSystemMetrics(pf::SM_CYFRAME) * double(TwipsX()));
    return Rounded(border + 3.0 * TwipsY());
}

ListArea ChooseListArea() {
    ListArea a{};
    ChooseNameWnd* w = Window();
    const int frame = FrameAllowance();
    a.top = AreaTop;
    a.left = AreaLeft;
    a.right = w ? w->Width() - AreaRightMargin : AreaLeft;
    a.bottom = w ? w->Height() - (frame + AreaBottomMargin) : AreaTop;
    a.pitch = std::max(1, Rounded(WindowFontAttr(WindowChooseName, FontAttrLineHeight) + double(TwipsY())));
    // A window too small for one row or one column still divides by at least 1.
    a.perColumn = std::max(1, (a.bottom - a.top) / a.pitch);
    a.columns = std::max(1, (a.right - a.left) / SmallestColumn);
    a.columnWidth = std::max(1, (a.right - a.left) / a.columns);
    return a;
}

int FirstShown(const ListArea& a, int list) {
    const int first = ScrollValue() * a.perColumn - (a.perColumn - 1);
    return first > Count(list) || first < 1 ? 1 : first;
}

int LastShown(const ListArea& a, int list) {
    return std::min(FirstShown(a, list) + a.perColumn * a.columns - 1, Count(list));
}

int PositionAt(const ListArea& a, int list, int x, int y) {
    const int k = (x - a.left) / a.columnWidth;
    const int r = (y - a.top) / a.pitch;
    if (x < a.left || y < a.top || r >= a.perColumn || k >= a.columns) return 0;
    const int p = FirstShown(a, list) + k * a.perColumn + r;
    return p >= 1 && p <= Count(list) ? p : 0;
}

void SetChooseChoice(std::string_view text) {
    ErrorTrap trap("SetChooseChoice", "Lists");
    ChooseNameWnd* w = Window();
    int taken = 0;
    trap(1, [&] {
        if (text.empty()) {
            if (Count(gSC) > 0) taken = 1;
            return;
        }
        for (int p = 1; p <= Count(gSC) && !taken; ++p)
            if (PhraseEquals(CategoryOrderPointers(p, gSC), gSC, text)) taken = p;
    });
    if (!taken) return;
    trap(2, [&] {
        ClearListSelection();
        GroupChoice(taken) = -1;
        if (w && w->Visible()) w->SetFocus();
    });
    trap(3, [&] {
        if (w) w->ChooseFromBox.SetText(text);
    });
    trap(4, [&] {
        if (!w) return;
        const int column = (taken + ChooseListArea().perColumn - 1) / ChooseListArea().perColumn;
        w->HScroll1.SetValue(std::clamp(column, w->HScroll1.Min(), w->HScroll1.Max()));
    });
}

void ClearListSelection() { GroupChoice.Fill(0); }

void ShowQtySel(int16_t list) {
    ErrorTrap trap("ShowQtySel", "Lists");
    trap(1, [&] {
        ChooseNameWnd* w = Window();
        if (!w) return;
        int chosen = 0;
        for (int p = 0; p <= Count(list); ++p)
            if (GroupChoice(p) == -1) ++chosen;
        w->ChooseQtySel.SetCaption(std::to_string(chosen));
    });
}

void BigListEF(int16_t list) {
    ErrorTrap trap("BigListEF", "Lists");
    trap(1, [&] {
        ChooseNameWnd* w = Window();
        if (!w || Count(list) < 1) return;
        int first = 0, chosen = 0;
        for (int p = 0; p <= Count(list); ++p) {
            if (GroupChoice(p) != -1) continue;
            if (!chosen) first = p;
            ++chosen;
        }
        std::string text = NameAt(first, list);
        if (chosen >= 2) text = GroupMark + text;
        if (!text.empty()) w->ChooseFromBox.SetText(text);
    });
}

void ShowBigList(int16_t list) {
    ErrorTrap trap("ShowBigList", "Lists");
    ChooseNameWnd* w = Window();
    if (!w) return;
    pf::Surface& s = w->Surface();
    trap(1, [&] { s.Clear(); });
    if (list < 0) return;
    const ListArea a = ChooseListArea();
    trap(2, [&] { w->SetCaption(QW2::TrimAll(CategoryNames(list + FirstListCategory, 0)) + " Choose List"); });
    trap(3, [&] {
        s.SetFillPattern(pf::FillSolid);
        s.SetFillColor(pf::vbWhite);
        s.SetPenColor(pf::vbBlack);
        s.DrawBox(a.left - 2 * TwipsX(), a.top - 2 * TwipsY(), a.right + 2 * TwipsX(), a.bottom + 2 * TwipsY());
    });
    trap(4, [&] {
        const bool types = list == InstrumentTypeList;
        const int textWidth = Rounded(a.columnWidth - (types ? 24.0 : 4.0) * TwipsX());
        s.SetFontFace(WindowFontName(WindowChooseName));
        s.SetFontPoints(WindowFontAttr(WindowChooseName, FontAttrSize));
        const int first = FirstShown(a, list), last = LastShown(a, list);
        for (int p = first; p <= last; ++p) {
            const Cell c = CellOf(a, first, p);
            const int slot = CategoryOrderPointers(p, list);
            int textLeft = c.left;
            if (types) {
                drawTypePict(s, SmallKindPicture + TypeDetails(slot, TypeKind), int16_t(c.top), int16_t(c.left));
                textLeft = Rounded(c.left + double(KindPictureWidthPixels) * TwipsX());
            }
            const std::string name = QW2::FNEllipsisStr(s, PhraseText(slot, list), textWidth);
            QW2::TextBox(s, name, int16_t(c.top), int16_t(textLeft), int16_t(c.bottom), int16_t(c.right), AlignLeft);
            if (GroupChoice(p) == -1)
                QW2::InvertArea(s, int16_t(c.top), int16_t(c.left), int16_t(c.bottom), int16_t(c.right));
        }
    });
    trap(5, [&] { ShowQtySel(list); });
    trap(6, [&] {
        if (list != InstrumentTypeList)
            for (int n = 1; n <= KindCount; ++n) w->ChooseIcon(n).SetVisible(false);
    });
}

void DoBigListInverts(int16_t list) {
    ErrorTrap trap("DoBigListInverts", "Lists");
    ChooseNameWnd* w = Window();
    if (!w || list < 0) return;
    trap(1, [&] {
        pf::Surface& s = w->Surface();
        const ListArea a = ChooseListArea();
        const int first = FirstShown(a, list), last = LastShown(a, list);
        for (int p = first; p <= last; ++p) {
            if (GroupChoice(p) != -1) continue;
            const Cell c = CellOf(a, first, p);
            QW2::InvertArea(s, int16_t(c.top), int16_t(c.left), int16_t(c.bottom), int16_t(c.right));
        }
    });
}

int16_t FNFindListClick(int16_t mode, int x, int y) {
    ErrorTrap trap("FNFindListClick", "Lists");
    ChooseNameWnd* w = Window();
    if (!w || pf::ActiveForm() != w) return 0;
    const ListArea a = ChooseListArea();
    if (x < a.left || x > a.right || y < a.top || y > a.bottom) return 0;
    int16_t p = 0;
    trap(1, [&] { DoBigListInverts(gSC); });
    trap(2, [&] {
        const bool shift = ExtendsSelection() && ShiftDown;
        const bool ctrl = ExtendsSelection() && CtrlDown;
        if (!shift && !ctrl) ClearListSelection();
        p = int16_t(PositionAt(a, gSC, x, y));
        if (p != 0) GroupChoice(p) = mode == -1 ? int16_t(-1) : int16_t(GroupChoice(p) == 0 ? -1 : 0);
        if (!shift) return;
        int low = 0, high = -1;
        for (int q = 0; q <= Count(gSC); ++q) {
            if (GroupChoice(q) != -1) continue;
            if (high < 0) low = q;
            high = q;
        }
        for (int q = low; q <= high; ++q) GroupChoice(q) = -1;
    });
    trap(3, [&] {
        DoBigListInverts(gSC);
        ShowQtySel(gSC);
    });
    return p;
}

void ChooseMagic(int x, int y) {
    ErrorTrap trap("ChooseMagic", "Lists");
    ChooseNameWnd* w = Window();
    if (!w || gSC < 0 || gSC >= PhraseListCount) return;
    trap(1, [&] {
        const ListArea a = ChooseListArea();
        std::string hover;
        if (x >= a.left && x < a.right && y >= a.top && y < a.bottom) hover = NameAt(PositionAt(a, gSC, x, y), gSC);
        if (w->ChooseTxt.Caption() != hover) w->ChooseTxt.SetCaption(hover);
    });
}

void ChooseIconClicked(int16_t n) {
    ErrorTrap trap("ChooseIconClicked", "Lists");
    ChooseNameWnd* w = Window();
    if (n == 0 || !w || gSC < 0) return;
    int found = 0;
    trap(1, [] { ClearListSelection(); });
    trap(2, [] { QW1::Asortex(gSC, 1); });
    trap(3, [&] {
        for (int p = 1; p <= Count(gSC) && !found; ++p) {
            if (TypeDetails(CategoryOrderPointers(p, gSC), TypeKind) != n - 1) continue;
            GroupChoice(p) = -1;
            found = p;
        }
    });
    trap(4, [&] {
        // The column of the type, from the rows a column holds at this font.
        const int rows =
            std::max(1, int(136.0 * TwipsY() / (WindowFontAttr(WindowChooseName, FontAttrLineHeight) + 1)));
        const int value = found ? pf::CInt(double(found) / rows) + 1 : w->HScroll1.Value();
        const int target = std::clamp(value, 1, w->HScroll1.Max());
        if (target != w->HScroll1.Value()) w->HScroll1.SetValue(target);
        else ShowBigList(gSC);
    });
}

void SetChooseScroll() {
    ErrorTrap trap("SetChooseScroll", "Lists");
    ChooseNameWnd* w = Window();
    if (!w) return;
    const ListArea a = ChooseListArea();
    if (gSC < 0) return;
    trap(1, [&] {
        pf::HScrollBar& bar = w->HScroll1;
        const int columns = std::max(1, (Count(gSC) + a.perColumn - 1) / a.perColumn);
        bar.SetMin(1);
        bar.SetLargeChange(Count(gSC) > 0 ? a.columns : 1);
        bar.SetSmallChange(1);
        // Setting the maximum brings a value beyond it back, which redraws.
        bar.SetMax(columns);
    });
}

}  // namespace Lists
