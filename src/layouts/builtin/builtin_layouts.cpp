// layouts/builtin/builtin_layouts.cpp: the start-up order of the built-in
// layout procedures. Each writes only its own cells, so the order changes no
// result; it is kept as the program has always run them.
#include "layouts/builtin/builtin_layouts.h"

#include "layouts/builtin/circuit_name_hookup.h"
#include "layouts/builtin/circuit_num_hookup.h"
#include "layouts/builtin/dimmer_hookup.h"
#include "layouts/builtin/dimmer_info_footnotes.h"
#include "layouts/builtin/focus_one_column.h"
#include "layouts/builtin/focus_two_columns_cheat_sheet.h"
#include "layouts/builtin/instrument_schedule.h"
#include "layouts/builtin/margins_sequences.h"
#include "layouts/builtin/number1_hookup.h"
#include "layouts/builtin/number2_hookup.h"
#include "layouts/builtin/number3_hookup.h"
#include "layouts/builtin/number4_hookup.h"
#include "layouts/builtin/page_options.h"
#include "layouts/builtin/report.h"
#include "layouts/builtin/sequences_10_to_23.h"
#include "layouts/builtin/system_color.h"
#include "layouts/builtin/template_schedule.h"
#include "layouts/builtin/text1_text2.h"
#include "layouts/builtin/text3_text4.h"
#include "layouts/builtin/view_flags.h"
#include "layouts/builtin/worksheet_marks_channel.h"

namespace Builtin {

// Fills the shared layout tables, such as PrintSeq, Margins, PageOpts and PInfo, by calling one
// storing procedure after another; nothing is passed in or handed back. MoreDefaults, for one,
// opens an error trap of its own, so when that trap leaves, the rest of that procedure's stores
// are skipped and the next call still starts.
void StoreFactoryLayouts() {
    Defaults::MoreDefaults();
    // Completes PrintSeq: the call before stores kinds 0 to 9 and this one 10 to 23, so both are
    // needed.
    Defaults::MoreDefaults1();
    Defaults9::MoreDefaults2();
    DefaultsMore4::MoreDefaults3();
    DefaultsMore4::SetDefaultViewFlags();
    DefaultsMore::MoreDefaults4();
    DefaultsMore1::MoreDefaults4a();
    DefaultsMore2::MoreDefaults5();
    DefaultsMore3::MoreDefaults5a();
    // The numbers in the names don't follow the kinds: this stores kinds 19 and 20, MoreDefaults12
    // kinds 16 and 17, and MoreDefaults13 kind 18.
    Defaults6::MoreDefaults6();
    Defaults4::MoreDefaults7();
    Defaults4::MoreDefaults7a();
    Defaults7::MoreDefaults8();
    Defaults2::MoreDefaults9();
    Defaults2::MoreDefaults9a();
    Defaults3::MoreDefaults10();
    Defaults8::MoreDefaults11();
    Defaults6::MoreDefaults12();
    Defaults6::MoreDefaults13();
    Defaults5::MoreDefaults14();
    Defaults5::MoreDefaults15();
}

}  // namespace Builtin
