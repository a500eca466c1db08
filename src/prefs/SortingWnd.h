// prefs/SortingWnd.h: the Sorting Order window, in which the user drags
// categories into the key list of each worksheet sort order. OK is its only
// way out; deferred actions wait while it is open.
#pragma once
#include "platform/windows/controls.h"
#include "platform/windows/form.h"
#include "platform/windows/menu.h"

class SortingWnd : public pf::Form {
public:
    SortingWnd();

    // Setup > Sorting...: the worksheet kept, sort order 0, deferred actions
    // held, the lists filled, shown modally unless it is shown.
    static void OpenFromSetupMenu();

    // Checks entry index alone and paints the Sorted-by field with its caption.
    void DrawSortMenu109(int16_t index);
    void Sort109Item_Click(int index);
    void SortOKBtn_Click();
    void SortRestoreBtn_Click();

    pf::Label Label1{this, "Label1"};
    pf::Label Label2{this, "Label2"};
    pf::Label Label3{this, "Label3"};
    pf::Label Label4{this, "Label4"};
    pf::Label Label5{this, "Label5"};
    pf::VScrollBar SortLScroll{this, "SortLScroll"};
    pf::VScrollBar SortRScroll{this, "SortRScroll"};
    pf::CommandButton SortRestoreBtn{this, "SortRestoreBtn"};
    pf::CommandButton SortOKBtn{this, "SortOKBtn"};
    pf::Menu SortedByMenu109{this, "SortedByMenu109", "Sorted by"};
    pf::ControlArray<pf::Menu> Sort109Item{&SortedByMenu109, "Sort109Item", 0, 19};

private:
    void Form_Load() override;
    void Form_Paint() override;
    void Form_MouseDown(int button, int shift, float x, float y) override;
    void Form_MouseMove(int button, int shift, float x, float y) override;
    void Form_MouseUp(int button, int shift, float x, float y) override;
    void Form_QueryUnload(int& cancel, int unloadMode) override;
    void Form_Unload(int& cancel) override;
};

SortingWnd& TheSortingWnd();
