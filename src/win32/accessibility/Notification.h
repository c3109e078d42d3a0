// A UI Automation notification event (UiaRaiseNotificationEvent, Windows 10
// 1709 and later), raised on the window's host provider
// (UiaHostProviderFromHwnd): screen readers speak its text wherever the focus
// is. Both are looked up at run time; where Windows lacks them, nothing is
// raised.
#pragma once

#include <windows.h>

#include <string>

// True where the notification was raised.
bool RaiseNotification(HWND Window, const std::wstring &Text);
