#pragma once
// The system call with which the append writes on Windows, kept apart so
// that a test can fail it the way a full disk does. It is the system's own
// unless a test replaced it.

#include <functional>

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

struct WindowsFileCalls
{
    std::function<BOOL(HANDLE file, const void *bytes, DWORD size, DWORD *written)> write;
};

// The calls the append makes, for this whole program.
WindowsFileCalls &windowsFileCalls();

// The system's own calls.
WindowsFileCalls systemFileCalls();
