// worksheet/editing/MarksWnd.cpp: the Marks Editor's controls and handlers.
#include "worksheet/editing/MarksWnd.h"

#include <tuple>

#include "core/common.h"
#include "core/error_trap.h"
#include "model/undo.h"
#include "platform/drawing/surface.h"
#include "platform/runtime/rt.h"
#include "platform/windows/screen.h"
#include "state/main_window_state.h"
#include "state/output_state.h"
#include "state/settings_state.h"
#include "state/show_state.h"
#include "state/worksheet_state.h"
#include "worksheet/editing/marks.h"

MarksWnd::MarksWnd() : Form("MarksWnd", 7170, 3960) {
    SetCaption("Marks Editor");
    SetDialogStyle();
    SetBackColor(pf::vbWhite);
    SetFont(pf::FontSpec{"Arial", 12});
    const pf::FontSpec labelFont{"Arial", 9.75};
    const pf::FontSpec noteFont{"Arial", 8.25};
    for (auto [label, caption, top] :
         {std::tuple{&Label2, "Mark:", 660}, std::tuple{&Label3, "Turn ON:", 990},
          std::tuple{&Label4, "Turn OFF:", 1335}, std::tuple{&Label5, "No change:", 1650}}) {
        label->Move(75, top, 1410, 300);
        label->SetCaption(caption);
        label->SetFont(labelFont);
        label->SetAlignment(pf::vbRightJustify);
        label->SetBackColor(pf::vbWhite);
    }
    MarksTxt.Move(480, 2160, 6450, 315);
    MarksTxt.SetFont(labelFont);
    MarksTxt.SetAlignment(pf::vbCenter);
    MarksTxt.SetUseMnemonic(false);
    MarksTxt.SetBackColor(pf::vbWhite);
    Label1.Move(495, 2730, 6435, 255);
    Label1.SetCaption("Click on the appropriate buttons to turn marks \"on\" and \"off\". ");
    Label6.Move(495, 2985, 6435, 240);
    Label6.SetCaption("Marks used on any of the items selected on the worksheet are outlined.");
    for (pf::Label* label : {&Label1, &Label6}) {
        label->SetFont(noteFont);
        label->SetAlignment(pf::vbCenter);
        label->SetBackColor(pf::vbWhite);
    }
    MarksCancelBtn.Move(1800, 3540, 1590, 315);
    MarksCancelBtn.SetCaption("&Cancel");
    MarksCancelBtn.SetFont(labelFont);
    MarksCancelBtn.SetCancel(true);
    MarksCancelBtn.Click = [this] { MarksCancelBtn_Click(); };
    MarksOKBtn.Move(3840, 3540, 1590, 315);
    MarksOKBtn.SetCaption("&Change");
    MarksOKBtn.SetFont(labelFont);
    MarksOKBtn.SetDefault(true);
    MarksOKBtn.Click = [this] { MarksOKBtn_Click(); };
}

MarksWnd& TheMarksWnd() { return OneWindow<MarksWnd>(); }

void MarksWnd::Open() {
    MarksTurnOn = 0;
    MarksTurnOff = 0;
    MarksWnd& w = TheMarksWnd();
    if (w.Visible()) w.Invalidate();
    else w.Show(pf::vbModeless);
    w.SetFocus();
}

void MarksWnd::Form_Load() {
    WindowOpen(WindowNumber) = -1;
    Misc::CenterForm(*this);
}

void MarksWnd::Form_Paint() {
    ErrorTrap trap("Form_Paint", "MarksWnd");
    trap(1, [this] {
        OutputForm = this;
        gOutputTwipsX = int16_t(pf::ScreenTwipsPerPixelX());
        gOutputTwipsY = int16_t(pf::ScreenTwipsPerPixelY());
    });
    trap(2, [] { Display2::MarksWndRefresh(); });
}

namespace {

void KeepMousePoint(float x, float y) {
    MouseX = pf::ToInt16(pf::CInt(x));
    MouseY = pf::ToInt16(pf::CInt(y));
}

}  // namespace

void MarksWnd::Form_MouseDown(int button, int shift, float x, float y) {
    (void)button, (void)shift;
    KeepMousePoint(x, y);
    Display2::MarksMouse();
}

void MarksWnd::Form_MouseMove(int button, int shift, float x, float y) {
    (void)button, (void)shift;
    KeepMousePoint(x, y);
    Display2::MarksMagic();
}

void MarksWnd::Form_MouseUp(int button, int shift, float x, float y) {
    (void)button, (void)shift;
    KeepMousePoint(x, y);
}

void MarksWnd::MarksOKBtn_Click() {
    Undo::UndoSave(CellEditUndo);
    Display2::MarksGo();
}

void MarksWnd::MarksCancelBtn_Click() { Unload(); }

void MarksWnd::Form_Unload(int& cancel) {
    (void)cancel;
    WindowOpen(WindowNumber) = 0;
    if (OutputForm == this) OutputForm = nullptr;
}
