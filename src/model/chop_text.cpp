// model/chop_text.cpp: shortening a text to a width in twips.
#include "model/chop_text.h"

#include "core/error_trap.h"
#include "platform/drawing/printer.h"
#include "platform/runtime/rt.h"
#include "state/output_state.h"

namespace {

pf::Surface& MeasuringSurface(pf::Surface& form) {
    if (gRouteToPrinter != 0) return pf::ThePrinter();
    return form;
}

}  // namespace

namespace QW2 {

std::string FNChopStr(pf::Surface& form, std::string_view text, int width) {
    ErrorTrap trap("FNChopStr", "QW2");
    std::string chopped(text);
    trap(1, [&] {
        const pf::Surface& surface = MeasuringSurface(form);
        while (chopped.size() >= 2 && pf::CLng(surface.MeasureWidth(chopped) + 2) > width) chopped.pop_back();
    });
    return chopped;
}

std::string FNEllipsisStr(pf::Surface& form, std::string_view text, int width) {
    ErrorTrap trap("FNEllipsisStr", "QW2");
    std::string result(text);
    trap(1, [&] {
        const pf::Surface& surface = MeasuringSurface(form);
        if (pf::CLng(surface.MeasureWidth(text)) <= width) return;
        const int ellipsis = pf::CLng(surface.MeasureWidth("...") + 1);
        result = FNChopStr(form, text, width - ellipsis) + "...";
    });
    return result;
}

}  // namespace QW2
