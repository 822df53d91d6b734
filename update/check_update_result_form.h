#pragma once
// TCheckUpdateResultForm: "Check for Update". Our version and release date, the page's
// version and release, whether a new version exists, and a link to the product page.
// Given the release first, then the version: the version decides the message and the link.
#include <memory>
#include <string>

#include "ui/control.h"
#include "ui/form.h"
#include "ui/link_label.h"
#include "ui/skin.h"

// The light grey panel of both update-check windows.
inline constexpr COLORREF kUpdatePanel = RGB(232, 232, 232);

class TCheckUpdateResultForm : public ui::Form {
public:
    explicit TCheckUpdateResultForm(HWND owner);

    void SetRelease(const std::string& release);
    void SetVersion(const std::string& version);

    std::unique_ptr<ui::Label> sLabel1;        // "Current Version:"
    std::unique_ptr<ui::Label> CurrentVersion; // ProductVersion, bold
    std::unique_ptr<ui::Label> CurrentRelease; // ReleaseDate
    std::unique_ptr<ui::Label> sLabel2;        // "Lastest Version:"
    std::unique_ptr<ui::Label> LatestVersion;  // the page's version, bold
    std::unique_ptr<ui::Label> LatestRelease;  // the page's release
    std::unique_ptr<ui::Label> Message;
    std::unique_ptr<ui::LinkLabel> Link;
    std::unique_ptr<ui::Button> sButton1;      // "OK"

private:
    // Places a row's bold value and the date after it, each as wide as its text.
    void LayOutRow(ui::Label& value, ui::Label& date, int top);
    void LinkClick();

    ui::skin::SkinFrame frame_;
};
