// tests/support/ShowTables.cpp: the shared fixture.
#include "support/ShowTables.h"

#include <cstdlib>
#include <filesystem>

#include "model/tables.h"
#include "platform/files.h"
#include "platform/script.h"

void ShowTables::SetUp() {
    pf::script::Reset();
    char pattern[] = "/tmp/qwtest-XXXXXX";
    folder_ = std::string(mkdtemp(pattern)) + "/";
    pf::SetProgramFolder(folder_);
    ResetShowTables();
}

void ShowTables::TearDown() {
    std::error_code ec;
    std::filesystem::remove_all(folder_, ec);
}
