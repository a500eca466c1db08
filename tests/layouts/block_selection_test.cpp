// tests/layouts/block_selection_test.cpp: boxes, margin hugging, the selection
// queries, the Hug and Box check marks, the width lock and header blocks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "layouts/block_selection.h"
#include "layouts/layout_flags.h"
#include "platform/scripting/script.h"
#include "platform/windows/controls.h"
#include "platform/windows/form.h"
#include "platform/windows/menu.h"
#include "platform/windows/msgbox.h"
#include "state/layout_tables.h"
#include "state/print_state.h"
#include "state/show_state.h"
#include "support/ShowTables.h"

namespace block_selection_test {

namespace {

class BlockSelection : public ShowTables {
protected:
    void SetUp() override {
        ShowTables::SetUp();
        gPwork = KindChannel;
    }
    static void Select(std::initializer_list<int> slots) {
        for (int slot : slots) PInfo(KindChannel, slot, AttrSelected) = -1;
    }
    static int Box(int slot) { return PInfo(KindChannel, slot, AttrBox); }
    static int Hugs(int slot) { return PInfo(KindChannel, slot, AttrHugs); }
};

TEST_F(BlockSelection, FooterIsNeverBoxedAndTheOtherBlockIs) {
    PInfo(KindChannel, SlotRightFooter, AttrBox) = BoxThick;
    Select({SlotColumnHeaders, SlotFootnotes});
    pf::script::QueueMsgBoxAnswer(pf::vbOK);
    Layout::SetBox(BoxPlain);
    EXPECT_EQ(Box(SlotColumnHeaders), BoxPlain);
    EXPECT_EQ(Box(SlotFootnotes), BoxNone);
    EXPECT_EQ(Box(SlotRightFooter), BoxNone);
    ASSERT_EQ(pf::script::Messages().size(), 1u);
    EXPECT_EQ(pf::script::Messages()[0].prompt, "Sorry!\r\nFooters & footnotes\r\ncannot be boxed");
    EXPECT_EQ(pf::script::Messages()[0].style, pf::vbCritical);
    EXPECT_EQ(DocDirty(DocLayouts), -1);
}

TEST_F(BlockSelection, OneLongHeaderLineBoxesAllSix) {
    Select({7});
    Layout::SetBox(BoxShadow);
    for (int slot = SlotLongHeader1; slot <= SlotLongHeader6; ++slot) EXPECT_EQ(Box(slot), BoxShadow) << slot;
    EXPECT_EQ(Box(SlotShowTitle), BoxNone);
    EXPECT_TRUE(pf::script::Messages().empty());
}

TEST_F(BlockSelection, BoxingChangesOnlyTheCurrentKind) {
    PInfo(KindDimmer, SlotColumnHeaders, AttrSelected) = -1;
    Select({SlotColumnHeaders});
    Layout::SetBox(BoxFrame);
    EXPECT_EQ(PInfo(KindDimmer, SlotColumnHeaders, AttrBox), BoxNone);
}

struct HugCase {
    const char* name;
    int before;
    std::vector<int> toggles;
    int after;
};
class Hugging : public BlockSelection, public ::testing::WithParamInterface<HugCase> {};

TEST_P(Hugging, LeftRightAndCenterExcludeEachOther) {
    const HugCase& c = GetParam();
    PInfo(KindChannel, SlotPageNumber, AttrHugs) = static_cast<int16_t>(c.before);
    PInfo(KindChannel, SlotDate, AttrHugs) = static_cast<int16_t>(c.before);
    Select({SlotPageNumber});
    for (int bit : c.toggles) Layout2::ToggleHugs(static_cast<int16_t>(bit));
    EXPECT_EQ(Hugs(SlotPageNumber), c.after);
    EXPECT_EQ(Hugs(SlotDate), c.before);  // not selected
    EXPECT_EQ(DocDirty(DocLayouts), -1);
}

INSTANTIATE_TEST_SUITE_P(Bits, Hugging,
                         ::testing::Values(HugCase{"LeftAfterCenterAndRight", HugCenter | HugRight, {HugLeft}, HugLeft},
                                           HugCase{"LeftTwiceLeavesNone", HugCenter | HugRight, {HugLeft, HugLeft}, 0},
                                           HugCase{
                                               "TopStaysWithCenter", HugTop | HugLeft, {HugCenter}, HugTop | HugCenter},
                                           HugCase{"TopToggledOff", HugTop | HugRight, {HugTop}, HugRight},
                                           HugCase{"RightClearsLeft", HugLeft, {HugRight}, HugRight}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(BlockSelection, SelectedAttrTakesTheLastNonZeroValueInSlotOrder) {
    Select({SlotShowTitle, SlotDate});
    PInfo(KindChannel, SlotShowTitle, AttrBox) = BoxShadow;
    EXPECT_EQ(Layout::FNSelectedAttr(AttrBox), BoxShadow);
    PInfo(KindChannel, SlotShowTitle, AttrBox) = BoxNone;
    PInfo(KindChannel, SlotDate, AttrBox) = BoxShadow;
    EXPECT_EQ(Layout::FNSelectedAttr(AttrBox), BoxShadow);
    PInfo(KindChannel, SlotShowTitle, AttrBox) = BoxPlain;
    EXPECT_EQ(Layout::FNSelectedAttr(AttrBox), BoxShadow);
    PInfo(KindChannel, SlotTime, AttrBox) = BoxFrame;  // not selected
    EXPECT_EQ(Layout::FNSelectedAttr(AttrBox), BoxShadow);
}

TEST_F(BlockSelection, SelectedHugsOrTheSelectedBlocksAndClearingUnselectsAll) {
    Select({SlotShowTitle, SlotDate});
    PInfo(KindChannel, SlotShowTitle, AttrHugs) = HugTop;
    PInfo(KindChannel, SlotDate, AttrHugs) = HugRight;
    PInfo(KindChannel, SlotTime, AttrHugs) = HugLeft;
    EXPECT_EQ(Layout::FNSelectedHugs(), HugTop | HugRight);
    Layout::ClearSelection();
    EXPECT_EQ(Layout::FNSelectedHugs(), 0);
    for (int slot = 0; slot <= LastSlot; ++slot) EXPECT_EQ(PInfo(KindChannel, slot, AttrSelected), 0);
}

class MenuWnd : public pf::Form {
public:
    MenuWnd() : Form("MenuWnd", 4000, 3000) {}
    pf::Menu Attributes{this, "LayoutAttributesItem", "Attributes"};
    pf::ControlArray<pf::Menu> HugItem{&Attributes, "HugItem", 0, 3};
    pf::ControlArray<pf::Menu> BoxItem{&Attributes, "BoxItem", 0, 9};
};

std::vector<bool> Checks(const pf::ControlArray<pf::Menu>& items) {
    std::vector<bool> checked;
    items.ForEach([&](const pf::Menu& item, int) { checked.push_back(item.Checked()); });
    return checked;
}

TEST_F(BlockSelection, MenuChecksFollowTheStyleAndTheHugBits) {
    MenuWnd wnd;
    wnd.BoxItem(0).SetChecked(true);
    Layout::CheckBoxMenu(wnd.BoxItem, BoxTopBottomDouble);
    EXPECT_EQ(Checks(wnd.BoxItem),
              (std::vector<bool>{false, false, false, false, false, false, false, true, false, false}));
    wnd.HugItem(1).SetChecked(true);
    Layout::CheckHugMenu(wnd.HugItem, HugTop | HugCenter);
    EXPECT_EQ(Checks(wnd.HugItem), (std::vector<bool>{true, false, false, true}));
}

TEST_F(BlockSelection, WidthLockTurnsOnFromAnyValueButOn) {
    PageOpts(KindChannel, OptWidthsLocked) = 1;
    Layout2::ToggleLayLock();
    EXPECT_EQ(PageOpts(KindChannel, OptWidthsLocked), -1);
    EXPECT_EQ(DocDirty(DocLayouts), -1);
    Layout2::ToggleLayLock();
    EXPECT_EQ(PageOpts(KindChannel, OptWidthsLocked), 0);
}

TEST_F(BlockSelection, AddingToTheHeaderShowsTheSlotAndLeavesTheChangedFlag) {
    PInfo(KindChannel, SlotDate, AttrShown) = 3;
    EXPECT_EQ(Layout2::FNInHeader(SlotDate), -1);
    EXPECT_EQ(Layout2::FNInHeader(SlotTime), 0);
    EXPECT_EQ(Layout2::FNAddToHeader(SlotTime), -1);
    EXPECT_EQ(PInfo(KindChannel, SlotTime, AttrShown), -1);
    EXPECT_EQ(DocDirty(DocLayouts), 0);
}

}  // namespace

}  // namespace block_selection_test
