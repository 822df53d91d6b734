#pragma once
// Long work off the user-interface thread. That thread also answers the program's low-level
// keyboard and mouse hooks, and the system drops a hook that keeps it waiting, so it must go
// on dispatching messages while a large picture is encoded.
#include <functional>

namespace ui {

// Runs `work` on a worker thread while the calling thread dispatches its messages; returns
// when the work has ended, rethrowing anything it threw.
void RunWhileDispatching(const std::function<void()>& work);

}  // namespace ui
