// tests/print/printed_page.h: a page of the Channel Hookup with the factory
// layouts and a print area, on the 600 dpi test printer or on a window, with
// what the printer recorded on its current page; and a picture file to load.
#pragma once
#include <algorithm>
#include <cstdint>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "draw/fonts_styles.h"
#include "draw/output_surface.h"
#include "draw/test_windows.h"
#include "layouts/builtin/builtin_layouts.h"
#include "platform/scripting/printer_script.h"
#include "state/layout_tables.h"
#include "state/output_state.h"
#include "state/print_state.h"
#include "support/ShowTables.h"

enum class Output { Screen, Printer };

class PrintedPage : public ShowTables {
protected:
    void SetUp() override {
        ShowTables::SetUp();
        Builtin::StoreFactoryLayouts();
        // The faces the start-up gives every block.
        for (int kind = 0; kind <= LastKind; ++kind)
            for (int slot = 0; slot <= LastSlot; ++slot) PFontStr(kind, slot) = "Arial";
        Route(Output::Printer);
    }
    void Route(Output output) {
        gPwork = KindChannel;
        if (output == Output::Screen) {
            wnd_ = std::make_unique<TestWnd>("TestWnd", 12000, 9000);
            OutputForm = wnd_.get();
            gRouteToPrinter = 0;
            gPrintItOut = 0;
        } else {
            gRouteToPrinter = -1;
            gPrintItOut = -1;
        }
        qw::SetTwips();
        qw::CalcHeights();
        gPrintT = 720;
        gPrintL = 1080;
        gPrintB = 15000;
        gPrintR = 11160;
    }
    static int16_t Attr(int slot, int attribute) { return PInfo(gPwork, slot, attribute); }
    static std::vector<std::string> Lines() {
        const auto& docs = pf::script::PrintedDocuments();
        return docs.empty() || docs.back().pages.empty() ? std::vector<std::string>() : docs.back().pages.back();
    }
    // The texts written on the page (the part in quotes of each Text line), in order.
    static std::vector<std::string> Texts() {
        std::vector<std::string> texts;
        for (const std::string& line : Lines()) {
            if (line.rfind("Text ", 0) != 0) continue;
            const size_t open = line.find('"');
            texts.push_back(line.substr(open + 1, line.rfind('"') - open - 1));
        }
        return texts;
    }
    static bool Printed(const std::string& text) {
        const auto texts = Texts();
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }

private:
    std::unique_ptr<TestWnd> wnd_;
};

// A grey 24-bit BMP of the given size in pixels at the resolution given in
// dots per meter (3780: 96 dots per inch; 0: the file states none).
inline void WriteBmp(const std::string& path, int width, int height, uint32_t dotsPerMeter = 3780) {
    auto put32 = [](std::string& b, uint32_t v) {
        for (int i = 0; i < 4; ++i) b += static_cast<char>((v >> (8 * i)) & 0xFF);
    };
    auto put16 = [](std::string& b, uint16_t v) {
        b += static_cast<char>(v & 0xFF);
        b += static_cast<char>(v >> 8);
    };
    const int rowBytes = (width * 3 + 3) / 4 * 4;
    std::string b = "BM";
    for (uint32_t v : {uint32_t(54 + rowBytes * height), 0u, 54u, 40u, uint32_t(width), uint32_t(height)}) put32(b, v);
    put16(b, 1);
    put16(b, 24);
    for (uint32_t v : {0u, uint32_t(rowBytes * height), dotsPerMeter, dotsPerMeter, 0u, 0u}) put32(b, v);
    b += std::string(rowBytes * height, '\x80');
    std::ofstream(path, std::ios::binary) << b;
}
