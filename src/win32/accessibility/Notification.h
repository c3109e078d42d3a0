// A UI Automation notification (UiaRaiseNotificationEvent, Windows 10 1709
// and later), raised for a window through the provider Windows hosts for it
// (UiaHostProviderFromHwnd): screen readers speak its text whatever has the
// focus. Both are looked up at run time; where Windows lacks them, nothing
// is raised.
#pragma once

#include <windows.h>

#include <string>

// True where the notification was handed to UI Automation.
bool RaiseNotification(HWND Window, const std::wstring &Text);
