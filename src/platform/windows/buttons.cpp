// platform/windows/buttons.cpp: command buttons, check boxes and option buttons.
#include "platform/windows/controls.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QPainter>
#include <QProxyStyle>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
#include <cmath>

#include "platform/drawing/fonts_internal.h"
#include "platform/drawing/picture.h"
#include "platform/runtime/rt.h"
#include "platform/runtime/text1252.h"
#include "platform/windows/controls_internal.h"
#include "platform/windows/form_internal.h"
#include "platform/windows/handler_internal.h"
#include "platform/windows/screen.h"

namespace pf {

namespace {

// Check boxes and option buttons measure as on the platform the program's
// windows were laid out for: a 13-pixel box and a 3-pixel gap before the
// caption, so that a caption fits the width it was given.
class ButtonBoxStyle : public QProxyStyle {
public:
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
        switch (metric) {
            case PM_IndicatorWidth:
            case PM_IndicatorHeight:
            case PM_ExclusiveIndicatorWidth:
            case PM_ExclusiveIndicatorHeight: return 13;
            case PM_CheckBoxLabelSpacing:
            case PM_RadioButtonLabelSpacing: return 3;
            default: return QProxyStyle::pixelMetric(metric, option, widget);
        }
    }
};

QStyle* ButtonBox() {
    // One style for every such control, made once the application stands.
    static QStyle* style = new ButtonBoxStyle;
    return style;
}

class CheckWidget : public QCheckBox {
public:
    explicit CheckWidget(QWidget* parent) : QCheckBox(parent) { setStyle(ButtonBox()); }

protected:
    // A user's click goes between checked and unchecked; grey only by code.
    void nextCheckState() override { setCheckState(checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked); }
};

class OptionWidget : public QRadioButton {
public:
    explicit OptionWidget(QWidget* parent) : QRadioButton(parent) { setStyle(ButtonBox()); }

protected:
    void nextCheckState() override { setChecked(true); }
};

}  // namespace

// Only a label hides a lone "&" itself. A button captioned in the symbol face
// shows the glyphs the surfaces draw for it, since no installed font has them.
void ShowButtonCaption(ControlImpl& d) {
    auto* button = static_cast<QAbstractButton*>(d.widget.data());
    const bool symbol = d.kind == ControlKind::CommandButton && d.explicitFont && IsSymbolFace(d.font.face);
    if (!symbol) {
        if (d.symbolCaption) button->setIcon(QIcon());
        d.symbolCaption = false;
        button->setText(ToQString(d.caption));
        return;
    }
    d.symbolCaption = true;
    button->setText(QString());
    const double cell = d.font.points * SymbolCellTwipsPerPoint / ScreenTwipsPerPixelX();
    const int side = std::max(1, static_cast<int>(std::lround(cell)));
    QPixmap glyphs(side * std::max<int>(1, static_cast<int>(d.caption.size())), side);
    glyphs.fill(Qt::transparent);
    QPainter painter(&glyphs);
    const QColor color = button->palette().color(QPalette::ButtonText);
    for (std::size_t i = 0; i < d.caption.size(); ++i)
        DrawSymbolGlyph(painter, QRectF(static_cast<double>(i) * side, 0, side, side), d.caption[i], color);
    painter.end();
    button->setIcon(QIcon(glyphs));
    button->setIconSize(glyphs.size());
}

QWidget* MakeCommandButtonWidget(ControlImpl& d, QWidget* parent) {
    auto* button = new QPushButton(parent);
    button->setAutoDefault(false);
    QObject::connect(button, &QPushButton::clicked, button, [&d] {
        if (d.self->Click) FromToolkit(*d.self, "Click", d.self->Click);
    });
    return button;
}

