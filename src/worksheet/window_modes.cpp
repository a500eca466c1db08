// worksheet/window_modes.cpp: switching the main window between worksheet
// and page-layout mode, and the pieces drawn for each.
#include "worksheet/window_modes.h"

#include <string>

#include "core/common.h"
#include "core/error_trap.h"
#include "core/window_placements.h"
#include "draw/lines_boxes.h"
#include "draw/pictures.h"
#include "layouts/ShowTitleWnd.h"
#include "layouts/fixed_text.h"
#include "platform/drawing/printer.h"
#include "platform/drawing/window_surface.h"
#include "platform/runtime/rt.h"
#include "platform/windows/controls.h"
#include "platform/windows/form.h"
#include "platform/windows/menu.h"
#include "platform/windows/menu_find.h"
#include "platform/windows/screen.h"
#include "prefs/captions.h"
#include "state/layout_tables.h"
#include "state/settings_state.h"
#include "state/show_tables.h"
#include "state/worksheet_geometry_state.h"
#include "state/worksheet_state.h"
#include "worksheet/DisplayWnd.h"
#include "worksheet/editing/DupeWnd.h"
#include "worksheet/editing/FreeSpaceWnd.h"
#include "worksheet/editing/IfWnd.h"

namespace {

constexpr const char* LayoutMenus[4] = {"PaperworkMenu", "HeaderMenu", "BodyMenu", "GangingMenu"};
constexpr int ScrollStep = 500;
constexpr int TabsRightOfBody = 240;
constexpr int TrashBelowBodyPixels = 3;
constexpr int WorksheetTabPixels = 95, LayoutTabPixels = 81, TabPixelsHigh = 16;
constexpr int TrashPixels = 16;
constexpr int TrashPicture = 563;

int PxX(int n) { return n * pf::ScreenTwipsPerPixelX(); }
int PxY(int n) { return n * pf::ScreenTwipsPerPixelY(); }

void ShowLayoutMenus(DisplayWnd& w, bool on) {
    for (const char* name : LayoutMenus)
        if (pf::Menu* menu = pf::FindMenu(w, name)) menu->SetVisible(on);
}

// The page's scroll in page-layout mode, 0 in worksheet mode.
int ScrollLeft() { return gWorkMode != 0 ? TheDisplayWnd().DisWndHScroll.Value() : 0; }
int ScrollTop() { return gWorkMode != 0 ? TheDisplayWnd().DisWndVScroll.Value() : 0; }

// A window that is not there: "Object variable not set".
constexpr int32_t ObjectMissing = 91;

pf::Form* LoadedFormNamed(std::string_view name) {
    for (pf::Form* form : pf::LoadedForms())
        if (form->Name() == name) return form;
    return nullptr;
}

ShowTitleWnd& ShowTitleWindow() {
    ShowTitleWnd* window = LoadedWindow<ShowTitleWnd>();
    if (!window) pf::Raise(ObjectMissing);
    return *window;
}

}  // namespace

