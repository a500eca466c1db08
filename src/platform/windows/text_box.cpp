// platform/windows/text_box.cpp: text boxes: one line on a line edit, several on a
// plain text edit, with the program's CR LF text and selection positions.
#include "platform/windows/controls.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStyle>
#include <QTextLayout>
#include <algorithm>
#include <vector>

#include "platform/runtime/files.h"
#include "platform/runtime/rt.h"
#include "platform/runtime/text1252.h"
#include "platform/windows/controls_internal.h"
#include "platform/windows/form_internal.h"
#include "platform/windows/handler_internal.h"
#include "platform/windows/one_line_internal.h"

namespace pf {

namespace {

// Plain text in a multi-line box uses "\n"; the program's text uses CR LF.
QString ToBoxText(std::string_view text) {
    QString q = ToQString(text);
    // CR LF must go first: replacing the lone CRs before it would turn each CR LF into two line
    // breaks.
    q.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    q.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return q;
}

// Puts a CR before every LF. A lone CR or LF that went in through ToBoxText therefore comes back
// as CR LF.
std::string FromBoxText(const QString& text) {
    std::string s = FromUnicode(text);
    std::string out;
    out.reserve(s.size());
    for (char ch : s) {
        if (ch == '\n') out += '\r';
        out += ch;
    }
    return out;
}

// Positions in the program's text (CR LF counts two) and in the box's (one).
int ToBoxPos(const QString& boxText, int pos) {
    int program = 0;
    for (int i = 0; i < boxText.size(); ++i) {
        const int step = boxText[i] == QLatin1Char('\n') ? 2 : 1;
        // A position between CR and LF falls back to before the line break: in "ab", CR LF, "cd",
        // position 3 gives box position 2 and position 4 gives 3. A position past the end gives
        // the end.
        if (program + step > pos) return i;
        program += step;
    }
    return static_cast<int>(boxText.size());
}

// The way back from ToBoxPos: box position 3 in that text gives 4. Positions past the end count as
// the end.
int FromBoxPos(const QString& boxText, int pos) {
    int program = 0;
    for (int i = 0; i < pos && i < boxText.size(); ++i) program += boxText[i] == QLatin1Char('\n') ? 2 : 1;
    return program;
}

// The cast is unchecked, so multiLine must match the widget that now exists; code that changes the
// flag has to read the old widget first.
QPlainTextEdit* AsMulti(const ControlImpl& d) {
    return d.multiLine ? static_cast<QPlainTextEdit*>(d.widget.data()) : nullptr;
}
QLineEdit* AsSingle(const ControlImpl& d) { return d.multiLine ? nullptr : static_cast<QLineEdit*>(d.widget.data()); }

// The lines a multi-line box shows: its paragraphs wrapped to the text width.
std::vector<std::string> DisplayedLines(const ControlImpl& d) {
    std::vector<std::string> lines;
    auto* m = AsMulti(d);
    if (!m) {
        lines.push_back(FromUnicode(AsSingle(d)->text()));
        return lines;
    }
    const QString all = m->toPlainText();
    // An empty multi-line box gives no lines at all, while an empty one-line box gives one empty
    // line; LineCount evens this out.
    if (all.isEmpty()) return lines;
    // Bit 1 of scrollBars is the horizontal bar, which turns wrapping off; bit 2 is the vertical
    // bar, which takes width from the text.
    const bool wrap = (d.scrollBars & 1) == 0;
    // Frame and document margin count on both sides: 100 pixels with a frame of 1 and a margin of
    // 2 leave 94.
    int width = PxX(d.self->Width()) - 2 * m->frameWidth() - 2 * static_cast<int>(m->document()->documentMargin());
    if (d.scrollBars & 2) width -= m->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m);
    width = std::max(width, 1);
    const QFont font = m->font();
    for (const QString& paragraph : all.split(QLatin1Char('\n'))) {
        // An empty paragraph is still a line: "a", an empty line and "b" make three.
        if (!wrap || paragraph.isEmpty()) {
            lines.push_back(FromUnicode(paragraph));
            continue;
        }
        QTextLayout layout(paragraph, font);
        QTextOption option;
        // The same wrap mode as MakeTextBoxWidget sets on the box; the two must change together or
        // the lines would break elsewhere than on screen.
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(option);
        layout.beginLayout();
        // Each line needs its width before the next is created, since the width decides where the
        // next one starts.
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width);
        }
        layout.endLayout();
        for (int i = 0; i < layout.lineCount(); ++i) {
            const QTextLine line = layout.lineAt(i);
            lines.push_back(FromUnicode(paragraph.mid(line.textStart(), line.textLength())));
        }
    }
    return lines;
}

}  // namespace

