// Program entry: the "-close" argument, the single-instance test, the data folder, and the
// creation of the program's windows in their fixed order.
#include <windows.h>
#include <shellapi.h>
#include <shlobj.h>
#include <objbase.h>
#include <commctrl.h>

#include <exception>
#include <memory>
#include <string>

#include "app/constants.h"
#include "settings/core/paths.h"
#include "app/main_form.h"
#include "effects/border.h"
#include "settings/project_dir.h"
#include "effects/mark_form.h"
#include "ui/shell.h"
#include "app/icons.h"
#include "output/ask_form.h"
#include "output/office.h"
#include "output/output_images.h"
#include "settings/options_dialog.h"
#include "settings/settings.h"
#include "ui/application.h"
#include "ui/wide_string.h"
#include "update/check_update_form.h"

namespace {

// The first command-line argument exactly as given, or "" when there is none.
std::string FirstArgument() {
    int count = 0;
    LPWSTR* args = CommandLineToArgvW(GetCommandLineW(), &count);
    const std::string first = args && count > 1 ? ui::Narrow(args[1]) : "";
    LocalFree(args);
    return first;
}

// The windows created at start-up, in creation order; they live until the program ends and
// are destroyed in reverse order.
struct ProgramForms {
    std::unique_ptr<TMainForm> main;
    std::unique_ptr<TAsk> ask;
    std::unique_ptr<TConfig> config;

    void Create() {
        // The main window first: it becomes the application's main form.
        main = std::make_unique<TMainForm>();
        main->EditBorder = &EditBorderSettings;
        // The output preview window right after it.
        ask = std::make_unique<TAsk>(main->Handle());
        main->PreviewWindow = ask.get();
        main->EditWatermark = [owner = main->Handle()] { EditWatermarkModally(owner); };
        main->RunUpdateCheck = [form = main.get()] {
            // No second check and no capture from the tray menu or a hotkey while one runs.
            const bool hotkeys = form->HotkeysEnabled;
            form->HotkeysEnabled = false;
            form->SetTrayMenuAttached(false);
            {
                TCheckUpdateForm check(form->Handle());
                check.Start();
            }
            form->SetTrayMenuAttached(true);
            form->HotkeysEnabled = hotkeys;
        };
        // The options dialog third: its creation loads the settings into AppSettings and the
        // main window (a malformed value is reported and start-up goes on).
        // Word and PowerPoint are offered only where they are installed.
        const bool word = !FindWordPath().empty();
        const bool powerPoint = !FindPowerPointPath().empty();
        main->PopupMenu4->Find("ToWord1")->Visible = word;
        main->PopupMenu4->Find("ToPowerPoint1")->Visible = powerPoint;
        TConfigArgs options{.owner = main->Handle(), .outputImages = OutputImageList(), .wordButton = word,
                            .powerPointButton = powerPoint, .editBorder = &main->EditBorder,
                            .editWatermark = &main->EditWatermark};
        for (int i = 0; i < kToolIconCount; ++i) options.toolIcons.push_back(ToolIcon(i));
        config = std::make_unique<TConfig>(options);
        main->OptionsDialog = config.get();
        main->RunOptionsDialog = [this] { config->Execute(); };
        // Only now may a hotkey start a capture: every window it reaches exists and the
        // settings are read.
        main->StartUp();
    }
    ~ProgramForms() {
        if (main) {
            main->RunOptionsDialog = nullptr;
            main->OptionsDialog = nullptr;
        }
        config.reset();
        ask.reset();
        main.reset();
    }
};

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
    // "-close": ask a running instance to end, and wait until it has handled the request.
    if (FirstArgument() == "-close") {
        if (HWND running = FindWindowA(MainWindowClass, nullptr)) SendMessageA(running, WM_CLOSE_INSTANCE, 0, 0);
        return 0;
    }
    // Only one instance per desktop: a second start shows the first one.
    if (HWND running = FindWindowA(MainWindowClass, nullptr)) {
        PostMessageA(running, WM_SHOW_INSTANCE, 0, 0);
        return 0;
    }
    // The data folder; created when missing, or every setting written would be lost.
    const std::string dataDir = DataFolderFor(ProgramFilePath(), GetSpecialFolder(CSIDL_LOCAL_APPDATA));
    TheProjectDir().SetDataDir(dataDir);
    ForceDirectories(dataDir);
    // A first run's settings, before the main window reads TIFirst and the hotkeys.
    WriteFirstRunSettings();

    OleInitialize(nullptr);
    INITCOMMONCONTROLSEX icc{sizeof icc, ICC_WIN95_CLASSES | ICC_BAR_CLASSES | ICC_LINK_CLASS};
    InitCommonControlsEx(&icc);

    // The hidden application window gets no taskbar button and no Alt+Tab entry.
    ui::Application& app = ui::Application::Get();
    app.Initialize(instance, ProductTitle);
    SetWindowLongA(app.Handle(), GWL_EXSTYLE, GetWindowLongA(app.Handle(), GWL_EXSTYLE) | WS_EX_TOOLWINDOW);
    app.ProcessMessages();

    // The windows, then the event loop until the main window closes.
    ProgramForms forms;
    try {
        forms.Create();
        if (forms.main && !app.Terminated()) forms.main->Show();
        app.Run();
    } catch (...) {
        app.HandleCurrentException();
    }
    return 0;
}
