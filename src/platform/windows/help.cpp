// platform/windows/help.cpp: the help window.
#include "platform/windows/help.h"

#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>
#include <QWidget>
#include <map>

#include "platform/runtime/text1252.h"
#include "platform/scripting/script_internal.h"

namespace pf {

namespace {

std::string gHelpFile;
QPointer<QWidget> gWindow;
QPointer<QLabel> gText;

std::map<int, std::string>& Titles() {
    static std::map<int, std::string> titles;
    return titles;
}

void Open(int topic) {
    if (script::Active()) {
        script::RecordHelpTopic(topic);
        return;
    }
    if (!gWindow) {
        gWindow = new QWidget(nullptr, Qt::Window);
        gWindow->setAttribute(Qt::WA_DeleteOnClose);
        gWindow->setAttribute(Qt::WA_QuitOnClose, false);
        auto* layout = new QVBoxLayout(gWindow);
        gText = new QLabel(gWindow);
        gText->setWordWrap(true);
        gText->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        gText->setTextInteractionFlags(Qt::TextSelectableByMouse);
        layout->addWidget(gText);
        gWindow->resize(420, 240);
    }
    const std::string caption = gHelpFile.empty() ? "Qwendolrake Help" : "Qwendolrake Help - " + gHelpFile;
    gWindow->setWindowTitle(ToQString(caption));
    gText->setText(ToQString("Topic " + std::to_string(topic) + "\n\n" + HelpTopicTitle(topic)));
    gWindow->show();
    gWindow->raise();
    gWindow->activateWindow();
}

}  // namespace

void SetHelpFile(std::string_view path) { gHelpFile = std::string(path); }

void SetHelpTopicTitle(int topic, std::string_view title) { Titles()[topic] = std::string(title); }

std::string HelpTopicTitle(int topic) {
    auto it = Titles().find(topic);
    if (it != Titles().end()) return it->second;
    return topic == 0 ? "Contents" : "Topic " + std::to_string(topic);
}

void ShowHelpTopic(int topic) { Open(topic); }

void ShowHelpContents() { Open(0); }

void CloseHelp() {
    if (gWindow) gWindow->close();
}

}  // namespace pf
