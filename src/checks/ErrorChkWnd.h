// checks/ErrorChkWnd.h: the Error Checking window, where the user ticks the
// error checks to run and chooses the layout and the report's destination;
// OK starts the run. Modal; the lists are drawn by checks/error_check_lists.h.
#pragma once
#include "checks/report_fields.h"
#include "core/one_window.h"
#include "platform/windows/controls.h"
#include "platform/windows/form.h"

class ErrorChkWnd : public pf::Form {
public:
    ErrorChkWnd();

    // Its entry in WindowOpen.
    static constexpr int WindowNumber = 38;

    // Utilities > Error Checking...: the layout files listed, no check chosen,
    // the window shown modally.
    static void OpenFromUtilitiesMenu();

    pf::Label Label1{this, "Label1"};
    pf::Label Label3{this, "Label3"};
    pf::Label Label4{this, "Label4"};
    pf::Label Label6{this, "Label6"};
    pf::VScrollBar ErrChkLeftScroll{this, "ErrChkLeftScroll"};
    pf::VScrollBar ErrChkRightScroll{this, "ErrChkRightScroll"};
    pf::CheckBox ErrLeftAllBtn{this, "ErrLeftAllBtn"};
    pf::CheckBox ErrRightAllBtn{this, "ErrRightAllBtn"};
    pf::Label LeftStatusTxt{this, "LeftStatusTxt"};
    pf::Label RightStatusTxt{this, "RightStatusTxt"};
    pf::Label Label8{this, "Label8"};
    pf::CommandButton ErrorCnclBtn{this, "ErrorCnclBtn"};
    pf::CommandButton ErrorOKBtn{this, "ErrorOKBtn"};
    ReportFields Fields{*this, ErrorChkFieldsPlace};

private:
    void Form_Load() override;
    void Form_Paint() override;
    void Form_MouseDown(int button, int shift, float x, float y) override;
    void Form_Unload(int& cancel) override;
    void ErrLeftAllBtn_Click();
    void ErrRightAllBtn_Click();
    void ErrorOKBtn_Click();
    void ErrorCnclBtn_Click();
};

// The program's one Error Checking window, made on first use.
ErrorChkWnd& TheErrorChkWnd();
