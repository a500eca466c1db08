// worksheet/WorkColumnsWnd.h: the Worksheet Columns window, in which the user
// ticks the categories each sort order shows as worksheet columns, and the
// External ID column for all of them.
#pragma once
#include "platform/windows/controls.h"
#include "platform/windows/form.h"
#include "platform/windows/menu.h"
#include "worksheet/work_columns.h"

class WorkColumnsWnd : public pf::Form {
public:
    WorkColumnsWnd();

    // Loaded and shown modally (Setup > Worksheet Columns..., the worksheet's
    // context menu through its deferred action); nothing while it is shown.
    static void Open();

    // Checks entry index alone and paints the Sorted-by field with its caption.
    void DrawSortedByMenu113(int16_t index);
    void SortedByMenu113Item_Click(int index);
    void WCOkBtn_Click();

    pf::Label Label1{this, "Label1"};
    pf::Label Label2{this, "Label2"};
    Misc::WorkColumnsBoxes Boxes{this};
    pf::Line Line1{this, "Line1"};
    pf::Label Label3{this, "Label3"};
    pf::CommandButton WCOkBtn{this, "WCOkBtn"};
    pf::Menu SortedByMenu113{this, "SortedByMenu113", "Worksheet Columns"};
    pf::ControlArray<pf::Menu> SortedByMenu113Item{&SortedByMenu113, "SortedByMenu113Item", 0, 19};

private:
    void Form_Load() override;
    void Form_Paint() override;
    void Form_MouseDown(int button, int shift, float x, float y) override;
    void Form_QueryUnload(int& cancel, int unloadMode) override;
    void Form_Unload(int& cancel) override;

    // The sort order in force when the window opened; OK puts it back.
    int16_t openedSortOrder_ = 0;
};

WorkColumnsWnd& TheWorkColumnsWnd();
