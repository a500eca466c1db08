// platform/windows/one_line.cpp: a line edit holds one line, however text
// reaches it.
#include "platform/windows/one_line_internal.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QValidator>
#include <algorithm>

#include "platform/runtime/files.h"
#include "platform/runtime/text1252.h"

namespace pf {

namespace {

bool IsBreak(QChar c) { return c == QLatin1Char('\r') || c == QLatin1Char('\n'); }

bool HasBreak(const QString& text) { return std::any_of(text.cbegin(), text.cend(), IsBreak); }

// The line edit starts a new step of its undo when its cursor moves; a cut
// paste, put in by the program, is then a step of its own like the toolkit's
// paste, apart from the typing before and after it.
void NewUndoStep(QLineEdit& edit) {
    const int at = edit.cursorPosition();
    const int aside = at > 0 ? at - 1 : at + 1;
    if (aside > edit.text().size()) return;  // an empty box: no typing to keep apart
    edit.setCursorPosition(aside);
    edit.setCursorPosition(at);
}

// A text with a break brought by the user goes in cut to its kept line, by the
// edit's own insert, so that its undo takes it back; false for a text without
// a break, which the toolkit puts in itself.
bool InsertKept(QLineEdit& edit, const QString& brought) {
    if (!HasBreak(brought)) return false;
    const QString kept = ToQString(FirstLineOf(FromUnicode(brought)));
    if (kept.isEmpty() && !edit.hasSelectedText()) return true;
    if (!edit.hasSelectedText()) NewUndoStep(edit);
    edit.insert(kept);
    NewUndoStep(edit);
    return true;
}

// A text that reaches the edit past the roads below (an input method's
// commit) loses what stands from its first break to the cursor, the end of
// what just came in; a cursor before the last break is no insertion's end,
// and the whole text came in then. Every change of the text passes here.
class BeforeTheBreak : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& text, int& cursor) const override {
        const auto first = std::find_if(text.cbegin(), text.cend(), IsBreak);
        if (first == text.cend()) return Acceptable;
        const auto last = std::find_if(text.crbegin(), text.crend(), IsBreak).base();
        const qsizetype from = first - text.cbegin();
        const qsizetype put = std::clamp<qsizetype>(cursor, 0, text.size());
        const qsizetype to = put >= last - text.cbegin() ? put : text.size();
        text.remove(from, to - from);
        cursor = static_cast<int>(from);
        return Acceptable;
    }
};

// The user's roads into the edit, each taking the kept line of what it
// brings. The toolkit would put a pasted text in whole, and its validator's
// cut would then drop the edit's undo.
class UsersRoads : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* object, QEvent* event) override {
        // A box being destroyed is no line edit any more, yet still hears
        // its focus leave.
        auto* edit = qobject_cast<QLineEdit*>(object);
        if (!edit || edit->isReadOnly()) return false;
        switch (event->type()) {
            case QEvent::KeyPress:
                return static_cast<QKeyEvent*>(event)->matches(QKeySequence::Paste) &&
                       InsertKept(*edit, QGuiApplication::clipboard()->text());
            case QEvent::MouseButtonRelease: return MiddleButtonPaste(*edit, static_cast<QMouseEvent*>(event));
            case QEvent::Drop: return Drop(*edit, static_cast<QDropEvent*>(event));
            case QEvent::ContextMenu: return EditMenu(*edit, static_cast<QContextMenuEvent*>(event));
            default: return false;
        }
    }

private:
    // The primary selection, where the window system has one.
    static bool MiddleButtonPaste(QLineEdit& edit, const QMouseEvent* event) {
        if (event->button() != Qt::MiddleButton || !QGuiApplication::clipboard()->supportsSelection()) return false;
        const QString selection = QGuiApplication::clipboard()->text(QClipboard::Selection);
        if (!HasBreak(selection)) return false;
        edit.deselect();
        return InsertKept(edit, selection);
    }

    // The toolkit's own drop (the place under the mouse, the dropped text
    // selected), given the kept line.
    static bool Drop(QLineEdit& edit, QDropEvent* event) {
        const QString text = event->mimeData()->text();
        if (!HasBreak(text)) return false;
        QMimeData kept;
        kept.setText(ToQString(FirstLineOf(FromUnicode(text))));
        QDropEvent cut(event->position(), event->possibleActions(), &kept, event->buttons(), event->modifiers());
        cut.setDropAction(event->dropAction());
        QCoreApplication::sendEvent(&edit, &cut);
        event->setDropAction(cut.dropAction());
        event->setAccepted(cut.isAccepted());
        return true;
    }

    // The toolkit's edit menu, its Paste taking the kept line. The toolkit
    // names the item, or, in some versions, only captions it.
    static bool EditMenu(QLineEdit& edit, const QContextMenuEvent* event) {
        QMenu* menu = edit.createStandardContextMenu();
        for (QAction* paste : menu->actions()) {
            if (paste->objectName() != QLatin1String("edit-paste") &&
                paste->text().section(QLatin1Char('\t'), 0, 0) != QLineEdit::tr("&Paste"))
                continue;
            QObject::disconnect(paste, nullptr, &edit, nullptr);
            QObject::connect(paste, &QAction::triggered, &edit, [&edit] {
                if (!InsertKept(edit, QGuiApplication::clipboard()->text())) edit.paste();
            });
        }
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(event->globalPos());
        return true;
    }
};

}  // namespace

void HoldToOneLine(QLineEdit& edit) {
    edit.setValidator(new BeforeTheBreak(&edit));
    edit.installEventFilter(new UsersRoads(&edit));
}

}  // namespace pf
