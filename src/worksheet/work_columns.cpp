// worksheet/work_columns.cpp: the Worksheet Columns window's boxes and WorkColShown.
#include "worksheet/work_columns.h"

#include "core/error_trap.h"
#include "state/code_numbers.h"
#include "state/prefs_state.h"
#include "state/worksheet_state.h"

namespace Misc {

namespace {

constexpr int ExternalIdWord = 4;

}  // namespace

WorkColumnsBoxes::WorkColumnsBoxes(pf::Form* form)
    : WorkCat(form, "WorkCat", 0, LastColumnCategory), WCCADBtn(form, "WCCADBtn") {}

void SetWorkColumns(WorkColumnsBoxes& boxes) {
    ErrorTrap trap("SetWorkColumns", "Misc");
    trap(1, [&] {
        for (int c = 0; c <= LastColumnCategory; ++c)
            boxes.WorkCat(c).SetValue(WorkColShown(gDIO, c) == 1 ? pf::vbChecked : pf::vbUnchecked);
    });
    trap(2, [&] { boxes.WCCADBtn.SetValue(PrefWords(ExternalIdWord) == -1 ? pf::vbChecked : pf::vbUnchecked); });
}

void GetWorkColumns(WorkColumnsBoxes& boxes) {
    ErrorTrap trap("GetWorkColumns", "Misc");
    trap(1, [&] {
        for (int c = 0; c <= LastColumnCategory; ++c)
            WorkColShown(gDIO, c) = boxes.WorkCat(c).Value() == pf::vbChecked ? 1 : 0;
    });
    trap(2, [&] { PrefWords(ExternalIdWord) = boxes.WCCADBtn.Value() == pf::vbChecked ? -1 : 0; });
}

}  // namespace Misc
