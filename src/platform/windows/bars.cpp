// platform/windows/bars.cpp: scroll bars and the progress bar, each a value in a range.
#include "platform/windows/controls.h"

#include <QProgressBar>
#include <QScrollBar>
#include <algorithm>
#include <cstdlib>

#include "platform/runtime/rt.h"
#include "platform/windows/controls_internal.h"
#include "platform/windows/form_internal.h"
#include "platform/windows/handler_internal.h"

namespace pf {

namespace {

// The Qt bar runs 0..|Max - Min| whichever way the program's range runs.
void ApplyRange(ControlImpl& d) {
    auto* bar = static_cast<QScrollBar*>(d.widget.data());
    const int dir = d.sbMax >= d.sbMin ? 1 : -1;
    d.quiet = true;
    bar->setRange(0, std::abs(d.sbMax - d.sbMin));
    bar->setValue((d.sbValue - d.sbMin) * dir);
    bar->setSingleStep(d.sbSmall);
    bar->setPageStep(d.sbLarge);
    d.quiet = false;
}

}  // namespace

QWidget* MakeScrollBarWidget(ControlImpl& d, QWidget* parent) {
    auto* bar = new QScrollBar(d.kind == ControlKind::HScrollBar ? Qt::Horizontal : Qt::Vertical, parent);
    bar->setFocusPolicy(Qt::StrongFocus);
    QObject::connect(bar, &QScrollBar::valueChanged, bar, [&d](int qtValue) {
        if (d.quiet) return;
        const int dir = d.sbMax >= d.sbMin ? 1 : -1;
        d.sbValue = d.sbMin + dir * qtValue;
        auto* sb = static_cast<ScrollBar*>(d.self);
        if (d.sbDragging) {
            if (sb->Scroll) FromToolkit(*sb, "Scroll", sb->Scroll);
        } else if (sb->Change) {
            FromToolkit(*sb, "Change", sb->Change);
        }
    });
    QObject::connect(bar, &QScrollBar::sliderPressed, bar, [&d] {
        d.sbDragging = true;
        d.sbDragStart = d.sbValue;
    });
    QObject::connect(bar, &QScrollBar::sliderReleased, bar, [&d] {
        d.sbDragging = false;
        auto* sb = static_cast<ScrollBar*>(d.self);
        if (d.sbValue != d.sbDragStart && sb->Change) FromToolkit(*sb, "Change", sb->Change);
    });
    return bar;
}

QWidget* MakeProgressBarWidget(ControlImpl& d, QWidget* parent) {
    auto* bar = new QProgressBar(parent);
    bar->setTextVisible(false);
    bar->setRange(d.pbMin, d.pbMax);
    bar->setValue(d.pbValue);
    return bar;
}

// ---- ScrollBar

ScrollBar::ScrollBar(ControlParent parent, std::string_view name, int index, ControlKind kind)
    : Control(parent, name, index, kind) {
    SetMax(32767);
}
HScrollBar::HScrollBar(ControlParent parent, std::string_view name, int index)
    : ScrollBar(parent, name, index, ControlKind::HScrollBar) {}
VScrollBar::VScrollBar(ControlParent parent, std::string_view name, int index)
    : ScrollBar(parent, name, index, ControlKind::VScrollBar) {}

int ScrollBar::Min() const { return Impl().sbMin; }
int ScrollBar::Max() const { return Impl().sbMax; }
int ScrollBar::Value() const { return Impl().sbValue; }

// A new end of the range pulls the value inside it, which is a change.
void ScrollBar::SetLimit(int& limit, int value) {
    if (value < -32768 || value > 32767) Raise(380);
    ControlImpl& d = Impl();
    limit = value;
    const int old = d.sbValue;
    d.sbValue = std::clamp(old, std::min(d.sbMin, d.sbMax), std::max(d.sbMin, d.sbMax));
    ApplyRange(d);
    if (d.sbValue != old && Change) Change();
}

void ScrollBar::SetMin(int value) { SetLimit(Impl().sbMin, value); }
void ScrollBar::SetMax(int value) { SetLimit(Impl().sbMax, value); }

void ScrollBar::SetValue(int value) {
    ControlImpl& d = Impl();
    if (value < std::min(d.sbMin, d.sbMax) || value > std::max(d.sbMin, d.sbMax)) Raise(380);
    if (value == d.sbValue) return;
    d.sbValue = value;
    ApplyRange(d);
    if (Change) Change();
}

int ScrollBar::SmallChange() const { return Impl().sbSmall; }
int ScrollBar::LargeChange() const { return Impl().sbLarge; }

void ScrollBar::SetSmallChange(int value) {
    if (value < 1) Raise(380);
    Impl().sbSmall = value;
    ApplyRange(Impl());
}

void ScrollBar::SetLargeChange(int value) {
    if (value < 1) Raise(380);
    Impl().sbLarge = value;
    ApplyRange(Impl());
}

// ---- ProgressBar

ProgressBar::ProgressBar(ControlParent parent, std::string_view name, int index)
    : Control(parent, name, index, ControlKind::ProgressBar) {}
int ProgressBar::Min() const { return Impl().pbMin; }
int ProgressBar::Max() const { return Impl().pbMax; }
int ProgressBar::Value() const { return Impl().pbValue; }

void ProgressBar::SetMin(int value) {
    Impl().pbMin = value;
    static_cast<QProgressBar*>(Impl().widget.data())->setRange(Impl().pbMin, Impl().pbMax);
}

void ProgressBar::SetMax(int value) {
    Impl().pbMax = value;
    static_cast<QProgressBar*>(Impl().widget.data())->setRange(Impl().pbMin, Impl().pbMax);
}

void ProgressBar::SetValue(int value) {
    if (value < Impl().pbMin || value > Impl().pbMax) Raise(380);
    Impl().pbValue = value;
    static_cast<QProgressBar*>(Impl().widget.data())->setValue(value);
}

}  // namespace pf
