// Kestrix.dll: global keyboard and mouse hooks and a per-thread paint hook for the program.
#include <windows.h>

extern "C" {

BOOL WINAPI DllMain(HINSTANCE, DWORD, LPVOID) { return TRUE; }

__declspec(dllexport) void __stdcall SetKeyHook() {}
__declspec(dllexport) int __stdcall RemoveKeyHook() { return 0; }
__declspec(dllexport) void __stdcall SetKeyList(const int*, const int*, int) {}
__declspec(dllexport) void __stdcall SetMouseHook() {}
__declspec(dllexport) int __stdcall RemoveMouseHook() { return 0; }
__declspec(dllexport) void __stdcall SetMouse(int) {}
__declspec(dllexport) void __stdcall SetMouseLM() {}
__declspec(dllexport) int __stdcall SetPaintHook(HWND) { return 0; }
__declspec(dllexport) int __stdcall RemovePaintHook() { return 0; }
__declspec(dllexport) void __stdcall StartWaitPaint(int, int) {}

}
