// COM, which only the accessibility services need, loaded on their first
// use rather than with the program: the window shows without ole32, oleaut32
// and their dependencies being loaded and initialised first.
#pragma once

#include <windows.h>

#include <oaidl.h>

// Begins the user-interface thread's (single-threaded) apartment, on the
// first call; false where COM is missing.
bool StartCom();

// Creates an in-process object of the class Class in that apartment; false
// where COM or the class is missing.
bool CreateComObject(REFCLSID Class, REFIID Interface, void **Object);

// BSTRs, as UI Automation takes its strings; nothing where oleaut32 is
// missing.
BSTR AllocateBstr(const wchar_t *Text, UINT Length);
void FreeBstr(BSTR Text);

// Ends the apartment, where one was begun, before the program ends.
void EndCom();
