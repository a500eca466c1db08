// dimmers/system_setup.cpp: the System Setup check boxes and SystemBreakdown.
#include "dimmers/system_setup.h"

#include <array>
#include <cstdint>
#include <utility>

#include "core/error_trap.h"
#include "core/text_edits.h"
#include "model/doc_slots.h"
#include "state/show_tables.h"

namespace Misc {

namespace {

constexpr int16_t Broken = -1;

// Each box with its category, in the window's order.
std::array<std::pair<pf::CheckBox*, int>, 14> BoxCategories(SystemSetupBoxes& b) {
    return {{{&b.SysMarkBtn, 0},
             {&b.SysPurposeBtn, 11},
             {&b.SysPositionBtn, 12},
             {&b.SysInstBtn, 13},
             {&b.SysColorBtn, 14},
             {&b.SysTempBtn, 15},
             {&b.SysUser1Btn, 7},
             {&b.SysUser2Btn, 8},
             {&b.SysUser3Btn, 9},
             {&b.SysUser4Btn, 10},
             {&b.SysTxt1Btn, 17},
             {&b.SysTxt2Btn, 18},
             {&b.SysTxt3Btn, 19},
             {&b.SysTxt4Btn, 20}}};
}

}  // namespace

SystemSetupBoxes::SystemSetupBoxes(pf::Form* form)
    : SysMarkBtn(form, "SysMarkBtn"),
      SysPurposeBtn(form, "SysPurposeBtn"),
      SysPositionBtn(form, "SysPositionBtn"),
      SysInstBtn(form, "SysInstBtn"),
      SysColorBtn(form, "SysColorBtn"),
      SysTempBtn(form, "SysTempBtn"),
      SysUser1Btn(form, "SysUser1Btn"),
      SysUser2Btn(form, "SysUser2Btn"),
      SysUser3Btn(form, "SysUser3Btn"),
      SysUser4Btn(form, "SysUser4Btn"),
      SysTxt1Btn(form, "SysTxt1Btn"),
      SysTxt2Btn(form, "SysTxt2Btn"),
      SysTxt3Btn(form, "SysTxt3Btn"),
      SysTxt4Btn(form, "SysTxt4Btn") {}

void SysSetupSet(SystemSetupBoxes& boxes) {
    ErrorTrap trap("SysSetupSet", "Misc");
    trap(1, [&] {
        for (auto [box, category] : BoxCategories(boxes)) {
            box->SetCaption(QW2::TrimAll(CategoryNames(category, LongName)));
            box->SetValue(SystemBreakdown(category) == Broken ? pf::vbChecked : pf::vbUnchecked);
        }
    });
}

void SysSetupGet(SystemSetupBoxes& boxes) {
    ErrorTrap trap("SysSetupGet", "Misc");
    bool changed = false;
    trap(1, [&] {
        for (auto [box, category] : BoxCategories(boxes)) {
            const int16_t flag = box->Value() == pf::vbChecked ? Broken : 0;
            if (SystemBreakdown(category) != flag) changed = true;
            SystemBreakdown(category) = flag;
        }
    });
    trap(2, [&] {
        if (changed) QW2::MarkShowChanged();
    });
}

}  // namespace Misc
