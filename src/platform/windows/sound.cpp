// platform/windows/sound.cpp: WAV playing through Qt Multimedia; every failure is
// silent, as the program plays its sounds only as a courtesy.
#include "platform/windows/sound.h"

#include <QApplication>
#include <QFileInfo>
#include <QSoundEffect>
#include <QUrl>

#include "platform/runtime/files.h"
#include "platform/runtime/text1252.h"
#include "platform/scripting/script_internal.h"

namespace pf {

void PlaySoundFile(std::string_view path) {
    try {
        if (script::Active()) {
            script::RecordSound(std::string(path));
            return;
        }
        const std::string resolved = ResolvePath(path);
        const QString file = QString::fromStdString(Cp1252ToUtf8(resolved));
        if (!QFileInfo(file).isFile()) return;
        // One effect at a time, as the original's single multimedia control.
        static QSoundEffect* effect = nullptr;
        if (!effect) effect = new QSoundEffect(qApp);
        effect->stop();
        effect->setSource(QUrl::fromLocalFile(file));
        effect->play();
    } catch (...) {
    }
}

void Beep() {
    if (script::Active()) {
        script::RecordSound("beep");
        return;
    }
    QApplication::beep();
}

}  // namespace pf
