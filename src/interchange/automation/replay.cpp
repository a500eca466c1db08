// interchange/automation/replay.cpp: an automated action done again with the
// settings of its file, asking only for the data file.
#include "interchange/automation/replay.h"

#include <string>

#include "core/common.h"
#include "core/error_trap.h"
#include "files/file_kinds.h"
#include "files/file_paths.h"
#include "files/open_save.h"
#include "interchange/automation/action_files.h"
#include "interchange/compare/import_compare.h"
#include "interchange/export/export_fields.h"
#include "interchange/export/unit_sequence.h"
#include "interchange/import/import_records.h"
#include "interchange/import/import_road.h"
#include "interchange/merge/import_merge.h"
#include "interchange/merge/match_explain.h"
#include "interchange/merge/merge_road.h"
#include "model/special_queue.h"
#include "platform/windows/form.h"
#include "platform/windows/input.h"
#include "platform/windows/msgbox.h"
#include "state/code_numbers.h"
#include "state/file_state.h"
#include "state/interchange_state.h"
#include "state/other_show_state.h"
#include "state/phrases_state.h"
#include "state/print_state.h"
#include "state/show_state.h"
#include "state/worksheet_state.h"
#include "worksheet/kept_choices.h"

namespace Export {
namespace {

void Tell(pf::BoxPrompt text, int icon) {
    pf::SetScreenMousePointer(pf::vbDefault);
    pf::MsgBox(text, pf::vbOKOnly + icon);
}

// The open dialog offering the stored data file: false on Cancel.
bool ChooseDataFile() {
    std::string chosen = File4::FNFileOpen(AutoDataPath, "All|*.*");
    if (chosen.empty()) return false;
    File4::FigureFilePath(chosen, OpenFileName, OpenFileFolder);
    return true;
}

// A delimited file is imported at once, since AutoActionNumber is set.
void ReplayImport(ErrorTrap& trap) {
    bool chosen = false;
    trap(10, [&] { chosen = ChooseDataFile(); });
    if (chosen) trap(11, [] { File4::FNOpenFile(); });
}

// A method switched off when the file repeats a value in its column.
void DropRepeatedIds(ErrorTrap& trap) {
    trap(24, [] {
        if (MatchByExternalId != -1 || Merge::FNImportDupeScan(ImportSeparator, ExternalIdCategory) != -1) return;
        MatchByExternalId = 0;
        Tell("There are duplicate External IDs", pf::vbExclamation);
    });
    trap(25, [] {
        if (MatchByItemId != -1 || Merge::FNImportDupeScan(ImportSeparator, ItemIdCategory) != -1) return;
        MatchByItemId = 0;
        Tell("There are duplicate Qwendolrake IDs", pf::vbExclamation);
    });
    // What is left to match by, as the Matching Methods window counts it.
    trap(26, [] {
        const bool any = MatchByItemId || MatchByExternalId || (MatchHasPosition && MatchHasUnit) || MatchHasPurpose;
        MatchAnyMethod = any ? -1 : 0;
    });
}

// A compare stores no matching flags: they come from the map it restored.
void CompareMatchFlags() {
    auto mapped = [](int category) -> int16_t { return Merge::FieldMapped(category) ? -1 : 0; };
    MatchByExternalId = mapped(ExternalIdCategory);
    MatchByItemId = mapped(ItemIdCategory);
    MatchHasPosition = mapped(PositionCategory);
    MatchHasUnit = mapped(UnitCategory);
    MatchHasPurpose = mapped(PurposeCategory);
}

// The road's end with nothing merged or compared.
void DropTextReplay() {
    Import::ReleaseFileImage();
    ChooseRequester = RequesterView;
    gProgressType = 0;
    CurrentDoc = DocShow;
}

// True when the merge took the replay over: its end clears AutoActionRunning.
bool ReplayWithText(ErrorTrap& trap, int16_t mode) {
    bool read = false;
    trap(20, [&] {
        if (!ChooseDataFile() || File2::FNTooBigToRead(OpenFileName, OpenFileFolder)) return;
        File2::GetFile(OpenFileName, OpenFileFolder);
        read = FileImageLength > 0;
    });
    if (!read) return false;
    bool delimited = false;
    trap(21, [&] {
        CurrentDoc = File2::FNGetFileKind(OpenFileName, OpenFileFolder);
        if (mode == AutoModeCompare) gProgressType = 1;
        delimited = CurrentDoc == DocTabText || CurrentDoc == DocCommaText;
        if (delimited) {
            ImportSeparator = CurrentDoc == DocTabText ? 9 : 44;
            // Read as the Importing window reads the file it is given.
            Import::FileImageTo1252();
            return;
        }
        DropTextReplay();
        Tell("Sorry!\r\nWrong kind of file for this automated action", pf::vbCritical);
    });
    if (!delimited) return false;
    trap(22, [&] {
        OtherFilePath = OpenFileFolder + OpenFileName;
        if (mode == AutoModeMerge) {
            OtherFileKind = CurrentDoc;
            ChooseRequester = RequesterImportMerge;
        } else {
            CompareMatchFlags();
        }
    });
    DropRepeatedIds(trap);
    bool method = false;
    trap(27, [&] {
        method = MatchAnyMethod != 0;
        if (method) return;
        DropTextReplay();
        if (mode == AutoModeCompare)
            Tell("No useful matching categories are available,\r\nso you cannot merge or compare!", pf::vbExclamation);
    });
    if (!method) return false;
    trap(28, [] {
        AutoActionNumber = 0;
        Misc::WorksheetSave();
    });
    if (mode == AutoModeMerge) return trap(29, [] { Merge::StartImportMerge(ImportSkipFirst == -1 ? -1 : 0); });
    trap(30, [] {
        ComparePaperwork = -1;
        MainCode5::ImportCompare();
    });
    trap(31, [] {
        ChooseRequester = RequesterView;
        Import::ReleaseFileImage();
    });
    Import::AfterTextCompare();
    return false;
}

void ReplayExport(ErrorTrap& trap, int16_t mode) {
    bool goOn = true;
    trap(40, [&] {
        CurrentDoc = mode == AutoModeCommaExport ? DocCommaText : DocTabText;
        if (ExportSelectedOnly == 1) goOn = FNAnyRowSelected();
        else ExportSelectedOnly = 0;
    });
    std::string chosen;
    if (goOn) trap(41, [&] { chosen = File4::FNFileSave(AutoDataPath, "All|*.*"); });
    if (!chosen.empty()) {
        trap(42, [&] {
            File4::FigureFilePath(chosen, SaveFileName, SaveFileFolder);
            // The keys the Unit Sequence column writes, as a manual export computes them.
            CalcUnSeqs();
        });
        trap(43, [] { File4::FNSaveFile(); });
    }
    trap(44, [] {
        CurrentDoc = DocShow;
        File4::TargetShowFile();
        ExportSelectedOnly = 0;
    });
}

}  // namespace

void AutomatedItemCommand(int index) {
    ErrorTrap trap("AutomatedItem_Click", "DisplayWnd");
    trap(1, [&] {
        if (AutoFileCount < 1 || index < 0 || index >= FileListLimit) return;
        const std::string& name = AutoFileList(index + 1);
        if (name.empty() || name == "None") return;
        AutoActionNumber = int16_t(index + 1);
        QW2::PushSpecial(ActionReplayAutomated);
    });
}

void ReplayAutomated() {
    ErrorTrap trap("ReplayAutomated", "Export");
    AutoActionSettings settings;
    bool read = false;
    trap(1, [&] {
        const int c = AutoActionNumber;
        if (c < 1 || c > AutoFileCount) return;
        read = FNReadAuto(AutoFileList(c), AutoFileFolders(c), settings) != 0;
    });
    bool handedOn = false;
    if (read) {
        trap(3, [&] {
            GiveSettings(settings);
            AutoActionRunning = -1;
        });
        // The action's limit names what it names in the show now open, not by the slot it was saved with.
        trap(4, [] { Display::PutLimitInForce(CurrentLimit); });
        switch (settings.mode) {
            case AutoModeImport: ReplayImport(trap); break;
            case AutoModeMerge:
            case AutoModeCompare: handedOn = ReplayWithText(trap, settings.mode); break;
            default: ReplayExport(trap, settings.mode); break;
        }
    }
    AutoActionNumber = 0;
    if (!handedOn) AutoActionRunning = 0;
}

}  // namespace Export
