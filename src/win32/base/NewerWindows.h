// What later releases of Windows 10 added for screens of more than 96 dots
// per inch, looked up at run time so that the program also starts where they
// are missing; each falls back to what the system-wide resolution gives.
#pragma once

#include <windows.h>

// The resolution the window is laid out for: its monitor's under
// per-monitor awareness (GetDpiForWindow, else GetDpiForMonitor), else the
// system's.
UINT DpiForWindow(HWND Window);
// The resolution of the monitor at Point, as a window placed there would
// have it (GetDpiForMonitor), else the system's.
UINT DpiAt(POINT Point);
// AdjustWindowRectExForDpi, else AdjustWindowRectEx.
void AdjustWindowRectForDpi(RECT &Rect, DWORD Style, DWORD ExStyle, UINT Dpi);
// GetSystemMetricsForDpi, else GetSystemMetrics.
int SystemMetricForDpi(int Index, UINT Dpi);
// The message font (NONCLIENTMETRICSW::lfMessageFont) at Dpi:
// SystemParametersInfoForDpi, else SystemParametersInfoW.
LOGFONTW MessageFontForDpi(UINT Dpi);
