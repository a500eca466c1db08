// platform/windows/labels_frames.cpp: labels and frames, the controls that show a
// caption and take no input.
#include "platform/windows/controls.h"

#include <QGroupBox>
#include <QLabel>

#include "platform/runtime/text1252.h"
#include "platform/windows/controls_internal.h"
#include "platform/windows/form_internal.h"
#include "platform/windows/screen.h"

namespace pf {

namespace {

// Label text with mnemonics: "&&" shows "&", a single "&" marks the access key.
QString LabelText(const std::string& caption, bool useMnemonic) {
    if (!useMnemonic) return ToQString(caption);
    std::string shown;
    for (std::size_t i = 0; i < caption.size(); ++i) {
        if (caption[i] == '&') {
            if (i + 1 < caption.size() && caption[i + 1] == '&') {
                shown += '&';
                ++i;
            }
            continue;
        }
        shown += caption[i];
    }
    return ToQString(shown);
}

}  // namespace

QWidget* MakeLabelWidget(ControlImpl& d, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setAlignment(ToQtAlignment(d.alignment) | Qt::AlignTop);
    return label;
}

QWidget* MakeFrameWidget(ControlImpl&, QWidget* parent) {
    auto* frame = new QGroupBox(parent);
    frame->setFocusPolicy(Qt::NoFocus);
    return frame;
}

void ShowLabelCaption(ControlImpl& d) {
    static_cast<QLabel*>(d.widget.data())->setText(LabelText(d.caption, d.useMnemonic));
}

void ShowFrameCaption(ControlImpl& d) { static_cast<QGroupBox*>(d.widget.data())->setTitle(ToQString(d.caption)); }

// ---- Label

Label::Label(ControlParent parent, std::string_view name, int index)
    : CaptionedControl(parent, name, index, ControlKind::Label) {}

void Label::SetAlignment(int alignment) {
    Impl().alignment = alignment;
    static_cast<QLabel*>(Impl().widget.data())->setAlignment(ToQtAlignment(alignment) | Qt::AlignTop);
}

void Label::SetBorderStyle(int style) {
    auto* label = static_cast<QLabel*>(Impl().widget.data());
    label->setFrameStyle(style ? QFrame::Box | QFrame::Plain : QFrame::NoFrame);
    label->setLineWidth(1);
}

void Label::SetBackStyle(int style) {
    Impl().transparent = style == 0;
    Impl().ApplyColors();
}

void Label::SetUseMnemonic(bool on) {
    Impl().useMnemonic = on;
    ShowLabelCaption(Impl());
}

std::string Label::ShownText() const { return FromUnicode(static_cast<QLabel*>(Impl().widget.data())->text()); }

void Label::SetAutoSize(bool on) {
    if (!on) return;
    auto* label = static_cast<QLabel*>(Impl().widget.data());
    label->adjustSize();
    const int tx = ScreenTwipsPerPixelX(), ty = ScreenTwipsPerPixelY();
    Move(Left(), Top(), label->width() * tx, label->height() * ty);
}

// ---- Frame

Frame::Frame(ControlParent parent, std::string_view name, int index)
    : CaptionedControl(parent, name, index, ControlKind::Frame) {}

void Frame::SetBorderStyle(int style) { static_cast<QGroupBox*>(Impl().widget.data())->setFlat(style == 0); }

}  // namespace pf
