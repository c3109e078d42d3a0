// A function of a system DLL looked up at run time (GetProcAddress): one that
// later Windows releases added, or one of a DLL that is loaded only when first
// needed. In the lowest of the Windows layers, so that accessibility and the
// layers above it share it.
#pragma once

#include <windows.h>

// Library's function Name, or null where the library or the function is
// missing. A library the process has not loaded yet is loaded from the system
// folder only (LOAD_LIBRARY_SEARCH_SYSTEM32), never from the program's folder
// or the current directory.
template <class TFunction> TFunction *SystemFunction(const wchar_t *Library, const char *Name)
{
    HMODULE Module = GetModuleHandleW(Library);
    if (!Module)
        Module = LoadLibraryExW(Library, nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
    if (!Module)
        return nullptr;
    return reinterpret_cast<TFunction *>(reinterpret_cast<void *>(GetProcAddress(Module, Name)));
}
