// worksheet/context_menu.cpp: the worksheet's context menu commands.
#include "worksheet/context_menu.h"

#include "core/error_trap.h"
#include "draw/invalidate.h"
#include "draw/window_fonts.h"
#include "model/special_queue.h"
#include "platform/drawing/fonts.h"
#include "platform/runtime/rt.h"
#include "state/code_numbers.h"
#include "state/main_window_state.h"
#include "state/phrase_tables.h"
#include "state/settings_state.h"
#include "state/show_state.h"
#include "state/worksheet_geometry_state.h"
#include "state/worksheet_state.h"
#include "worksheet/DisplayWnd.h"
#include "worksheet/hit_test.h"

namespace {

void Relaid() {
    RefigureColumns = -1;
    qw::RefreshWorksheet();
}

}  // namespace

namespace Display {

void WireContextMenus(DisplayWnd& w) {
    w.ContextMenu.SetVisible(false);
    w.ContextAutoColumnItem.Click = [] { ContextAutoColumnItem_Click(); };
    w.ContextWidenItem.Click = [] { ContextWidenItem_Click(); };
    w.ContextColumnsItem.Click = [] { ContextColumnsItem_Click(); };
    w.ContextFontSizeItem.Click = [] { ContextFontSizeItem_Click(); };
}

void ContextAutoColumnItem_Click() {
    ErrorTrap trap("ContextAutoColumnItem_Click", "DisplayWnd");
    trap(1, [] {
        WidenedColumn = 0;
        Relaid();
    });
}

void ContextWidenItem_Click() {
    ErrorTrap trap("ContextWidenItem_Click", "DisplayWnd");
    int16_t c = 0;
    trap(1, [&] {
        MouseX = PressX;
        MouseY = PressY;
        c = FNColumnFind();
    });
    if (c < 1 || c > WorkColumns(gDIO, 0)) return;
    trap(2, [&] {
        const int16_t category = WorkColumns(gDIO, c);
        WidenedColumn = category;
        gCsc = c;
        gCid = category;
        if (IsListCategory(category)) gSC = static_cast<int16_t>(category - FirstListCategory);
    });
    trap(3, [] { Relaid(); });
}

void ContextColumnsItem_Click() {
    ErrorTrap trap("ContextColumnsItem_Click", "DisplayWnd");
    trap(1, [] { QW2::PushSpecial(ActionOpenWorkColumns); });
}

void ContextFontSizeItem_Click() {
    QW2::SlotFont font;
    if (!QW2::AskSlotFont(WindowMain, QW2::SmallestPoints, QW2::LargestPoints, font)) return;
    ErrorTrap trap("ContextFontSizeItem_Click", "DisplayWnd");
    trap(1, [&] { QW2::StoreSlotFont(WindowMain, font); });
    trap(2, [&] {
        DisplayWnd& w = TheDisplayWnd();
        pf::FontSpec face = w.Font();
        face.face = font.face;
        face.points = font.points;
        face.bold = face.italic = false;
        w.SetFont(face);
        for (pf::Control* c :
             {static_cast<pf::Control*>(&w.DisplayEditBox), static_cast<pf::Control*>(&w.DisplayMouseOver),
              static_cast<pf::Control*>(&w.DisplayWhat)}) {
            pf::FontSpec own = c->Font();
            own.face = font.face;
            own.points = font.points;
            c->SetFont(own);
        }
    });
    trap(3, [] { Relaid(); });
}

}  // namespace Display
