// draw/wrapped_text.cpp: line breaking and wrapped text boxes.
#include "draw/wrapped_text.h"

#include <algorithm>

#include "core/error_trap.h"
#include "draw/fonts_styles.h"
#include "draw/lines_boxes.h"
#include "draw/output_surface.h"
#include "model/chop_text.h"
#include "platform/drawing/surface.h"
#include "platform/runtime/rt.h"
#include "state/output_state.h"

namespace {

constexpr std::string_view LineEnd = "\r\n";
constexpr std::string_view BreakCharacters = " ,:;/\\#&()[]{}'";

bool StartsWithLineEnd(std::string_view text) { return text.substr(0, 2) == LineEnd; }

bool Fits(const pf::Surface& surface, std::string_view line, int width) {
    return pf::CLng(surface.MeasureWidth(line) + 2) <= width;
}

// What follows the line in the text, without a CR LF that begins it.
std::string_view RestAfter(std::string_view rest, std::string_view line) {
    rest.remove_prefix(std::min(line.size(), rest.size()));
    if (StartsWithLineEnd(rest)) rest.remove_prefix(2);
    return rest;
}

}  // namespace

namespace qw {

std::string FNBreakStr(pf::Surface& window, std::string_view text, int16_t width) {
    ErrorTrap trap("FNBreakStr", "QW");
    std::string line;
    trap(1, [&] {
        if (text.empty()) return;
        if (text.size() > 2 && StartsWithLineEnd(text)) {
            line = LineEnd;
            return;
        }
        const pf::Surface& surface = RoutedSurface(window);
        std::string_view s = text.substr(0, text.find(LineEnd));
        while (s.size() >= 2 && !Fits(surface, s, width)) {
            // The last character and the first are never break points.
            const size_t p = s.substr(1, s.size() - 2).find_last_of(BreakCharacters);
            if (p == std::string_view::npos) {
                line = QW2::FNChopStr(window, s, width);
                return;
            }
            s = s.substr(0, p + 2);
        }
        line = s;
    });
    return line;
}

int16_t FNFigureBoxHt(std::string_view text, int16_t width) {
    ErrorTrap trap("FNFigureBoxHt", "QW");
    int16_t height = 0;
    int32_t lines = 1;
    trap(1, [&] {
        pf::Surface& surface = OutputSurface();
        const int16_t lineWidth = pf::ToInt16(width - 2 * gOutputTwipsX - 2);
        std::string_view rest = text;
        do {
            const std::string line = FNBreakStr(surface, rest, lineWidth);
            if (line == rest || rest.empty()) break;
            const std::string_view next = RestAfter(rest, line);
            if (next.size() == rest.size()) break;
            rest = next;
            ++lines;
        } while (!rest.empty());
    });
    trap(2, [&] { height = pf::ToInt16(lines * QW1::FNTextHeight(HeightSample)); });
    return height;
}

}  // namespace qw

namespace QW2 {

void TextBox(pf::Surface& window, std::string_view text, int16_t top, int16_t left, int16_t bottom, int16_t right,
             int16_t alignment) {
    ErrorTrap trap("TextBox", "QW2");
    pf::Surface* surface = nullptr;
    int16_t lineHeight = 0;
    double xBefore = 0, yBefore = 0;
    trap(1, [&] {
        surface = &RoutedSurface(window);
        lineHeight = pf::CInt(surface->MeasureHeight(HeightSample));
    });
    if (!surface) return;
    trap(2, [&] {
        xBefore = pf::CLng(surface->CurrentX());
        yBefore = pf::CLng(surface->CurrentY());
    });
    trap(3, [&] {
        if (gRouteToPrinter == 0) EraseRect(window, top, left, bottom, right);
    });
    int16_t innerLeft = left, innerRight = right, lineWidth = 0;
    trap(4, [&] {
        innerLeft = pf::ToInt16(left + gOutputTwipsX);
        innerRight = pf::ToInt16(right - gOutputTwipsX);
        lineWidth = pf::ToInt16(innerRight - innerLeft);
    });
    trap(5, [&] {
        surface->SetDrawMode(pf::DrawModeCopyPen);
        surface->SetFillPattern(pf::FillSolid);
    });
    trap(6, [&] {
        int32_t y = top;
        std::string_view rest = text;
        while (!rest.empty()) {
            const std::string line = qw::FNBreakStr(window, rest, lineWidth);
            const std::string_view shown = line == LineEnd ? std::string_view() : std::string_view(line);
            const int16_t textWidth = pf::CInt(surface->MeasureWidth(shown));
            int32_t x = innerLeft;
            if (alignment == AlignRight) {
                x = innerRight - textWidth;
            } else if (alignment == AlignCentre) {
                x = innerLeft + pf::CLng((lineWidth - textWidth) / 2.0);
            }
            surface->SetTextPosition(x, y);
            surface->PrintText(shown);
            y += lineHeight;
            if (y + lineHeight > bottom) break;
            if (line == rest) break;
            const std::string_view next = RestAfter(rest, line);
            if (next.size() == rest.size()) break;
            rest = next;
        }
    });
    trap(7, [&] { surface->SetTextPosition(xBefore, yBefore); });
}

}  // namespace QW2
