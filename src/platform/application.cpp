// platform/application.cpp: the Qt application object behind the program.
#include "platform/application.h"

#include <QApplication>
#include <QLabel>

#include "platform/files.h"
#include "platform/text1252.h"

namespace pf {

namespace {
QApplication* gApp = nullptr;
}

void InitApplication(int& argc, char** argv) {
    if (gApp) return;
    gApp = new QApplication(argc, argv);
    SetCommandLine(argc, argv);
    QApplication::setApplicationName("Qwendolrake");
}

int RunEventLoop() { return QApplication::exec(); }

void QuitApplication(int code) { QApplication::exit(code); }

void ShowPlaceholderWindow(std::string_view text) {
    auto* label = new QLabel(ToQString(text));
    label->setAlignment(Qt::AlignCenter);
    label->setWindowTitle("Qwendolrake 3");
    label->resize(480, 200);
    label->setAttribute(Qt::WA_DeleteOnClose);
    label->show();
}

}  // namespace pf
