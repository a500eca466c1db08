// interchange/merge/MatchingMethodWnd.h: the Matching Methods window, which
// tells which matching methods a merge or compare of delimited text will try,
// in their order; its OK leads on to the File Merge or File Compare window.
#pragma once
#include <functional>

#include "platform/windows/controls.h"
#include "platform/windows/form.h"

class MatchingMethodWnd : public pf::Form {
public:
    MatchingMethodWnd();
    // Its entry in WindowOpen.
    static constexpr int WindowNumber = 51;

    // The compare's window, which its owner connects; unconnected, a compare
    // ends as Cancel does.
    struct MatchRoads {
        std::function<void()> showCompare;
    };
    static MatchRoads& Roads();

    pf::Label Label1{this, "Label1"};
    pf::Label Label2{this, "Label2"};
    pf::ControlArray<pf::Label> MethodTxt{this, "MethodTxt", 0, 4};
    pf::Label Label3{this, "Label3"};
    pf::CommandButton MatchCancelBtn{this, "MatchCancelBtn"};
    pf::CommandButton MatchOKBtn{this, "MatchOKBtn"};

private:
    void Form_Load() override;
    void Form_QueryUnload(int& cancel, int unloadMode) override;
    void Form_Unload(int& cancel) override;
    void MatchOKBtn_Click();
    void MatchCancelBtn_Click();
};

// The program's one Matching Methods window, made when first asked for.
MatchingMethodWnd& TheMatchingMethodWnd();
