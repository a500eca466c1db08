// tests/support/test_main.cpp: the main of every test executable. The window
// system runs offscreen with a configuration folder of its own, a question
// the test did not script fails it, and so does an error that leaves one of
// the program's event handlers.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/runtime/heap.h"
#include "platform/scripting/script.h"
#include "platform/windows/application.h"
#include "platform/windows/handlers.h"

namespace {
void FailUnscripted(const std::string& what) { ADD_FAILURE() << "Unscripted question: " << what; }

void FailHandlerError(const pf::HandlerError& e) {
    ADD_FAILURE() << "Error " << e.number << " (" << e.description << ") left the handler " << e.window << "."
                  << e.Procedure() << (e.index >= 0 ? "(" + std::to_string(e.index) + ")" : std::string());
}
}  // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // The toolkit's own settings land in a folder of the run, never in the
    // user's configuration or cache.
    char config[] = "/tmp/qwtest-config-XXXXXX";
    if (mkdtemp(config)) {
        setenv("XDG_CONFIG_HOME", config, 1);
        setenv("XDG_CACHE_HOME", config, 1);
        static const std::string folder = config;
        std::atexit([] {
            std::error_code ec;
            std::filesystem::remove_all(folder, ec);
        });
    }
    ::testing::InitGoogleTest(&argc, argv);
    pf::KeepLargeBuffersInHeap();  // as the program starts
    pf::InitApplication(argc, argv);
    pf::script::SetUnscriptedHandler(FailUnscripted);
    pf::SetHandlerErrorSink(FailHandlerError);
    pf::script::Reset();
    const int failed = RUN_ALL_TESTS();
    // Windows the tests left to their holders go before the window system.
    pf::EndApplication();
    return failed;
}
