// tests/print/page_fixture.h: a paperwork page on the scripted 600 dpi
// printer: the factory layouts ready to print the Channel Hookup, and the
// lines the printer recorded on its current page. The show and the columns
// come from the show builder.
#pragma once
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "draw/fonts_styles.h"
#include "draw/major_category.h"
#include "draw/output_surface.h"
#include "platform/scripting/printer_script.h"
#include "state/layout_tables.h"
#include "state/output_state.h"
#include "state/page_rows_state.h"
#include "state/print_state.h"
#include "state/show_tables.h"
#include "support/ShowTables.h"
#include "support/show_builder.h"

// A text the printer recorded: where it was written, in twips, and what.
struct DrawnText {
    double x = 0;
    double y = 0;
    std::string text;
};

// A line the printer recorded, by its end points.
struct LineAt {
    int x1, y1, x2, y2;
};

// The lines of a recorded page.
inline std::vector<LineAt> Lines(const std::vector<std::string>& page) {
    std::vector<LineAt> lines;
    for (const std::string& text : page) {
        LineAt l{};
        if (std::sscanf(text.c_str(), "Line %d,%d %d,%d", &l.x1, &l.y1, &l.x2, &l.y2) == 4) lines.push_back(l);
    }
    return lines;
}

class PrinterPage : public ShowTables {
protected:
    void SetUp() override {
        ShowTables::SetUp();
        ReadyToPrint(KindChannel);
        gPrintT = 720;
        gPrintL = 1080;
        gPrintB = 15000;
        gPrintR = 11160;
    }

    // What the print engine does at each page and group start.
    static void NewGroup() {
        for (int p = 1; p <= 50; ++p) RowCellText(p).clear();
    }

    static std::vector<std::string> PageLines() {
        const auto& docs = pf::script::PrintedDocuments();
        if (docs.empty() || docs.back().pages.empty()) return {};
        return docs.back().pages.back();
    }
    // The lines recorded since the mark.
    static std::vector<std::string> LinesSince(size_t mark) {
        std::vector<std::string> all = PageLines();
        return {all.begin() + static_cast<long>(std::min(mark, all.size())), all.end()};
    }
    static size_t Mark() { return PageLines().size(); }
    // The texts written (the part in quotes of each Text line), in order.
    static std::vector<std::string> Texts(const std::vector<std::string>& lines) {
        std::vector<std::string> texts;
        for (const std::string& line : lines) {
            if (line.rfind("Text ", 0) != 0) continue;
            const size_t open = line.find('"');
            const size_t close = line.rfind('"');
            texts.push_back(line.substr(open + 1, close - open - 1));
        }
        return texts;
    }
    static std::vector<DrawnText> Drawn(const std::vector<std::string>& lines) {
        std::vector<DrawnText> out;
        for (const std::string& line : lines) {
            if (line.rfind("Text ", 0) != 0) continue;
            DrawnText d;
            const size_t comma = line.find(',');
            d.x = std::stod(line.substr(5, comma - 5));
            d.y = std::stod(line.substr(comma + 1));
            const size_t open = line.find('"');
            d.text = line.substr(open + 1, line.rfind('"') - open - 1);
            out.push_back(d);
        }
        return out;
    }
    static bool Has(const std::vector<std::string>& lines, const std::string& want) {
        return std::find(lines.begin(), lines.end(), want) != lines.end();
    }
};
