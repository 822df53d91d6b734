/*
 * Maps each live thread-timer id to its Timer, so the one static TimerProc can find the object for
 * a tick. It also keeps the set of timers whose handler is running, so a tick that arrives during
 * that handler is dropped rather than nested.
 */
#include "ui/timer.h"

#include <unordered_map>
#include <unordered_set>

#include "ui/application.h"

namespace ui {
namespace {

std::unordered_map<UINT_PTR, Timer*>& LiveTimers() {
    static std::unordered_map<UINT_PTR, Timer*> timers;
    return timers;
}

// Timers whose handler runs now.
std::unordered_set<const Timer*>& RunningTimers() {
    static std::unordered_set<const Timer*> timers;
    return timers;
}

}  // namespace

Timer::~Timer() {
    SetEnabled(false);
    RunningTimers().erase(this);
}

void Timer::SetEnabled(bool enabled) {
    // Enabled() means a nonzero id, so a failed SetTimer leaves the timer disabled.
    if (enabled == Enabled()) return;
    if (enabled) {
        id_ = SetTimer(nullptr, 0, interval_, &Timer::TimerProc);
        if (id_) LiveTimers()[id_] = this;
    } else {
        KillTimer(nullptr, id_);
        LiveTimers().erase(id_);
        id_ = 0;
    }
}

void Timer::SetInterval(UINT ms) {
    interval_ = ms;
    if (Enabled()) {
        SetEnabled(false);
        SetEnabled(true);
    }
}

void CALLBACK Timer::TimerProc(HWND, UINT, UINT_PTR id, DWORD) {
    auto it = LiveTimers().find(id);
    if (it == LiveTimers().end() || !it->second->OnTimer) return;
    Timer* timer = it->second;
    // Insert fails when this timer's handler is already on the stack.
    if (!RunningTimers().insert(timer).second) return;
    Guarded([timer] { timer->OnTimer(); });
    RunningTimers().erase(timer);  // also when the handler destroyed its timer
}

}  // namespace ui
