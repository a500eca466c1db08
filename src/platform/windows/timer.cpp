// platform/windows/timer.cpp: a window's timer on a Qt timer.
#include "platform/windows/controls.h"

#include <QTimer>
#include <algorithm>

#include "platform/runtime/text1252.h"
#include "platform/windows/handler_internal.h"

namespace pf {

// Runs a QTimer only while the timer is enabled and its interval is above zero. Both setters store
// their value and then call Apply, so they may come in either order, and each timeout passes Tick,
// if set, to CallHandler.
struct Timer::Impl {
    Form* form = nullptr;
    std::string name;
    QTimer timer;
    int interval = 0;
    bool enabled = true;
    void Apply() {
        if (enabled && interval > 0) timer.start(interval);
        else timer.stop();
    }
};

Timer::Timer(Form* form, std::string_view name) : d_(std::make_unique<Impl>()) {
    d_->form = form;
    d_->name = std::string(name);
    d_->timer.setObjectName(ToQString(name));
    QObject::connect(&d_->timer, &QTimer::timeout, &d_->timer, [this] {
        if (Tick) CallHandler(HandlerSite{d_->form, d_->name, -1, "Timer"}, Caller::Toolkit, Tick);
    });
}

Timer::~Timer() = default;
int Timer::Interval() const { return d_->interval; }

void Timer::SetInterval(int milliseconds) {
    // A negative interval becomes 0, which stops the timer; a positive one starts the wait anew if
    // enabled.
    d_->interval = std::max(0, milliseconds);
    d_->Apply();
}

bool Timer::Enabled() const { return d_->enabled; }

void Timer::SetEnabled(bool on) {
    d_->enabled = on;
    d_->Apply();
}

}  // namespace pf
