// tests/support/test_main.cpp: the main of every test executable. The window
// system runs offscreen, and a question the test did not script fails it.
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/application.h"
#include "platform/script.h"

namespace {
void FailUnscripted(const std::string& what) { ADD_FAILURE() << "Unscripted question: " << what; }
}  // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    ::testing::InitGoogleTest(&argc, argv);
    pf::InitApplication(argc, argv);
    pf::script::SetUnscriptedHandler(FailUnscripted);
    pf::script::Reset();
    return RUN_ALL_TESTS();
}
