// worksheet/context_menu.cpp: the worksheet's context menu commands.
#include "worksheet/context_menu.h"

#include <string>

#include "core/error_trap.h"
#include "draw/invalidate.h"
#include "draw/line_heights.h"
#include "model/special_queue.h"
#include "platform/drawing/fonts.h"
#include "platform/runtime/rt.h"
#include "platform/windows/dialogs.h"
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

constexpr int SmallestPoints = 1, LargestPoints = 100;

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
    pf::CommonDialog dialog;
    bool cancelled = false;
    // Until the dialog has closed nothing is changed, and nothing reported.
    IgnoreErrors([&] {
        dialog.cancelError = true;
        dialog.color = 0;
        dialog.fontName = WindowFontName(WindowMain);
        dialog.fontSize = WindowFontAttr(WindowMain, FontAttrSize);
        dialog.min = SmallestPoints;
        dialog.max = LargestPoints;
        dialog.flags = pf::cdlCFScreenFonts | pf::cdlCFLimitSize | pf::cdlCFForceFontExist;
        OnErrors(
            {pf::ErrCancel}, [&] { dialog.ShowFont(); }, [&] { cancelled = true; });
    });
    if (cancelled) return;
    ErrorTrap trap("ContextFontSizeItem_Click", "DisplayWnd");
    std::string name;
    int16_t size = 0;
    trap(1, [&] {
        name = dialog.fontName;
        size = pf::ToInt16(pf::CInt(dialog.fontSize));
    });
    trap(2, [&] {
        WindowFontName(WindowMain) = name;
        WindowFontAttr(WindowMain, FontAttrSize) = size;
    });
    trap(3, [&] {
        DisplayWnd& w = TheDisplayWnd();
        pf::FontSpec font = w.Font();
        font.face = name;
        font.points = size;
        font.bold = font.italic = false;
        w.SetFont(font);
        for (pf::Control* c :
             {static_cast<pf::Control*>(&w.DisplayEditBox), static_cast<pf::Control*>(&w.DisplayMouseOver),
              static_cast<pf::Control*>(&w.DisplayWhat)}) {
            pf::FontSpec own = c->Font();
            own.face = name;
            own.points = size;
            c->SetFont(own);
        }
    });
    trap(4, [&] { WindowFontAttr(WindowMain, FontAttrLineHeight) = Init::HappyHeight(name, size); });
    trap(5, [] {
        DocDirty(DocSettings) = -1;
        Relaid();
    });
}

}  // namespace Display
