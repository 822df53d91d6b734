#pragma once
// The office outputs: a stored capture inserted into a word-processor document or a
// presentation slide through the applications' automation servers, and the App Paths look-up
// that tells whether they are installed.
#include <string>

// Word: the running instance or a new visible one (with a blank document); the picture goes
// in at the insertion point, embedded. When inserting fails, one retry in a new document.
// "Can't find Word!" when no instance can be had; later automation failures throw
// AutomationError with the server's text.
void InsertIntoWord(const std::string& path);
// PowerPoint: a new instance gets a presentation with one slide of layout 1; the picture goes
// on the active window's slide at left 0, top 10. "Can't find PowerPoint!" when no instance
// can be had; later failures throw AutomationError.
void InsertIntoPowerPoint(const std::string& path);

// The program file registered under App Paths (HKLM) when that file exists, else "".
std::string FindWordPath();
std::string FindPowerPointPath();
