/*
 * Test builds store each non-negative mode plus one, so mode 0 differs from absence.
 */
#include "app/test_probe.h"

#ifdef PIXMOOR_TEST_PROBE

void PublishLastCaptureMode(HWND mainWindow, int mode) {
    if (mode >= 0) SetPropA(mainWindow, "LastCaptureMode", reinterpret_cast<HANDLE>(static_cast<INT_PTR>(mode + 1)));
}

#else

void PublishLastCaptureMode(HWND, int) {}

#endif
