/*
 * Runs one update check inside a modal progress window. Start launches the worker and a poll
 * timer, then blocks in ShowModal. PollTimer ends the check once the worker has finished or the
 * time bound has passed. CheckUpdateThreadTerminate clears checking_, which FormClose watches,
 * before it closes the window to end the modal run.
 */
#include "update/check_update_form.h"

#include "update/check_update_result_form.h"
#include "update/update_address.h"

TCheckUpdateForm::TCheckUpdateForm(HWND owner) {
    // This is the frame size for a zero client area, so the client is sized to make the whole
    // skinned window kWidth x kHeight.
    const SIZE frame = ui::skin::SkinFrame::WindowSizeFor(0, 0);
    ui::FormArgs args;
    args.className = "PixmoorCheckUpdateForm";
    args.caption = "Checking for New Updates";
    args.style = WS_POPUP | WS_CAPTION | WS_CLIPCHILDREN;
    args.clientWidth = kWidth - frame.cx;
    args.clientHeight = kHeight - frame.cy;
    args.owner = owner;
    CreateWindowFrom(args);
    frame_.Attach(*this, kUpdatePanel);
    CenterOn(nullptr);
    fadeMs = ui::skin::kFadeMs;

    const int w = kWidth - frame.cx;
    const int h = kHeight - frame.cy;
    // An 18-pixel bar, centred vertically, with 24-pixel side margins.
    ProgressBar1 = std::make_unique<ui::ProgressBar>(
        ui::CreateArgs{.parent = hwnd_, .rect = {24, (h - 18) / 2, w - 24, (h - 18) / 2 + 18}}, true);
    poll_.OnTimer = [this] { PollTimer(); };
}

TCheckUpdateForm::~TCheckUpdateForm() { poll_.SetEnabled(false); }

void TCheckUpdateForm::Start() {
    thread_ = std::make_unique<TCheckUpdateThread>(UpdatePageAddress(), VersionTempFile());
    checking_ = true;
    startedAt_ = GetTickCount();
    thread_->Start();
    ProgressBar1->SetMarquee(true);
    poll_.SetEnabled(true);
    ShowModal();
    poll_.SetEnabled(false);
    ProgressBar1->SetMarquee(false);
    // A worker still running has been given up: it keeps its own state and ends by itself.
    thread_.reset();
}

void TCheckUpdateForm::PollTimer() {
    if (!checking_) return;
    const bool finished = thread_->Finished();
    // DWORD subtraction stays correct across the tick counter's wrap-around.
    if (!finished && GetTickCount() - startedAt_ < kCheckBoundMs) return;
    CheckUpdateThreadTerminate(finished);
}

void TCheckUpdateForm::CheckUpdateThreadTerminate(bool finished) {
    checking_ = false;
    poll_.SetEnabled(false);
    Hide();
    // The worker's results are read only when it has finished.
    if (finished && thread_->Succeeded) {
        TCheckUpdateResultForm result(hwnd_);
        result.SetRelease(thread_->Release);
        result.SetVersion(thread_->Version);
        result.ShowModal();
    } else {
        MessageBoxA(hwnd_, "Check error, Please check your network connection.", "Notice",
                    MB_OK | MB_ICONEXCLAMATION);
    }
    // checking_ is already false, so FormClose lets this close through and ShowModal in Start
    // returns.
    Close();
}

void TCheckUpdateForm::FormClose(ui::CloseAction& action) {
    // Only the completion handler ends the check.
    if (checking_) action = ui::CloseAction::None;
}
