// platform/windows/application.cpp: the Qt application object behind the program.
#include "platform/windows/application.h"

#include <QApplication>
#include <QDialog>
#include <QScreen>
#include <QSessionManager>
#include <QTimer>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <vector>

#include "platform/runtime/files.h"
#include "platform/runtime/text1252.h"
#include "platform/scripting/script_internal.h"
#include "platform/windows/form_internal.h"

namespace pf {

namespace {

QApplication* gApp = nullptr;
void ArmScreenshot();

std::vector<std::function<void()>>& ExitHooks() {
    static std::vector<std::function<void()>> hooks;
    return hooks;
}

void RunExitHooks() {
    auto& hooks = ExitHooks();
    while (!hooks.empty()) {
        const std::function<void()> hook = std::move(hooks.back());
        hooks.pop_back();
        try {
            hook();
        } catch (const std::exception& e) {
            std::fprintf(stderr, "Qwendolrake: an exit hook failed: %s\n", e.what());
        } catch (...) {
            std::fprintf(stderr, "Qwendolrake: an exit hook failed\n");
        }
    }
}

// Every road to the program's end comes here once: the program's exit hooks
// while the window system still stands, then the application's own shutdown
// (on X11 handing the clipboard to the clipboard manager), then the files.
void ShutDown() {
    static bool done = false;
    if (done) return;
    done = true;
    // A dialog still open in a nested event loop lives on its caller's stack:
    // the windows the exit hooks delete must not delete it as their child.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<QDialog*>(w)) w->setParent(nullptr, w->windowFlags());
    RunExitHooks();
    delete gApp;
    gApp = nullptr;
    std::fflush(nullptr);
}

}  // namespace

void InitApplication(int& argc, char** argv) {
    if (gApp) return;
    gApp = new QApplication(argc, argv);
    // Qt has just set the C locale from the environment; numbers must never
    // take a decimal comma from it. The platform's own number routines do not
    // ask the locale at all, so this guards only what calls the C library.
    std::setlocale(LC_NUMERIC, "C");
    SetCommandLine(argc, argv);
    QApplication::setApplicationName("Qwendolrake");
    // The session ending asks every window (QueryUnload with vbAppWindows);
    // one that refuses keeps the session from ending.
    QObject::connect(gApp, &QGuiApplication::commitDataRequest, gApp, [](QSessionManager& manager) {
        if (!UnloadAllForms(vbAppWindows) && manager.allowsInteraction()) manager.cancel();
    });
    InstallEventRouter();
    ArmScreenshot();
}

namespace {
bool gLoopRunning = false;
}  // namespace

int RunEventLoop() {
    gLoopRunning = true;
    const int code = QApplication::exec();
    gLoopRunning = false;
    ShutDown();
    return code;
}

void EndApplication() { ShutDown(); }

// The toolkit's exit outside its loop would end every modal loop opened
// after it at once (a test process, where no loop runs, then shows no real
// dialog again); with no loop there is nothing to end.
void QuitApplication(int code) {
    if (gLoopRunning) QApplication::exit(code);
}

void EndProgram(int code) {
    if (script::Active()) {
        script::RecordProgramEnd(code);
        return;
    }
    ShutDown();
    std::exit(code);
}

void AtProgramExit(std::function<void()> hook) { ExitHooks().push_back(std::move(hook)); }

namespace {

// A screenshot for scripts/screenshot: the whole screen after a delay, then the end.
void ArmScreenshot() {
    const char* path = std::getenv("QW_SCREENSHOT");
    if (!path || !*path) return;
    const char* delay = std::getenv("QW_SCREENSHOT_DELAY_MS");
    const int ms = delay ? std::atoi(delay) : 8000;
    const QString file = QString::fromLocal8Bit(path);
    QTimer::singleShot(ms, gApp, [file] {
        QScreen* screen = QGuiApplication::primaryScreen();
        const bool saved = screen && screen->grabWindow(0).save(file, "PNG");
        std::fprintf(stderr, saved ? "Screenshot saved: %s\n" : "Screenshot failed: %s\n",
                     file.toLocal8Bit().constData());
        EndProgram(saved ? 0 : 1);
    });
}

}  // namespace

}  // namespace pf
