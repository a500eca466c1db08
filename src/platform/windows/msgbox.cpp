// platform/windows/msgbox.cpp: message boxes and the input box.
#include "platform/windows/msgbox.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QSpacerItem>
#include <algorithm>
#include <functional>

#include "platform/runtime/files.h"
#include "platform/runtime/text1252.h"
#include "platform/scripting/fuzz_mode.h"
#include "platform/scripting/script_internal.h"
#include "platform/windows/box_rounds_internal.h"
#include "platform/windows/form_internal.h"
#include "platform/windows/msgbox_internal.h"
#include "platform/windows/one_line_internal.h"

namespace pf {

namespace {

// The desktop makes a box wide enough for its caption, which a window manager
// would otherwise cut to "Q... 3": room for it in a bold title font, with
// the title bar's icon and buttons beside it.
void RoomForTitle(QMessageBox& box, const QString& title) {
    // A box whose layout is no grid keeps the width the toolkit gives it.
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (!grid) return;
    QFont font = box.font();
    font.setBold(true);
    const QFontMetrics metrics(font);
    // Six line heights are added for the icon and buttons: a title 200 pixels wide in a font 16
    // pixels high asks for 200 + 96 = 296.
    const int width = metrics.horizontalAdvance(title) + 6 * metrics.height();
    // The spacer has no height and spans every column of a new last row, so it widens the box
    // without moving what is already there. The grid owns it from here on.
    grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Minimum), grid->rowCount(), 0, 1,
                  grid->columnCount());
}

// The answer a box gives when closed without a choice.
int CloseAnswer(int buttons) {
    switch (buttons) {
        case vbOKOnly: return vbOK;
        case vbYesNo: return vbNo;
        case vbAbortRetryIgnore: return vbAbort;
        default: return vbCancel;
    }
}

// Takes the MsgBoxResult codes; vbNo has no case of its own and comes out of the default.
QMessageBox::StandardButton ToQt(int answer) {
    switch (answer) {
        case vbOK: return QMessageBox::Ok;
        case vbCancel: return QMessageBox::Cancel;
        case vbAbort: return QMessageBox::Abort;
        case vbRetry: return QMessageBox::Retry;
        case vbIgnore: return QMessageBox::Ignore;
        case vbYes: return QMessageBox::Yes;
        default: return QMessageBox::No;
    }
}

// The order matters: the style's default button is an index into this list. The argument must
// already be cut to the style's low three bits.
std::vector<int> Buttons(int buttons) {
    switch (buttons) {
        case vbOKCancel: return {vbOK, vbCancel};
        case vbAbortRetryIgnore: return {vbAbort, vbRetry, vbIgnore};
        case vbYesNoCancel: return {vbYes, vbNo, vbCancel};
        case vbYesNo: return {vbYes, vbNo};
        case vbRetryCancel: return {vbRetry, vbCancel};
        default: return {vbOK};
    }
}

// The button the box starts on: the style's default, else the first.
int DefaultAnswer(int style) {
    const std::vector<int> answers = Buttons(style & 7);
    // Bits 8 and 9 hold a zero-based button number. For vbYesNoCancel + vbDefaultButton2, 3 + 256
    // = 259, the buttons are 259 & 7 = 3 and the index is 1, so the answer is vbNo.
    const std::size_t def = static_cast<std::size_t>((style >> 8) & 3);
    // An index past the list falls back to the first button: vbYesNo with vbDefaultButton3 gives
    // index 2 of two buttons, so vbYes.
    return def < answers.size() ? answers[def] : answers.front();
}

}  // namespace

