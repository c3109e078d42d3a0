// The per-monitor DPI functions of later Windows 10 releases, looked up at run
// time so that the program also starts where they are missing; each falls back
// to the system DPI.
#pragma once

#include <windows.h>

// The DPI the window is laid out for: its monitor's under per-monitor DPI
// awareness (GetDpiForWindow, else GetDpiForMonitor), else the system DPI.
UINT DpiForWindow(HWND Window);
// The DPI of the monitor at Point, as a window placed there would have it
// (GetDpiForMonitor), else the system DPI.
UINT DpiAt(POINT Point);
// AdjustWindowRectExForDpi, else AdjustWindowRectEx.
void AdjustWindowRectForDpi(RECT &Rect, DWORD Style, DWORD ExStyle, UINT Dpi);
// GetSystemMetricsForDpi, else GetSystemMetrics.
int SystemMetricForDpi(int Index, UINT Dpi);
// The message font (NONCLIENTMETRICSW::lfMessageFont) at Dpi:
// SystemParametersInfoForDpi, else SystemParametersInfoW.
LOGFONTW MessageFontForDpi(UINT Dpi);
