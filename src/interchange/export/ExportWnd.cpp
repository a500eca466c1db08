// interchange/export/ExportWnd.cpp: the Export Field Order window: its
// controls, the drag of a field, the limit field and its buttons.
#include "interchange/export/ExportWnd.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/common.h"
#include "core/error_trap.h"
#include "core/one_window.h"
#include "draw/drag_rect.h"
#include "draw/invalidate.h"
#include "files/file_paths.h"
#include "files/open_save.h"
#include "interchange/export/export_fields.h"
#include "interchange/export/unit_sequence.h"
#include "model/print_limits.h"
#include "platform/drawing/window_surface.h"
#include "platform/runtime/rt.h"
#include "platform/windows/dialogs.h"
#include "platform/windows/input.h"
#include "platform/windows/screen.h"
#include "platform/windows/sound.h"
#include "print/PrintingLimitsWnd.h"
#include "state/automation_state.h"
#include "state/drag_state.h"
#include "state/file_state.h"
#include "state/interchange_state.h"
#include "state/output_state.h"
#include "state/show_state.h"
#include "worksheet/PopWnd.h"
#include "worksheet/popup_fields.h"

namespace {

int16_t Twips(float v) { return pf::CInt(std::round(v)); }

constexpr int ExportDialogFlags = pf::cdlOFNOverwritePrompt | pf::cdlOFNHideReadOnly | pf::cdlOFNPathMustExist;

// The drag is held beyond the list's top or bottom edge.
int ScrollStep(int y) {
    if (y > Export::FieldListBox.bottom) return 1;
    if (y < Export::FieldListBox.top) return -1;
    return 0;
}

void Option(pf::CheckBox& box, bool ticked) { box.SetValue(ticked ? pf::vbChecked : pf::vbUnchecked); }

int16_t Bit(int16_t bits, int16_t bit, const pf::CheckBox& box) {
    return int16_t(box.Value() == pf::vbChecked ? bits | bit : bits & ~bit);
}

// The show's own file is what the next save writes again.
void BackToTheShow() {
    CurrentDoc = DocShow;
    File4::TargetShowFile();
    ExportSelectedOnly = 0;
}

}  // namespace

ExportWnd& TheExportWnd() { return OneWindow<ExportWnd>(); }

ExportWnd::ExportWnd() : Form("ExportWnd", 6885, 5655) {
    SetCaption("Export Field Order & Options");
    SetDialogStyle();
    SetFont(pf::FontSpec{"Arial", 9.75});
    Label3.Move(225, 1830, 6435, 495);
    Label3.SetFont(pf::FontSpec{"Arial", 8.25});
    Label3.SetCaption(
        "Check the Qwendolrake categories you want to export and drag them into the order you need. Also choose "
        "export options and file type.");
    ExportScroll.Move(3720, 210, 285, 1455);
    ExportScroll.SetMin(1);
    ExportScroll.Change = [this] { ExportScroll_Change(); };
    FileTypeFrame.Move(4200, 315, 2475, 1290);
    FileTypeFrame.SetCaption("Export File Type");
    TabSepBtn[0].Move(150, 420, 2235, 255);
    TabSepBtn[0].SetCaption("Tab Separated");
    TabSepBtn[1].Move(150, 765, 2235, 255);
    TabSepBtn[1].SetCaption("Comma Separated");
    ExportLabelsBtn.Move(270, 2535, 4125, 270);
    ExportLabelsBtn.SetCaption("Export field labels as first record");
    StripChanBtn.Move(270, 2859, 4125, 270);
    StripChanBtn.SetCaption("Strip channel parentheses ( )");
    Convert1ABtn.Move(270, 3198, 4125, 270);
    Convert1ABtn.SetCaption("Convert \"1A\" to \"1.1\" (except unit#s)");
    ConvtWattsBtn.Move(270, 3537, 4125, 270);
    ConvtWattsBtn.SetCaption("Convert wattages \"1kw\" to \"1000\"");
    FillFieldsBtn.Move(270, 3876, 2730, 270);
    FillFieldsBtn.SetCaption("Fill blank fields with:");
    FillFieldsTxt.Move(2985, 3855, 1425, 360);
    Line1.SetPoints(135, 4320, 4815, 4320);
    ExportWkshtBtn.Move(255, 4470, 4125, 270);
    ExportWkshtBtn.SetCaption("Export only selected worksheet rows");
    Line2.SetPoints(150, 4845, 4830, 4845);
    Label2.Move(150, 5085, 1140, 300);
    Label2.SetAlignment(pf::vbRightJustify);
    Label2.SetCaption("Limit:");
    ExportCancelBtn.Move(5115, 4410, 1515, 345);
    ExportCancelBtn.SetCaption("Cancel");
    ExportCancelBtn.SetCancel(true);
    ExportCancelBtn.Click = [this] { ExportCancelBtn_Click(); };
    ExportOKBtn.Move(5115, 5100, 1515, 345);
    ExportOKBtn.SetCaption("OK");
    ExportOKBtn.SetDefault(true);
    ExportOKBtn.Click = [this] { ExportOKBtn_Click(); };
    DragScrollTimer.SetInterval(Lists::DragScrollMilliseconds);
    DragScrollTimer.SetEnabled(false);
    DragScrollTimer.Tick = [this] { DragScrollTick(); };
}

