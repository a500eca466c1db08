// checks/TechReportsWnd.h: the Technical Reports window, in which the user
// ticks the technical reports to write and chooses the control system, the
// layout file and the report's destination. It is modal; OK keeps the ticks
// and queues the reports' job (checks/tech_reports_run.h).
#pragma once
#include <cstdint>

#include "checks/report_fields.h"
#include "core/one_window.h"
#include "platform/windows/controls.h"
#include "platform/windows/form.h"
#include "platform/windows/menu.h"
#include "worksheet/popup_fields.h"

class TechReportsWnd : public pf::Form {
public:
    TechReportsWnd();

    // Its entry in WindowOpen and its font slot, which the list is drawn in.
    static constexpr int WindowNumber = 42;
    // The list of reports and the System field, twips.
    static constexpr int16_t ListTop = 930, ListLeft = 945, ListBottom = 2655, ListRight = 6120;
    static constexpr Pops::SystemPopUp SystemField{2055, 2850, 1000, 300};
    // The ticks are ScratchList 1 to 12 while it is open, -1 ticked; 0 to 20
    // go to and from TechReportChoices.
    static constexpr int16_t Ticked = -1;
    static constexpr int LastChoice = 20;

    // Utilities > Tech Reports...: the layout files listed, the last kept
    // ticks as the window's, the window shown modally.
    static void OpenFromUtilitiesMenu();

    pf::Label Label2{this, "Label2"};
    // All reports ticked, or none when any is.
    pf::CommandButton CheckAllBtn{this, "CheckAllBtn"};
    // "Reports selected: " and the count.
    pf::Label StatusTxt{this, "StatusTxt"};
    pf::VScrollBar TechScrollBar{this, "TechScrollBar"};
    pf::Label Label6{this, "Label6"};
    pf::Label Label7{this, "Label7"};
    pf::Label Label8{this, "Label8"};
    pf::CommandButton TechCnclBtn{this, "TechCnclBtn"};
    pf::CommandButton TechOKBtn{this, "TechOKBtn"};
    // The control systems A to F.
    pf::Menu SystemMenu{this, "SystemMenu", "System"};
    pf::ControlArray<pf::Menu> SysItem{&SystemMenu, "SysItem", 0, 5};
    // Layout: and Report Format:.
    ReportFields Fields{*this, TechReportsFieldsPlace};

private:
    void Form_Load() override;
    void Form_Unload(int& cancel) override;
    void Form_Paint() override;
    void Form_MouseDown(int button, int shift, float x, float y) override;
    void TechScrollBar_Change();
    void CheckAllBtn_Click();
    void SysItem_Click(int index);
    void TechOKBtn_Click();
    void TechCnclBtn_Click();
    void DrawSystemField();
};

// The program's one Technical Reports window, made on first use.
TechReportsWnd& TheTechReportsWnd();
