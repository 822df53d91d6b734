#pragma once
// Timer: a thread timer with an interval, an enabled state, an integer Tag (handlers use it
// as a counter) and an OnTimer handler. Exceptions from the handler go to the error box. A
// handler never runs inside itself: ticks that come while it runs (its error box included,
// whose loop dispatches them) are dropped.
#include <windows.h>

#include <functional>

namespace ui {

class Timer {
public:
    explicit Timer(UINT intervalMs = 1000) : interval_(intervalMs) {}
    ~Timer();
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    void SetEnabled(bool enabled);
    bool Enabled() const { return id_ != 0; }
    void SetInterval(UINT ms);
    UINT Interval() const { return interval_; }

    int Tag = 0;
    std::function<void()> OnTimer;

private:
    static void CALLBACK TimerProc(HWND, UINT, UINT_PTR id, DWORD);
    UINT interval_;
    UINT_PTR id_ = 0;
};

}  // namespace ui
