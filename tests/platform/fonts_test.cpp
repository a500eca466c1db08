// tests/platform/fonts_test.cpp: face aliases and the face read-back.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "platform/drawing/fonts.h"
#include "platform/drawing/fonts_internal.h"
#include "platform/drawing/printer.h"
#include "platform/drawing/window_surface.h"
#include "support/ShowTables.h"

namespace fonts_test {

namespace {

struct FaceCase {
    const char* name;
    const char* asked;
    bool answersAsked;
};
class FaceReadBack : public ShowTables, public ::testing::WithParamInterface<FaceCase> {};

// The start-up font test sets a face and compares the read-back with the
// name asked for, case-sensitively: twins pass, a wrong case or a face that
// is not there fails, on the window and on the printer alike.
TEST_P(FaceReadBack, AnswersTheAskedNameOnlyWhereTheFaceStandsIn) {
    pf::WindowSurface window;
    for (pf::Surface* s : {static_cast<pf::Surface*>(&window), static_cast<pf::Surface*>(&pf::ThePrinter())}) {
        s->SetFontFace(GetParam().asked);
        EXPECT_EQ(s->FontFace() == GetParam().asked, GetParam().answersAsked) << s->FontFace();
        EXPECT_FALSE(s->FontFace().empty());
    }
}
INSTANTIATE_TEST_SUITE_P(
    Faces, FaceReadBack,
    ::testing::Values(FaceCase{"Arial", "Arial", true}, FaceCase{"CourierNew", "Courier New", true},
                      FaceCase{"MSSansSerif", "MS Sans Serif", true}, FaceCase{"Marlett", "Marlett", true},
                      FaceCase{"InstalledFace", "Liberation Sans", true}, FaceCase{"LowerCaseArial", "arial", false},
                      FaceCase{"MadeUp", "Zyxwv Grotesque", false}, FaceCase{"Empty", "", false}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(FontAliases, TwinMeasuresAsTheFaceItStandsFor) {
    pf::FontSpec arial{"Arial", 9.75};
    pf::FontSpec twin{"Liberation Sans", 9.75};
    EXPECT_DOUBLE_EQ(pf::TextWidthTwips(arial, "Color Schedule"), pf::TextWidthTwips(twin, "Color Schedule"));
    pf::FontSpec courier{"Courier New", 10};
    EXPECT_DOUBLE_EQ(pf::TextWidthTwips(courier, "iiii"), pf::TextWidthTwips(courier, "WWWW"));
    // Courier New is 0.6 em wide per character.
    EXPECT_NEAR(pf::TextWidthTwips(courier, "iiii"), 4 * 0.6 * 200, 2);
}

TEST(FontAliases, FontListOffersTheAliasedNames) {
    const auto faces = pf::FontFaces();
    for (const char* face : {"Arial", "Courier New", "MS Sans Serif", "Marlett"})
        EXPECT_NE(std::find(faces.begin(), faces.end(), face), faces.end()) << face;
    EXPECT_TRUE(std::is_sorted(faces.begin(), faces.end()));
}

TEST(FontStyles, BoldIsWiderAndStylesSwitchIndependently) {
    pf::WindowSurface s;
    s.SetFontFace("Arial");
    s.SetFontPoints(10);
    const double plain = s.MeasureWidth("Purpose");
    s.SetFontBold(true);
    s.SetFontUnderline(true);
    EXPECT_GT(s.MeasureWidth("Purpose"), plain);
    s.SetFontBold(false);
    EXPECT_TRUE(s.FontUnderline());
    EXPECT_DOUBLE_EQ(s.MeasureWidth("Purpose"), plain);
}

// Plain text is measured from its characters and their pairs; every width
// must be the one Qt gives the whole text shaped, or lines would break and
// columns fit differently. Kerned pairs, letters that start ligatures and
// random texts, in the faces the program uses, plain and styled.
TEST(FontWidths, PlainTextMeasuresAsQtShapesItWhole) {
    std::vector<std::string> texts = {"office",
                                      "affluent",
                                      "ffi ffl fft",
                                      "AVAWAY To. Ty, L'T\"",
                                      "Wa.",
                                      "11/1",
                                      "--...www",
                                      "Pipe 1 #12",
                                      "R 80",
                                      "Color Schedule",
                                      " lead ",
                                      "(none)",
                                      "x",
                                      "",
                                      "Position 30 #8",
                                      "FOH Truss"};
    std::mt19937 random(7);
    for (int i = 0; i < 300; ++i) {
        std::string text;
        for (int n = 1 + static_cast<int>(random() % 24); n > 0; --n) text += static_cast<char>(0x20 + random() % 95);
        texts.push_back(text);
    }
    for (const char* face : {"Arial", "Times New Roman", "Courier New", "MS Sans Serif"}) {
        for (double points : {8.25, 10.0, 14.0}) {
            for (int style = 0; style < 4; ++style) {
                const pf::FontSpec font{face, points, (style & 1) != 0, (style & 2) != 0};
                for (const std::string& text : texts)
                    ASSERT_EQ(pf::TextWidthTwips(font, text), pf::ShapedWidthTwips(font, text))
                        << face << " " << points << " style " << style << " \"" << text << "\"";
            }
        }
    }
}

}  // namespace

}  // namespace fonts_test
