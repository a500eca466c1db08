// tests/support/ShowTables.cpp: the shared fixture.
#include "support/ShowTables.h"

#include <cstdlib>
#include <filesystem>

#include "app/wiring.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/files.h"
#include "platform/scripting/script.h"
#include "state/clipboard_state.h"
#include "state/reset.h"

namespace {
// Every test reads this one moment unless it sets its own: what the clock
// stamps into files, pages and names is then the same however long a test
// takes. A test that needs time to pass moves the clock on.
constexpr pf::DateTime ScriptedMoment{2026, 5, 4, 10, 0, 0};
}  // namespace

void ShowTables::SetUp() {
    pf::script::Reset();
    pf::SetTestClock(ScriptedMoment);
    char pattern[] = "/tmp/qwtest-XXXXXX";
    folder_ = std::string(mkdtemp(pattern)) + "/";
    pf::SetProgramFolder(folder_);
    ResetShowTables();
    // The clipboard commands' trace runs in every test, into the fresh folder.
    TraceClipboard = -1;
    Init::ConnectErrorReporting();
    Init::ConnectMainMenus();
    Init::ConnectChooser();
    Init::ConnectOpenRoad();
}

void ShowTables::TearDown() {
    std::error_code ec;
    std::filesystem::remove_all(folder_, ec);
}
