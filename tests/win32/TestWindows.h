// What the Windows layer's tests share: a main window shown and focused, the
// message queue worked until a condition holds, keys put through the
// window's dialog keys, the picker's change reported as its control reports
// it, a control's place, and texts in the forms the tests compare.
#pragma once

#include "Unit1.h"
#include "shared/ScreenScaling.h"
#include "win32/form/FormPeer.h"

#include <windows.h>

#include <functional>
#include <memory>
#include <string>

// Handles the thread's messages until Condition holds; false where it still
// does not after Limit (a bound for a broken test, not a wait).
bool PumpUntil(const std::function<bool()> &Condition, DWORD LimitMilliseconds = 20000);
// Handles the messages that are already there.
void PumpPending();

HWND WindowOf(const TControl &Control);
TFormPeer &FormPeerOf(TForm &Form);

// A TF1, shown and active, its first focus given.
std::unique_ptr<TF1> ShowMainWindow();
// The application's main form, F1, shown; made on first use.
TF1 &ShownF1();

// Key pressed and released through the form's dialog keys, as the message
// loop passes it, with Modifiers (VK_SHIFT, VK_CONTROL) held.
void PressKey(TForm &Form, WPARAM Key, std::initializer_list<BYTE> Modifiers = {});

// The form's date and time picker control, and its change to Time reported
// to the form as the control reports one.
HWND PickerOf(const TF1 &Form);
void TellChanged(const TF1 &Form, const SYSTEMTIME &Time);

// The window's place and size in its parent's client area.
TBounds BoundsInParent(HWND Window);

std::wstring WindowText(HWND Window);
std::string Utf8(const std::wstring &Text);
// A text of the program's own, from UTF-8 to code page 1254.
std::string Cp1254(const std::string &Utf8Text);
