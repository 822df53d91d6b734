#pragma once
// Shell services shared by the whole program.
#include <string>

// The file-system path of a special folder (a CSIDL number), or "" when any step fails.
std::string GetSpecialFolder(int csidl);
// Opens an address or file with what the system associates with it, trying ShellExecute,
// then url.dll's FileProtocolHandler, then IEXPLORE.EXE; true when the last try succeeded.
bool OpenUrl(const std::string& address);
// Full path of the running program file.
std::string ProgramFilePath();
// The program's own message box: the application's title, an exclamation icon.
int ShowProgramMessage(const std::string& text, unsigned flags = 0, void* owner = nullptr);
