// worksheet/ToolWnd.h: the toolbar set-up window, in which the user assigns a
// View or a sort order to each of the six buttons of either set.
#pragma once
#include "core/one_window.h"

#include "platform/windows/controls.h"
#include "platform/windows/form.h"
#include "platform/windows/menu.h"

class ToolWnd : public pf::Form {
public:
    ToolWnd();

    // From the Setup menu: button 11 chosen, the View menu in the current
    // category names, shown modally.
    static void OpenFromSetupMenu();
    // A right press on a toolbar button: shown modally as it is.
    static void OpenFromButton();

    pf::Label Image3{this, "Image3"};
    pf::PictureBox Image2{this, "Image2"};
    pf::CommandButton ViewBtn11{this, "ViewBtn11"};
    pf::CommandButton ViewBtn12{this, "ViewBtn12"};
    pf::CommandButton ViewBtn13{this, "ViewBtn13"};
    pf::CommandButton ViewBtn14{this, "ViewBtn14"};
    pf::CommandButton ViewBtn15{this, "ViewBtn15"};
    pf::CommandButton ViewBtn16{this, "ViewBtn16"};
    pf::Label Label1{this, "Label1"};
    pf::Label Label5{this, "Label5"};
    pf::Label Label7{this, "Label7"};
    pf::Label Label2{this, "Label2"};
    pf::ControlArray<pf::OptionButton> NoOptionBtn{this, "NoOptionBtn", 0, 1};
    pf::CommandButton ToolOKBtn{this, "ToolOKBtn"};
    pf::Menu ViewMenu166{this, "ViewMenu166", "View"};
    pf::ControlArray<pf::Menu> ViewMenu166Item{&ViewMenu166, "ViewMenu166Item", 0, 22};
    pf::Menu SortedByMenu167{this, "SortedByMenu167", "Sorted by"};
    pf::ControlArray<pf::Menu> SortedByMenu167Item{&SortedByMenu167, "SortedByMenu167Item", 0, 19};

    // Checks the entry alone and paints the View (or Sorted by) field with it.
    void DrawViewMenu166(int entry);
    void DrawSortedByMenu167(int entry);

    void ViewBtn_Click(int button);
    void ViewMenu166Item_Click(int entry);
    void SortedByMenu167Item_Click(int entry);
    void NoOptionBtn_Click(int index);
    void ToolOKBtn_Click();

private:
    void Form_Load() override;
    void Form_Paint() override;
    void Form_MouseDown(int button, int shift, float x, float y) override;
    void Form_Unload(int& cancel) override;
    // Every choice shows at once: the window cleared and painted again.
    void RepaintNow();
};

// The window loaded now; made anew (with its menus' built captions) after
// each unload.
ToolWnd& TheToolWnd();