void ExportWnd::Open() {
    ErrorTrap trap("DataItem_Click", "DisplayWnd");
    if (LoadedWindow<ExportWnd>() && TheExportWnd().Visible()) return;
    // Made anew, so that every opening starts from the stored settings.
    trap(1, [] {
        if (!LoadedWindow<ExportWnd>()) DropWindow<ExportWnd>();
        TheExportWnd().Show(pf::vbModal);
    });
}

void ExportWnd::Form_Load() {
    ErrorTrap trap("Form_Load", "ExportWnd");
    trap(1, [this] { Misc::CenterForm(*this); });
    trap(2, [] {
        ExportDrag = {0, 0, 0, 0};
        // Codes of no category (as an older settings file may hold) leave the list first.
        Export::CompactExportFields();
    });
    trap(3, [this] {
        const int h = Export::ExportRowHeight();
        ExportScroll.SetValue(1);
        ExportScroll.SetMax(std::max(ExportFieldCount - 4, 1));
        ExportScroll.SetLargeChange(std::max(int(std::nearbyint(1455.0 / (h + 1))) - 1, 1));
    });
    trap(4, [this] {
        TabSepBtn[0].SetValue(true);
        Option(StripChanBtn, ExportOptionBits & ExportStripParentheses);
        Option(Convert1ABtn, ExportOptionBits & ExportWholeNumbers);
        Option(ConvtWattsBtn, ExportOptionBits & ExportPlainWatts);
        Option(FillFieldsBtn, ExportOptionBits & ExportFillBlanks);
        Option(ExportLabelsBtn, ExportNoLabels == 0);
        FillFieldsTxt.SetText(ExportFillText);
        Option(ExportWkshtBtn, false);
    });
}

void ExportWnd::Form_Paint() {
    ErrorTrap trap("Form_Paint", "ExportWnd");
    trap(1, [this] {
        OutputForm = this;
        gOutputTwipsX = pf::ToInt16(pf::ScreenTwipsPerPixelX());
        gOutputTwipsY = pf::ToInt16(pf::ScreenTwipsPerPixelY());
    });
    trap(2, [] { Export::ExportRefresh(); });
    trap(3, [] {
        for (int n = 1; n <= LimitCount; ++n)
            if (LimitLabel(n).empty()) LimitLabel(n) = qw::DefaultLimitLabel(n);
    });
    trap(4, [this] {
        Pops::DrawLimitsPopUp(Surface(), Export::LimitFieldTop, Export::LimitFieldLeft, Export::LimitFieldWidth);
    });
}

// The window has no close box; a close by the window manager is Cancel.
void ExportWnd::Form_QueryUnload(int& cancel, int unloadMode) {
    (void)cancel;
    if (unloadMode == pf::vbFormControlMenu) CurrentDoc = DocShow;
}

void ExportWnd::Form_Unload(int& cancel) {
    (void)cancel;
    DragScrollTimer.SetEnabled(false);
    ExportDrag.mode = 0;
    if (OutputForm == this) OutputForm = nullptr;
}

void ExportWnd::Form_MouseDown(int button, int shift, float x, float y) {
    (void)button, (void)shift;
    const int16_t px = Twips(x), py = Twips(y);
    if (Lists::InsideEdges(Export::IncludeBox, px, py)) {
        ExportRClick(py);
        return;
    }
    if (Lists::InsideEdges(Export::LimitField, px, py)) {
        ErrorTrap trap("Form_MouseDown", "ExportWnd");
        trap(1, [this] {
            PopupMenu(ThePopWnd().LimitsPop, Export::LimitFieldLeft, Export::LimitFieldTop);
            if (CurrentLimit != 0) PrintingLimitsWnd::ShowAgain();
        });
        trap(2, [this] { QW2::InvalidateWindow(*this); });
        return;
    }
    if (!Lists::InsideEdges(Export::FieldListBox, px, py)) return;
    // A failing press ends quietly, with no drag under way.
    IgnoreErrors(
        [&] {
            ExportDrag.mode = 0;
            const int16_t source = Export::PositionAt(ExportScroll.Value(), py);
            if (source < 1 || source > ExportFieldCount) return;
            const int pitch = Export::ExportRowPitch();
            const int k = int(std::nearbyint(double(py - 350) / pitch));
            const int top = int(std::nearbyint(double(pitch) * k + 240));
            DragRect = {Export::FieldTextLeft, top, Export::FieldTextRight, top + Export::ExportRowHeight()};
            ExportDrag = {ExportFieldDrag, source, px, py};
            Lists::DrawDragRect(Surface());
        },
        [] { ExportDrag.mode = 0; });
}