// Builds the widget from the settings kept in d. The signal handlers hold d by reference, so d
// must outlive the widget; the connections end with the widget.
QWidget* MakeTextBoxWidget(ControlImpl& d, QWidget* parent, const std::string& text) {
    if (d.multiLine) {
        auto* edit = new QPlainTextEdit(parent);
        edit->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        edit->setLineWrapMode((d.scrollBars & 1) ? QPlainTextEdit::NoWrap : QPlainTextEdit::WidgetWidth);
        edit->setVerticalScrollBarPolicy((d.scrollBars & 2) ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
        edit->setHorizontalScrollBarPolicy((d.scrollBars & 1) ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
        edit->setReadOnly(d.locked);
        edit->setTabChangesFocus(true);
        edit->document()->setDocumentMargin(2);
        // Filled before textChanged is connected, so the first text raises no Change; the line
        // edit below keeps the same order.
        edit->setPlainText(ToBoxText(text));
        QObject::connect(edit, &QPlainTextEdit::textChanged, edit, [&d] { d.UserChangedText(); });
        return edit;
    }
    auto* edit = new QLineEdit(parent);
    HoldToOneLine(*edit);
    edit->setReadOnly(d.locked);
    edit->setFrame(true);
    // Set before the text, so that a longer first text is cut to the limit.
    if (d.maxLength > 0) edit->setMaxLength(d.maxLength);
    edit->setAlignment(ToQtAlignment(d.alignment) | Qt::AlignVCenter);
    edit->setText(ToQString(FirstLineOf(text)));
    QObject::connect(edit, &QLineEdit::textChanged, edit, [&d] { d.UserChangedText(); });
    return edit;
}

// Lets through only changes made in the widget itself. The setters raise quiet while they alter
// the text, and call Change themselves where it is due.
void ControlImpl::UserChangedText() {
    auto* box = static_cast<TextBox*>(self);
    if (!quiet && box->Change) FromToolkit(*box, "Change", box->Change);
}

TextBox::TextBox(ControlParent parent, std::string_view name, int index)
    : Control(parent, name, index, ControlKind::TextBox) {}

std::string TextBox::Text() const {
    if (auto* m = AsMulti(Impl())) return FromBoxText(m->toPlainText());
    return FromUnicode(AsSingle(Impl())->text());
}

void TextBox::SetText(std::string_view text) {
    // Cut before the comparison, so giving a one-line box that holds "a" a text whose first line
    // is "a" counts as no change.
    if (!Impl().multiLine) text = FirstLineOf(text);
    if (Text() == text) return;
    Impl().quiet = true;
    if (auto* m = AsMulti(Impl())) {
        m->setPlainText(ToBoxText(text));
    } else {
        AsSingle(Impl())->setText(ToQString(text));
    }
    Impl().quiet = false;
    // Called after quiet is off again, so edits made while the handler runs are still reported.
    if (Change) Change();
}

void TextBox::SetMultiLine(bool on) {
    if (Impl().multiLine == on) return;
    // Read while the flag still fits the old widget; after the flip below, Text would cast it to
    // the wrong class.
    Impl().pendingText = Text();
    Impl().quiet = true;
    Impl().multiLine = on;
    Impl().CreateWidget();
    Impl().quiet = false;
    Impl().OwnerForm().RebuildTabOrder();
}

bool TextBox::MultiLine() const { return Impl().multiLine; }

void TextBox::SetScrollBars(int bars) {
    Impl().scrollBars = bars;
    // The bars and the wrapping are chosen when the widget is made, so a multi-line box is made
    // anew with its text carried over. A one-line box just keeps the value for a later switch to
    // several lines.
    if (Impl().multiLine) {
        Impl().pendingText = Text();
        Impl().quiet = true;
        Impl().CreateWidget();
        Impl().quiet = false;
    }
}

void TextBox::SetLocked(bool on) {
    Impl().locked = on;
    if (auto* m = AsMulti(Impl())) m->setReadOnly(on);
    if (auto* s = AsSingle(Impl())) s->setReadOnly(on);
}

void TextBox::SetMaxLength(int length) {
    Impl().maxLength = length;
    // Zero or less means no limit; 32767 is QLineEdit's own default. A multi-line box only keeps
    // the number, which applies once a line edit is made.
    if (auto* s = AsSingle(Impl())) s->setMaxLength(length > 0 ? length : 32767);
}

void TextBox::SetAlignment(int alignment) {
    Impl().alignment = alignment;
    // setAlignment replaces both directions, so the vertical centring has to be given again.
    if (auto* s = AsSingle(Impl())) s->setAlignment(ToQtAlignment(alignment) | Qt::AlignVCenter);
}

void TextBox::SetBorderStyle(int style) {
    if (auto* s = AsSingle(Impl())) s->setFrame(style != 0);
    if (auto* m = AsMulti(Impl())) m->setFrameStyle(style ? QFrame::StyledPanel | QFrame::Sunken : QFrame::NoFrame);
}

int TextBox::SelStart() const {
    if (auto* m = AsMulti(Impl())) return FromBoxPos(m->toPlainText(), m->textCursor().selectionStart());
    auto* s = AsSingle(Impl());
    // QLineEdit gives -1 as the start when nothing is selected, so the cursor position answers
    // then.
    return s->hasSelectedText() ? s->selectionStart() : s->cursorPosition();
}

int TextBox::SelLength() const {
    if (auto* m = AsMulti(Impl())) {
        const QTextCursor c = m->textCursor();
        const QString t = m->toPlainText();
        // Both ends are converted before subtracting, because a selected line break counts two:
        // "a", line break, "b" selected whole gives 4.
        return FromBoxPos(t, c.selectionEnd()) - FromBoxPos(t, c.selectionStart());
    }
    return static_cast<int>(AsSingle(Impl())->selectedText().size());
}

std::string TextBox::SelText() const {
    const std::string text = Text();
    const int start = std::min<int>(SelStart(), static_cast<int>(text.size()));
    return text.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(SelLength()));
}

void TextBox::SetSelStart(int start) {
    if (start < 0) Raise(380);
    if (auto* m = AsMulti(Impl())) {
        QTextCursor c = m->textCursor();
        // Moving without KeepAnchor drops the selection, so a caller sets the start first and the
        // length after it.
        c.setPosition(ToBoxPos(m->toPlainText(), start));
        m->setTextCursor(c);
        return;
    }
    auto* s = AsSingle(Impl());
    s->setCursorPosition(std::min<int>(start, static_cast<int>(s->text().size())));
}

void TextBox::SetSelLength(int length) {
    if (length < 0) Raise(380);
    const int start = SelStart();
    if (auto* m = AsMulti(Impl())) {
        const QString t = m->toPlainText();
        QTextCursor c = m->textCursor();
        // The first call puts the anchor at the start, the second drags the cursor to the end. In
        // "ab", CR LF, "cd", start 1 and length 3 end at 4, box position 3, and select "b" with
        // its line break.
        c.setPosition(ToBoxPos(t, start));
        c.setPosition(ToBoxPos(t, start + length), QTextCursor::KeepAnchor);
        m->setTextCursor(c);
        return;
    }
    auto* s = AsSingle(Impl());
    // The end stops at the text's end: start 2 and length 10 in five characters select three.
    const int end = std::min<int>(start + length, static_cast<int>(s->text().size()));
    s->setSelection(start, end - start);
}

void TextBox::SetSelText(std::string_view text) {
    // Kept for comparison, as the insertion may leave the text as it was, for instance when a
    // selection is replaced by the same words; Change is then not called.
    const std::string before = Text();
    Impl().quiet = true;
    if (auto* m = AsMulti(Impl())) {
        m->textCursor().insertText(ToBoxText(text));
    } else {
        AsSingle(Impl())->insert(ToQString(FirstLineOf(text)));
    }
    Impl().quiet = false;
    if (Change && Text() != before) Change();
}

int TextBox::LineCount() const {
    if (!Impl().multiLine) return 1;
    return std::max<int>(1, static_cast<int>(DisplayedLines(Impl()).size()));
}

std::string TextBox::DisplayedLine(int line) const {
    const std::vector<std::string> lines = DisplayedLines(Impl());
    if (line < 0 || line >= static_cast<int>(lines.size())) return {};
    return lines[static_cast<std::size_t>(line)];
}

void TextBox::CopyLook(const Control& from) { Control::CopyLook(from); }

}  // namespace pf
