// phrases/ChooseNameWnd.h: the name chooser, the one window through which
// the program asks for a name from a phrase list. Its list is drawn on the
// window in columns (phrases/choose_list.h); the chosen name goes back to the
// window that asked (phrases/hand_back.h).
#pragma once
#include "core/one_window.h"
#include "platform/windows/controls.h"
#include "platform/windows/form.h"
#include "platform/windows/menu.h"

class ChooseNameWnd : public pf::Form {
public:
    ChooseNameWnd();

    // Shows the chooser modeless when it is hidden.
    static void ShowChooser();

    // Keeps the window at least at its smallest size and places the scroll bar.
    void LocateAndSetChooseWnd();
    // Kind button n, 1..6.
    pf::CommandButton& ChooseIcon(int n);

    pf::CommandButton ChooseIcon1{this, "ChooseIcon1"};
    pf::CommandButton ChooseIcon2{this, "ChooseIcon2"};
    pf::CommandButton ChooseIcon3{this, "ChooseIcon3"};
    pf::CommandButton ChooseIcon4{this, "ChooseIcon4"};
    pf::CommandButton ChooseIcon5{this, "ChooseIcon5"};
    pf::CommandButton ChooseIcon6{this, "ChooseIcon6"};
    pf::Label ChooseQtySel{this, "ChooseQtySel"};
    pf::Label Label3{this, "Label3"};
    pf::Label Label2{this, "Label2"};
    pf::TextBox ChooseFromBox{this, "ChooseFromBox"};
    pf::Label ChooseTxt{this, "ChooseTxt"};
    pf::CommandButton ChooseFromAllBtn{this, "ChooseFromAllBtn"};
    pf::CommandButton MaintenanceBtn{this, "MaintenanceBtn"};
    pf::CommandButton ChooseFromCancelBtn{this, "ChooseFromCancelBtn"};
    pf::CommandButton ChooseFromOKBtn{this, "ChooseFromOKBtn"};
    pf::HScrollBar HScroll1{this, "HScroll1"};
    pf::Menu ContextMenu{this, "ContextMenu"};
    pf::Menu ContextFontSizeItem{&ContextMenu, "ContextFontSizeItem", "Set window font && size"};

private:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_KeyDown(int& keyCode, int shift) override;
    void Form_Paint() override;
    void Form_Resize() override;
    void Form_Unload(int& cancel) override;
    void Form_MouseDown(int button, int shift, float x, float y) override;
    void Form_MouseMove(int button, int shift, float x, float y) override;
    void Form_MouseUp(int button, int shift, float x, float y) override;
    void Form_Click() override;
    void Form_DblClick() override;

    // ChosenName from the box, as the user chose it.
    void TakeBoxName();
    void ChooseFromAllBtn_Click();
    void ChooseFromOKBtn_Click();
    void ChooseFromCancelBtn_Click();
    void ChooseFromBox_Click();
    void HScroll1_Change();
    void ContextFontSizeItem_Click();

    // The last mouse point, whole twips of the inside.
    int mouseX_ = 0, mouseY_ = 0;
};

// The program's one chooser, made on first use.
ChooseNameWnd& TheChooseNameWnd();