void ExportWnd::Form_MouseMove(int button, int shift, float x, float y) {
    (void)button, (void)shift;
    if (ExportDrag.mode == 0) return;
    IgnoreErrors([&] {
        const int16_t px = Twips(x), py = Twips(y);
        DragScrollTimer.SetEnabled(ScrollStep(py) != 0);
        if (px == ExportDrag.lastX && py == ExportDrag.lastY) return;
        Lists::MoveDragRect(Surface(), px - ExportDrag.lastX, py - ExportDrag.lastY);
        ExportDrag.lastX = px;
        ExportDrag.lastY = py;
    });
}

// One position a tick while the pointer stays beyond the list's edge.
void ExportWnd::DragScrollTick() {
    IgnoreErrors([this] {
        const int step = ExportDrag.mode == 0 ? 0 : ScrollStep(ExportDrag.lastY);
        if (step == 0) {
            DragScrollTimer.SetEnabled(false);
            return;
        }
        const int next = ExportScroll.Value() + step;
        if (next < 1 || next > ExportFieldCount || next > ExportScroll.Max()) return;
        Lists::DrawDragRect(Surface());
        ExportScroll.SetValue(next);
        Lists::DrawDragRect(Surface());
    });
}

// The outline is gone before the list changes; the drop is where the button came up.
void ExportWnd::Form_MouseUp(int button, int shift, float x, float y) {
    (void)button, (void)shift, (void)x;
    DragScrollTimer.SetEnabled(false);
    const ExportDragState drag = ExportDrag;
    if (drag.mode == 0) return;
    ExportDrag = {0, 0, 0, 0};
    ErrorTrap trap("Form_MouseUp", "ExportWnd");
    trap(1, [this] { Lists::DrawDragRect(Surface()); });
    trap(2, [&] {
        // A release beyond the list's top or bottom drops nothing, though the
        // arithmetic would name a position there.
        const int16_t py = Twips(y);
        if (py < Export::FieldListBox.top || py >= Export::FieldListBox.bottom) return;
        const int16_t target = Export::PositionAt(ExportScroll.Value(), py);
        if (target < 1 || target > ExportFieldCount || target == drag.sourceRow) return;
        Export::MoveExportField(drag.sourceRow, target);
        Export::ExportLRefresh();
        Export::ExportRRefresh();
    });
}

void ExportWnd::ExportScroll_Change() { Export::ExportRefresh(); }

void ExportWnd::ExportRClick(int y) {
    ErrorTrap trap("ExportRClick", "Export");
    trap(1, [&] {
        const int16_t n = Export::PositionAt(ExportScroll.Value(), y);
        if (n < 1 || n > ExportFieldCount) {
            pf::Beep();
            return;
        }
        ExportMap(n, MapUse) = ExportMap(n, MapUse) == -1 ? 0 : -1;
        Export::ExportRRefresh();
    });
}

void ExportWnd::ExportOKBtn_Click() {
    ErrorTrap trap("ExportOKBtn_Click", "ExportWnd");
    bool goOn = true;
    trap(1, [this] {
        DocDirty(DocSettings) = -1;
        CurrentDoc = TabSepBtn[0].Value() ? DocTabText : DocCommaText;
    });
    trap(2, [this] {
        int16_t bits = ExportOptionBits;
        bits = Bit(bits, ExportStripParentheses, StripChanBtn);
        bits = Bit(bits, ExportWholeNumbers, Convert1ABtn);
        bits = Bit(bits, ExportPlainWatts, ConvtWattsBtn);
        ExportOptionBits = Bit(bits, ExportFillBlanks, FillFieldsBtn);
        ExportFillText = FillFieldsTxt.Text();
        ExportNoLabels = ExportLabelsBtn.Value() == pf::vbChecked ? 0 : -1;
    });
    trap(3, [&] {
        ExportSelectedOnly = ExportWkshtBtn.Value() == pf::vbChecked ? 1 : 0;
        if (ExportSelectedOnly == 1) goOn = Export::FNAnyRowSelected();
    });
    trap(4, [this] {
        Hide();
        pf::DoEvents();
        Unload();
    });
    if (goOn) {
        std::string chosen;
        const bool asked = trap(5, [&] {
            chosen = File4::FNAskFile(true, "Export File", "", "", 0, ExportDialogFlags);
            pf::DoEvents();
        });
        if (asked && !chosen.empty()) {
            trap(6, [&] {
                SaveFileName.clear();
                SaveFileFolder.clear();
                File4::FigureFilePath(chosen, SaveFileName, SaveFileFolder);
                Export::CalcUnSeqs();
            });
            trap(7, [] { File4::FNSaveFile(); });
        }
    }
    IgnoreErrors([] { BackToTheShow(); });
}

void ExportWnd::ExportCancelBtn_Click() {
    ErrorTrap trap("ExportCancelBtn_Click", "ExportWnd");
    trap(1, [this] { Unload(); });
    trap(2, [] { CurrentDoc = DocShow; });
}
