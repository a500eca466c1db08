// interchange/merge/merge_step.cpp: the turns of an import-merge and its ends.
#include "interchange/merge/merge_step.h"

#include "core/error_trap.h"
#include "draw/invalidate.h"
#include "files/file_kinds.h"
#include "files/open_save.h"
#include "interchange/automation/action_files.h"
#include "interchange/import/import_road.h"
#include "interchange/merge/PleaseMatchWnd.h"
#include "interchange/merge/import_merge.h"
#include "layouts/worksheet_restore.h"
#include "model/bulk_run.h"
#include "model/doc_slots.h"
#include "platform/windows/form.h"
#include "platform/windows/input.h"
#include "state/code_numbers.h"
#include "state/file_state.h"
#include "state/interchange_state.h"
#include "state/other_show_state.h"
#include "state/phrases_state.h"
#include "state/show_state.h"
#include "state/text_reader_state.h"
#include "state/worksheet_state.h"
#include "worksheet/kept_choices.h"

namespace Merge {
namespace {

// What every end of the road leaves: no job under way (the save reminder
// comes back), the name chooser's requester neutral again (the next tab
// file opened is not taken for a merge), the show current, the file image
// gone and each trouble of a typed value told again. The names merged in
// are there for the limits and flags that name them.
void EndOfRoad() {
    BulkRun::End();
    Display::FindKeptChoices();
    gProgressType = 0;
    ChooseRequester = RequesterView;
    CurrentDoc = DocShow;
    if (FileImageLength != 0) Import::ReleaseFileImage();
}

void FinishImportMerge(ErrorTrap& trap) {
    trap(20, [] {
        FieldTexts.Fill({});
        EndOfRoad();
    });
    trap(21, [] { QW2::MarkAllChanged(); });
    // Only a merge of delimited text can be repeated as an automated action.
    trap(22, [] {
        const bool text = OtherFileKind == FileTabText || OtherFileKind == FileCommaText;
        const auto& save = File4::Roads().saveAutoAction;
        if (!text || AutoActionRunning != 0 || !save || !Dialogs::FNWantToAutomate()) return;
        if (save(Export::AutoModeMerge)) File2::GetFileList(AutoActionFiles);
    });
    trap(23, [] {
        AutoActionRunning = 0;
        FullRedraw = -1;
    });
    trap(24, [] { MainCode4::WorksheetRestore(); });
}

}  // namespace

void ImportMergeStep(ErrorTrap& trap) {
    int16_t result = 0;
    trap(10, [] { pf::SetScreenMousePointer(pf::vbHourglass); });
    trap(11, [&] { result = FNImportMerge(ImportSeparator); });
    if (result == -1) {
        trap(12, [] {
            MatchChosenItem = -1;
            PleaseMatchWnd::Open();
        });
    } else {
        FinishImportMerge(trap);
    }
    trap(13, [] { pf::SetScreenMousePointer(pf::vbDefault); });
}

void CancelImportMerge() {
    ErrorTrap trap("CancelImportBtn_Click", "PleaseMatchWnd");
    trap(1, [] {
        ReadPos = -1;
        EndOfRoad();
        AutoActionRunning = 0;
        AutoActionNumber = 0;
    });
    Import::RefindWorksheet(trap);
}

}  // namespace Merge
