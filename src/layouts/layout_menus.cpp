// layouts/layout_menus.cpp: the page-layout menus: captions, handlers,
// enabling, and File > Print Setup.
#include "layouts/layout_menus.h"

#include <array>
#include <string>

#include "core/error_trap.h"
#include "core/file_checks.h"
#include "draw/fonts_styles.h"
#include "draw/invalidate.h"
#include "layouts/block_selection.h"
#include "layouts/column_sequence.h"
#include "layouts/layout_flags.h"
#include "layouts/layout_repair.h"
#include "layouts/page_view.h"
#include "platform/drawing/printer.h"
#include "platform/drawing/window_surface.h"
#include "platform/runtime/rt.h"
#include "platform/windows/application.h"
#include "platform/windows/dialogs.h"
#include "platform/windows/msgbox.h"
#include "print/column_widths.h"
#include "print/page_geometry.h"
#include "print/printer_dialogs.h"
#include "state/layout_tables.h"
#include "state/output_state.h"
#include "state/print_state.h"
#include "state/show_state.h"
#include "state/worksheet_state.h"
#include "worksheet/DisplayWnd.h"

namespace {

// The Body entries: column item added, or the block put on the page.
constexpr int BodyEntryNone = -1, BodyGraphicEntry = 32, BodyFixedTextEntry = 33;
constexpr int FirstLineEntry = 27, LastLineEntry = 30;
constexpr int FirstCombinedEntry = 22, LastCombinedEntry = 25;
constexpr const char* BodyCaptions[34] = {"Mark",
                                          "Channel",
                                          "Dimmer",
                                          "Unit#",
                                          "Wattage",
                                          "Circuit#",
                                          "System",
                                          "Number 1",
                                          "Number 2",
                                          "Number 3",
                                          "Number 4",
                                          "Purpose",
                                          "Hanging Position",
                                          "Instrument Type",
                                          "Color",
                                          "Template",
                                          "Circuit Name",
                                          "Text 1",
                                          "Text 2",
                                          "Text 3",
                                          "Text 4",
                                          "-",
                                          "Position && Unit#",
                                          "Type && Wattage",
                                          "Ckt Name && #",
                                          "Color && Template",
                                          "-",
                                          "Dotted Vertical Line",
                                          "Thin Vertical Line",
                                          "Thick Vertical Line",
                                          "Extra Space",
                                          "-",
                                          "Graphic",
                                          "Fixed Text"};
constexpr const char* GangingCaptions[5] = {"None", "By Channel", "By Dimmer", "By Ckt#", "By Ckt Name && #"};

// The handler names of the Header entries, by slot 0 to 4.
constexpr const char* HeaderHandlers[5] = {"ShowTitleItem_Click", "PaperworkTitleItem_Click", "PageNumItem_Click",
                                           "DateItem_Click", "TimeItem_Click"};

constexpr const char* PictureFilter = "Pictures(*.bmp;*.ico)|*.bmp;*.ico";
constexpr int PictureDialogFlags = pf::cdlOFNFileMustExist | pf::cdlOFNHideReadOnly;
constexpr int PrintSetupOnly = 64;
constexpr int FontMin = 1, FontMax = 100;

// The column item of a Body entry; BodyEntryNone for separators and blocks.
int BodyEntryItem(int entry) {
    if (entry <= LastColumnCategory) return entry;  // one entry per worksheet column
    if (entry >= FirstCombinedEntry && entry <= LastCombinedEntry) return entry - FirstCombinedEntry + ItemPosUnit;
    if (entry >= FirstLineEntry && entry <= LastLineEntry) return entry - FirstLineEntry + ItemDottedLine;
    return BodyEntryNone;
}

bool IsLineEntry(int entry) { return entry >= FirstLineEntry && entry <= LastLineEntry; }

// The Header entries of slots 0 to 4.
std::array<pf::Menu*, 5> HeaderEntries(DisplayWnd& w) {
    return {&w.ShowTitleItem, &w.PaperworkTitleItem, &w.PageNumItem, &w.DateItem, &w.TimeItem};
}

int16_t& Shown(int slot) { return PInfo(gPwork, slot, AttrShown); }

// The open dialog for a picture file; the chosen path, or nothing on Cancel.
bool ChoosePicture(const char* title, std::string& path) {
    pf::CommonDialog dialog;
    dialog.cancelError = true;
    dialog.dialogTitle = title;
    dialog.fileName = "";
    dialog.filter = PictureFilter;
    dialog.filterIndex = 1;
    dialog.flags = PictureDialogFlags;
    bool chosen = true;
    OnErrors(
        {pf::ErrCancel}, [&] { dialog.ShowOpen(); }, [&] { chosen = false; });
    if (chosen) path = dialog.fileName;
    return chosen;
}

// Repair, the find step when asked (the page number changes the rows a page
// holds), column widths, page drawing and repaint.
void RedrawRepaired(bool find = false) {
    Layout::ValidateLayout(gPwork);
    if (find && gWorkMode == 1) MainCode4::ImageFind();
    MainCode4::ImageFigwid();
    Layout::RedrawPageView();
}

// The Ganging entries checked from the kind's choice; the menu disabled for
// kinds that do not gang.
void ShowGanging(DisplayWnd& w) {
    if (gPwork >= KindCheatSheet) {
        w.GangingMenu.SetEnabled(false);
        return;
    }
    const int chosen = PInfo(gPwork, SlotGanging, AttrShown) < 0 ? 0 : PInfo(gPwork, SlotGanging, AttrShown);
    w.GangingItem.ForEach([chosen](pf::Menu& item, int i) { item.SetChecked(i == chosen); });
}

}  // namespace

