// interchange/merge/merge_road.cpp: the road of a merge from the File menu to
// the import-merge. Every end before it (a refused file, nothing chosen, a
// merge that failed) leaves the program idle with the show as the document.
#include "interchange/merge/merge_road.h"

#include <string>

#include "core/common.h"
#include "core/error_trap.h"
#include "files/file_kinds.h"
#include "files/file_paths.h"
#include "interchange/import/import_road.h"
#include "interchange/merge/MergeWnd.h"
#include "interchange/merge/file_merge.h"
#include "interchange/merge/merge_step.h"
#include "layouts/worksheet_restore.h"
#include "model/bulk_run.h"
#include "model/special_queue.h"
#include "platform/windows/dialogs.h"
#include "platform/windows/msgbox.h"
#include "state/code_numbers.h"
#include "state/file_state.h"
#include "state/interchange_state.h"
#include "state/other_show_state.h"
#include "state/phrases_state.h"
#include "state/show_state.h"
#include "state/text_reader_state.h"
#include "state/worksheet_state.h"
#include "worksheet/editing/import_items.h"

namespace Merge {

namespace {

constexpr const char* MergeFilter = "All|*.*|Qwendolrake 3|*.qw3|Qwendolrake 2|*.qw2|Tab-delimited|*.tab";
constexpr int ShowFilterIndex = 2;
constexpr int MergeOpenFlags = pf::cdlOFNHideReadOnly | pf::cdlOFNPathMustExist | pf::cdlOFNFileMustExist;
constexpr int ShowRecordFields = 25;

}  // namespace

void StartImportMerge(int16_t skipFirst) {
    // Its turns and windows are one command: a trouble met in many records
    // is told of once.
    BulkRun::Begin("merge");
    if (!ClipStuff::QuotesClosed(FileImageLength, ImportSeparator, "merged")) {
        CancelImportMerge();
        return;
    }
    ReadPos = 0;
    SkipFirstPending = skipFirst;
    for (int row = 0; row <= 7000; ++row) ScratchTable(row, MatchedColumn) = 0;
    QW2::PushSpecial(ActionImportMergeStep);
}

void ShowRecordMap() {
    ImportFieldCount = ShowRecordFields;
    for (int field = 1; field <= MapFields; ++field) {
        int16_t category = NoCategory;
        if (field == 1) category = ItemIdCategory;
        else if (field <= 24) category = int16_t(field - 2);
        else if (field == 25) category = ExternalIdCategory;
        ImportMap(field, MapCategory) = category;
        ImportMap(field, MapUse) = category == NoCategory ? 0 : -1;
    }
    for (int16_t* flag : {&MatchByItemId, &MatchByExternalId, &MatchHasPosition, &MatchHasUnit, &MatchHasPurpose})
        *flag = -1;
    ImportSeparator = 9;
}

void MergeItem_Click() {
    ErrorTrap trap("MergeItem_Click", "DisplayWnd");
    std::string chosen;
    trap(1, [&] {
        chosen = File4::FNAskFile(false, "Open a File to Merge", "", MergeFilter, ShowFilterIndex, MergeOpenFlags);
    });
    if (chosen.empty()) return;
    if (File2::FNTooBigToRead(chosen, "")) {
        Import::CancelImport();
        return;
    }
    int16_t kind = FileUnknown;
    trap(2, [&] {
        gProgressType = 1;
        OtherFilePath = chosen;
        AutoDataPath = chosen;
        File2::GetFile(chosen, "");
        kind = File2::FNGetFileKind(chosen, "");
        CurrentDoc = kind;
        OtherFileKind = kind;
    });
    trap(3, [&] {
        switch (kind) {
            case FileTabText:
            case FileCommaText:
                ImportSeparator = kind == FileTabText ? 9 : 44;
                ChooseRequester = RequesterImportMerge;
                Import::ImportText(false);
                break;
            case FileShow3:
            case FileShow12:
                ShowRecordMap();
                MergeWnd::Open();
                break;
            default:
                pf::MsgBox("Sorry!\r\nQwendolrake didn't recognize that file\r\nas one it knows how to use!",
                           pf::vbCritical);
                Import::CancelImport();
                break;
        }
    });
}

void MergeAccepted(bool chosen) {
    ErrorTrap trap("MergeOKBtn_Click", "MergeWnd");
    if (!chosen) {
        trap(1, [] { Import::CancelImport(); });
        return;
    }
    trap(2, [] { Misc::WorksheetSave(); });
    if (CurrentDoc != FileShow3 && CurrentDoc != FileShow12) {
        trap(3, [] { StartImportMerge(ImportSkipFirst == -1 ? -1 : 0); });
        return;
    }
    bool merged = false;
    trap(4, [&] {
        Import::ReleaseFileImage();
        merged = MainCode::FNMergeDo() && FileImageLength > 0;
    });
    if (merged) {
        trap(5, [] { StartImportMerge(0); });
        return;
    }
    trap(6, [] { MainCode4::WorksheetRestore(); });
    trap(7, [] { Import::CancelImport(); });
}

}  // namespace Merge
