// worksheet/popup_fields.cpp: painting pop-up fields, always on windows and so
// in screen pixels, and opening the main window's two menus.
#include "worksheet/popup_fields.h"

#include <string>

#include "core/error_trap.h"
#include "model/chop_text.h"
#include "platform/drawing/surface.h"
#include "platform/drawing/window_surface.h"
#include "platform/runtime/rt.h"
#include "platform/windows/form.h"
#include "platform/windows/screen.h"
#include "state/show_state.h"
#include "state/worksheet_state.h"
#include "worksheet/DisplayWnd.h"
#include "worksheet/PopWnd.h"

namespace Pops {

namespace {

constexpr int16_t PopupMinWidth = 3000;
constexpr int16_t TextRoom = 820;    // the arrow's room and the margins
constexpr int16_t ArrowRight = 200;  // the arrow's top row runs from right - 400 to right - 200
constexpr int16_t PopupArrowLeft = 400;
constexpr int16_t StrikePixels = 3;
constexpr int32_t StrikeRed = 255;
constexpr int NoMaximum = 32767;

int PxX(int n) { return n * pf::ScreenTwipsPerPixelX(); }
int PxY(int n) { return n * pf::ScreenTwipsPerPixelY(); }

struct FieldBox {
    int16_t left = 0, top = 0, right = 0, bottom = 0, height = 0;
};

// The field's steps with either a fixed width or the measured one bounded.
FieldBox PaintField(ErrorTrap& trap, pf::Surface& s, std::string_view caption, int16_t top, int16_t left,
                    int16_t fixedWidth, int16_t maxWidth, bool bold = true, bool chop = true) {
    FieldBox box{left, top, left, top, 0};
    std::string text(caption);
    trap(1, [&] {
        s.SetFontFace("Arial");
        s.SetFontPoints(10);
        s.SetPenStyle(pf::PenSolid);
    });
    trap(2, [&] {
        if (text.empty()) text = "(?)";
    });
    trap(3, [&] {
        box.height = pf::ToInt16(pf::CInt(s.MeasureHeight(text)) + PxY(5));
        int width = fixedWidth;
        if (width == 0) {
            width = pf::CInt(s.MeasureWidth(text)) + TextRoom;
            if (width < PopupMinWidth) width = PopupMinWidth;
            if (width > maxWidth) width = maxWidth;
        }
        box.bottom = pf::ToInt16(top + box.height);
        box.right = pf::ToInt16(left + width);
    });
    trap(4, [&] {
        s.SetPenWidth(1);
        s.SetPenColor(pf::vbBlack);
        s.SetFillColor(pf::vbButtonFace);
        s.SetFillPattern(pf::FillSolid);
        s.DrawBox(box.left, box.top, box.right, box.bottom);
    });
    trap(5, [&] {
        const int x1 = box.left + PxX(1), y1 = box.top + PxY(1);
        const int x2 = box.right - PxX(1), y2 = box.bottom - PxY(1);
        s.SetPenColor(pf::vb3DHighlight);
        s.DrawSegment(x1, y1, x1, y2);
        s.DrawSegment(x1, y1, x2, y1);
        s.SetPenColor(pf::vbButtonShadow);
        s.DrawSegment(x1, y2, x2, y2);
        s.DrawSegment(x2, y1, x2, y2);
        s.SetPenColor(pf::vbBlack);
    });
    trap(6, [&] {
        s.SetFontBold(bold);
        const std::string shown = chop ? QW2::FNChopStr(s, text, (box.right - PopupArrowLeft) - (box.left + PxX(3)))
                                       : text;
        s.SetTextPosition(box.left + PxX(8), box.top + PxY(2));
        s.PrintText(shown);
        s.SetFontBold(false);
    });
    trap(7, [&] {
        s.SetPenColor(pf::vbBlack);
        s.SetPenStyle(pf::PenSolid);
        s.SetPenWidth(1);
        int y = box.top + (box.bottom - box.top) / 2 - PxY(2);
        int xa = box.right - PopupArrowLeft, xb = box.right - ArrowRight;
        while (xb >= xa) {
            s.DrawSegment(xa, y, xb, y);
            s.SetPoint(xb, y, pf::vbBlack);
            xa += PxX(1);
            xb -= PxX(1);
            y += PxY(1);
        }
    });
    return box;
}

pf::Surface& MainWindowSurface() { return TheDisplayWnd().Surface(); }

bool Inside(float x, float y, int left, int top, int right, int bottom) {
    return x >= left && x < right && y >= top && y < bottom;
}

}  // namespace

std::string SystemLetter(int system) { return std::string(1, static_cast<char>('A' + system)); }

void DrawSystemPopUp(pf::Surface& window, const SystemPopUp& field, int system) {
    DrawThePopUp(window, SystemLetter(system), field.top, field.left, field.width);
}

void DrawLimitsPopUp(pf::Surface& window, int16_t top, int16_t left, int16_t maxWidth) {
    PopWnd& pops = ThePopWnd();
    for (int n = 1; n <= LimitCount; ++n) pops.LimitsPopItem[n].SetCaption(LimitLabel(n));
    DrawThePopUp(window, CurrentLimit == 0 ? std::string("None") : LimitLabel(CurrentLimit), top, left, maxWidth);
}

std::string ShownCaption(const std::string& caption) {
    std::string out;
    for (size_t k = 0; k < caption.size(); ++k) {
        out += caption[k];
        if (caption[k] == '&' && k + 1 < caption.size() && caption[k + 1] == '&') ++k;
    }
    return out;
}

void DrawThePopUp(pf::Surface& window, std::string_view text, int16_t top, int16_t left, int16_t maxWidth) {
    ErrorTrap trap("DrawThePopUp", "Pops");
    PaintField(trap, window, text, top, left, 0, maxWidth);
}

void DrawFixedPopUp(pf::Surface& window, std::string_view text, int16_t top, int16_t left, int16_t width) {
    ErrorTrap trap("DrawFixedPopUp", "Pops");
    PaintField(trap, window, text, top, left, width, NoMaximum, false);
}

void DrawWholePopUp(pf::Surface& window, std::string_view text, int16_t top, int16_t left, int16_t width, bool bold) {
    ErrorTrap trap("DrawWholePopUp", "Pops");
    PaintField(trap, window, text, top, left, width, NoMaximum, bold, false);
}

// Statements 1 to 7 are the field's; 8 takes the caption, 9 strikes it.
void DrawViewMenu157(int16_t entry) {
    ErrorTrap trap("DrawViewMenu157", "Pops");
    std::string caption;
    trap(8, [&] {
        PopWnd& pops = ThePopWnd();
        CheckOneEntry(pops.ViewMenu157Item, entry);
        caption = ShownCaption(pops.ViewMenu157Item[entry].Caption());
    });
    PaintField(trap, MainWindowSurface(), caption, ViewFieldTop, FieldLeft, MainFieldWidth, NoMaximum);
}

void DrawSortedByMenu156(int16_t entry) {
    ErrorTrap trap("DrawSortedByMenu156", "Pops");
    std::string caption;
    trap(8, [&] {
        PopWnd& pops = ThePopWnd();
        CheckOneEntry(pops.SortedByMenu156Item, entry);
        caption = ShownCaption(pops.SortedByMenu156Item[entry].Caption());
    });
    pf::Surface& s = MainWindowSurface();
    const FieldBox box = PaintField(trap, s, caption, SortedByFieldTop, FieldLeft, MainFieldWidth, NoMaximum);
    trap(9, [&] {
        if (SortOrderBroken != -1) return;
        const int ym = pf::CInt(box.top + box.height / 2.0);
        s.SetPenWidth(StrikePixels);
        s.SetPenColor(StrikeRed);
        s.DrawSegment(box.left, ym, box.right, ym);
        s.SetPenColor(pf::vbBlack);
        s.SetPenWidth(1);
    });
}

int PopUpFieldHeight() { return pf::CInt(MainWindowSurface().MeasureHeight("Pop UpMenu Text")) + PxY(8); }

bool PopupFieldPress(float x, float y) {
    DisplayWnd& main = TheDisplayWnd();
    const int height = PopUpFieldHeight();
    for (int16_t top : {ViewFieldTop, SortedByFieldTop}) {
        if (!Inside(x, y, FieldLeft, top, FieldLeft + MainFieldWidth, top + height)) continue;
        PopWnd& pops = ThePopWnd();
        main.PopupMenu(top == ViewFieldTop ? pops.ViewMenu157 : pops.SortedByMenu156, FieldLeft, top);
        return true;
    }
    return false;
}

}  // namespace Pops
