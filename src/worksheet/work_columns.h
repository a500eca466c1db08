// worksheet/work_columns.h: the Worksheet Columns window's check boxes and
// the columns the worksheet shows in each sort order.
#pragma once
#include "platform/windows/controls.h"

namespace pf {
class Form;
}

namespace Misc {

// The window's boxes: WorkCat(c) for category c = 0..20 and the External ID
// box; the window places and captions them.
struct WorkColumnsBoxes {
    explicit WorkColumnsBoxes(pf::Form* form);
    pf::ControlArray<pf::CheckBox> WorkCat;
    pf::CheckBox WCCADBtn;
};

// Ticks the boxes of the categories sort order gDIO shows, and the External
// ID box when that column is shown.
void SetWorkColumns(WorkColumnsBoxes& boxes);
// Stores the boxes into sort order gDIO's row of WorkColShown (a grey box
// counts as unticked) and the External ID box into PrefWords(4).
void GetWorkColumns(WorkColumnsBoxes& boxes);

}  // namespace Misc
