// app/wiring.cpp: the error entry registered as the error sink, and the
// lower layers' roads to the windows above them.
#include "app/wiring.h"

#include "app/main_menus.h"
#include "app/settings_file.h"
#include "checks/ReportsWnd.h"
#include "checks/table_printouts.h"
#include "core/error_trap.h"
#include "core/frmError.h"
#include "counting/ColorFramesWnd.h"
#include "counting/color_count.h"
#include "counting/color_page.h"
#include "counting/color_sheets.h"
#include "counting/count_assembly.h"
#include "counting/count_road.h"
#include "counting/count_templates.h"
#include "counting/count_types.h"
#include "dimmers/DimDetailsWnd.h"
#include "dimmers/PatchSysWnd.h"
#include "draw/invalidate.h"
#include "files/library_files.h"
#include "files/open_save.h"
#include "files/recent_files.h"
#include "files/save_show.h"
#include "files/show_snapshot.h"
#include "files/version2_reader.h"
#include "interchange/automation/action_files.h"
#include "interchange/compare/CompareWnd.h"
#include "interchange/export/delimited_export.h"
#include "interchange/import/import_road.h"
#include "interchange/merge/MatchingMethodWnd.h"
#include "interchange/merge/match_explain.h"
#include "interchange/patch/ascii_patch.h"
#include "layouts/layout_file.h"
#include "phrases/MaintenanceWnd.h"
#include "phrases/hand_back.h"
#include "platform/windows/handlers.h"
#include "print/print_choices.h"
#include "print/report_output.h"
#include "state/code_numbers.h"
#include "state/print_state.h"
#include "state/worksheet_state.h"
#include "worksheet/DisplayWnd.h"
#include "worksheet/FlagChooseWnd.h"
#include "worksheet/chooser_answers.h"
#include "worksheet/editing/DupeWnd.h"
#include "worksheet/editing/adding_chooser_answers.h"
#include "worksheet/editing/item_copies.h"
#include "worksheet/editing/notes.h"
#include "worksheet/editing/search_chooser_answers.h"
#include "worksheet/file_commands.h"
#include "worksheet/flag_text_answers.h"
#include "worksheet/kept_choices.h"
#include "worksheet/menu_enabling.h"
#include "worksheet/window_modes.h"