QWidget* MakeCheckBoxWidget(ControlImpl& d, QWidget* parent) {
    auto* box = new CheckWidget(parent);
    QObject::connect(box, &QCheckBox::stateChanged, box, [&d](int state) {
        if (d.quiet) return;
        d.checkValue = state == Qt::Checked ? vbChecked : state == Qt::PartiallyChecked ? vbGrayed : vbUnchecked;
        if (d.self->Click) FromToolkit(*d.self, "Click", d.self->Click);
    });
    return box;
}

QWidget* MakeOptionButtonWidget(ControlImpl& d, QWidget* parent) {
    auto* option = new OptionWidget(parent);
    option->setAutoExclusive(false);
    QObject::connect(option, &QRadioButton::toggled, option, [&d](bool on) {
        if (d.quiet || !on) return;
        d.quiet = true;
        static_cast<QRadioButton*>(d.widget.data())->setChecked(false);
        d.quiet = false;
        auto* option = static_cast<OptionButton*>(d.self);
        FromToolkit(*option, "Click", [option] { option->SetValue(true); });
    });
    return option;
}

// ---- CommandButton

CommandButton::CommandButton(ControlParent parent, std::string_view name, int index)
    : CaptionedControl(parent, name, index, ControlKind::CommandButton) {}

void CommandButton::SetDefault(bool on) {
    // One default button per window.
    if (on) {
        for (Control* c : Impl().OwnerForm().controls) {
            if (c != this && c->Kind() == ControlKind::CommandButton && c->Impl().isDefault)
                static_cast<CommandButton*>(c)->SetDefault(false);
        }
    }
    Impl().isDefault = on;
    static_cast<QPushButton*>(Impl().widget.data())->setDefault(on);
}

bool CommandButton::Default() const { return Impl().isDefault; }

void CommandButton::SetCancel(bool on) {
    if (on) {
        for (Control* c : Impl().OwnerForm().controls)
            if (c != this && c->Kind() == ControlKind::CommandButton) c->Impl().isCancel = false;
    }
    Impl().isCancel = on;
}

bool CommandButton::Cancel() const { return Impl().isCancel; }

void CommandButton::SetPicture(const Picture& picture) {
    auto* button = static_cast<QPushButton*>(Impl().widget.data());
    if (picture.Empty()) {
        button->setIcon(QIcon());
        return;
    }
    const QPixmap pixmap = QPixmap::fromImage(picture.Image());
    button->setIcon(QIcon(pixmap));
    button->setIconSize(pixmap.size());
}

// ---- CheckBox

CheckBox::CheckBox(ControlParent parent, std::string_view name, int index)
    : CaptionedControl(parent, name, index, ControlKind::CheckBox) {}

int CheckBox::Value() const { return Impl().checkValue; }

void CheckBox::SetValue(int value) {
    if (value < vbUnchecked || value > vbGrayed) Raise(380);
    ControlImpl& d = Impl();
    if (d.checkValue == value) return;
    d.checkValue = value;
    d.quiet = true;
    static_cast<QCheckBox*>(d.widget.data())
        ->setCheckState(value == vbChecked  ? Qt::Checked
                        : value == vbGrayed ? Qt::PartiallyChecked
                                            : Qt::Unchecked);
    d.quiet = false;
    if (Click) Click();
}

// ---- OptionButton

OptionButton::OptionButton(ControlParent parent, std::string_view name, int index)
    : CaptionedControl(parent, name, index, ControlKind::OptionButton) {}

bool OptionButton::Value() const { return Impl().optionValue; }

void OptionButton::SetValue(bool on) {
    ControlImpl& d = Impl();
    auto set = [](ControlImpl& c, bool value) {
        c.optionValue = value;
        c.quiet = true;
        static_cast<QRadioButton*>(c.widget.data())->setChecked(value);
        c.quiet = false;
    };
    if (!on) {
        set(d, false);
        return;
    }
    if (d.optionValue) return;
    for (Control* c : d.OwnerForm().controls) {
        if (c != this && c->Kind() == ControlKind::OptionButton && c->Impl().container == d.container)
            set(c->Impl(), false);
    }
    set(d, true);
    if (Click) Click();
}

}  // namespace pf
