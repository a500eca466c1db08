// bench/window_system.h: the window system a benchmark needs for the busy
// pointer and progress, started once, headless.
#pragma once
#include <cstdlib>

#include "platform/runtime/heap.h"
#include "platform/windows/application.h"

inline void StartWindowSystem() {
    static int argc = 1;
    static char name[] = "qwbench";
    static char* argv[] = {name, nullptr};
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    pf::KeepLargeBuffersInHeap();  // as the program starts
    pf::InitApplication(argc, argv);
}