namespace Display2 {

std::vector<pf::Control*> WorksheetModeControls(DisplayWnd& w) {
    return {&w.DisplayToolPict, &w.WorksheetAllBtn, &w.ViewBtn11,      &w.ViewBtn12,        &w.ViewBtn13,
            &w.ViewBtn14,       &w.ViewBtn15,       &w.ViewBtn16,      &w.Label2,           &w.Label5,
            &w.Label7,          &w.DisplayWhat,     &w.DisplayEditBox, &w.DisplayMouseOver, &w.DisplayAppendBtn,
            &w.DisplayListBtn,  &w.DisplayLibBtn,   &w.HoldTxt};
}

void HideWorksheetControls() {
    for (pf::Control* c : WorksheetModeControls(TheDisplayWnd())) c->SetVisible(false);
}

void LayoutBtnBuild() {
    ErrorTrap trap("LayoutBtnBuild", "Display2");
    DisplayWnd& w = TheDisplayWnd();
    int inside = 0;
    trap(1, [&] {
        const int pixels = pf::GetSystemMetrics(pf::SM_CXEDGE) + pf::GetSystemMetrics(pf::SM_CXSIZE) +
                           pf::GetSystemMetrics(pf::SM_CYMENU) + 2 * pf::GetSystemMetrics(pf::SM_CXFRAME);
        inside = w.Height() - pf::CInt(double(pixels) * pf::ScreenTwipsPerPixelY());
    });
    trap(2, [&] {
        w.DisWndHScroll.Move(w.DisWndHScroll.Left(), inside - (w.DisWndHScroll.Height() - PxY(1)),
                             BodyRight - BodyLeft - 3785, w.DisWndHScroll.Height());
    });
    trap(3, [&] {
        pf::VScrollBar& bar = w.DisWndVScroll;
        bar.SetMin(0);
        bar.SetSmallChange(ScrollStep);
        bar.SetLargeChange(pf::CInt(w.Height() / 2.0));
        bar.SetMax(pf::ToInt16(pf::CLng(pf::ThePrinter().PageHeight() - w.Height() / 2.0)));
    });
    trap(4, [&] {
        pf::HScrollBar& bar = w.DisWndHScroll;
        bar.SetMin(0);
        bar.SetMax(pf::ToInt16(pf::CLng(pf::ThePrinter().PageWidth() - w.Width() / 2.0)));
        bar.SetSmallChange(ScrollStep);
        bar.SetLargeChange(pf::CInt(w.Height() / 2.0));
    });
    trap(5, [&] {
        w.SetScaleLeft(w.DisWndHScroll.Value());
        w.SetScaleTop(w.DisWndVScroll.Value());
    });
    trap(6, [&] {
        ShowLayoutMenus(w, true);
        w.DisWndHScroll.SetVisible(true);
        w.LayoutTextEF.SetVisible(false);
    });
    trap(7, [] { QW2::SetPops(); });
}

void HideLayoutMenus() {
    DisplayWnd& w = TheDisplayWnd();
    ShowLayoutMenus(w, false);
    w.DisWndHScroll.SetVisible(false);
    Layout2::SaveField();
}

void GetShowTitleWnd() {
    ShowTitleWnd& window = ShowTitleWindow();
    for (const ShowTitleWnd::TitleField& field : ShowTitleWnd::Fields)
        ShowInfo(field.line) = (window.*field.box).Text();
}

void FillShowTitleWnd() {
    IgnoreErrors([] {
        ShowTitleWnd& window = ShowTitleWindow();
        for (const ShowTitleWnd::TitleField& field : ShowTitleWnd::Fields) {
            pf::TextBox& box = window.*field.box;
            pf::FontSpec font = box.Font();
            if (!HeaderOverrideFonts(field.slot).empty()) font.face = HeaderOverrideFonts(field.slot);
            if (HeaderOverrideAttrs(field.slot, 3) > 0) font.points = HeaderOverrideAttrs(field.slot, 3);
            const int16_t style = HeaderOverrideAttrs(field.slot, 9);
            font.italic = (style & 2) != 0;
            font.bold = (style & 1) != 0;
            font.strikethrough = (style & 128) != 0;
            font.underline = (style & 4) != 0;
            IgnoreErrors([&] { box.SetFont(font); });
            box.SetText(ShowInfo(field.line));
        }
        window.TitleOrideBtn.SetValue(HeaderOverrideAttrs(0, 0) == -1 ? pf::vbChecked : pf::vbUnchecked);
        window.LongOrideBtn.SetValue(HeaderOverrideAttrs(5, 0) == -1 ? pf::vbChecked : pf::vbUnchecked);
    });
}

}  // namespace Display2

