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

#include "platform/drawing/window_surface.h"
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

// The window shown until the start-up is built, drawn through the program's
// own surface as every custom-drawn window is.
class PlaceholderWnd : public Form {
public:
    explicit PlaceholderWnd(std::string_view text) : Form("PlaceholderWnd"), text_(text) {
        SetCaption("Qwendolrake 3");
        SetBackColor(0xFFFFFF);
        SetFont(FontSpec{"Arial", 9.75});
        Move(2400, 1800, 7410, 4275);
    }

protected:
    void Form_Paint() override {
        WindowSurface& s = Surface();
        s.Clear();
        const double width = ScaleWidth(), height = ScaleHeight();
        s.SetPenColor(0x800000);
        s.SetPenWidth(4);
        s.DrawBox(60, 60, width - 60, height - 60);
        s.SetPenWidth(1);
        s.SetPenColor(vbWindowText);
        double y = 600;
        std::size_t start = 0;
        while (start <= text_.size()) {
            std::size_t end = text_.find('\n', start);
            if (end == std::string::npos) end = text_.size();
            const std::string line = text_.substr(start, end - start);
            s.SetFontBold(start == 0);
            s.SetTextPosition((width - s.MeasureWidth(line)) / 2, y);
            s.PrintText(line);
            y += s.MeasureHeight(line) * 1.5;
            start = end + 1;
        }
        s.DrawSegment(360, height - 600, width - 360, height - 600);
    }

private:
    std::string text_;
};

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

void ShowPlaceholderWindow(std::string_view text) {
    static PlaceholderWnd* window = nullptr;
    if (!window) window = new PlaceholderWnd(text);
    window->Show();
}

}  // namespace pf
