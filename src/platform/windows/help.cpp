// platform/windows/help.cpp: the help window and the topics it shows.
#include "platform/windows/help.h"

#include <QPlainTextEdit>
#include <QPointer>
#include <QShortcut>
#include <QVBoxLayout>
#include <QWidget>
#include <map>

#include "platform/runtime/text1252.h"
#include "platform/scripting/script_internal.h"

namespace pf {

// The text of help_topics.txt, which the build makes part of the program.
extern const char* const HelpTopicsText;

namespace {

QPointer<QWidget> gWindow;
QPointer<QPlainTextEdit> gText;

struct Topic {
    std::string title, text;
};

// The topics of help_topics.txt: each begins with a line "@@ number title",
// and its text is the lines up to the next topic, paragraphs as they stand.
std::map<int, Topic> ReadTopics() {
    std::map<int, Topic> topics;
    Topic* current = nullptr;
    for (const QByteArray& raw : QByteArray(HelpTopicsText).split('\n')) {
        const std::string line = FromUnicode(QString::fromUtf8(raw).trimmed());
        if (line.rfind("@@ ", 0) == 0) {
            std::size_t end = 0;
            const int number = std::stoi(line.substr(3), &end);
            current = &topics[number];
            current->title = line.substr(3 + end);
            current->title.erase(0, current->title.find_first_not_of(' '));
        } else if (current) {
            current->text += line + "\n";
        }
    }
    for (auto& entry : topics)
        while (!entry.second.text.empty() && entry.second.text.back() == '\n') entry.second.text.pop_back();
    return topics;
}

const std::map<int, Topic>& Topics() {
    static const std::map<int, Topic> topics = ReadTopics();
    return topics;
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
        gText = new QPlainTextEdit(gWindow);
        gText->setReadOnly(true);
        gText->setLineWrapMode(QPlainTextEdit::WidgetWidth);
        layout->addWidget(gText);
        // Escape closes it, as the program's other windows close from the keyboard.
        auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), gWindow);
        QObject::connect(escape, &QShortcut::activated, gWindow, &QWidget::close);
        gWindow->resize(560, 460);
    }
    // The help shown is the program's own: no help file stands behind it.
    gWindow->setWindowTitle(QStringLiteral("Qwendolrake Help"));
    gText->setPlainText(ToQString(HelpTopicTitle(topic) + "\n\n" + HelpTopicText(topic)));
    gWindow->show();
    gWindow->raise();
    gWindow->activateWindow();
}

}  // namespace

std::string HelpTopicTitle(int topic) {
    auto it = Topics().find(topic);
    if (it != Topics().end()) return it->second.title;
    return "Topic " + std::to_string(topic);
}

std::string HelpTopicText(int topic) {
    auto it = Topics().find(topic);
    if (it != Topics().end()) return it->second.text;
    return "The help has no page on this. Help > Qwendolrake Help shows the contents.";
}

std::string HelpWindowText() {
    if (!gWindow || !gText || !gWindow->isVisible()) return "";
    return FromUnicode(gText->toPlainText());
}

std::string HelpWindowCaption() {
    if (!gWindow || !gWindow->isVisible()) return "";
    return FromUnicode(gWindow->windowTitle());
}

void ShowHelpTopic(int topic) { Open(topic); }

void ShowHelpContents() { Open(0); }

void CloseHelp() {
    if (gWindow) gWindow->close();
}

}  // namespace pf
