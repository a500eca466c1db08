// tests/files/file_names_test.cpp: a name holding a control character, taken
// from each kind of file that gives the lists names: every road keeps it
// cleaned alike, and a show reader counts the cleaning as a repair.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "files/library_files.h"
#include "files/save_show.h"
#include "files/show_file_reader.h"
#include "files/version2_reader.h"
#include "model/phrase_lists.h"
#include "platform/runtime/files.h"
#include "platform/scripting/script.h"
#include "show_samples.h"
#include "state/code_numbers.h"
#include "state/phrase_tables.h"
#include "state/reset.h"
#include "state/show_state.h"
#include "state/show_tables.h"
#include "support/ShowTables.h"
#include "support/show_builder.h"

namespace file_names_test {

namespace {

const std::string Raw =
    "Par\x0F"
    "64";
const std::string Cleaned = "Par 64";

struct NameRoad {
    const char* name;
    int list;
    bool repairs;  // a show reader marks the show repaired
    std::function<void(const std::string& folder)> read;
};

class NameFromFile : public ShowTables, public ::testing::WithParamInterface<NameRoad> {};

TEST_P(NameFromFile, KeepsTheNameCleaned) {
    GetParam().read(Folder());
    const int list = GetParam().list;
    int found = 0;
    for (int slot = 1; slot <= gHX(list); ++slot) {
        EXPECT_EQ(CategoryPhrases(slot, list).find('\x0F'), std::string::npos) << "slot " << slot;
        if (PhraseText(slot, list) == Cleaned) ++found;
    }
    EXPECT_EQ(found, 1);
    if (GetParam().repairs) {
        EXPECT_EQ(ShowRepaired, -1);
        EXPECT_EQ(ShowChanged, -1);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Roads, NameFromFile,
    ::testing::Values(NameRoad{"ShowFile", InstrumentTypeList, true,
                               [](const std::string& folder) {
                                   AddItem({{TypeCategory, AddName(InstrumentTypeList, Raw)}});
                                   ASSERT_EQ(File4::FNSaveVer3File("Named.qw3", folder, -1), -1);
                                   ResetShowTables();
                                   ASSERT_EQ(File::FNGetVer3File("Named.qw3", folder), -1);
                               }},
                      NameRoad{"Version2File", PositionList, true,
                               [](const std::string& folder) {
                                   std::string bytes = GoldenBytes("small_show.qw2");
                                   bytes.replace(bytes.find("\r\nFOH\r\n"), 7, "\r\n" + Raw + "\r\n");
                                   WriteBytes(folder + "Named.qw2", bytes);
                                   ASSERT_EQ(File::FNGetVer2File("Named.qw2", folder), -1);
                               }},
                      NameRoad{"LibraryFile", InstrumentTypeList, false,
                               [](const std::string& folder) {
                                   WriteBytes(folder + "lib.qwb",
                                              "Qwendolrake 3 for Windows Library File\r\nVer 3\r\n2/8/99\r\n"
                                              "12/16/2026\r\n 1 \r\n*Sys*\r\n 0 \r\n " +
                                                  std::to_string(TypeCategory) + " \r\n" + Raw + "\r\n-End-\r\n");
                                   pf::script::QueueInputBoxAnswer("1");
                                   ASSERT_TRUE(File3::FNLibraryGet("lib.qwb", folder));
                               }}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace

}  // namespace file_names_test
