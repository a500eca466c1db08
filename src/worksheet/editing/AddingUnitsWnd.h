// worksheet/editing/AddingUnitsWnd.h: the Adding Units tool window: one row per
// category, ten shown at a time, a Multiplier and the add buttons. The rows
// live in AddingTexts; the Adding module fills and reads the fields.
#pragma once
#include "core/one_window.h"
#include "platform/windows/controls.h"
#include "platform/windows/form.h"

class AddingUnitsWnd : public pf::Form {
public:
    AddingUnitsWnd();

    // Opening from the Edit menu: the View's value primed into its row, the
    // window shown modeless and focused.
    static void Open();
    // "List..." and Ctrl+L: asks the name chooser for the focus row's list;
    // preselect puts the row's text forward and gives the list the arrow keys.
    void AskChooser(bool preselect);

    pf::ControlArray<pf::Label> AddingCat{this, "AddingCat", 0, 9};
    pf::ControlArray<pf::TextBox> AddingEdit{this, "AddingEdit", 0, 9};
    pf::VScrollBar AddScrollBar{this, "AddScrollBar"};
    pf::CommandButton AddingListBtn{this, "AddingListBtn"};
    pf::Label Label1{this, "Label1"};
    pf::TextBox AddQtyEF{this, "AddQtyEF"};
    pf::CommandButton AddingGoBtn{this, "AddingGoBtn"};
    pf::CommandButton AddingClearBtn{this, "AddingClearBtn"};
    pf::CommandButton AddDisplayBtn{this, "AddDisplayBtn"};
    pf::CommandButton AddDoneBtn{this, "AddDoneBtn"};
    pf::Label LastAddedField{this, "LastAddedField"};
    pf::Label AddedQtyTxt{this, "AddedQtyTxt"};

private:
    void Form_Load() override;
    void Form_Paint() override;
    void Form_Deactivate() override;
    void Form_Unload(int& cancel) override;
    void Form_KeyDown(int& keyCode, int shift) override;
    void Form_KeyPress(int& keyAscii) override;

    void AddingEdit_GotFocus(int index);
    void AddScrollBar_Change();
    void AddingListBtn_Click();
    void AddingGoBtn_Click();
    void AddingClearBtn_Click();
    void AddDisplayBtn_Click();
    void AddDoneBtn_Click();
    void AddingCat_MouseDown(int index, float x, float y);
    void AddingCat_MouseMove(int index, float x, float y);
    void AddingCat_MouseUp(int index, float x, float y);

    // The working row's text becomes the View's value (ChosenText and
    // ChosenName) when it is not empty.
    void TakeWorkingRowAsView();
    // Closing toward the worksheet: the window unloaded, the main window
    // found, sorted and redrawn for the View's value.
    void CloseAndShowWorksheet();

    // The row label being dragged (-1 none); its outline is DragRect.
    int dragIndex_ = -1;
    int dragLastX_ = 0, dragLastY_ = 0;
};

// The program's one Adding Units window, made on first use.
AddingUnitsWnd& TheAddingUnitsWnd();