namespace Layout {

void WireLayoutMenus(DisplayWnd& w) {
    w.HeaderMenu.SetVisible(false);
    w.BodyMenu.SetVisible(false);
    w.GangingMenu.SetVisible(false);
    w.BodyItem.ForEach([](pf::Menu& item, int i) {
        item.SetCaption(BodyCaptions[i]);
        item.Click = [i] { BodyItem_Click(i); };
    });
    w.GangingItem.ForEach([](pf::Menu& item, int i) {
        item.SetCaption(GangingCaptions[i]);
        item.Click = [i] { GangingItem_Click(i); };
    });
    const auto headerItems = HeaderEntries(w);
    for (int16_t slot = SlotShowTitle; slot <= SlotTime; ++slot)
        headerItems[std::size_t(slot)]->Click = [slot] { HeaderItem_Click(slot); };
    w.HeaderGraphicItem.Click = [] { HeaderGraphicItem_Click(); };
    w.HugItem.ForEach([](pf::Menu& item, int i) { item.Click = [i] { HugItem_Click(i); }; });
    w.BoxItem.ForEach([](pf::Menu& item, int i) { item.Click = [i] { BoxItem_Click(i); }; });
    w.LayoutFontSizeItem.Click = [] { LayoutFontSizeItem_Click(); };
    w.PageSetupItem.Click = [] { PageSetupItem_Click(); };
}

void HeaderItem_Click(int16_t slot) {
    ErrorTrap trap(HeaderHandlers[slot], "DisplayWnd");
    trap(1, [slot] {
        if (Layout2::FNInHeader(slot)) return;
        Layout2::FNAddToHeader(slot);
        DocDirty(DocLayouts) = -1;
    });
    trap(2, [slot] { RedrawRepaired(slot == SlotPageNumber); });
}

void HeaderGraphicItem_Click() {
    Shown(SlotHeaderGraphic) = -1;
    // One picture serves the headers of every kind; Cancel keeps the one named.
    bool chosen = false;
    IgnoreErrors([&] {
        std::string path;
        chosen = ChoosePicture("Choose a graphics file for the header", path);
        if (chosen) HeaderGraphic = path;
    });
    if (!chosen) return;
    IgnoreErrors([] {
        DocDirty(DocLayouts) = -1;
        RedrawRepaired();
    });
}

void BodyItem_Click(int index) {
    ErrorTrap trap("BodyItem_Click", "DisplayWnd");
    const int kind = gPwork;
    if (index == BodyGraphicEntry) {
        bool chosen = false;
        trap(1, [&] {
            Shown(SlotBodyGraphic) = -1;
            IgnoreErrors([&] {
                std::string path;
                chosen = ChoosePicture("Choose a graphics file for the body", path);
                if (chosen) BodyGraphics(kind) = path;
            });
            if (!chosen || BodyGraphics(kind).empty()) Shown(SlotBodyGraphic) = 0;
        });
        if (!chosen) return;
    } else if (index == BodyFixedTextEntry) {
        trap(2, [] { Shown(SlotFixedText) = -1; });
    } else {
        const int item = BodyEntryItem(index);
        bool added = false;
        trap(3, [&] {
            if (item == BodyEntryNone) return;
            if (item == gMajorTyp && PageOpts(kind, OptCategoryTitle) != 0) return;
            if (!IsLineEntry(index) && Layout::FNInPrintSeq(pf::ToInt16(item))) {
                pf::MsgBox("Sorry!\r\nYou can't have more than one one\r\nof this column.", pf::vbExclamation);
                return;
            }
            added = Layout::FNAddTypToSeq(pf::ToInt16(item)) != 0;
        });
        if (!added) return;
    }
    trap(4, [] { DocDirty(DocLayouts) = -1; });
    trap(5, [] { RedrawRepaired(); });
}

void GangingItem_Click(int index) {
    ErrorTrap trap("GangingItem_Click", "DisplayWnd");
    trap(1, [index] { PInfo(gPwork, SlotGanging, AttrShown) = pf::ToInt16(index); });
    trap(2, [] { DocDirty(DocLayouts) = -1; });
    trap(3,
         [&] { TheDisplayWnd().GangingItem.ForEach([index](pf::Menu& item, int i) { item.SetChecked(i == index); }); });
    trap(4, [] { Layout::RedrawPageView(); });
}

void HugItem_Click(int index) {
    ErrorTrap trap("HugItem_Click", "DisplayWnd");
    trap(1, [index] { Layout2::ToggleHugs(HugBits[index]); });
    trap(2, [] { Layout::CheckHugMenu(TheDisplayWnd().HugItem, Layout::FNSelectedHugs()); });
    trap(3, [] { MainCode4::ImageFigwid(); });
    trap(4, [] { Layout::RedrawPageView(); });
}

void BoxItem_Click(int index) {
    ErrorTrap trap("BoxItem_Click", "DisplayWnd");
    trap(1, [index] { Layout::SetBox(pf::ToInt16(index)); });
    trap(2, [index] { Layout::CheckBoxMenu(TheDisplayWnd().BoxItem, pf::ToInt16(index)); });
    trap(3, [] { MainCode4::ImageFigwid(); });
    trap(4, [] { Layout::RedrawPageView(); });
}

void LayoutFontSizeItem_Click() {
    // The last selected block gives the dialog's starting font.
    std::string face;
    double points = TheDisplayWnd().Surface().FontPoints();
    int16_t style = 0;
    IgnoreErrors([&] {
        for (int slot = 0; slot <= LastSlot; ++slot) {
            if (PInfo(gPwork, slot, AttrSelected) == 0) continue;
            face = PFontStr(gPwork, slot);
            points = PInfo(gPwork, slot, AttrSize);
            style = PInfo(gPwork, slot, AttrStyle);
        }
    });
    pf::CommonDialog dialog;
    IgnoreErrors([&] {
        QW1::SetUpFontDialog(dialog, face, points, style);
        dialog.min = FontMin;
        dialog.max = FontMax;
    });
    bool cancelled = false;
    IgnoreErrors([&] {
        OnErrors(
            {pf::ErrCancel}, [&] { dialog.ShowFont(); }, [&] { cancelled = true; });
    });
    if (cancelled) return;
    IgnoreErrors([&] {
        const std::string name = QW1::CheckFontName(dialog.fontName, -1, FontPlaceUnlisted);
        const int16_t size = pf::CInt(dialog.fontSize);
        const int16_t chosenStyle = QW1::FNFontDialogStyle(dialog);
        for (int slot = 0; slot <= LastSlot; ++slot) {
            if (PInfo(gPwork, slot, AttrSelected) == 0) continue;
            if (!name.empty()) PFontStr(gPwork, slot) = name;
            if (size != 0) PInfo(gPwork, slot, AttrSize) = size;
            PInfo(gPwork, slot, AttrStyle) = chosenStyle;
            DocDirty(DocLayouts) = -1;
        }
    });
    // New sizes move the columns and the blocks: measured and drawn now, not
    // at the next choice of the kind.
    IgnoreErrors([] { RedrawRepaired(); });
}

void PageSetupItem_Click() {
    ErrorTrap trap("PageSetupItem_Click", "DisplayWnd");
    pf::Printer& printer = pf::ThePrinter();
    trap(1, [] { gProgressType = 1; });
    trap(2, [&] {
        // Layouts that never met a layout file carry no orientation yet.
        const int16_t orientation = PrinterInfo(PrinterInfoOrientation);
        if (orientation == pf::vbPRORPortrait || orientation == pf::vbPRORLandscape)
            printer.SetOrientation(orientation);
    });
    trap(3, [] { MorePrinterAPI::ShowPrinterSetupDialog(&TheDisplayWnd(), PrintSetupOnly); });
    trap(4, [] {
        if (FirstPageNumber <= 0) FirstPageNumber = 1;
    });
    trap(5, [] {
        qw::RefreshWorksheet();
        gProgressType = 0;
    });
    trap(6, [&] {
        PrinterInfo(PrinterInfoOrientation) = pf::ToInt16(printer.Orientation());
        DocDirty(DocLayouts) = -1;
    });
    trap(7, [] { Print::GetPageDimensions(); });
    trap(8, [] { Print::MarginsCheck(-1); });
    trap(9, [] {
        if (gWorkMode != 1 || pf::ActiveFormName() != "DisplayWnd") return;
        MainCode4::ImagePageSetup();
        MainCode4::ImageFind();
        Layout::RedrawPageView();
    });
}

void RedrawPageView() {
    // Worksheet mode shows no page: only the hidden menus follow the kind.
    if (gWorkMode != 1) {
        SetLayoutMenuStates();
        return;
    }
    MainCode4::ImagePrint();
    MainCode4::ImageRedraw();
}

void SetLayoutMenuStates() {
    ErrorTrap trap("SetLayoutMenuStates", "Layout");
    trap(1, [] { PrintChoices::UpdateBodyMenu(); });
    trap(2, [] { PrintChoices::UpdateHeaderMenu(); });
    trap(3, [] { ShowGanging(TheDisplayWnd()); });
}

}  // namespace Layout