// Under a running script no window is made: the answer comes from the script and the message is
// recorded. Otherwise a modal QMessageBox asks the user.
int ShowMsgBox(std::string_view prompt, int style, std::string_view title) {
    const int buttons = style & 7;
    const DialogOwnerWindow owner = DialogOwner();
    script::ShownMessage shown{std::string(prompt), std::string(title), style, 0, {}, owner.name};
    if (script::Active()) {
        std::function<void()> whileOpen;
        if (!script::TakeMsgBoxAnswer(shown.answer, whileOpen)) {
            script::Unscripted("message box: " + shown.prompt);
            // With no scripted answer the box is reported, then answered anyway so that the run
            // goes on: by its default button in fuzz mode, else as if it had been closed.
            shown.answer = script::FuzzMode() ? DefaultAnswer(style) : CloseAnswer(buttons);
        } else {
            // A scripted answer the box does not offer is reported but still returned as given.
            const std::vector<int> offered = Buttons(buttons);
            if (std::find(offered.begin(), offered.end(), shown.answer) == offered.end()) {
                script::Unscripted("answer " + std::to_string(shown.answer) +
                                   " is no button of the message box: " + shown.prompt);
            }
        }
        // Recorded before whileOpen runs, so a box shown from inside whileOpen comes after this
        // one in the record.
        script::RecordMessage(shown);
        if (whileOpen) whileOpen();
        return shown.answer;
    }

    QMessageBox box(owner.widget);
    box.setWindowTitle(ToQString(title));
    box.setText(ToQString(prompt));
    // The icon is one value in bits 4 to 6, not separate flags: vbExclamation (48) is vbCritical
    // (16) plus vbQuestion (32), so the whole field is compared.
    switch (style & 0x70) {
        case vbCritical: box.setIcon(QMessageBox::Critical); break;
        case vbQuestion: box.setIcon(QMessageBox::Question); break;
        case vbExclamation: box.setIcon(QMessageBox::Warning); break;
        case vbInformation: box.setIcon(QMessageBox::Information); break;
        default: break;
    }
    const std::vector<int> answers = Buttons(buttons);
    for (int a : answers) box.addButton(ToQt(a));
    const std::size_t def = static_cast<std::size_t>((style >> 8) & 3);
    // A default index beyond the buttons sets nothing and leaves the choice to the toolkit.
    if (def < answers.size()) box.setDefaultButton(ToQt(answers[def]));
    RoomForTitle(box, box.windowTitle());
    // Either the style's 4096 bit or an owner that is itself on top keeps the box on top; under
    // such an owner it could otherwise open hidden.
    box.setWindowFlag(Qt::WindowStaysOnTopHint, (style & 4096) != 0 || owner.onTop);
    const ActivationBack back(owner);
    box.exec();
    QAbstractButton* clicked = box.clickedButton();
    // The click is matched against the offered buttons only; with no match, the answer for closing
    // the box stands.
    for (int a : answers)
        if (clicked && clicked == box.button(ToQt(a))) return a;
    return CloseAnswer(buttons);
}

// A box that BoxLeftOut holds back is not shown and answers vbOK at once.
int MsgBox(BoxPrompt prompt, int style, std::string_view title) {
    if (BoxLeftOut(prompt.Site(), prompt.Text(), title, style)) return vbOK;
    const int answer = ShowMsgBox(prompt.Text(), style, title);
    // Only a box that offers a choice starts a new round. One with OK alone, whatever its icon (64
    // & 7 is 0), leaves the round as it is.
    if ((style & 7) != vbOKOnly) NewBoxRound();
    return answer;
}

InputBoxAnswer InputBox(std::string_view prompt, std::string_view title, std::string_view defaultText) {
    // Called before anything is asked, so that boxes left out until now are told of ahead of this
    // question.
    TellLeftOutSoFar();
    InputBoxAnswer answer;
    const DialogOwnerWindow owner = DialogOwner();
    if (script::Active()) {
        // An input box has no MsgBoxStyle, so its record carries -1 there.
        script::ShownMessage shown{std::string(prompt),      std::string(title), -1, 0,
                                   std::string(defaultText), owner.name};
        if (!script::TakeInputBoxAnswer(answer.text, answer.cancelled)) {
            script::Unscripted("input box: " + shown.prompt);
            // Unscripted, the box counts as cancelled with an empty text; in fuzz mode it is
            // accepted with its default text instead.
            answer.cancelled = !script::FuzzMode();
            if (script::FuzzMode()) answer.text = shown.defaultText;
        }
        script::RecordMessage(shown);
        NewBoxRound();
        return answer;
    }
    const ActivationBack back(owner);
    const Qt::WindowFlags flags = owner.onTop ? Qt::WindowStaysOnTopHint : Qt::WindowFlags();
    // Its owner may go while it is open, taking it along.
    const QPointer<QInputDialog> dialog = new QInputDialog(owner.widget, flags);
    dialog->setWindowTitle(ToQString(title));
    dialog->setLabelText(ToQString(prompt));
    dialog->setTextValue(ToQString(FirstLineOf(defaultText)));
    // The field holds one line as a one-line text box does: a pasted break
    // would make one answer of two lines.
    if (auto* field = dialog->findChild<QLineEdit*>()) HoldToOneLine(*field);
    // The pointer is tested after exec returns: if the owner was destroyed meanwhile, the dialog
    // went with it, the answer is cancelled and its text is not read.
    const bool ok = dialog->exec() == QDialog::Accepted && dialog;
    answer.cancelled = !ok;
    answer.text = ok ? FromUnicode(dialog->textValue()) : std::string();
    // Deleting does nothing when the owner has already taken the dialog along.
    delete dialog.data();
    NewBoxRound();
    return answer;
}

}  // namespace pf
