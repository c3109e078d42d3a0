// A control's accessible name and description, as the form description gives
// them, over the system's standard accessible object for the control.
// WM_GETOBJECT with OBJID_CLIENT is answered with that proxy
// (CreateStdAccessibleObject), with this name and description in place of its
// own. MSAA clients send WM_GETOBJECT, and so does UI Automation's MSAA proxy;
// nothing is loaded before the first one, so a desktop without a screen reader
// never loads oleacc or COM.
#pragma once

#include <windows.h>

#include <string>

struct TAccessibleText {
    std::wstring Name;
    std::wstring Description;

    bool Empty() const { return Name.empty() && Description.empty(); }
};

// Handles WM_GETOBJECT (WParam, LParam) for Window, which Text names and
// describes; false where the message is left to the control's own window
// procedure: an object ID other than OBJID_CLIENT, nothing to add, or no
// oleacc.
bool AnswerGetObject(HWND Window, WPARAM WParam, LPARAM LParam, const TAccessibleText &Text, LRESULT &Answer);