namespace PrintChoices {

void UpdateBodyMenu() {
    ErrorTrap trap("UpdateBodyMenu", "PrintChoices");
    DisplayWnd& w = TheDisplayWnd();
    const int kind = gPwork;
    bool menusOn = false;
    trap(1, [&] {
        menusOn = kind > KindWorksheet && kind < KindDimmerInfo;
        w.BodyMenu.SetEnabled(menusOn);
        w.GangingMenu.SetEnabled(menusOn);
    });
    if (!menusOn) return;
    trap(2, [&] {
        const bool majorAsTitle = PageOpts(kind, OptCategoryTitle) != 0;
        w.BodyItem.ForEach([&](pf::Menu& entry, int i) {
            const int item = BodyEntryItem(i);
            if (item == BodyEntryNone || IsLineEntry(i)) return;
            entry.SetEnabled(!Layout::SequenceHolds(kind, item) && !(majorAsTitle && item == gMajorTyp));
        });
    });
    trap(3, [&] {
        if (!qw::FileExists(BodyGraphics(kind))) PInfo(kind, SlotBodyGraphic, AttrShown) = 0;
        w.BodyItem[BodyGraphicEntry].SetEnabled(PInfo(kind, SlotBodyGraphic, AttrShown) == 0);
        w.BodyItem[BodyFixedTextEntry].SetEnabled(PInfo(kind, SlotFixedText, AttrShown) == 0);
    });
    trap(4, [&] {
        const bool cheatSheet = kind == KindCheatSheet;
        for (int i = FirstLineEntry; i <= LastLineEntry; ++i) w.BodyItem[i].SetEnabled(!cheatSheet);
        if (!cheatSheet) return;
        w.BodyItem[UnitCategory].SetEnabled(false);
        w.BodyItem[WattageCategory].SetEnabled(false);
    });
}

void UpdateHeaderMenu() {
    ErrorTrap trap("UpdateHeaderMenu", "PrintChoices");
    DisplayWnd& w = TheDisplayWnd();
    const int kind = gPwork;
    trap(1, [&] {
        const auto items = HeaderEntries(w);
        for (int slot = SlotShowTitle; slot <= SlotTime; ++slot)
            items[std::size_t(slot)]->SetEnabled(PInfo(kind, slot, AttrShown) == 0);
    });
    trap(2, [&] {
        if (!qw::FileExists(HeaderGraphic)) PInfo(kind, SlotHeaderGraphic, AttrShown) = 0;
        w.HeaderGraphicItem.SetEnabled(PInfo(kind, SlotHeaderGraphic, AttrShown) == 0);
    });
}

}  // namespace PrintChoices
