/*
 * Drives Word and PowerPoint through AutomationObject. StartOffice gets or creates the application
 * and makes it visible, then each insert walks the object model down to a collection whose
 * AddPicture embeds the stored file. When no application can be had, a message box stands over the
 * main form and the insert returns; later automation calls may throw. The App Paths look-up reads
 * HKLM default values in two registry views and accepts a path only when that file exists.
 */
#include "output/office.h"

#include <windows.h>

#include "settings/project_dir.h"
#include "ui/shell.h"
#include "output/office_automation.h"
#include "ui/application.h"
#include "ui/form.h"

namespace {

// The "can't find" boxes stand over the main window.
void CannotFind(const char* text) {
    // With no main form, the box has no owner.
    ui::Form* main = ui::Application::Get().MainForm();
    ShowProgramMessage(text, 0, main ? main->Handle() : nullptr);
}

// The running instance of an office program, or a new one (`isNew`), made visible; empty
// after the "can't find" box when there is neither.
AutomationObject StartOffice(const char* progId, const char* notFound, bool& isNew) {
    AutomationObject app = AutomationObject::GetOrCreate(progId, isNew);
    if (!app) {
        CannotFind(notFound);
        return app;
    }
    app.Put("Visible", AutomationArg::Bool(true));
    return app;
}

void AddWordPicture(const AutomationObject& word, const std::string& path) {
    word.Get("Selection")
        .Get("InlineShapes")
        .Call("AddPicture", {AutomationArg::String(path), AutomationArg::Bool(false), AutomationArg::Bool(true)});
}

std::string ReadDefaultValue(HKEY root, const char* key, REGSAM view) {
    HKEY k = nullptr;
    // A missing key reads as empty text.
    if (RegOpenKeyExA(root, key, 0, KEY_QUERY_VALUE | view, &k) != ERROR_SUCCESS) return "";
    std::string value;
    DWORD type = 0, size = 0;
    // The first query asks only for the size. Values that are not strings are ignored.
    if (RegQueryValueExA(k, nullptr, nullptr, &type, nullptr, &size) == ERROR_SUCCESS &&
        (type == REG_SZ || type == REG_EXPAND_SZ) && size > 0) {
        std::string buffer(size, '\0');
        if (RegQueryValueExA(k, nullptr, nullptr, &type, reinterpret_cast<BYTE*>(buffer.data()), &size) ==
            ERROR_SUCCESS)
            value = buffer.c_str();
    }
    RegCloseKey(k);
    return value;
}

std::string FindAppPath(const char* exeName) {
    const std::string key = std::string("SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Paths\\") + exeName;
    // A 64-bit office registers in the 64-bit view, which a 32-bit program does not see first.
    for (REGSAM view : {REGSAM(0), REGSAM(KEY_WOW64_64KEY)}) {
        std::string path = ReadDefaultValue(HKEY_LOCAL_MACHINE, key.c_str(), view);
        // A value stored in quotes, such as "winword.exe" with its quotes, is unquoted before the
        // existence check.
        if (path.size() >= 2 && path.front() == '"' && path.back() == '"') path = path.substr(1, path.size() - 2);
        if (!path.empty() && FileExists(path)) return path;
    }
    return "";
}

}  // namespace

void InsertIntoWord(const std::string& path) {
    bool isNew = false;
    AutomationObject word = StartOffice("Word.Application", "Can't find Word!", isNew);
    if (!word) return;
    AutomationObject documents = word.Get("Documents");
    // A new instance gets a blank document before the insert.
    if (isNew) documents.Call("add");
    try {
        AddWordPicture(word, path);
    } catch (...) {
        // Typically no document is open: give it one and try once more.
        documents.Call("add");
        // The retry is not caught, so a second failure reaches the caller.
        AddWordPicture(word, path);
    }
}

void InsertIntoPowerPoint(const std::string& path) {
    bool isNew = false;
    AutomationObject powerPoint = StartOffice("PowerPoint.Application", "Can't find PowerPoint!", isNew);
    if (!powerPoint) return;
    AutomationObject presentations = powerPoint.Get("Presentations");
    if (isNew) {
        presentations.Call("Add");
        // A new instance gets a presentation with one slide, so the active window has a slide
        // range to insert on.
        powerPoint.Get("ActivePresentation").Get("Slides").Call("Add", {AutomationArg::Int(1), AutomationArg::Int(1)});
    }
    powerPoint.Get("ActiveWindow")
        .Get("Selection")
        .Get("SlideRange")
        .Get("Shapes")
        .Call("AddPicture", {AutomationArg::String(path), AutomationArg::Bool(false), AutomationArg::Bool(true),
                             AutomationArg::Int(0), AutomationArg::Int(10)});
}

std::string FindWordPath() { return FindAppPath("Winword.exe"); }
std::string FindPowerPointPath() { return FindAppPath("powerpnt.exe"); }
