// tests/layouts/page_mouse_test.cpp: the page view's blocks by mouse: which
// block a press hits, the selection, the block menu, dragging, sizing the
// fixed text by its tag, the trash and what a drop writes into the layout.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "core/error_trap.h"
#include "layouts/page_mouse.h"
#include "layouts/page_view.h"
#include "platform/drawing/surface.h"
#include "platform/drawing/window_surface.h"
#include "platform/scripting/script.h"
#include "platform/scripting/user_actions.h"
#include "platform/windows/msgbox.h"
#include "platform/windows/screen.h"
#include "print/kind_routines.h"
#include "state/code_numbers.h"
#include "state/drag_state.h"
#include "state/layout_tables.h"
#include "state/prefs_state.h"
#include "state/print_state.h"
#include "state/show_state.h"
#include "state/show_tables.h"
#include "state/worksheet_geometry_state.h"
#include "state/worksheet_state.h"
#include "support/main_window.h"
#include "support/show_builder.h"
#include "worksheet/DisplayWnd.h"
#include "worksheet/window_modes.h"
#include "worksheet/worksheet_extents.h"

namespace page_mouse_test {

namespace {

constexpr int LeftButton = pf::vbLeftButton, RightButton = pf::vbRightButton, Shift = pf::vbShiftMask;

struct Point {
    int x, y;
};

class PageMouse : public MainWindowShown {
protected:
    PageMouse() : MainWindowShown(StartUp::Program) {}
    void BeforeShown() override {
        AddName(PositionCategory - FirstListCategory, "Pipe 1");
        for (int k = 0; k < 6; ++k) AddItem({{ChannelCategory, 10 * (k + 1)}, {PositionCategory, 1}, {3, k + 1}});
        ShowInfo(1) = "Road Show";
        PInfo(KindChannel, SlotFixedText, AttrShown) = -1;
        BodyText(KindChannel) = "Check the gel";
    }
    void SetUp() override {
        MainWindowShown::SetUp();
        DisplayWnd& w = W();
        w.Move(0, 0, 13500, 9000);
        Display::SizeWorksheetArea();
        gIT = ViewAll;
        PrefWords(PrefCompletePageView) = 1;
        // The Layout tab.
        pf::user::ClickAt(w, LeftButton, 0, BodyLeft + 240 + 120 * Px, BodyBottom + 10 * Px);
        ASSERT_EQ(gWorkMode, 1);
        DocDirty(DocLayouts) = 0;
    }
    static DisplayWnd& W() { return TheDisplayWnd(); }
    static pf::Surface& S() { return W().Surface(); }
    static int16_t& Attr(int slot, int attribute) { return PInfo(gPwork, slot, attribute); }
    static DragEdges Drawn(int slot) {
        return {Attr(slot, AttrDrawnLeft), Attr(slot, AttrDrawnTop), Attr(slot, AttrDrawnRight),
                Attr(slot, AttrDrawnBottom)};
    }
    // A point of the block where no lower slot takes the press: the middle
    // when it is free.
    static Point Middle(int slot) {
        const DragEdges r = Drawn(slot);
        const Point middle{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
        if (Layout::FNHitBlock(middle.x, middle.y) == slot) return middle;
        for (int y = r.top; y < r.bottom; y += Px)
            for (int x = r.left; x < r.right; x += Px)
                if (Layout::FNHitBlock(x, y) == slot) return {x, y};
        ADD_FAILURE() << "no point of slot " << slot << " takes a press";
        return middle;
    }
    // Two items on one dimmer, so that the page notes the ganging under the first row.
    static void GangByDimmer() {
        ItemTable(0, DimmerCategory) = ItemTable(1, DimmerCategory) = 50;
        Attr(SlotGanging, AttrShown) = Print2::GangDimmer;
    }
    static Point TrashMiddle() { return {Display3::TrashLeft() + 8 * Px, Display3::TrashTop() + 8 * Px}; }
    static std::vector<int> SelectedSlots() {
        std::vector<int> out;
        for (int slot = 0; slot <= LastSlot; ++slot)
            if (Attr(slot, AttrSelected) != 0) out.push_back(slot);
        return out;
    }
    static void Click(int slot, int button = LeftButton, int shift = 0) {
        const Point p = Middle(slot);
        if (button != LeftButton) pf::script::QueuePopupChoice("");
        pf::user::ClickAt(W(), button, shift, p.x, p.y);
    }
    // A left drag from one point to another through a point halfway.
    static void Drag(Point from, Point to) {
        pf::user::MouseDown(W(), LeftButton, 0, from.x, from.y);
        pf::user::MouseMove(W(), LeftButton, 0, (from.x + to.x) / 2, (from.y + to.y) / 2);
        pf::user::MouseMove(W(), LeftButton, 0, to.x, to.y);
        pf::user::MouseUp(W(), LeftButton, 0, to.x, to.y);
    }
    static std::vector<int32_t> Pixels(int top, int left, int bottom, int right) {
        std::vector<int32_t> out;
        for (int y = top; y < bottom; y += Px)
            for (int x = left; x < right; x += Px) out.push_back(S().ReadPixel(x, y));
        return out;
    }
    static std::vector<int32_t> Window() {
        return Pixels(W().DisWndVScroll.Value(), W().DisWndHScroll.Value(), W().DisWndVScroll.Value() + 8000,
                      W().DisWndHScroll.Value() + 12000);
    }
    // A mark in a blank corner of the paper that only a repaint of the page takes off.
    static void Mark(int32_t color = 0x00FF00) {
        S().SetPenColor(color);
        S().FillBoxSolid(30, 30, 300, 300);
        S().SetPenColor(pf::vbBlack);
    }
    static bool Marked() { return S().ReadPixel(150, 150) == 0x00FF00; }
    // A picture of 16 by 16 pixels, 24 bits, for the graphics blocks.
    std::string MakeBitmap(const std::string& name) {
        const int w = 16, h = 16, row = w * 3, size = 54 + row * h;
        std::string bytes(static_cast<size_t>(size), '\0');
        auto put = [&bytes](int at, int value, int count) {
            for (int i = 0; i < count; ++i)
                bytes[static_cast<size_t>(at + i)] = static_cast<char>((value >> (8 * i)) & 255);
        };
        bytes[0] = 'B', bytes[1] = 'M';
        put(2, size, 4), put(10, 54, 4), put(14, 40, 4), put(18, w, 4), put(22, h, 4), put(26, 1, 2), put(28, 24, 2);
        for (int i = 54; i < size; ++i) bytes[static_cast<size_t>(i)] = static_cast<char>(i % 3 == 0 ? 200 : 40);
        const std::string path = Folder() + name;
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }
};

struct OverlapCase {
    const char* name;
    int lower, upper;
};

class Overlap : public PageMouse, public ::testing::WithParamInterface<OverlapCase> {};

// Where two drawn blocks overlap the one in the lower slot takes the press.
TEST_P(Overlap, TheLowerSlotIsHit) {
    const auto [name, lower, upper] = GetParam();
    const int top = 6000, left = gPrintL + 3000;
    for (int slot : {lower, upper}) {
        Attr(slot, AttrDrawnTop) = static_cast<int16_t>(top);
        Attr(slot, AttrDrawnLeft) = static_cast<int16_t>(left);
        Attr(slot, AttrDrawnBottom) = static_cast<int16_t>(top + 600);
        Attr(slot, AttrDrawnRight) = static_cast<int16_t>(left + 1500);
    }
    pf::user::ClickAt(W(), LeftButton, 0, left + 700, top + 300);
    EXPECT_EQ(DragSlot, lower);
    EXPECT_EQ(Attr(lower, AttrSelected), -1);
    // Only the fixed text brings another block along: its tag.
    EXPECT_EQ(Attr(upper, AttrSelected), upper == SlotFixedTextTag ? -1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Blocks, Overlap,
                         ::testing::Values(OverlapCase{"HeaderItemBeforeGraphic", SlotDate, SlotHeaderGraphic},
                                           OverlapCase{"FixedTextBeforeItsTag", SlotFixedText, SlotFixedTextTag},
                                           OverlapCase{"TitleBeforeBodyRows", SlotShowTitle, SlotBodyRows}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PageMouse, FootnotesAndFooterAreNeverHit) {
    Click(SlotDate);
    for (int slot : {SlotFootnotes, SlotRightFooter}) {
        // Below the body rows, where the page puts them.
        const int16_t top = static_cast<int16_t>(Attr(SlotBodyRows, AttrDrawnBottom) + 300);
        Attr(slot, AttrDrawnTop) = top, Attr(slot, AttrDrawnLeft) = 3000;
        Attr(slot, AttrDrawnBottom) = static_cast<int16_t>(top + 600), Attr(slot, AttrDrawnRight) = 4500;
        EXPECT_EQ(Layout::FNHitBlock(3500, top + 300), -1);
        pf::user::ClickAt(W(), LeftButton, 0, 3500, top + 300);
        EXPECT_EQ(SelectedSlots(), std::vector<int>{SlotDate});
        Attr(slot, AttrDrawnRight) = 0;
    }
}

struct Press {
    int slot, button, shift;
};

struct SelectionCase {
    const char* name;
    std::vector<Press> presses;
    std::vector<int> selected;
};

class Selection : public PageMouse, public ::testing::WithParamInterface<SelectionCase> {};

TEST_P(Selection, FollowsTheClicks) {
    for (const Press& p : GetParam().presses) Click(p.slot, p.button, p.shift);
    EXPECT_EQ(SelectedSlots(), GetParam().selected);
    // A click changes the selection, not the layout.
    EXPECT_EQ(DocDirty(DocLayouts), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Clicks, Selection,
    ::testing::Values(
        SelectionCase{"PlainClickSelectsOnlyThatBlock",
                      {{SlotDate, LeftButton, 0}, {SlotShowTitle, LeftButton, 0}},
                      {SlotShowTitle}},
        SelectionCase{
            "PlainClickOnTheOnlySelectedBlockLeavesNone", {{SlotDate, LeftButton, 0}, {SlotDate, LeftButton, 0}}, {}},
        SelectionCase{"ASecondPlainClickSelectsAgain",
                      {{SlotDate, LeftButton, 0}, {SlotDate, LeftButton, 0}, {SlotDate, LeftButton, 0}},
                      {SlotDate}},
        SelectionCase{"ShiftClickAdds",
                      {{SlotDate, LeftButton, 0}, {SlotShowTitle, LeftButton, Shift}},
                      {SlotShowTitle, SlotDate}},
        SelectionCase{"ShiftClickRemovesOnlyThatBlock",
                      {{SlotDate, LeftButton, 0}, {SlotShowTitle, LeftButton, Shift}, {SlotDate, LeftButton, Shift}},
                      {SlotShowTitle}},
        SelectionCase{"PlainClickOnOneOfSeveralSelectedLeavesNone",
                      {{SlotDate, LeftButton, 0}, {SlotShowTitle, LeftButton, Shift}, {SlotDate, LeftButton, 0}},
                      {}},
        SelectionCase{"TheFixedTextBringsItsTag", {{SlotFixedText, LeftButton, 0}}, {SlotFixedText, SlotFixedTextTag}},
        SelectionCase{"AnUndraggableBlockIsSelectedToo", {{SlotBodyRows, LeftButton, 0}}, {SlotBodyRows}},
        SelectionCase{"RightClickMakesAnUnselectedBlockTheOnlyOne",
                      {{SlotDate, LeftButton, 0}, {SlotShowTitle, RightButton, 0}},
                      {SlotShowTitle}},
        SelectionCase{"RightClickWithShiftAddsIt",
                      {{SlotDate, LeftButton, 0}, {SlotShowTitle, RightButton, Shift}},
                      {SlotShowTitle, SlotDate}},
        SelectionCase{"RightClickOnASelectedBlockKeepsTheSelection",
                      {{SlotDate, LeftButton, 0}, {SlotShowTitle, LeftButton, Shift}, {SlotDate, RightButton, 0}},
                      {SlotShowTitle, SlotDate}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PageMouse, ClickingTheFixedTextDrawsItsTagWhichThenSizesIt) {
    Click(SlotFixedText);
    const DragEdges text = Drawn(SlotFixedText), tag = Drawn(SlotFixedTextTag);
    // The tag: eight pixels square, just outside the block's frame.
    EXPECT_EQ(tag.left, text.right + Px);
    EXPECT_EQ(tag.top, text.bottom + Px);
    EXPECT_EQ(tag.right - tag.left, 8 * Px);
    EXPECT_EQ(S().ReadPixel(tag.left + 4 * Px, tag.top + 4 * Px), 0);
    const int16_t top = Attr(SlotFixedText, AttrTop), left = Attr(SlotFixedText, AttrLeft);
    const int originY = BlockOriginY;
    const Point from = Middle(SlotFixedTextTag);
    pf::user::MouseDown(W(), LeftButton, 0, from.x, from.y);
    ASSERT_EQ(DragSlot, SlotFixedTextTag);
    pf::user::MouseMove(W(), LeftButton, 0, from.x + 600, from.y + 300);
    // Only the outline's bottom-right corner follows the tag.
    EXPECT_EQ(DragRect.left, text.left);
    EXPECT_EQ(DragRect.top, text.top);
    EXPECT_EQ(DragRect.right, text.right + 600);
    EXPECT_EQ(DragRect.bottom, text.bottom + 300);
    pf::user::MouseUp(W(), LeftButton, 0, from.x + 600, from.y + 300);
    EXPECT_EQ(Attr(SlotFixedText, AttrTop), top);
    EXPECT_EQ(Attr(SlotFixedText, AttrLeft), left);
    EXPECT_EQ(Attr(SlotFixedText, AttrBottom), text.bottom - originY + 300);
    EXPECT_EQ(Attr(SlotFixedText, AttrRight), text.right - gPrintL + 600);
    EXPECT_EQ(DocDirty(DocLayouts), -1);
}

struct MenuCase {
    int entry, kind, slot;
    bool attributes;
};

class BlockMenu : public PageMouse, public ::testing::WithParamInterface<MenuCase> {};

// The dimmer and footnotes pages keep their rows' looks: their column headers
// and rows offer no Attributes.
TEST_P(BlockMenu, OpensWithAttributesWhereTheBlockHasThem) {
    const auto [entry, kind, slot, attributes] = GetParam();
    if (kind != KindChannel) pf::script::QueueMsgBoxAnswer(pf::vbOK);  // nothing to show, said once
    pf::user::ChooseMenu(W().PaperworkItem[entry]);
    ASSERT_EQ(gPwork, kind);
    // Where the page would draw the block.
    Attr(slot, AttrDrawnTop) = 6000, Attr(slot, AttrDrawnLeft) = 3000;
    Attr(slot, AttrDrawnBottom) = 6600, Attr(slot, AttrDrawnRight) = 4500;
    Click(slot, RightButton);
    EXPECT_EQ(pf::script::PopupMenus(), std::vector<std::string>{"ContextLayoutMenu"});
    EXPECT_EQ(W().LayoutAttributesItem.Enabled(), attributes);
    EXPECT_EQ(DragState, 0);
}

INSTANTIATE_TEST_SUITE_P(Kinds, BlockMenu,
                         ::testing::Values(MenuCase{29, KindDimmerInfo, SlotColumnHeaders, false},
                                           MenuCase{29, KindDimmerInfo, SlotBodyRows, false},
                                           MenuCase{30, KindFootnotes, SlotColumnHeaders, false},
                                           MenuCase{30, KindFootnotes, SlotBodyRows, false},
                                           MenuCase{29, KindDimmerInfo, SlotPworkTitle, true},
                                           MenuCase{6, KindChannel, SlotBodyRows, true}),
                         [](const auto& info) {
                             return "Kind" + std::to_string(info.param.kind) + "Slot" + std::to_string(info.param.slot);
                         });

struct HugCase {
    const char* name;
    int dxPixels, dyPixels;
    int16_t hugsAfter;
};

class HugRelease : public PageMouse, public ::testing::WithParamInterface<HugCase> {};

// A header item keeps the margins it hugs unless dragged ten pixels or more
// away from them; the offsets are where it was dropped (its right one the
// drawing then fits to the text).
TEST_P(HugRelease, TenPixelsLetGo) {
    const auto [name, dxPixels, dyPixels, hugsAfter] = GetParam();
    Attr(SlotDate, AttrHugs) = HugTop | HugRight;
    const DragEdges at = Drawn(SlotDate);
    const Point from = Middle(SlotDate);
    const int dx = dxPixels * Px, dy = dyPixels * Px;
    Drag(from, {from.x + dx, from.y + dy});
    EXPECT_EQ(Attr(SlotDate, AttrHugs), hugsAfter);
    EXPECT_EQ(Attr(SlotDate, AttrTop), at.top - gPrintT + dy);
    EXPECT_EQ(Attr(SlotDate, AttrLeft), at.left - gPrintL + dx);
    EXPECT_EQ(Attr(SlotDate, AttrBottom), at.bottom - gPrintT + dy);
    EXPECT_EQ(DocDirty(DocLayouts), -1);
    EXPECT_EQ(DragState, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Drags, HugRelease,
    ::testing::Values(HugCase{"NinePixelsDown", 0, 9, HugTop | HugRight}, HugCase{"TenPixelsDown", 0, 10, HugRight},
                      HugCase{"TenPixelsUp", 0, -10, HugRight}, HugCase{"NinePixelsLeft", -9, 0, HugTop | HugRight},
                      HugCase{"TenPixelsLeft", -10, 0, HugTop}, HugCase{"TenPixelsEachWay", -10, 10, 0}),
    [](const auto& info) { return std::string(info.param.name); });

enum class Release { AtThePress, LeftOfThePrintArea, RightOfThePrintArea, BelowThePrintArea };

struct NoDropCase {
    const char* name;
    Release at;
};

class NoDrop : public PageMouse, public ::testing::WithParamInterface<NoDropCase> {};

// A release at the press point or outside the print area leaves the layout
// as it was, takes the outline off and draws nothing again.
TEST_P(NoDrop, ChangesNothing) {
    const auto [name, at] = GetParam();
    const int drawnTop = Attr(SlotDate, AttrDrawnTop);
    const int16_t before[] = {Attr(SlotDate, AttrTop), Attr(SlotDate, AttrLeft), Attr(SlotDate, AttrBottom),
                              Attr(SlotDate, AttrRight), Attr(SlotDate, AttrHugs)};
    const std::vector<int32_t> shown = Window();
    Mark();
    const Point from = Middle(SlotDate);
    Point to = from;
    if (at == Release::LeftOfThePrintArea) to.x = gPrintL - 30;
    if (at == Release::RightOfThePrintArea) to.x = gPrintR + 30;
    if (at == Release::BelowThePrintArea) to.y = gPrintB + 30;
    Drag(from, to);
    const int16_t after[] = {Attr(SlotDate, AttrTop), Attr(SlotDate, AttrLeft), Attr(SlotDate, AttrBottom),
                             Attr(SlotDate, AttrRight), Attr(SlotDate, AttrHugs)};
    EXPECT_TRUE(std::equal(std::begin(before), std::end(before), std::begin(after)));
    EXPECT_EQ(DocDirty(DocLayouts), 0);
    EXPECT_EQ(DragState, 0);
    EXPECT_TRUE(Marked());
    // The block stays selected; with its highlight taken off the window is as before.
    EXPECT_EQ(SelectedSlots(), std::vector<int>{SlotDate});
    Mark(pf::vbWhite);
    Layout::InvertLayout();
    EXPECT_EQ(Window(), shown);
    EXPECT_EQ(Attr(SlotDate, AttrDrawnTop), drawnTop);
}

INSTANTIATE_TEST_SUITE_P(Releases, NoDrop,
                         ::testing::Values(NoDropCase{"AtThePressPoint", Release::AtThePress},
                                           NoDropCase{"LeftOfThePrintArea", Release::LeftOfThePrintArea},
                                           NoDropCase{"RightOfThePrintArea", Release::RightOfThePrintArea},
                                           NoDropCase{"BelowThePrintArea", Release::BelowThePrintArea}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PageMouse, ThePagesOwnBlocksArmNoDrag) {
    for (int slot : {SlotMajorTitle, SlotBodyRows}) {
        const Point p = Middle(slot);
        pf::user::MouseDown(W(), LeftButton, 0, p.x, p.y);
        EXPECT_EQ(SelectedSlots(), std::vector<int>{slot});
        EXPECT_EQ(DragState, 0) << slot;
        EXPECT_EQ(DragSlot, -1) << slot;
        pf::user::MouseUp(W(), LeftButton, 0, p.x + 600, p.y + 600);
        Click(slot);
    }
    EXPECT_EQ(DocDirty(DocLayouts), 0);
}

struct TrashCase {
    const char* name;
    int slot;
};

class Trash : public PageMouse, public ::testing::WithParamInterface<TrashCase> {};

// A block dropped on the trash leaves the page; a picture block forgets its
// file, the fixed text keeps its text for when it comes back.
TEST_P(Trash, TakesTheBlockOffThePage) {
    const int slot = GetParam().slot;
    if (slot == SlotHeaderGraphic) {
        // Clear of the show title, which would take a press on its top-left place.
        HeaderGraphic = MakeBitmap("logo.bmp");
        Attr(SlotHeaderGraphic, AttrHugs) = 0;
        Attr(SlotHeaderGraphic, AttrLeft) = 3100;
    }
    if (slot == SlotBodyGraphic) BodyGraphics(KindChannel) = MakeBitmap("stage.bmp");
    if (slot == SlotGanging) GangByDimmer();
    else Attr(slot, AttrShown) = -1;
    MainCode4::ImageRedraw();
    const std::string header = HeaderGraphic, body = BodyGraphics(KindChannel);
    ASSERT_LT(Attr(slot, AttrDrawnTop), Attr(slot, AttrDrawnBottom));
    Drag(Middle(slot), TrashMiddle());
    EXPECT_EQ(Attr(slot, AttrShown), 0);
    EXPECT_EQ(HeaderGraphic, slot == SlotHeaderGraphic ? "" : header);
    EXPECT_EQ(BodyGraphics(KindChannel), slot == SlotBodyGraphic ? "" : body);
    EXPECT_EQ(BodyText(KindChannel), "Check the gel");
    EXPECT_EQ(DocDirty(DocLayouts), -1);
    // The page drawn again without it.
    EXPECT_EQ(Attr(slot, AttrDrawnBottom), 0);
}

INSTANTIATE_TEST_SUITE_P(Blocks, Trash,
                         ::testing::Values(TrashCase{"Date", SlotDate}, TrashCase{"HeaderGraphic", SlotHeaderGraphic},
                                           TrashCase{"BodyGraphic", SlotBodyGraphic},
                                           TrashCase{"FixedText", SlotFixedText}, TrashCase{"Ganging", SlotGanging}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PageMouse, TheTrashLightsWhileTheDraggedBlockIsOverIt) {
    const Point trash = TrashMiddle();
    const std::vector<int32_t> unlit = Pixels(Display3::TrashTop(), Display3::TrashLeft(),
                                              Display3::TrashTop() + 16 * Px, Display3::TrashLeft() + 16 * Px);
    const Point from = Middle(SlotDate);
    pf::user::MouseDown(W(), LeftButton, 0, from.x, from.y);
    pf::user::MouseMove(W(), LeftButton, 0, trash.x, trash.y);
    EXPECT_TRUE(TrashLit);
    const std::vector<int32_t> lit = Pixels(Display3::TrashTop(), Display3::TrashLeft(), Display3::TrashTop() + 16 * Px,
                                            Display3::TrashLeft() + 16 * Px);
    ASSERT_EQ(lit.size(), unlit.size());
    for (size_t i = 0; i < lit.size(); ++i) EXPECT_EQ(lit[i], unlit[i] ^ 0xFFFFFF) << i;
    pf::user::MouseMove(W(), LeftButton, 0, trash.x + 600, trash.y + 600);
    EXPECT_FALSE(TrashLit);
    pf::user::MouseMove(W(), LeftButton, 0, from.x + 600, from.y + 600);
    EXPECT_EQ(Pixels(Display3::TrashTop(), Display3::TrashLeft(), Display3::TrashTop() + 16 * Px,
                     Display3::TrashLeft() + 16 * Px),
              unlit);
    pf::user::MouseUp(W(), LeftButton, 0, from.x + 600, from.y + 600);
    EXPECT_EQ(Attr(SlotDate, AttrShown), -1);
}

TEST_F(PageMouse, TheGangingNoteDraggedOnThePageStaysButTheLayoutsAreChanged) {
    GangByDimmer();
    MainCode4::ImageRedraw();
    const DragEdges at = Drawn(SlotGanging);
    ASSERT_LT(at.top, at.bottom);
    const int16_t offsets[] = {Attr(SlotGanging, AttrTop), Attr(SlotGanging, AttrLeft)};
    Mark();
    const Point from = Middle(SlotGanging);
    Drag(from, {from.x + 900, from.y + 900});
    EXPECT_EQ(Attr(SlotGanging, AttrTop), offsets[0]);
    EXPECT_EQ(Attr(SlotGanging, AttrLeft), offsets[1]);
    EXPECT_EQ(Attr(SlotGanging, AttrShown), Print2::GangDimmer);
    EXPECT_EQ(Attr(SlotGanging, AttrDrawnTop), at.top);
    EXPECT_EQ(DocDirty(DocLayouts), -1);
    EXPECT_FALSE(Marked());
}

std::vector<std::string> Reported;
void Record(std::string_view procedure, std::string_view, int16_t, int32_t) { Reported.emplace_back(procedure); }

// A drop is placed on the page the redraw draws, the block kept on the
// paper, so that the redraw after it raises nothing: neither when the print
// area changed under the drag (here one the table could not hold) nor when
// the drop would carry the block off the paper.
struct DropCase {
    const char* name;
    bool staleTop;  // the print area's top changed while dragging
    int dx, dy;
};
class AcceptedDrop : public PageMouse, public ::testing::WithParamInterface<DropCase> {};

TEST_P(AcceptedDrop, IsRedrawnWithoutAnError) {
    const DropCase& c = GetParam();
    const DragEdges at = Drawn(SlotDate);
    const int16_t printT = gPrintT, printL = gPrintL;
    const Point from = Middle(SlotDate);
    pf::user::MouseDown(W(), LeftButton, 0, from.x, from.y);
    pf::user::MouseMove(W(), LeftButton, 0, from.x + 300, from.y + 300);
    if (c.staleTop) gPrintT = -32000;
    // Off the paper: the start of the drag as if the block had been far out.
    if (c.dx != 0 || c.dy != 0) DragRectStart = {at.left + c.dx, at.top + c.dy, at.right + c.dx, at.bottom + c.dy};
    Reported.clear();
    SetErrorSink(Record);
    pf::user::MouseUp(W(), LeftButton, 0, from.x + 300, from.y + 300);
    EXPECT_TRUE(Reported.empty()) << Reported.front();
    // The right edge the page trims to the text; the other three are the drop's.
    const int height = at.bottom - at.top, width = at.right - at.left;
    const int top = std::clamp(at.top + c.dy + 300, int{gPaperT}, gPaperB - height);
    const int left = std::clamp(at.left + c.dx + 300, int{gPaperL}, gPaperR - width);
    EXPECT_EQ(Attr(SlotDate, AttrTop), top - printT);
    EXPECT_EQ(Attr(SlotDate, AttrBottom), top - printT + height);
    EXPECT_EQ(Attr(SlotDate, AttrLeft), left - printL);
    EXPECT_EQ(DocDirty(DocLayouts), -1);
}

INSTANTIATE_TEST_SUITE_P(Drops, AcceptedDrop,
                         ::testing::Values(DropCase{"PrintAreaBeyondTheTable", true, 0, 0},
                                           DropCase{"BelowThePaper", false, 0, 40000},
                                           DropCase{"RightOfThePaper", false, 40000, 0},
                                           DropCase{"AboveAndLeftOfThePaper", false, -40000, -40000}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(PageMouse, OnTheCheatSheetADragAnotherWindowLeftIsRefused) {
    pf::script::QueueMsgBoxAnswer(pf::vbOK);
    pf::script::QueueMsgBoxAnswer(pf::vbOK);
    pf::user::ChooseMenu(W().PaperworkItem[28]);
    ASSERT_EQ(gPwork, KindCheatSheet);
    const size_t told = pf::script::Messages().size();
    DragState = 4;
    pf::user::MouseMove(W(), 0, 0, 3000, 3000);
    EXPECT_EQ(pf::script::Messages().size(), told);
    pf::script::QueueMsgBoxAnswer(pf::vbOK);
    pf::user::MouseMove(W(), LeftButton, 0, 3000, 3000);
    ASSERT_EQ(pf::script::Messages().size(), told + 1);
    EXPECT_EQ(pf::script::Messages().back().prompt,
              "Sorry!\r\nCheat Sheet columns are not set here.\r\nYou will have a chance to set them\r\nwhen you go "
              "to print.");
    EXPECT_EQ(pf::script::Messages().back().style & pf::vbCritical, pf::vbCritical);
    pf::user::MouseUp(W(), LeftButton, 0, 3000, 3000);
    EXPECT_EQ(DragState, 0);
}

// A column of the headers, in the middle of its drawn width.
Point ColumnMiddle(int position) {
    const int left = gPrintL + ColumnStarts(gPwork, position);
    return {left + ColumnWidths(gPwork, position) / 2,
            (PInfo(gPwork, SlotColumnHeaders, AttrDrawnTop) + PInfo(gPwork, SlotColumnHeaders, AttrDrawnBottom)) / 2};
}

TEST_F(PageMouse, AColumnDroppedOnTheTrashLeavesTheSequence) {
    const int count = PrintSeq(KindChannel, 0);
    const int16_t third = PrintSeq(KindChannel, 3);
    const Point from = ColumnMiddle(2);
    pf::user::MouseMove(W(), 0, 0, from.x, from.y);
    ASSERT_FALSE(ColumnSizing);
    Drag(from, TrashMiddle());
    EXPECT_EQ(PrintSeq(KindChannel, 0), count - 1);
    EXPECT_EQ(PrintSeq(KindChannel, 2), third);
    EXPECT_EQ(DocDirty(DocLayouts), -1);
}

TEST_F(PageMouse, AColumnSizedBelowOneTwipBeepsAndChangesNothing) {
    const int16_t width = ColumnWidths(KindChannel, 2);
    const int right = gPrintL + ColumnStarts(KindChannel, 2) + width +
                      PInfo(KindChannel, SlotBodyRows, AttrLineHt3Q) / 2;
    const Point edge{right - 2 * Px, ColumnMiddle(2).y};
    // The pointer on the column's right edge: the drag sizes it.
    pf::user::MouseMove(W(), 0, 0, edge.x, edge.y);
    ASSERT_TRUE(ColumnSizing);
    Mark();
    Drag(edge, {edge.x - width - 30, edge.y});
    EXPECT_EQ(pf::script::Sounds(), std::vector<std::string>{"beep"});
    EXPECT_EQ(ColumnWidths(KindChannel, 2), width);
    EXPECT_EQ(PageOpts(KindChannel, OptWidthsLocked), 0);
    EXPECT_EQ(DocDirty(DocLayouts), 0);
    EXPECT_TRUE(Marked());
    EXPECT_EQ(DragState, 0);
}

}  // namespace

}  // namespace page_mouse_test