namespace Init {

void ConnectProgram() {
    ConnectErrorReporting();
    ConnectHandlerErrors();
    ConnectMainWindow();
    ConnectMainMenus();
    ConnectReportsWindow();
    ConnectPrintouts();
    ConnectChooser();
    ConnectOpenRoad();
    ConnectCounting();
    ConnectExports();
}

void ConnectErrorReporting() {
    SetErrorSink([](std::string_view procedure, std::string_view module, int16_t line, int32_t number) {
        frmError::ErrMsg(procedure, module, line, number);
    });
    frmError::Roads().rescueSave = [](std::string_view name, std::string_view folder) {
        // An error in the middle of a show's read: the show the user had is saved.
        File::ShowSnapshot::PutBackKeptShow();
        return File4::FNSaveVer3File(name, folder, -1);
    };
}

void ConnectHandlerErrors() {
    // A handler has no statement numbers of its own: its window stands as the module.
    pf::SetHandlerErrorSink([](const pf::HandlerError& e) { frmError::ErrMsg(e.Procedure(), e.window, 0, e.number); });
}

void ConnectMainWindow() {
    Display::Roads().saveSettingsAtQuit = [] { SaveSettingsAtQuit(); };
    File4::Roads().readVer2Show = [](const std::string& name, const std::string& folder) {
        return File::FNGetVer2File(name, folder);
    };
    File4::Roads().readLayouts = Layout::FNLayoutGet;
    File4::Roads().saveLayouts = Layout::FNLayoutSave;
    File4::Roads().readSettings = [](const std::string& name, const std::string& folder) {
        return FNGetOptions(name, folder);
    };
}

void ConnectMainMenus() { Display::Roads().wireMenus = WireMainMenus; }

void ConnectReportsWindow() {
    qw::Roads().showWindow = []() -> pf::Form& { return ReportsWnd::ShowEmpty(); };
    qw::Roads().reopenWindow = []() -> pf::Form& { return ReportsWnd::Reopen(); };
}

void ConnectPrintouts() {
    DimDetailsWnd::Roads().printRange = Report1::PrintRackInfo;
    MaintenanceWnd::Roads().printList = Report1::PrintMaintList;
}

void ConnectChooser() {
    auto& handBack = Lists::Roads().handBack;
    handBack[RequesterView] = {[](bool) { Lists::BackToView(); }, Lists::CancelViewChoice};
    handBack[RequesterCell] = {[](bool) { Lists::BackToCell(); }, nullptr};
    handBack[RequesterAddingUnits] = {Lists::AddingUnitsTakesName, Lists::AddingUnitsCancelsChoice};
    handBack[RequesterSearchText] = {Lists::SearchTextTakesName, Lists::SearchTextCancelsChoice};
    handBack[RequesterReplaceText] = {Lists::ReplaceTextTakesName, nullptr};
    handBack[RequesterClone] = {Lists::CloneTakesName, nullptr};
    handBack[RequesterPartialPrint] = {[](bool) { PrintChoices::TakePartialNames(); },
                                       PrintChoices::CancelPartialNames};
    handBack[RequesterFlagText] = {Lists::FlagTextTakesName, Lists::FlagTextCancelsChoice};

    handBack[RequesterColorFrames] = {[](bool) { ColorFramesWnd::TakeFocusBack(); }, nullptr};
    // The Flagged view asks the flag chooser instead.
    Display::Roads().showFlagChooser = FlagChooseWnd::ShowChooser;
}

void ConnectOpenRoad() {
    File4::DocumentRoads& roads = File4::Roads();
    roads.captionShow = Display::CaptionShow;
    roads.findKeptChoices = Display::FindKeptChoices;
    roads.listOpenedShow = Display::ListOpenedShow;
    roads.scrollToTop = Display::ScrollToTop;
    roads.adjustMenus = Adding::AdjustMenus;
    roads.syncNotes = DimNotes::NotesSync;
    roads.closeToolWindows = Display4::UnloadSecondaryWnds;
    File3::Roads().listNewUnit = Adding::ListAppendedItem;
    File3::Roads().refreshWorksheet = qw::RefreshWorksheet;
    roads.importText = Import::ImportText;
    Import::Roads().matchExplain = Merge::ImportMatchExplain;
    MatchingMethodWnd::Roads().showCompare = CompareWnd::Open;
    File5::ShowRecentItemsRoad() = [] {
        if (DisplayWndForm) TheDisplayWnd().AdjustRecentItems();
    };
}

void ConnectCounting() {
    Count::Roads().assembleTypes = Count2::FNAsmTypes;
    Count::Roads().assembleList = Count2::FNAsmList;
    Count::Roads().countTypes = Count::CountTypesRegular;
    // The color counts in color frames, by hanging position and in gel
    // sheets, and the Color Frames page after a color count.
    Count::Roads().page = [](int16_t code) {
        if (code == ActionCountColorPositionPage) MainCode2::CountColorPosRoutine();
        else if (code == ActionCountColorSheetPage) MainCode1::CountSheetsRoutine();
        else MainCode1::CountColorRoutine();
    };
    Count::Roads().printColorPage = Print2::PrintColorPage;

    Count::Roads().templatePage = [](int16_t code) {
        if (code == ActionCountTemplatePositionPage) Count::CountTempPosRoutine();
        else Count::CountTempsRoutine();
    };
}

void ConnectExports() {
    File4::Roads().saveTabText = File3::FNSaveTabFile;
    File4::Roads().saveCommaText = File3::FNSaveCommaFile;
    File4::Roads().saveAutoAction = Export::FNSaveAuto;
    PatchSysWnd::Roads().buildList = MainCode5::FNExpPatchInit;
    PatchSysWnd::Roads().writeFile = MainCode5::ExpAscPatchDo;
}

}  // namespace Init
