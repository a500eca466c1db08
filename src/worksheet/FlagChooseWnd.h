// worksheet/FlagChooseWnd.h: the Choosing Flags window, a row of the six
// flag colors from which the user picks the flag the Flagged view lists.
#pragma once
#include <string>

#include "platform/windows/controls.h"
#include "platform/windows/form.h"

class FlagChooseWnd : public pf::Form {
public:
    FlagChooseWnd();

    // The Flagged view's choice: shown when hidden, and focused.
    static void ShowChooser();

    void EditBtn_Click();

    pf::Label FlagChooseTxt{this, "FlagChooseTxt"};
    pf::Label Label1{this, "Label1"};
    pf::CommandButton EditBtn{this, "EditBtn"};

    // The last mouse point over the window, twips.
    float mouseX = 0, mouseY = 0;

private:
    void Form_Load() override;
    void Form_Paint() override;
    void Form_MouseDown(int button, int shift, float x, float y) override;
    void Form_MouseMove(int button, int shift, float x, float y) override;
    void Form_Unload(int& cancel) override;

    // The description the label shows, replaced only when it changes.
    std::string shownText_;
};

FlagChooseWnd& TheFlagChooseWnd();
