#pragma once
// A started program set up for capture tests: settings written before start, captures
// requested the way the hook library requests them (WM_HOOK_KEY with a configured key),
// and the numbered files of its image folder.
#include <windows.h>

#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "app/constants.h"
#include "tests/e2e/bench/bench.h"

namespace e2e {

struct CaptureOptions {
    int output = 2;        // OutputMode
    int format = 0;        // DefaultFormat
    bool captureMouse = false;
    bool showToolsBar = false;
    int delayIndex = 0;
    std::string imageDir;  // "" for the session's own folder
};

// Hotkey i is F1 + i without modifiers, so WM_HOOK_KEY(F1 + mode) requests capture `mode`.
inline void WriteCaptureSettings(const ProgramFolder& folder, const CaptureOptions& o, const std::string& imageDir) {
    folder.WriteIni("Config.ini", "OutPut", "OutPut", std::to_string(o.output));
    folder.WriteIni("Config.ini", "OutPut", "DefaultFormat", std::to_string(o.format));
    folder.WriteIni("Config.ini", "OutPut", "ImageDir", imageDir);
    folder.WriteIni("Config.ini", "OutPut", "CaptureMouse", o.captureMouse ? "1" : "0");
    folder.WriteIni("Config.ini", "Interface", "ShowToolsBar", o.showToolsBar ? "1" : "0");
    folder.WriteIni("Config.ini", "Interface", "PlaySound", "0");
    folder.WriteIni("Config.ini", "Interface", "DelayTimeIndex", std::to_string(o.delayIndex));
    std::vector<std::pair<int, int>> hotkeys;
    for (int i = 0; i < 8; ++i) hotkeys.push_back({VK_F1 + i, 0});
    WriteHotkeys(folder, hotkeys, 8);
}

class CaptureSession {
public:
    explicit CaptureSession(const CaptureOptions& options) : program_(folder_) {
        imageDir_ = options.imageDir.empty() ? folder_.File("images\\") : options.imageDir;
        if (options.imageDir.empty()) CreateDirectoryA(imageDir_.c_str(), nullptr);
        WriteCaptureSettings(folder_, options, imageDir_);
    }

    void Start() {
        program_.Start();
        ASSERT_TRUE(program_.WaitMainWindowVisible()) << "the program did not start";
    }

    // What the hook library posts for a pressed hotkey.
    void Request(int mode) { PostMessageA(program_.MainWindow(), WM_HOOK_KEY, VK_F1 + mode, 0); }

    std::string ImagePath(const std::string& name) const { return imageDir_ + name; }
    bool HasImage(const std::string& name) const {
        return GetFileAttributesA(ImagePath(name).c_str()) != INVALID_FILE_ATTRIBUTES;
    }
    // Waits for a stored file to be complete (it appears under its name only when written).
    bool WaitImage(const std::string& name, DWORD timeoutMs = 15000) const {
        return WaitFor([&] { return HasImage(name); }, timeoutMs);
    }
    int FileCount() const { return static_cast<int>(FilesIn(imageDir_).size()); }

    ProgramFolder& Folder() { return folder_; }
    Program& Prog() { return program_; }
    DWORD Pid() { return program_.Proc().Id(); }

private:
    ProgramFolder folder_;
    Program program_;
    std::string imageDir_;
};

// Mean of the absolute channel differences of two same-sized pictures (255 when the sizes
// differ).
inline double MeanDifference(const gfx::Bitmap24& a, const gfx::Bitmap24& b) {
    if (a.Width() != b.Width() || a.Height() != b.Height() || a.IsEmpty()) return 255.0;
    double sum = 0;
    for (int y = 0; y < a.Height(); ++y) {
        const std::uint8_t* p = a.Row(y);
        const std::uint8_t* q = b.Row(y);
        for (int x = 0; x < a.Width() * 3; ++x) sum += std::abs(p[x] - q[x]);
    }
    return sum / (3.0 * a.Width() * a.Height());
}

}  // namespace e2e
