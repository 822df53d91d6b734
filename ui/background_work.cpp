#include "ui/background_work.h"

#include <windows.h>

#include <exception>
#include <thread>

#include "ui/application.h"
#include "ui/handles.h"

namespace ui {

void RunWhileDispatching(const std::function<void()>& work) {
    KernelHandle done(CreateEventA(nullptr, TRUE, FALSE, nullptr));
    if (!done) {  // no event to wait on: do the work here rather than not at all
        work();
        return;
    }
    std::exception_ptr failure;
    std::thread worker([&] {
        try {
            work();
        } catch (...) {
            failure = std::current_exception();
        }
        SetEvent(done.Get());
    });
    HANDLE event = done.Get();
    while (MsgWaitForMultipleObjects(1, &event, FALSE, INFINITE, QS_ALLINPUT) != WAIT_OBJECT_0)
        Application::Get().ProcessMessages();
    worker.join();
    if (failure) std::rethrow_exception(failure);
}

}  // namespace ui
