// tests/print/report_sample_test.cpp: the Report layout's sample page: its
// placeholder blocks, their rectangles for the mouse, the footer's range
// form, the body's box and the ganging it resets.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "print/page_fixture.h"
#include "print/report_sample.h"

namespace report_sample_test {

namespace {

TwipsRect BlockOf(int slot) {
    return {PInfo(KindReport, slot, AttrDrawnTop), PInfo(KindReport, slot, AttrDrawnLeft),
            PInfo(KindReport, slot, AttrDrawnBottom), PInfo(KindReport, slot, AttrDrawnRight)};
}

class ReportSample : public PrinterPage {
protected:
    void SetUp() override {
        PrinterPage::SetUp();
        gPwork = KindReport;
        qw::CalcHeights();
        PInfo(KindReport, SlotBodyRows, AttrBox) = 0;
    }
    static std::vector<std::string> Draw() {
        const size_t mark = Mark();
        MainCode3::PrintReport();
        return LinesSince(mark);
    }
};

TEST_F(ReportSample, ShowsThePlaceholdersInOrderAndTheFooterRange) {
    PInfo(KindReport, SlotGanging, 0) = 3;
    PInfo(KindReport, SlotFixedText, AttrDrawnRight) = 999;
    const std::vector<std::string> texts = Texts(Draw());
    const auto at = [&](const std::string& want) {
        for (size_t k = 0; k < texts.size(); ++k)
            if (texts[k].find(want) != std::string::npos) return static_cast<int>(k);
        return -1;
    };
    const int headers = at("This text will be replaced by appropriate column headers");
    const int major = at("SAMPLE MAJOR INFORMATION");
    const int body = at("This text will be replaced by appropriate columns");
    ASSERT_GE(headers, 0);
    EXPECT_GT(major, headers);
    EXPECT_GT(body, major);
    EXPECT_GE(at("From here"), 0);
    EXPECT_GE(at("there"), 0);
    // The sample changes the layout: a report has no ganging.
    EXPECT_EQ(PInfo(KindReport, SlotGanging, 0), 0);
    EXPECT_EQ(PrintSteps(KindReport, PrintStepDone), -1);
    // Blocks the sample does not draw keep no rectangle of an earlier page.
    EXPECT_EQ(PInfo(KindReport, SlotFixedText, AttrDrawnRight), 0);
}

TEST_F(ReportSample, KeepsEachPlaceholderBoxAcrossThePrintArea) {
    Draw();
    const TwipsRect headers = BlockOf(SlotColumnHeaders), major = BlockOf(SlotMajorTitle), body = BlockOf(SlotBodyRows);
    for (const TwipsRect& r : {headers, major, body}) {
        EXPECT_EQ(r.left, gPrintL);
        EXPECT_EQ(r.right, gPrintR);
    }
    EXPECT_EQ(headers.bottom - headers.top, PInfo(KindReport, SlotColumnHeaders, AttrLineHt));
    EXPECT_EQ(major.bottom - major.top, PInfo(KindReport, SlotMajorTitle, AttrLineHt));
    EXPECT_EQ(body.bottom - body.top, 200 * gOutputTwipsY);
    // Each lower block starts below the one above it.
    EXPECT_GT(major.top, headers.bottom + 2 * PInfo(KindReport, SlotBodyRows, AttrLineHt));
    EXPECT_EQ(body.top, major.bottom + 6 * gOutputTwipsY);
}

// A box style on the body rows boxes the body sample, and nothing else.
TEST_F(ReportSample, BodyBoxStyleDrawsAroundTheBodySampleOnly) {
    const size_t plain = Lines(Draw()).size();
    PInfo(KindReport, SlotBodyRows, AttrBox) = BoxPlain;
    const std::vector<LineAt> boxed = Lines(Draw());
    ASSERT_EQ(boxed.size(), plain + 4);
    const TwipsRect body = BlockOf(SlotBodyRows);
    const int near = 4 * gOutputTwipsY;
    const auto onEdge = [&](int v, int a, int b) { return std::abs(v - a) <= near || std::abs(v - b) <= near; };
    for (size_t k = plain; k < boxed.size(); ++k) {
        const LineAt& l = boxed[k];
        EXPECT_TRUE(onEdge(l.y1, body.top, body.bottom) && onEdge(l.y2, body.top, body.bottom)) << k;
        EXPECT_TRUE(onEdge(l.x1, body.left, body.right) && onEdge(l.x2, body.left, body.right)) << k;
    }
}

}  // namespace

}  // namespace report_sample_test
