// tests/platform/pictures_test.cpp: pictures from files and the numbered bitmaps.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <string>

#include "platform/drawing/picture.h"
#include "platform/drawing/recording_surface.h"
#include "platform/drawing/resources_pictures.h"
#include "platform/drawing/window_surface.h"
#include "platform/runtime/rt.h"
#include "support/ShowTables.h"
#include "support/raised_error.h"

namespace pictures_test {

namespace {

void Put32(std::string& b, uint32_t v) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}
void Put16(std::string& b, uint16_t v) {
    b.push_back(static_cast<char>(v & 0xFF));
    b.push_back(static_cast<char>(v >> 8));
}

// A 24-bit BMP whose header claims width x height; the rows hold colour
// (0xBBGGRR) except the top-left pixel, which is red.
std::string Bmp(uint32_t width, uint32_t height, int32_t colour, uint32_t rowsStored) {
    const uint32_t stride = (width * 3 + 3) & ~3u;
    std::string b = "BM";
    Put32(b, 54 + stride * rowsStored);
    Put32(b, 0);
    Put32(b, 54);
    Put32(b, 40);
    Put32(b, width);
    Put32(b, height);
    Put16(b, 1);
    Put16(b, 24);
    for (int i = 0; i < 6; ++i) Put32(b, 0);
    for (uint32_t row = 0; row < rowsStored; ++row) {  // bottom row first
        std::string line;
        for (uint32_t x = 0; x < width; ++x) {
            const int32_t c = (row == height - 1 && x == 0) ? 0x0000FF : colour;
            line +=
                {static_cast<char>((c >> 16) & 0xFF), static_cast<char>((c >> 8) & 0xFF), static_cast<char>(c & 0xFF)};
        }
        line.resize(stride, '\0');
        b += line;
    }
    return b;
}

// A 32-bit icon of width x height pixels, all of one colour (0xBBGGRR).
std::string Ico(uint32_t width, uint32_t height, int32_t colour) {
    const uint32_t maskStride = ((width + 31) / 32) * 4;
    const uint32_t bytes = 40 + width * height * 4 + maskStride * height;
    std::string b;
    Put16(b, 0);
    Put16(b, 1);
    Put16(b, 1);
    b.push_back(static_cast<char>(width));
    b.push_back(static_cast<char>(height));
    b.push_back(0);
    b.push_back(0);
    Put16(b, 1);
    Put16(b, 32);
    Put32(b, bytes);
    Put32(b, 22);
    Put32(b, 40);
    Put32(b, width);
    Put32(b, height * 2);  // colour rows and mask rows
    Put16(b, 1);
    Put16(b, 32);
    for (int i = 0; i < 6; ++i) Put32(b, 0);
    for (uint32_t i = 0; i < width * height; ++i)
        b += {static_cast<char>((colour >> 16) & 0xFF), static_cast<char>((colour >> 8) & 0xFF),
              static_cast<char>(colour & 0xFF), static_cast<char>(0xFF)};
    b.append(maskStride * height, '\0');
    return b;
}

class Pictures : public ShowTables {
protected:
    std::string Write(const std::string& name, const std::string& bytes) {
        const std::string path = Folder() + name;
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }
};

TEST_F(Pictures, BitmapFileIsDrawnAtItsNaturalSize) {
    const pf::Picture pic = pf::LoadPicture(Write("blue.bmp", Bmp(3, 2, 0xFF0000, 2)));
    EXPECT_EQ(pic.WidthPixels(), 3);
    EXPECT_EQ(pic.HeightPixels(), 2);
    EXPECT_EQ(pic.WidthTwips(), 45);
    pf::WindowSurface w;
    w.SetBackColor(pf::vbWhite);
    w.Resize(10, 10);
    w.Clear();
    w.PaintImage(pic, 30, 15);
    EXPECT_EQ(w.ReadPixel(30, 15), 0x0000FF);
    EXPECT_EQ(w.ReadPixel(60, 30), 0xFF0000);
    EXPECT_EQ(w.ReadPixel(75, 30), pf::vbWhite);
    EXPECT_EQ(w.ReadPixel(60, 45), pf::vbWhite);
}

TEST_F(Pictures, IconFileLoadsAtItsSize) {
    const pf::Picture pic = pf::LoadPicture(Write("green.ico", Ico(4, 3, 0x00FF00)));
    EXPECT_EQ(pic.WidthPixels(), 4);
    EXPECT_EQ(pic.HeightPixels(), 3);
    pf::WindowSurface w;
    w.Resize(5, 5);
    w.PaintImage(pic, 0, 0);
    EXPECT_EQ(w.ReadPixel(45, 30), 0x00FF00);
}

struct BadFile {
    const char* name;
    std::string bytes;
    int error;
};
class UnreadablePictures : public Pictures, public ::testing::WithParamInterface<BadFile> {};

TEST_P(UnreadablePictures, AreReportedAsNumberedErrors) {
    const std::string path = GetParam().bytes == "<none>" ? Folder() + "missing.bmp"
                                                          : Write("bad.bmp", GetParam().bytes);
    EXPECT_EQ(RaisedError([&] { pf::LoadPicture(path); }), GetParam().error);
}
INSTANTIATE_TEST_SUITE_P(Files, UnreadablePictures,
                         ::testing::Values(BadFile{"Missing", "<none>", pf::ErrFileNotFound},
                                           BadFile{"Text", "this is no picture at all", pf::ErrInvalidPicture},
                                           BadFile{"Empty", "", pf::ErrInvalidPicture},
                                           BadFile{"HugeHeader", Bmp(100000, 100000, 0, 1), pf::ErrInvalidPicture}),
                         [](const auto& row) { return std::string(row.param.name); });

struct ResourceCase {
    int number;
    int width, height;
};
class NumberedPictures : public ShowTables, public ::testing::WithParamInterface<ResourceCase> {};

// The windows measure their hit areas against these sizes.
TEST_P(NumberedPictures, HaveTheirDescribedSize) {
    const pf::Picture pic = pf::LoadResPicture(GetParam().number);
    EXPECT_EQ(pic.WidthPixels(), GetParam().width);
    EXPECT_EQ(pic.HeightPixels(), GetParam().height);
}
INSTANTIATE_TEST_SUITE_P(
    Numbers, NumberedPictures,
    ::testing::Values(ResourceCase{474, 16, 24}, ResourceCase{476, 16, 24}, ResourceCase{477, 176, 16},
                      ResourceCase{479, 176, 16}, ResourceCase{478, 16, 16}, ResourceCase{480, 16, 16},
                      ResourceCase{481, 16, 16}, ResourceCase{483, 59, 16}, ResourceCase{517, 425, 25},
                      ResourceCase{519, 425, 25}, ResourceCase{533, 16, 60}, ResourceCase{535, 16, 60},
                      ResourceCase{537, 16, 60}, ResourceCase{545, 22, 30}, ResourceCase{563, 16, 16},
                      ResourceCase{565, 462, 24}, ResourceCase{567, 462, 24}, ResourceCase{569, 462, 24},
                      ResourceCase{572, 462, 24}, ResourceCase{574, 462, 24}, ResourceCase{576, 462, 24},
                      ResourceCase{578, 462, 24}),
    [](const auto& row) { return std::to_string(row.param.number); });

TEST_F(Pictures, UnknownNumberRaises326) {
    EXPECT_EQ(RaisedError([] { pf::LoadResPicture(999); }), pf::ErrResourceNotFound);
}

TEST_F(Pictures, MarkButtonsLightTheirOwnButton) {
    pf::WindowSurface w;
    w.Resize(16, 60);
    const int32_t orange = 255 + 102 * 256, green = 255 * 256;
    auto centre = [&](int number, int button) {
        w.PaintImage(pf::LoadResPicture(number), 0, 0);
        return w.ReadPixel(8 * 15, (23 * button + 7) * 15);
    };
    EXPECT_EQ(centre(533, 0), orange);
    EXPECT_EQ(centre(533, 1), pf::vbWhite);
    EXPECT_EQ(centre(535, 1), orange);
    EXPECT_EQ(centre(537, 2), green);
    EXPECT_EQ(centre(537, 0), pf::vbWhite);
}

TEST_F(Pictures, RecordedPictureNamesItsNumberAndNaturalTwips) {
    pf::RecordingSurface r;
    r.PaintImage(pf::LoadResPicture(474), 100, 200);
    EXPECT_EQ(r.Lines(), std::vector<std::string>{"Picture 100,200 240x360 \"#474\""});
}

TEST_F(Pictures, LogoShowsTheNameOnWhite) {
    const pf::Picture logo = pf::LogoPicture();
    EXPECT_EQ(logo.WidthPixels(), 341);
    EXPECT_EQ(logo.HeightPixels(), 87);
    pf::WindowSurface w;
    w.Resize(341, 87);
    w.PaintImage(logo, 0, 0);
    EXPECT_EQ(w.ReadPixel(0, 0), pf::vbWhite);
    int ink = 0;
    for (int x = 0; x < 341; x += 2) ink += w.ReadPixel(x * 15, 40 * 15) != pf::vbWhite;
    EXPECT_GT(ink, 20);
}

}  // namespace

}  // namespace pictures_test
