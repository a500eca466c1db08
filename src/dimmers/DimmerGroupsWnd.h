// dimmers/DimmerGroupsWnd.h: the window in which the user puts the positions
// (or circuit names) that units use into dimmer groups A to T before an
// automatic dimmer assigning run; units share a dimmer only within a group.
// Modeless; OK starts the run, Cancel abandons it.
#pragma once
#include <cstdint>
#include <vector>

#include "core/one_window.h"
#include "platform/windows/controls.h"
#include "platform/windows/form.h"

class DimmerGroupsWnd : public pf::Form {
public:
    DimmerGroupsWnd();

    // Its entry in WindowOpen.
    static constexpr int WindowNumber = 39;
    static constexpr int GroupCount = 20;
    // The drawn list, twips; presses count from PressLeft.
    static constexpr int16_t ListTop = 975, ListLeft = 3210, ListBottom = 3510, ListRight = 7095;
    static constexpr int16_t PressLeft = 3225;
    static constexpr int16_t FirstRowTop = 1005;

    // After the options' OK: a fresh window over the names of
    // AutoAssignGroupList that units use, shown modeless.
    static void Open();

    pf::Label Label2{this, "Label2"};
    // Group A to Group T; the selected one is the group a press gives.
    pf::ControlArray<pf::OptionButton> GrpBtn{this, "GrpBtn", 0, GroupCount - 1};
    pf::VScrollBar GroupScrollBar{this, "GroupScrollBar"};
    pf::CommandButton GrpCancelBtn{this, "GrpCancelBtn"};
    pf::CommandButton GrpOKBtn{this, "GrpOKBtn"};

    // The slots of the names shown, in display order; row p of the list (from
    // 1) is Shown[p - 1].
    std::vector<int16_t> Shown;
    // The row of the previous press, -1 for none: a Shift-press runs from it.
    int16_t GroupAnchor = -1;

private:
    void Form_Load() override;
    void Form_Paint() override;
    void Form_MouseDown(int button, int shift, float x, float y) override;
    void Form_QueryUnload(int& cancel, int unloadMode) override;
    void Form_Unload(int& cancel) override;
    void GrpOKBtn_Click();
    void GrpCancelBtn_Click();
};

// The window loaded now; made anew at each opening.
DimmerGroupsWnd& TheDimmerGroupsWnd();
