// COM, which only accessibility needs, loaded on first use rather than at
// start-up: the window is shown without ole32, oleaut32 and their dependencies
// being loaded and initialised first.
#pragma once

#include <windows.h>

#include <oaidl.h>

// Initialises COM on the UI thread, as a single-threaded apartment, on the
// first call; false where COM is missing.
bool StartCom();

// BSTRs, as MSAA and UI Automation take strings; null where oleaut32 is
// missing.
BSTR AllocateBstr(const wchar_t *Text, UINT Length);
void FreeBstr(BSTR Text);

// Uninitialises COM, where it was initialised, before the program exits.
void EndCom();
