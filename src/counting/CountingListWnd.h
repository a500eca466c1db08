// counting/CountingListWnd.h: the Counting List window, the counting road's
// stop: the names of one list to mark and drag into the report's order
// (drawn and handled by counting/count_list.h). Not modal; its OK goes on
// with the road and its Cancel, or its close box, ends it.
#pragma once
#include "core/one_window.h"
#include "platform/windows/controls.h"
#include "platform/windows/form.h"

class CountingListWnd : public pf::Form {
public:
    CountingListWnd();

    // The scroll bar for phrase list list: as many steps as it has entries,
    // a page of the visible rows.
    void SetScrollFor(int list);

    pf::Label Label1{this, "Label1"};
    pf::CommandButton CheckAllBtnC{this, "CheckAllBtnC"};
    pf::VScrollBar CntListScrollBar{this, "CntListScrollBar"};
    pf::CommandButton CntListSortBtn{this, "CntListSortBtn"};
    pf::CommandButton CntListCnclBtn{this, "CntListCnclBtn"};
    pf::CommandButton CntLstOKBtn{this, "CntLstOKBtn"};
    // Steps the list one entry while a drag is held above or below it (a
    // class key: pf::Timer() is also the clock).
    class pf::Timer DragScrollTimer {
        this, "DragScrollTimer"
    };

    void CheckAllBtnC_Click();
    void CntListSortBtn_Click();
    void CntLstOKBtn_Click();
    void CntListCnclBtn_Click();

private:
    void Form_Load() override;
    void Form_QueryUnload(int& cancel, int unloadMode) override;
    void Form_Unload(int& cancel) override;
    void Form_Paint() override;
    void Form_MouseDown(int button, int shift, float x, float y) override;
    void Form_MouseMove(int button, int shift, float x, float y) override;
    void Form_MouseUp(int button, int shift, float x, float y) override;
};

CountingListWnd& TheCountingListWnd();