namespace Display3 {

void DrawTabPict(int16_t number) {
    ErrorTrap trap("DrawTabPict", "Display3");
    int top = 0, left = 0;
    trap(1, [&] {
        top = BodyBottom + PxY(2);
        left = BodyLeft + TabsRightOfBody;
    });
    trap(2, [&] {
        top += ScrollTop();
        left += ScrollLeft();
    });
    trap(3, [&] { QW1::DrawPicture(TheDisplayWnd().Surface(), number, pf::ToInt16(top), pf::ToInt16(left)); });
}

bool FNOnModeTab(int16_t tab, float x, float y) {
    const int left = BodyLeft + TabsRightOfBody + ScrollLeft() + (tab == LayoutTabs ? PxX(WorksheetTabPixels) : 0);
    const int width = PxX(tab == LayoutTabs ? LayoutTabPixels : WorksheetTabPixels);
    const int top = BodyBottom + PxY(2) + ScrollTop();
    return x >= left && x < left + width && y >= top && y < top + PxY(TabPixelsHigh);
}

// The picture keeps its place in the window: the drawing origin follows the
// bars, so the bars' values are added, not taken away. It stands in the tab
// strip, left of the tabs and under the strip's rule, where the page is never
// drawn, so that no block of the page lies under it.
int16_t TrashTop() { return pf::ToInt16(BodyBottom + PxY(TrashBelowBodyPixels) + ScrollTop()); }
int16_t TrashLeft() { return pf::ToInt16(BodyLeft + ScrollLeft()); }

void DrawTrashPict() {
    ErrorTrap trap("DrawTrashPict", "Display3");
    trap(1, [] { QW1::DrawPicture(TheDisplayWnd().Surface(), TrashPicture, TrashTop(), TrashLeft()); });
}

void InvertTrashPict() {
    // Inversion works in window pixels: the bars' values come off again.
    const int top = TrashTop() - ScrollTop(), left = TrashLeft() - ScrollLeft();
    QW2::InvertArea(TheDisplayWnd().Surface(), pf::ToInt16(top), pf::ToInt16(left), pf::ToInt16(top + PxY(TrashPixels)),
                    pf::ToInt16(left + PxX(TrashPixels)));
}

bool FNOnTrash(float x, float y) {
    const int left = TrashLeft(), top = TrashTop();
    return x >= left && x < left + PxX(TrashPixels) && y >= top && y < top + PxY(TrashPixels);
}

}  // namespace Display3

namespace Display4 {

void UnloadSecondaryWnds() {
    struct Secondary {
        int number;
        const char* name;
    };
    // Clone and Search & Replace close too: left open, they would act on the
    // next show with what they were given for this one (Clone's category
    // label and target).
    static constexpr Secondary Windows[13] = {{4, "ChooseNameWnd"},
                                              {FreeSpaceWnd::WindowNumber, "FreeSpaceWnd"},
                                              {DupeWnd::WindowNumber, "DupeWnd"},
                                              {10, "AddingUnitsWnd"},
                                              {11, "ControlWnd"},
                                              {14, "ClipboardWnd"},
                                              {15, "MaintenanceWnd"},
                                              {IfWnd::WindowNumber, "IfWnd"},
                                              {17, "ColorFramesWnd"},
                                              {ShowTitleWnd::WindowNumber, "ShowTitleWnd"},
                                              {32, "DimDetailsWnd"},
                                              {33, "NotesWnd"},
                                              {34, "ReportsWnd"}};
    for (const Secondary& s : Windows) {
        if (WindowOpen(s.number) != -1) continue;
        if (pf::Form* form = LoadedFormNamed(s.name)) form->Unload();
    }
}

}  // namespace Display4

namespace Display4 {

void PlaceSecondaryWnd(pf::Form& window, int slot) {
    const DisplayWnd* main = LoadedWindow<DisplayWnd>();
    if (Init::WindowPlaceStored(slot)) Init::RestoreWindowPlace(slot, window, false);
    else if (main && main->Visible()) Misc::PlaceInside(window, *main);
    else Misc::CenterForm(window);
}

}  // namespace Display4
