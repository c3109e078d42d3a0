// What assistive technology learns of a control beside what Windows' own
// proxy for it says: the name and the description that the window
// description gives. They are answered when a client asks the control for
// its accessible object (WM_GETOBJECT with OBJID_CLIENT): Windows' proxy for
// the control (CreateStdAccessibleObject), with that name and description in
// place of its own. MSAA clients ask so, and so does UI Automation's proxy
// for MSAA; nothing of it is loaded before a client asks, so a desktop
// without a screen reader never loads the accessibility runtime or COM.
#pragma once

#include <windows.h>

#include <string>

struct TAccessibleText {
    std::wstring Name;
    std::wstring Description;

    bool Empty() const { return Name.empty() && Description.empty(); }
};

// The answer to WM_GETOBJECT (WParam, LParam) for Window, which Text names
// and describes; false where the question is left to the control's own
// procedure: another object than the client area, nothing to add, or no
// accessibility runtime.
bool AnswerGetObject(HWND Window, WPARAM WParam, LPARAM LParam, const TAccessibleText &Text, LRESULT &Answer);
