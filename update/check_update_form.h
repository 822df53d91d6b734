#pragma once
// TCheckUpdateForm: the progress window "Checking for New Updates". Start runs one update
// check: the worker downloads the page while this window shows a marquee bar modally; the
// completion handler then shows the result window or the error box and closes this window.
// A check that has not ended after kCheckBoundMs counts as failed: its download is aborted,
// the worker winds down on its own and the program goes on.
#include <memory>

#include "ui/control.h"
#include "ui/form.h"
#include "ui/skin.h"
#include "ui/timer.h"
#include "update/check_update_thread.h"

class TCheckUpdateForm : public ui::Form {
public:
    static constexpr int kWidth = 513;
    static constexpr int kHeight = 95;
    // The longest the progress window stays: past it the check ends with the error box.
    static constexpr unsigned kCheckBoundMs = 20000;

    explicit TCheckUpdateForm(HWND owner);
    ~TCheckUpdateForm() override;

    // Runs the check; returns once the progress window's modal run has ended.
    void Start();

private:
    // The completion handler: on the user-interface thread, after the worker has ended (or
    // has been given up).
    void CheckUpdateThreadTerminate(bool finished);
    void PollTimer();
    void FormClose(ui::CloseAction& action) override;

    std::unique_ptr<TCheckUpdateThread> thread_;
    ui::Timer poll_{50};
    DWORD startedAt_ = 0;
    bool checking_ = false;
    std::unique_ptr<ui::ProgressBar> ProgressBar1;
    ui::skin::SkinFrame frame_;
};
