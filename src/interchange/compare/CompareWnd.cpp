// interchange/compare/CompareWnd.cpp: the File Compare window and File > Compare....
#include "interchange/compare/CompareWnd.h"

#include <cmath>
#include <string>

#include "core/common.h"
#include "core/error_trap.h"
#include "core/one_window.h"
#include "files/file_kinds.h"
#include "files/file_paths.h"
#include "files/open_save.h"
#include "interchange/compare/import_compare.h"
#include "interchange/compare/show_compare.h"
#include "interchange/import/import_road.h"
#include "platform/runtime/rt.h"
#include "platform/windows/msgbox.h"
#include "platform/windows/screen.h"
#include "print/print_choices.h"
#include "state/code_numbers.h"
#include "state/file_state.h"
#include "state/other_show_state.h"
#include "state/output_state.h"
#include "state/phrases_state.h"
#include "state/print_choices_state.h"
#include "state/print_state.h"
#include "state/settings_state.h"
#include "state/show_state.h"
#include "state/worksheet_state.h"

namespace {

constexpr const char* CompareFilter = "Qwendolrake 3|*.qw3|Qwendolrake 2|*.qw2|All|*.*";
// The automated action a text compare is saved as.
constexpr int16_t AutoCompareAction = 3;
constexpr int HeadingWidth = 1995, HeadingHeight = 345;
constexpr int ReportBoxWidth = 2820, ReportBoxHeight = 255;
constexpr int CompareButtonWidth = 1395, CompareButtonHeight = 330;

// Every way out that runs no comparison: nothing busy, the Importing window
// serving plain imports again, the show the document the next save writes,
// and the file read given back.
void EndWithoutComparing() {
    ErrorTrap trap("EndWithoutComparing", "CompareWnd");
    trap(1, [] {
        gProgressType = 0;
        ChooseRequester = RequesterView;
        CurrentDoc = DocShow;
    });
    trap(2, [] { Import::ReleaseFileImage(); });
}

}  // namespace

CompareWnd& TheCompareWnd() { return OneWindow<CompareWnd>(); }

CompareWnd::CompareWnd() : Form("CompareWnd", 7920, 4545) {
    SetCaption("File Compare");
    SetDialogStyle();
    SetFont(pf::FontSpec{"Arial", 9.75});
    const pf::FontSpec bold{"Arial", 9.75, true};
    pf::FontSpec heading = bold;
    heading.underline = true;

    Label2.Move(150, 90, 1980, 330);
    Label2.SetCaption("Comparing to:");
    Label2.SetAlignment(pf::vbRightJustify);
    Label2.SetFont(bold);
    CompareFileTxt.Move(2190, 90, 4095, 330);
    CompareFileTxt.SetFont(bold);
    CompareFileTxt.SetUseMnemonic(false);
    Label3.Move(195, 495, 7470, 870);
    Label3.SetFont(pf::FontSpec{"Arial", 8.25});
    Label3.SetCaption(
        "For each item in the Compare file, Qwendolrake will attempt to match it with an item in the current "
        "file. If it finds a match, it will flag any differences. If it does not find a match, it will flag the "
        "item as added or deleted. You can get the results as regular printouts and as a variety of reports. "
        "Check each printout and report you want, then click OK.");
    Label6.Move(270, 1455, HeadingWidth, HeadingHeight);
    Label6.SetCaption("Printouts");
    Label6.SetFont(heading);
    Label4.Move(2850, 1470, 1305, 285);
    Label4.SetCaption("Layout:");
    Label4.SetAlignment(pf::vbRightJustify);
    FileCompareBar.Move(7230, 1860, 270, 1095);
    FileCompareBar.Change = [this] { FileCompareBar_Change(); };
    Label7.Move(270, 3135, HeadingWidth, HeadingHeight);
    Label7.SetCaption("Reports");
    Label7.SetFont(heading);
    Label8.Move(2595, 3165, 1665, 285);
    Label8.SetCaption("Report Format:");
    Label8.SetAlignment(pf::vbRightJustify);

    AddItemsListBtn.Move(270, 3510, ReportBoxWidth, ReportBoxHeight);
    AddItemsListBtn.SetCaption("Added Items");
    DelItemsListBtn.Move(270, 3817, ReportBoxWidth, ReportBoxHeight);
    DelItemsListBtn.SetCaption("Deleted Items");
    SoftPChgBtn.Move(270, 4125, ReportBoxWidth, ReportBoxHeight);
    SoftPChgBtn.SetCaption("Soft Patch Changes");
    ChngItemsBtn.Move(3120, 3817, ReportBoxWidth, ReportBoxHeight);
    ChngItemsBtn.SetCaption("Items With Changes");
    ChngCatsBtn.Move(3120, 4125, ReportBoxWidth, ReportBoxHeight);
    ChngCatsBtn.SetCaption("Changes by Category");

    CompareCnclBtn.Move(6285, 3600, CompareButtonWidth, CompareButtonHeight);
    CompareCnclBtn.SetCaption("Cancel");
    CompareCnclBtn.SetCancel(true);
    CompareCnclBtn.Click = [this] { CompareCnclBtn_Click(); };
    CompareOKBtn.Move(6270, 4050, CompareButtonWidth, CompareButtonHeight);
    CompareOKBtn.SetCaption("OK");
    CompareOKBtn.SetDefault(true);
    CompareOKBtn.Click = [this] { CompareOKBtn_Click(); };
    for (pf::CheckBox* box : {&AddItemsListBtn, &DelItemsListBtn, &SoftPChgBtn, &ChngItemsBtn, &ChngCatsBtn})
        box->Click = [this] { EnableOK(); };
}

