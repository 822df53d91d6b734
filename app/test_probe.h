#pragma once
// What the end-to-end tests observe of the program and a user cannot. Only the test build
// (PIXMOOR_TEST_PROBE, probe/Corvane.exe) publishes it; in the program these do nothing.
#include <windows.h>

// The mode of the last capture request, as the main window's property "LastCaptureMode"
// (mode + 1; absent before the first request).
void PublishLastCaptureMode(HWND mainWindow, int mode);
