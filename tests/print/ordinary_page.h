// tests/print/ordinary_page.h: an ordinary paperwork page on the scripted
// printer: the Channel Hookup without page options or per-unit blocks, its
// columns Channel, Position, Unit# and Wattage, rows added one by one to
// RowList list 1, and the two page passes over them.
#pragma once
#include <cstdint>

#include "page_fixture.h"
#include "print/page_walk.h"
#include "state/phrase_tables.h"
#include "state/show_state.h"

constexpr int ChannelCat = 1;
constexpr int DimmerCat = 2;
constexpr int UnitCat = 3;
constexpr int WattCat = 4;
constexpr int PositionCat = 12;

class OrdinaryPage : public PrinterPage {
protected:
    void SetUp() override {
        PrinterPage::SetUp();
        PlainKind(KindChannel);
        PartialPageView = 0;
        PrintCancelled = 0;
        SetColumns(KindChannel, {{ChannelCat, 1200}, {PositionCat, 3000}, {UnitCat, 800}, {WattCat, 1000}});
        MajorColumnPos = 1;
        gNF = -1;
        pipe_ = AddName(PositionList, "Pipe");
    }

    // The kind with no page option, no fixed text and no body graphic.
    static void PlainKind(int kind) {
        for (int option = 1; option <= LastPageOption; ++option) PageOpts(kind, option) = 0;
        PInfo(kind, SlotFixedText, AttrShown) = 0;
        PInfo(kind, SlotBodyGraphic, AttrShown) = 0;
    }
    static void Row(int16_t item) { RowList(1, ++gNF) = item; }

    static int16_t Measure(int16_t first, int16_t last) {
        return MainCode2::FNPrePrintThePage(1, first, last, -1, "", pf::ToInt16(gPrintR - gPrintL), 0);
    }
    static int16_t Draw(int16_t first, int16_t last) {
        return MainCode3::FNPrintThePage(1, first, last, -1, "", pf::ToInt16(gPrintR - gPrintL), 0);
    }

    int16_t pipe_ = 0;
};
