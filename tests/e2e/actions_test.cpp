// The outward outputs: mail, paint program, word processor, presentation, printer and the
// preview window's Delete, each against a stand-in that records what it was given.
#include <gtest/gtest.h>

#include <windows.h>
#include <winspool.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>

#include "tests/e2e/capture_session.h"

using namespace e2e;

namespace {

// A missing file opens as a failed stream and gives an empty list; a trailing carriage return is
// cut so lines from CRLF files compare equal to plain strings.
std::vector<std::string> ReadLines(const std::string& path) {
    std::vector<std::string> lines;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

// Any attributes at all count, so a folder at the path also exists.
bool FileExistsAt(const std::string& path) { return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

// Copies over any earlier copy; on failure the gtest assertion returns from this helper only, so
// the caller goes on after the failure is recorded.
void CopyFixture(const std::string& name, const ProgramFolder& folder) {
    ASSERT_TRUE(CopyFileA(FixturePath(name).c_str(), folder.File(name).c_str(), FALSE)) << name;
}

// Passed to the enumeration callback through LPARAM; found stays null when no button matches.
struct ButtonSearch {
    const std::string* caption;
    HWND found;
};

// Returning FALSE stops the walk at the first match; EnumChildWindows visits every descendant, so
// buttons inside nested panels are found too.
BOOL CALLBACK MatchButton(HWND child, LPARAM lp) {
    auto* s = reinterpret_cast<ButtonSearch*>(lp);
    if (WindowClass(child) == "Button" && WindowCaption(child) == *s->caption) {
        s->found = child;
        return FALSE;
    }
    return TRUE;
}

// A button anywhere inside `top` with the caption.
HWND FindButton(HWND top, const std::string& caption) {
    ButtonSearch search{&caption, nullptr};
    EnumChildWindows(top, MatchButton, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

// Options left at their defaults except the output mode, the number by which each test picks its
// output.
CaptureOptions Output(int mode) {
    CaptureOptions options;
    options.output = mode;
    return options;
}

// The preview window once it is showing, or null.
HWND WaitPreview(DWORD pid, DWORD timeoutMs = 15000) {
    // Polls until the process shows a window matching these strings and takes the first; a timeout
    // leaves it null.
    HWND preview = nullptr;
    WaitFor([&] {
        auto windows = WindowsOfProcess(pid, "TAsk", "Output");
        preview = windows.empty() ? nullptr : windows.front();
        return preview != nullptr;
    }, timeoutMs);
    return preview;
}

// Clicks a button without waiting for what it starts (it may run a modal loop).
void Press(HWND button) { PostMessageA(button, BM_CLICK, 0, 0); }

// Presses the preview's tool-bar button with `caption`.
void PressPreviewButton(HWND preview, const std::string& caption) {
    HWND button = FindButton(preview, caption);
    ASSERT_NE(button, nullptr) << caption;
    Press(button);
}

// Null when no message box of the process appears before the timeout.
HWND WaitMessageBox(DWORD pid, DWORD timeoutMs = 15000) {
    HWND box = nullptr;
    WaitFor([&] { return (box = FindMessageBox(pid)) != nullptr; }, timeoutMs);
    return box;
}

// A registry key with a value (the default one unless named), removed again with everything
// under it.
class RegistryEntry {
public:
    // A null valueName writes the key's default value; size + 1 stores the terminating null that
    // REG_SZ data carries. If the key can't be created, nothing is written and the object still
    // stands.
    RegistryEntry(HKEY root, std::string key, const std::string& value, const char* valueName = nullptr)
        : root_(root), key_(std::move(key)) {
        HKEY k = nullptr;
        if (RegCreateKeyExA(root_, key_.c_str(), 0, nullptr, 0, KEY_WRITE, nullptr, &k, nullptr) == ERROR_SUCCESS) {
            RegSetValueExA(k, valueName, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                           static_cast<DWORD>(value.size() + 1));
            RegCloseKey(k);
        }
    }
    // RegDeleteTreeA empties the key of values and subkeys, then RegDeleteKeyA removes the key
    // itself; parent keys made on the way by RegCreateKeyExA stay.
    ~RegistryEntry() { RegDeleteTreeA(root_, key_.c_str()); RegDeleteKeyA(root_, key_.c_str()); }
    // Not copyable, so each key is deleted by one owner only.
    RegistryEntry(const RegistryEntry&) = delete;
    RegistryEntry& operator=(const RegistryEntry&) = delete;

private:
    HKEY root_;
    std::string key_;
};

// WIN.INI's [Mail] MAPI entry, put back afterwards.
class MapiEntry {
public:
    // Keeps the earlier value, cut to 15 characters by the buffer, before writing the new one.
    explicit MapiEntry(const char* value) {
        char old[16] = {};
        GetProfileStringA("Mail", "MAPI", "", old, sizeof old);
        old_ = old;
        WriteProfileStringA("Mail", "MAPI", value);
    }
    // An empty earlier value writes null, which removes the entry, so an entry that was absent is
    // absent again.
    ~MapiEntry() { WriteProfileStringA("Mail", "MAPI", old_.empty() ? nullptr : old_.c_str()); }

private:
    std::string old_;
};

// A session whose program loads the stand-in mail library from its own folder rather than
// Wine's own (a per-program DLL override, removed afterwards).
struct MailSession {
    CaptureSession session;
    // Keyed by the program's file name, so only that program prefers the DLL in its folder; the
    // destructor removes the override with its whole key.
    RegistryEntry nativeMapi{HKEY_CURRENT_USER, "Software\\Wine\\AppDefaults\\Corvane.exe\\DllOverrides",
                             "native,builtin", "mapi32"};
    explicit MailSession(int output) : session(Output(output)) {
        // Copied before Start, so the library is in the folder when the program loads it.
        CopyFixture("MAPI32.dll", session.Folder());
    }
    std::string Log() { return session.Folder().File("mapi_mail.log"); }
};

constexpr char kWordClsid[] = "{7D2F1E3A-5C11-4B7E-9A51-0C2D3E4F5A61}";
constexpr char kPowerPointClsid[] = "{7D2F1E3A-5C11-4B7E-9A51-0C2D3E4F5A62}";

// The stand-in automation server registered under a ProgID from the program's folder; the
// server it started is ended afterwards.
class OfficeServer {
public:
    // Members are built in declaration order: the ProgID's CLSID value and the LocalServer32
    // command line (quoted server path plus kind) are written before the server file is copied. A
    // non-zero failures count goes into office_server.fail; the tests passing 1 and 2 expect that
    // many failed AddPicture lines.
    OfficeServer(const ProgramFolder& folder, const std::string& progId, const std::string& clsid,
                 const std::string& kind, int failures = 0)
        : folder_(folder),
          progId_(HKEY_CLASSES_ROOT, progId + "\\CLSID", clsid),
          server_(HKEY_CLASSES_ROOT, "CLSID\\" + clsid + "\\LocalServer32",
                  "\"" + folder.File("office_server.exe") + "\" " + kind) {
        CopyFixture("office_server.exe", folder);
        if (failures) folder.WriteText("office_server.fail", std::to_string(failures));
    }
    // Stop runs in the body, before progId_ and server_ delete the registrations.
    ~OfficeServer() { Stop(); }
    // Ends every server started from the folder the way it ends itself, so it withdraws its
    // registrations (a killed one would leave them for the next test); kills it only if stuck.
    void Stop() const {
        // Each started server logs a pid=… tid=… line; other lines and processes that can no
        // longer be opened are skipped. WM_QUIT goes to the logged thread, the process gets five
        // seconds before it is terminated, and the second wait lets the termination finish.
        for (const std::string& line : Log()) {
            unsigned long pid = 0, tid = 0;
            if (std::sscanf(line.c_str(), "pid=%lu tid=%lu", &pid, &tid) != 2) continue;
            HANDLE p = OpenProcess(PROCESS_TERMINATE | SYNCHRONIZE, FALSE, pid);
            if (!p) continue;
            PostThreadMessageA(tid, WM_QUIT, 0, 0);
            if (WaitForSingleObject(p, 5000) != WAIT_OBJECT_0) TerminateProcess(p, 0);
            WaitForSingleObject(p, 5000);
            CloseHandle(p);
        }
    }
    std::vector<std::string> Log() const { return ReadLines(folder_.File("office_server.log")); }
    // The automation calls only (without the start-up lines).
    std::vector<std::string> Calls() const {
        std::vector<std::string> calls;
        // A call line starts with Application or contains a dot, e.g. "Documents.add()"; start-up
        // lines such as "pid=12 tid=34" or "created" have neither.
        for (const std::string& line : Log())
            if (line.rfind("Application", 0) == 0 || line.find('.') != std::string::npos) calls.push_back(line);
        return calls;
    }
    bool WaitCalls(size_t count, DWORD timeoutMs = 30000) const {
        // True once at least count calls are logged; extra calls still pass here, so the tests
        // compare the whole list afterwards.
        return WaitFor([&] { return Calls().size() >= count; }, timeoutMs, 100);
    }

private:
    const ProgramFolder& folder_;
    RegistryEntry progId_;
    RegistryEntry server_;
};

// Each line ends in a newline, so a mismatch shows both lists whole in one EXPECT_EQ message.
std::string Joined(const std::vector<std::string>& lines) {
    std::string all;
    for (const std::string& l : lines) all += l + "\n";
    return all;
}

}  // namespace

// ---------------------------------------------------------------- mail

TEST(Mail, PreviewAndEmailModeAttachTheStoredFileWithTheMakersAddress) {
    // Output 0 shows the preview, where the Mail button sends; output 4 sends at once.
    struct Case { const char* name; int output; };
    for (const Case c : {Case{"preview Mail button", 0}, Case{"Email output", 4}}) {
        SCOPED_TRACE(c.name);
        MailSession mail(c.output);
        CaptureSession& s = mail.session;
        s.Start();
        s.Request(0);
        // Only the preview case needs the button; the preview is expected to hide once it is
        // pressed.
        if (c.output == 0) {
            HWND preview = WaitPreview(s.Pid());
            ASSERT_NE(preview, nullptr) << SaveScreenshot("mail-no-preview");
            PressPreviewButton(preview, "Mail");
            EXPECT_TRUE(WaitFor([&] { return !IsWindowVisible(preview); }));
        }
        ASSERT_TRUE(WaitFor([&] { return FileExistsAt(mail.Log()); }, 15000)) << SaveScreenshot("mail-no-log");
        // The log may be written in stages, so this waits for its final sent line; the comparison
        // below fails if it never comes.
        WaitFor([&] { auto lines = ReadLines(mail.Log()); return !lines.empty() && lines.back() == "sent"; });
        const std::vector<std::string> expected = {
            "session=0", "owner=window", "flags=11", "reserved=0",
            std::string("subject=") + MakerHost, "body=(null)", "recipients=0", "attachments=1",
            "attachment=" + s.ImagePath("1.bmp") + "|1.bmp|-1|0|no type", "sent"};
        EXPECT_EQ(Joined(ReadLines(mail.Log())), Joined(expected));
        EXPECT_TRUE(s.HasImage("1.bmp"));
        // A successful send leaves no message box open.
        EXPECT_EQ(FindMessageBox(s.Pid()), nullptr);
    }
}

TEST(Mail, WithoutSimpleMapiNothingHappens) {
    // A MAPI value of 0 in WIN.INI's [Mail] section is how this test takes simple MAPI away.
    MapiEntry absent("0");
    MailSession mail(4);
    CaptureSession& s = mail.session;
    s.Start();
    s.Request(0);
    ASSERT_TRUE(s.WaitImage("1.bmp"));
    // The hotkeys come back once the output has run: a second capture proves it finished.
    s.Request(0);
    ASSERT_TRUE(s.WaitImage("2.bmp"));
    EXPECT_FALSE(FileExistsAt(mail.Log()));
    EXPECT_EQ(FindMessageBox(s.Pid()), nullptr);
}

TEST(Mail, AFaultInTheMailLibraryShowsAnEmptyWarningAndTheProgramGoesOn) {
    MailSession mail(4);
    CaptureSession& s = mail.session;
    s.Folder().WriteText("mapi_fault.flag", "");
    s.Start();
    s.Request(0);
    HWND box = WaitMessageBox(s.Pid());
    ASSERT_NE(box, nullptr) << SaveScreenshot("mail-fault");
    EXPECT_EQ(WindowCaption(box), "");
    EXPECT_EQ(DialogText(box), "");
    EXPECT_EQ(ReadLines(mail.Log()).back(), "fault");
    ClickDialogButton(box, "OK");
    // After OK, a further capture and a live process show the fault didn't end the program.
    s.Request(0);
    EXPECT_TRUE(s.WaitImage("2.bmp"));
    EXPECT_TRUE(s.Prog().Proc().Running());
}

// ---------------------------------------------------------------- paint

TEST(Paint, APathWithSpacesArrivesWholeInQuotes) {
    // The space in the folder name is the point: the path must reach the paint program as one
    // quoted argument.
    char temp[MAX_PATH] = {};
    GetTempPathA(MAX_PATH, temp);
    const std::string images = std::string(temp) + "pixmoor paint images\\";
    CreateDirectoryA(images.c_str(), nullptr);
    {
        CaptureOptions options = Output(6);
        options.imageDir = images;
        CaptureSession s(options);
        CopyFixture("mspaint.exe", s.Folder());
        s.Start();
        s.Request(0);
        const std::string log = s.Folder().File("mspaint.log");
        ASSERT_TRUE(WaitFor([&] { return !ReadLines(log).empty(); }, 15000)) << SaveScreenshot("paint-no-log");
        const std::string line = ReadLines(log).front();
        const std::string expected = "\"" + images + "1.bmp\"";
        ASSERT_GE(line.size(), expected.size());
        // Only the tail is compared, so whatever precedes the quoted path on the logged command
        // line doesn't matter.
        EXPECT_EQ(line.substr(line.size() - expected.size()), expected) << line;
        EXPECT_TRUE(s.HasImage("1.bmp"));
        DeleteFileA((images + "1.bmp").c_str());
    }
    RemoveDirectoryA(images.c_str());
}

// ---------------------------------------------------------------- word processor, presentation

TEST(Office, WithoutAnAutomationServerTheProgramSaysSo) {
    struct Case { int output; const char* text; };
    // Outputs 7 and 8 are the word processor and the presentation program; no server is
    // registered, so both end in the program's message box while the capture is still stored.
    for (const Case c : {Case{7, "Can't find Word!"}, Case{8, "Can't find PowerPoint!"}}) {
        SCOPED_TRACE(c.text);
        CaptureSession s(Output(c.output));
        s.Start();
        s.Request(0);
        HWND box = WaitMessageBox(s.Pid());
        ASSERT_NE(box, nullptr) << SaveScreenshot("office-no-box");
        EXPECT_EQ(WindowCaption(box), "Valdrem Pixmoor");
        EXPECT_EQ(DialogText(box), c.text);
        EXPECT_TRUE(s.HasImage("1.bmp"));
        ClickDialogButton(box, "OK");
    }
}

TEST(Office, NewWordGetsADocumentAndRetriesOnceInAnother) {
    CaptureSession s(Output(7));
    // With failures = 1 the first AddPicture is refused, and the expected list shows the program
    // adding a second document and trying once more.
    OfficeServer word(s.Folder(), "Word.Application", kWordClsid, "word", 1);
    s.Start();
    s.Request(0);
    // Ten calls: Visible and Documents once, then add, Selection, InlineShapes and AddPicture for
    // each of the two attempts.
    ASSERT_TRUE(word.WaitCalls(10)) << Joined(word.Log());
    const std::string picture = "\"" + s.ImagePath("1.bmp") + "\", false, true";
    const std::vector<std::string> expected = {
        "Application.Visible = true",
        "Application.Documents()",
        "Documents.add()",
        "Application.Selection()",
        "Selection.InlineShapes()",
        "InlineShapes.AddPicture(" + picture + ") failed",
        "Documents.add()",
        "Application.Selection()",
        "Selection.InlineShapes()",
        "InlineShapes.AddPicture(" + picture + ")",
    };
    EXPECT_EQ(Joined(word.Calls()), Joined(expected));
    EXPECT_EQ(FindMessageBox(s.Pid()), nullptr);
}

TEST(Office, RunningWordReceivesThePictureInItsCurrentDocument) {
    CaptureSession s(Output(7));
    OfficeServer word(s.Folder(), "Word.Application", kWordClsid, "word");
    // Started by hand before the program, with the folder passed to Process::Start, so the program
    // finds a server already running.
    Process running = Process::Start(s.Folder().File("office_server.exe"), "word", s.Folder().Path());
    ASSERT_TRUE(WaitFor([&] { return word.Log().size() >= 2; }));
    Pause(500);  // let it register as the running instance
    s.Start();
    s.Request(0);
    ASSERT_TRUE(word.WaitCalls(5)) << Joined(word.Log());
    const std::vector<std::string> expected = {
        "Application.Visible = true",
        "Application.Documents()",
        "Application.Selection()",
        "Selection.InlineShapes()",
        "InlineShapes.AddPicture(\"" + s.ImagePath("1.bmp") + "\", false, true)",
    };
    EXPECT_EQ(Joined(word.Calls()), Joined(expected));
    const std::vector<std::string> log = word.Log();
    // No created line in the log: the picture went to the running instance.
    EXPECT_EQ(std::count(log.begin(), log.end(), std::string("created")), 0);
    // Stopped here so the hand-started process's exit can be checked.
    word.Stop();
    EXPECT_TRUE(running.WaitExit(5000));
}

TEST(Office, NewPowerPointGetsAPresentationWithOneSlide) {
    CaptureSession s(Output(8));
    OfficeServer powerPoint(s.Folder(), "PowerPoint.Application", kPowerPointClsid, "powerpoint");
    s.Start();
    s.Request(0);
    // Eleven calls, from making the presentation through Slides.Add(1, 1) to the AddPicture on the
    // active window's selection.
    ASSERT_TRUE(powerPoint.WaitCalls(11)) << Joined(powerPoint.Log());
    const std::vector<std::string> expected = {
        "Application.Visible = true",
        "Application.Presentations()",
        "Presentations.Add()",
        "Application.ActivePresentation()",
        "ActivePresentation.Slides()",
        "Slides.Add(1, 1)",
        "Application.ActiveWindow()",
        "ActiveWindow.Selection()",
        "Selection.SlideRange()",
        "SlideRange.Shapes()",
        "Shapes.AddPicture(\"" + s.ImagePath("1.bmp") + "\", false, true, 0, 10)",
    };
    EXPECT_EQ(Joined(powerPoint.Calls()), Joined(expected));
}

TEST(Office, AnAutomationErrorAfterWordIsReachedIsShownAndThePreviewStays) {
    CaptureSession s(Output(0));
    // The App Paths entry makes the preview show its Word button, as the next test checks;
    // failures = 2 makes both attempts refuse, so the error reaches the user.
    RegistryEntry appPath(HKEY_LOCAL_MACHINE, "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Paths\\Winword.exe",
                          s.Folder().ProgramPath());
    OfficeServer word(s.Folder(), "Word.Application", kWordClsid, "word", 2);
    s.Start();
    s.Request(0);
    HWND preview = WaitPreview(s.Pid());
    ASSERT_NE(preview, nullptr);
    PressPreviewButton(preview, "Word");
    HWND box = WaitMessageBox(s.Pid(), 30000);
    ASSERT_NE(box, nullptr) << SaveScreenshot("office-error");
    EXPECT_NE(DialogText(box).find("The stand-in refused the picture."), std::string::npos) << DialogText(box);
    ClickDialogButton(box, "OK");
    // After OK the box goes while the preview remains open for another choice.
    EXPECT_TRUE(WaitFor([&] { return FindMessageBox(s.Pid()) == nullptr; }));
    EXPECT_TRUE(IsWindowVisible(preview));
    const std::vector<std::string> log = word.Log();
    // Exactly two refusals: one per attempt, with no third try.
    EXPECT_EQ(std::count_if(log.begin(), log.end(),
                            [](const std::string& l) { return l.find("failed") != std::string::npos; }),
              2);
    PressPreviewButton(preview, "Keep");
    EXPECT_TRUE(WaitFor([&] { return !IsWindowVisible(preview); }));
}

TEST(Office, WordAndPptButtonsFollowTheAppPathsEntries) {
    const std::string appPaths = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Paths\\";
    struct Case { const char* name; bool word; bool powerPoint; bool missingFile; };
    const Case cases[] = {
        {"both installed", true, true, false},
        {"Word only", true, false, false},
        {"entries naming missing files", true, true, true},
        {"no entries", false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CaptureSession s(Output(0));
        // A missing-file case points the entries at a file that doesn't exist; the buttons must
        // then stay hidden as if no entry were present.
        const std::string target = c.missingFile ? s.Folder().File("nothing-here.exe") : s.Folder().ProgramPath();
        std::unique_ptr<RegistryEntry> word, powerPoint;
        if (c.word) word = std::make_unique<RegistryEntry>(HKEY_LOCAL_MACHINE, appPaths + "Winword.exe", target);
        if (c.powerPoint)
            powerPoint = std::make_unique<RegistryEntry>(HKEY_LOCAL_MACHINE, appPaths + "powerpnt.exe", target);
        s.Start();
        s.Request(0);
        HWND preview = WaitPreview(s.Pid());
        ASSERT_NE(preview, nullptr);
        const bool installed = !c.missingFile;
        // Only the case with every button shown saves a picture of the window.
        if (c.word && c.powerPoint && installed) SaveScreenshot("preview-window-all-buttons");
        HWND wordButton = FindButton(preview, "Word");
        HWND pptButton = FindButton(preview, "PPT");
        // A null handle and a hidden button both count as not shown.
        EXPECT_EQ(wordButton && IsWindowVisible(wordButton), c.word && installed);
        EXPECT_EQ(pptButton && IsWindowVisible(pptButton), c.powerPoint && installed);
        // The buttons after a hidden one close up: "Keep" follows the last visible one.
        HWND keep = FindButton(preview, "Keep");
        HWND paint = FindButton(preview, "Paint");
        ASSERT_TRUE(keep && paint);
        RECT keepRect, paintRect;
        GetWindowRect(keep, &keepRect);
        GetWindowRect(paint, &paintRect);
        const int shown = (c.word && installed) + (c.powerPoint && installed);
        // Keep's left edge lies (1 + shown) Paint widths right of Paint's: with both buttons shown
        // that is 3 widths, with none 1.
        EXPECT_EQ(keepRect.left - paintRect.left, (1 + shown) * (paintRect.right - paintRect.left));
        PressPreviewButton(preview, "Keep");
        EXPECT_TRUE(WaitFor([&] { return !IsWindowVisible(preview); }));
    }
}

// ---------------------------------------------------------------- printer

namespace {

constexpr char kPrinterName[] = "Pixmoor Test Printer";
constexpr char kDriverName[] = "Pixmoor Test PostScript";

// A PostScript printer of the prefix whose port is a file.
class TestPrinter {
public:
    // Copies the PPD fixture into the driver folder, registers a driver on wineps.drv with that
    // PPD, adds a printer whose port is the output file, and makes it the default. Only
    // AddPrinterA's success sets added_; the other steps' results are not checked.
    explicit TestPrinter(const std::string& outputFile) {
        char dir[MAX_PATH] = {};
        DWORD size = 0;
        GetPrinterDriverDirectoryA(nullptr, nullptr, 1, reinterpret_cast<BYTE*>(dir), sizeof dir, &size);
        ppd_ = std::string(dir) + "\\pixmoor_test.ppd";
        CopyFileA((SourceDir() + "\\tests\\e2e\\fixtures\\test_printer.ppd").c_str(), ppd_.c_str(), FALSE);
        DRIVER_INFO_3A driver{};
        driver.cVersion = 3;
        driver.pName = const_cast<char*>(kDriverName);
        driver.pDriverPath = const_cast<char*>("wineps.drv");
        driver.pDataFile = const_cast<char*>("pixmoor_test.ppd");
        driver.pConfigFile = const_cast<char*>("wineps.drv");
        AddPrinterDriverA(nullptr, 3, reinterpret_cast<BYTE*>(&driver));
        PRINTER_INFO_2A info{};
        info.pPrinterName = const_cast<char*>(kPrinterName);
        info.pPortName = const_cast<char*>(outputFile.c_str());
        info.pDriverName = const_cast<char*>(kDriverName);
        info.pPrintProcessor = const_cast<char*>("WinPrint");
        info.pDatatype = const_cast<char*>("RAW");
        info.Attributes = PRINTER_ATTRIBUTE_LOCAL;
        if (HANDLE printer = AddPrinterA(nullptr, 2, reinterpret_cast<BYTE*>(&info))) {
            ClosePrinter(printer);
            added_ = true;
        }
        SetDefaultPrinterA(kPrinterName);
    }
    // Removes printer, driver and PPD in the reverse order of setting up; a printer that can't be
    // opened is skipped.
    ~TestPrinter() {
        HANDLE printer = nullptr;
        PRINTER_DEFAULTSA access{nullptr, nullptr, PRINTER_ALL_ACCESS};
        if (OpenPrinterA(const_cast<char*>(kPrinterName), &printer, &access)) {
            DeletePrinter(printer);
            ClosePrinter(printer);
        }
        DeletePrinterDriverA(nullptr, nullptr, const_cast<char*>(kDriverName));
        DeleteFileA(ppd_.c_str());
    }
    bool Added() const { return added_; }

private:
    std::string ppd_;
    bool added_ = false;
};

HWND WaitPrintPreview(DWORD pid) {
    HWND dialog = nullptr;
    WaitFor([&] {
        auto windows = WindowsOfProcess(pid, "PixmoorPrintPreview");
        dialog = windows.empty() ? nullptr : windows.front();
        return dialog != nullptr;
    }, 15000);
    return dialog;
}

// The texts of the dialog's visible static controls.
std::string VisibleTexts(HWND dialog) {
    // Only direct children are walked (GW_CHILD then GW_HWNDNEXT), unlike FindButton, which
    // searches every level.
    std::string all;
    for (HWND child = GetWindow(dialog, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
        if (IsWindowVisible(child) && WindowClass(child) == "Static") all += WindowCaption(child) + "\n";
    return all;
}

// Turns on the border and watermark in the program's ini files, so the printer tests can show that
// the print leaves them out.
void EnableBorderAndWatermark(const ProgramFolder& folder) {
    folder.WriteIni("frame.ini", "Other", "Enabled", "1");
    folder.WriteIni("Mark.ini", "Other", "WaterMark", "1");
}

}  // namespace

TEST(Printer, WithNoPrinterTheDialogSaysSoAndOffersOnlyClose) {
    CaptureSession s(Output(5));
    EnableBorderAndWatermark(s.Folder());
    s.Start();
    s.Request(0);
    HWND dialog = WaitPrintPreview(s.Pid());
    ASSERT_NE(dialog, nullptr) << SaveScreenshot("print-no-dialog");
    EXPECT_NE(VisibleTexts(dialog).find("No printer is installed."), std::string::npos) << VisibleTexts(dialog);
    // The wrapped text stands in the middle of the grey preview box, as far from its top as
    // from its bottom.
    POINT boxCorner{240, 12};
    // The grey box sits at client point (240, 12) and is 408 x 386 pixels; it is grabbed in screen
    // coordinates.
    ClientToScreen(dialog, &boxCorner);
    const RECT box{boxCorner.x, boxCorner.y, boxCorner.x + 408, boxCorner.y + 386};
    int first = -1, last = -1;
    // Retried for up to three seconds while the dialog paints: first and last become the top and
    // bottom rows holding any white pixel.
    WaitFor([&] {
        const gfx::Bitmap24 shot = GrabRect(box);
        first = last = -1;
        for (int y = 0; y < shot.Height(); ++y)
            for (int x = 0; x < shot.Width(); ++x)
                if (shot.GetPixel(x, y) == gfx::MakeColor(255, 255, 255)) {
                    if (first < 0) first = y;
                    last = y;
                    break;
                }
        return first >= 0;
    }, 3000);
    ASSERT_GE(first, 0) << SaveScreenshot("print-no-printer");
    // Top gap first against bottom gap 385 - last: text rows 180 to 205 give 180 and 180, a
    // difference of 0; up to 6 pixels are allowed.
    EXPECT_LE(std::abs(first - (386 - 1 - last)), 6) << "text rows " << first << "-" << last
                                                      << SaveScreenshot("print-no-printer");
    HWND print = FindButton(dialog, "Print");
    // With no printer the Print button is either absent or hidden.
    EXPECT_TRUE(print == nullptr || !IsWindowVisible(print));
    HWND close = FindButton(dialog, "Close");
    ASSERT_NE(close, nullptr);
    Press(close);
    EXPECT_TRUE(WaitFor([&] { return WindowsOfProcess(s.Pid(), "PixmoorPrintPreview").empty(); }));
    EXPECT_EQ(s.FileCount(), 0);  // the printer output stores nothing
}

TEST(Printer, PrinterModePrintsTheBareCaptureToTheChosenPrinterAndStoresNothing) {
    char temp[MAX_PATH] = {};
    GetTempPathA(MAX_PATH, temp);
    const std::string output = std::string(temp) + "pixmoor_print.ps";
    // Deleted first, so the %%EOF found below can only come from this run's job.
    DeleteFileA(output.c_str());
    TestPrinter printer(output);
    // A failed AddPrinterA stops the test here, before any capture.
    ASSERT_TRUE(printer.Added());
    CaptureSession s(Output(5));
    EnableBorderAndWatermark(s.Folder());
    s.Start();
    s.Request(0);
    HWND dialog = WaitPrintPreview(s.Pid());
    ASSERT_NE(dialog, nullptr) << SaveScreenshot("print-no-dialog");
    // The picture is the screen as captured: no border made it larger.
    const std::string expectedSize = "Picture: " + std::to_string(GetSystemMetrics(SM_CXSCREEN)) + " x " +
                                     std::to_string(GetSystemMetrics(SM_CYSCREEN)) + " pixels";
    EXPECT_NE(VisibleTexts(dialog).find(expectedSize), std::string::npos) << VisibleTexts(dialog);
    SaveScreenshot("print-preview-dialog");
    Press(FindButton(dialog, "Print"));
    ASSERT_TRUE(WaitFor([&] { return WindowsOfProcess(s.Pid(), "PixmoorPrintPreview").empty(); }, 30000));
    // The job file may still be growing, so the wait reads it whole each time until the PostScript
    // end marker %%EOF appears.
    ASSERT_TRUE(WaitFor([&] {
        std::ifstream in(output, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str().find("%%EOF") != std::string::npos;
    }, 30000)) << "no print job in " << output;
    // Read once more, now complete, for the checks below.
    std::ifstream in(output, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    const std::string job = text.str();
    EXPECT_NE(job.find("%%Page: 1 1"), std::string::npos);
    EXPECT_NE(job.find("image"), std::string::npos);  // the picture went out as image data
    EXPECT_NE(job.find("showpage"), std::string::npos);
    // Printing stores no image file, border and watermark settings notwithstanding.
    EXPECT_EQ(s.FileCount(), 0);
    DeleteFileA(output.c_str());
}

// ---------------------------------------------------------------- delete

TEST(Delete, TheFileLeavesWithoutAQuestionAndItsNumberIsUsedAgain) {
    CaptureSession s(Output(0));
    s.Start();
    s.Request(0);
    HWND preview = WaitPreview(s.Pid());
    ASSERT_NE(preview, nullptr);
    ASSERT_TRUE(s.HasImage("1.bmp"));
    PressPreviewButton(preview, "Delete");
    EXPECT_TRUE(WaitFor([&] { return !IsWindowVisible(preview); }));
    EXPECT_TRUE(WaitFor([&] { return !s.HasImage("1.bmp"); }));
    EXPECT_EQ(FindMessageBox(s.Pid()), nullptr);

    // With 1.bmp gone the next capture takes number 1 again, not 2.
    s.Request(0);
    preview = WaitPreview(s.Pid());
    ASSERT_NE(preview, nullptr);
    EXPECT_TRUE(s.HasImage("1.bmp"));
    EXPECT_FALSE(s.HasImage("2.bmp"));
    // Keep closes the preview and the reused 1.bmp stays.
    PressPreviewButton(preview, "Keep");
    EXPECT_TRUE(WaitFor([&] { return !IsWindowVisible(preview); }));
    EXPECT_TRUE(s.HasImage("1.bmp"));
}
