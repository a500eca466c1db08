// app/main.cpp: the program's entry point: the splash window's load step is
// the start-up, then the window system's event loop runs the program.
#include <memory>

#include "app/SplashWnd.h"
#include "app/wiring.h"
#include "platform/runtime/heap.h"
#include "platform/windows/application.h"
#include "state/reset.h"

int main(int argc, char** argv) {
    pf::KeepLargeBuffersInHeap();  // the PDF writer's page buffers; before any thread
    pf::InitApplication(argc, argv);
    ResetShowTables();
    Init::ConnectProgram();
    {
        auto splash = std::make_unique<SplashWnd>();
        splash->Load();
        if (splash->Loaded()) splash->Unload();
    }
    return pf::RunEventLoop();
}