// OK stays greyed while nothing is chosen: no report ticked and no kind of
// the list marked, there is nothing to compare for.
void CompareWnd::EnableOK() { CompareOKBtn.SetEnabled(PrintChoices::CompareChoiceMade()); }

void CompareWnd::OpenFromFileMenu() {
    ErrorTrap trap("CompareItem_Click", "DisplayWnd");
    std::string chosen;
    int16_t kind = FileUnknown;
    trap(1, [&] { chosen = File4::FNFileOpen("", CompareFilter); });
    if (chosen.empty()) {
        trap(2, [] { gProgressType = 0; });
        return;
    }
    File4::FigureFilePath(chosen, OtherFilePath, OtherFileFolder);
    if (File2::FNTooBigToRead(OtherFilePath, OtherFileFolder)) {
        EndWithoutComparing();
        return;
    }
    trap(3, [&] {
        gProgressType = 1;
        AutoDataPath = chosen;
        File2::GetFile(OtherFilePath, OtherFileFolder);
        kind = File2::FNGetFileKind(OtherFilePath, OtherFileFolder);
        CurrentDoc = kind;
        OtherFileKind = kind;
        if (kind == FileTabText) ImportSeparator = 9;
        if (kind == FileCommaText) ImportSeparator = 44;
    });
    switch (kind) {
        case FileTabText:
        case FileCommaText:
            trap(4, [] {
                ChooseRequester = RequesterImportCompare;
                Import::ImportText(false);
            });
            break;
        case FileShow3:
        case FileShow12: trap(5, [] { Open(); }); break;
        default:
            // Nothing is compared: the program must not stay busy, nor the
            // next File > Save write the show as this kind of file.
            trap(6, [] { pf::MsgBox("Sorry!\r\nUnknown file type", pf::vbOKOnly + pf::vbCritical); });
            EndWithoutComparing();
            break;
    }
}

void CompareWnd::Open() {
    ErrorTrap trap("OpenCompareWnd", "CompareWnd");
    trap(1, [] { File2::GetFileList(LayoutFiles); });
    trap(2, [] {
        for (int k = KindChannel; k <= KindCircuitNum; ++k) WhatToPrint(k, WhatChoice) = ChoiceNone;
    });
    trap(3, [] {
        CompareWnd& window = TheCompareWnd();
        if (!window.Visible()) window.Show(pf::vbModal);
    });
}

