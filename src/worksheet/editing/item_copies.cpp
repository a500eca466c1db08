// worksheet/editing/item_copies.cpp: appending copies of items.
#include "worksheet/editing/item_copies.h"

#include <string>

#include "model/doc_slots.h"
#include "model/item_ids.h"
#include "model/phrase_lists.h"
#include "platform/drawing/strings.h"
#include "platform/runtime/rt.h"
#include "platform/windows/form.h"
#include "platform/windows/input.h"
#include "platform/windows/msgbox.h"
#include "state/phrase_tables.h"
#include "state/show_state.h"
#include "state/show_tables.h"
#include "state/worksheet_state.h"
#include "worksheet/editing/stage_flips.h"

namespace Adding {

bool RoomForAnotherItem() {
    if (gTN + 1 <= MaxItems) return true;
    pf::SetScreenMousePointer(pf::vbDefault);
    pf::MsgBox({pf::LoadResString(pf::StrSorry) + "\r\nNo more items can be added\r\n" + pf::Str(MaxItems) +
                    " item limit has been reached!",
                pf::Here()},
               pf::vbCritical);
    return false;
}

int AppendItem() {
    QW2::MarkAllChanged();
    const int item = gTN;
    gTN = int16_t(gTN + 1);
    qw::AssignFreshItemID(item);
    return item;
}

void ListAppendedItem(int item, bool scrollTo) {
    gNF = int16_t(gNF + 1);
    RowList(1, gNF) = int16_t(item);
    gSel(gNF) = WholeRowMask;
    if (!scrollTo) return;
    ScrollToItem = int16_t(item);
    LastDrawnTopRow = -1;
    FullRedraw = -1;
}

int16_t FlippedPurpose(int16_t purpose) {
    Transpose(PhraseText(purpose, PurposeList), PurposeList);
    // A flipped name the full list has no room for: the copy keeps the
    // Purpose it was copied from rather than losing it.
    return gHIX == 0 ? purpose : gHIX;
}

}  // namespace Adding
