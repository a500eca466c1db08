// app/AboutWnd.h: the About box of the Help menu.
#pragma once
#include "platform/windows/controls.h"
#include "platform/windows/form.h"

class AboutWnd : public pf::Form {
public:
    AboutWnd();

    // Opens a new About box modally and releases it when it closes.
    static void ShowModal();

    pf::Image Image1{this, "Image1"};
    pf::Label TitleVer{this, "TitleVer"};
    pf::Line Line1{this, "Line1"};
    pf::ControlArray<pf::Line> FrameLine{this, "FrameLine", 0, 3};
    pf::CommandButton AboutOKBtn{this, "AboutOKBtn"};

private:
    void Form_Load() override;
    void Form_Unload(int& cancel) override;
    void AboutOKBtn_Click();
};