void CompareWnd::Form_Load() {
    ErrorTrap trap("Form_Load", "CompareWnd");
    trap(1, [] { WindowOpen(WindowNumber) = -1; });
    trap(2, [this] { Misc::CenterForm(*this); });
    trap(3, [this] { CompareFileTxt.SetCaption(OtherFilePath); });
    // A window loaded again starts as a new one: no report ticked, the list
    // from its first kind.
    trap(4, [this] {
        for (pf::CheckBox* box : {&AddItemsListBtn, &DelItemsListBtn, &SoftPChgBtn, &ChngItemsBtn, &ChngCatsBtn})
            box->SetValue(pf::vbUnchecked);
    });
    trap(5, [this] {
        FileCompareBar.SetMin(1);
        FileCompareBar.SetMax(PrintChoices::LastCompareKind);
        FileCompareBar.SetValue(1);
        FileCompareBar.SetLargeChange(PrintChoices::CompareRowsShown());
    });
    trap(6, [this] { EnableOK(); });
}

void CompareWnd::Form_Unload(int& cancel) {
    (void)cancel;
    ErrorTrap trap("Form_Unload", "CompareWnd");
    trap(1, [] { WindowOpen(WindowNumber) = 0; });
}

// A close by the window manager is a Cancel.
void CompareWnd::Form_QueryUnload(int& cancel, int unloadMode) {
    (void)cancel;
    if (unloadMode == pf::vbFormControlMenu) EndWithoutComparing();
}

void CompareWnd::Form_Paint() {
    ErrorTrap trap("Form_Paint", "CompareWnd");
    trap(1, [this] {
        OutputForm = this;
        gOutputTwipsX = pf::ToInt16(pf::ScreenTwipsPerPixelX());
        gOutputTwipsY = pf::ToInt16(pf::ScreenTwipsPerPixelY());
    });
    trap(2, [this] { Fields.Paint(); });
    trap(3, [] { PrintChoices::CompareRefresh(); });
}

void CompareWnd::Form_MouseDown(int button, int shift, float x, float y) {
    (void)button, (void)shift;
    ErrorTrap trap("Form_MouseDown", "CompareWnd");
    bool done = false;
    trap(1, [&] {
        gMouseX = pf::ToInt16(pf::CInt(std::round(x)));
        gMouseY = pf::ToInt16(pf::CInt(std::round(y)));
    });
    trap(2, [&] { done = Fields.MouseDown(gMouseX, gMouseY); });
    if (done) return;
    // The right and bottom edges lie outside.
    trap(3, [this] {
        using namespace PrintChoices;
        if (gMouseX < CompareListLeft || gMouseX >= CompareListRight || gMouseY < CompareListTop ||
            gMouseY >= CompareListBottom)
            return;
        CompareClick();
        EnableOK();
    });
}

void CompareWnd::FileCompareBar_Change() { PrintChoices::CompareRefresh(); }

void CompareWnd::CompareCnclBtn_Click() {
    ErrorTrap trap("CompareCnclBtn_Click", "CompareWnd");
    trap(1, [this] { Unload(); });
    trap(2, [] { EndWithoutComparing(); });
}

void CompareWnd::CompareOKBtn_Click() {
    ErrorTrap trap("CompareOKBtn_Click", "CompareWnd");
    int16_t chosen = 0;
    trap(1, [&] { chosen = PrintChoices::FNCompareGetInfo(); });
    trap(2, [this] { Unload(); });
    if (chosen != -1) {
        EndWithoutComparing();
        return;
    }
    trap(3, [] { Misc::WorksheetSave(); });
    if (CurrentDoc == FileShow3 || CurrentDoc == FileShow12) {
        trap(4, [] {
            Import::ReleaseFileImage();
            CurrentDoc = DocShow;
            ComparePaperwork = -1;
        });
        trap(5, [] { MainCode5::CompareDo(); });
        return;
    }
    bool compared = false;
    trap(6, [] { ComparePaperwork = -1; });
    trap(7, [&] { compared = MainCode5::ImportCompare(); });
    trap(8, [] {
        ChooseRequester = RequesterView;
        Import::ReleaseFileImage();
    });
    trap(9, [&] {
        const auto& save = File4::Roads().saveAutoAction;
        if (!compared || AutoActionRunning != 0 || !save || !Dialogs::FNWantToAutomate()) return;
        if (save(AutoCompareAction)) File2::GetFileList(AutoActionFiles);
    });
    Import::AfterTextCompare();
}
