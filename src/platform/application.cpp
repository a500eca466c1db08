// platform/application.cpp: the Qt application object behind the program.
#include "platform/application.h"

#include <QApplication>
#include <QScreen>
#include <QTimer>
#include <QSessionManager>
#include <cstdio>
#include <cstdlib>

#include "platform/files.h"
#include "platform/form_internal.h"
#include "platform/script_internal.h"
#include "platform/window_surface.h"
#include "platform/text1252.h"

namespace pf {

namespace {
// Starts, runs and ends the Qt application that the windows stand on. InitApplication makes the
// one application object and then installs the event router and, when the environment names a file
// for it, a timed screenshot. RunEventLoop then blocks until QuitApplication hands it an exit
// code, while EndProgram goes round the loop and ends the process itself. A placeholder window can
// stand on the screen in the meantime.
QApplication* gApp = nullptr;
void ArmScreenshot();
}  // namespace

void InitApplication(int& argc, char** argv) {
    // A second call does nothing, so the object and command line of the first call stay.
    if (gApp) return;
    // Qt keeps references to argc and argv, so both must outlive the application object.
    gApp = new QApplication(argc, argv);
    SetCommandLine(argc, argv);
    QApplication::setApplicationName("Qwendolrake");
    // The session ending asks every window (QueryUnload with vbAppWindows);
    // one that refuses keeps the session from ending.
    QObject::connect(gApp, &QGuiApplication::commitDataRequest, gApp, [](QSessionManager& manager) {
        // The unloading is tried before the permission is looked at; without leave to interact, a
        // refusal cannot cancel the session's end.
        if (!UnloadAllForms(vbAppWindows) && manager.allowsInteraction()) manager.cancel();
    });
    InstallEventRouter();
    ArmScreenshot();
}

int RunEventLoop() { return QApplication::exec(); }

void QuitApplication(int code) { QApplication::exit(code); }

void EndProgram(int code) {
    if (script::Active()) {
        script::RecordProgramEnd(code);
        return;
    }
    // _Exit runs no destructors or exit handlers and need not write out buffered output, so the
    // streams are flushed first.
    std::fflush(nullptr);
    std::_Exit(code);
}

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
        // With "A\nB" the pieces start at 0 and 2, then start becomes 4 and the loop ends. The <=
        // gives an empty text one empty line.
        while (start <= text_.size()) {
            std::size_t end = text_.find('\n', start);
            if (end == std::string::npos) end = text_.size();
            const std::string line = text_.substr(start, end - start);
            // Set before measuring, so that the first line is centred by its bold width.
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
        std::fflush(nullptr);
        std::_Exit(saved ? 0 : 1);
    });
}

}  // namespace

void ShowPlaceholderWindow(std::string_view text) {
    static PlaceholderWnd* window = nullptr;
    // The text of a later call is ignored, since the one window is kept.
    if (!window) window = new PlaceholderWnd(text);
    window->Show();
}

}  // namespace pf
