// files/LoseThingsWnd.h: the Version 2 Export Warnings window: what the
// version-2 file would not keep, and the choice to write it anyway or not.
// Modal; Esc is "Do Not Save", Enter "Go Ahead", and so is a close by the
// window manager "Do Not Save".
#pragma once
#include "core/one_window.h"
#include "platform/windows/controls.h"
#include "platform/windows/form.h"

class LoseThingsWnd : public pf::Form {
public:
    LoseThingsWnd();

    static constexpr int WindowNumber = 45;

    pf::PictureBox Picture1{this, "Picture1"};
    pf::Label Label1{this, "Label1"};
    // The warning list (Init::FillLoseWnd).
    pf::TextBox LoseThingsTxt{this, "LoseThingsTxt"};
    pf::Label Label2{this, "Label2"};
    pf::CommandButton Ver2NOSaveBtn{this, "Ver2NOSaveBtn"};
    pf::CommandButton Ver2SaveBtn{this, "Ver2SaveBtn"};

private:
    void Form_Load() override;
    void Form_Paint() override;
    void Form_QueryUnload(int& cancel, int unloadMode) override;
    void Form_Unload(int& cancel) override;
    void Ver2NOSaveBtn_Click();
    void Ver2SaveBtn_Click();
};

LoseThingsWnd& TheLoseThingsWnd();
