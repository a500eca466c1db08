// interchange/compare/CompareWnd.h: the File Compare window, the last stop
// before a comparison runs: the kinds printed as comparison paperwork (a list
// drawn by print/print_choices.h), the five comparison reports, the layout
// file and the reports' destination. It is modal; OK runs the comparison of
// the show file or of the delimited text chosen by File > Compare....
#pragma once
#include "checks/report_fields.h"
#include "platform/windows/controls.h"
#include "platform/windows/form.h"

class CompareWnd : public pf::Form {
public:
    CompareWnd();

    // Its entry in WindowOpen.
    static constexpr int WindowNumber = 41;

    // File > Compare...: a show file chosen opens the window; delimited text
    // goes through the Importing and Matching Methods windows first.
    static void OpenFromFileMenu();
    // Both roads in: the layout files listed again, kinds 2 to 6 not chosen,
    // the window shown modally (nothing when it is already open).
    static void Open();

    pf::Label Label2{this, "Label2"};
    // The name of the file compared with (OtherFilePath).
    pf::Label CompareFileTxt{this, "CompareFileTxt"};
    pf::Label Label3{this, "Label3"};
    pf::Label Label6{this, "Label6"};
    pf::Label Label4{this, "Label4"};
    // The first kind the list shows.
    pf::VScrollBar FileCompareBar{this, "FileCompareBar"};
    pf::Label Label7{this, "Label7"};
    pf::Label Label8{this, "Label8"};
    // The five reports, in the order of their parts.
    pf::CheckBox AddItemsListBtn{this, "AddItemsListBtn"};
    pf::CheckBox DelItemsListBtn{this, "DelItemsListBtn"};
    pf::CheckBox SoftPChgBtn{this, "SoftPChgBtn"};
    pf::CheckBox ChngItemsBtn{this, "ChngItemsBtn"};
    pf::CheckBox ChngCatsBtn{this, "ChngCatsBtn"};
    pf::CommandButton CompareCnclBtn{this, "CompareCnclBtn"};
    pf::CommandButton CompareOKBtn{this, "CompareOKBtn"};
    // Layout: and Report Format:.
    ReportFields Fields{*this, CompareFieldsPlace};

private:
    void Form_Load() override;
    void Form_Unload(int& cancel) override;
    void Form_QueryUnload(int& cancel, int unloadMode) override;
    void Form_Paint() override;
    void Form_MouseDown(int button, int shift, float x, float y) override;
    void FileCompareBar_Change();
    void CompareOKBtn_Click();
    void CompareCnclBtn_Click();
    void EnableOK();
};

// The program's one File Compare window, made on first use.
CompareWnd& TheCompareWnd();
