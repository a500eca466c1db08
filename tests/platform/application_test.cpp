// tests/platform/application_test.cpp: the program's end: the exit hooks run
// while the window system still stands, then the process exits with the code.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <stdexcept>

#include "platform/scripting/script.h"
#include "platform/windows/application.h"
#include "platform/windows/clipboard.h"

namespace application_test {

// The end is real: it runs in a child process, which starts as the test
// executable does (a "threadsafe" death test), with the script turned off.
TEST(ProgramEndDeathTest, EndRunsTheExitHooksLastFirstThenExitsWithTheCode) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            pf::script::Stop();
            pf::AtProgramExit([] { std::fprintf(stderr, "first hook\n"); });
            pf::AtProgramExit([] { throw std::runtime_error("broken hook"); });
            pf::AtProgramExit([] {
                pf::clipboard::SetText("report");
                std::fprintf(stderr, "last hook sees the clipboard: %s\n", pf::clipboard::GetText().c_str());
            });
            pf::EndProgram(3);
            std::fprintf(stderr, "EndProgram returned\n");
        },
        ::testing::ExitedWithCode(3), "last hook sees the clipboard: report.*broken hook.*first hook");
}

TEST(ProgramEnd, WhileScriptingTheEndIsOnlyRecorded) {
    pf::script::Reset();
    auto ran = std::make_shared<bool>(false);
    pf::AtProgramExit([ran] { *ran = true; });
    pf::EndProgram(2);
    EXPECT_EQ(pf::script::ProgramEnded(), 2);
    EXPECT_FALSE(*ran);
}

}  // namespace application_test
