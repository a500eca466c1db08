// dimmers/system_setup.h: the System Setup window's check boxes for the
// categories that are broken down by control system only when chosen.
#pragma once
#include "platform/windows/controls.h"

namespace pf {
class Form;
}

namespace Misc {

// The fourteen check boxes of the System Setup window, each standing for one
// category; the window places them.
struct SystemSetupBoxes {
    explicit SystemSetupBoxes(pf::Form* form);
    pf::CheckBox SysMarkBtn;
    pf::CheckBox SysPurposeBtn;
    pf::CheckBox SysPositionBtn;
    pf::CheckBox SysInstBtn;
    pf::CheckBox SysColorBtn;
    pf::CheckBox SysTempBtn;
    pf::CheckBox SysUser1Btn;
    pf::CheckBox SysUser2Btn;
    pf::CheckBox SysUser3Btn;
    pf::CheckBox SysUser4Btn;
    pf::CheckBox SysTxt1Btn;
    pf::CheckBox SysTxt2Btn;
    pf::CheckBox SysTxt3Btn;
    pf::CheckBox SysTxt4Btn;
};

// Captions each box with its category's long name and ticks it when the
// category is broken down by system.
void SysSetupSet(SystemSetupBoxes& boxes);
// Stores the boxes into SystemBreakdown (a grey box counts as unticked) and
// marks the show changed when a flag changed, since the flags are saved with
// the show. Channel, Dimmer, Circuit#, System and Circuit Name stay as they are.
void SysSetupGet(SystemSetupBoxes& boxes);

}  // namespace Misc
