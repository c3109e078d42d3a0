#include "win32/base/NewerWindows.h"

#include "win32/accessibility/SystemFunction.h"

namespace {

UINT SystemDpi()
{
    HDC Screen = GetDC(nullptr);
    const int Dpi = GetDeviceCaps(Screen, LOGPIXELSY);
    ReleaseDC(nullptr, Screen);
    return Dpi > 0 ? static_cast<UINT>(Dpi) : USER_DEFAULT_SCREEN_DPI;
}

UINT DpiOfMonitor(HMONITOR Monitor)
{
    // Windows 8.1: shcore's per-monitor DPI (MDT_EFFECTIVE_DPI is 0).
    using TGetDpiForMonitor = HRESULT WINAPI(HMONITOR, int, UINT *, UINT *);
    static TGetDpiForMonitor *const GetDpiForMonitorFunction =
        SystemFunction<TGetDpiForMonitor>(L"shcore.dll", "GetDpiForMonitor");
    if (GetDpiForMonitorFunction) {
        UINT X = 0;
        UINT Y = 0;
        if (SUCCEEDED(GetDpiForMonitorFunction(Monitor, 0, &X, &Y)) && Y)
            return Y;
    }
    return SystemDpi();
}

} // namespace

UINT DpiForWindow(HWND Window)
{
    using TGetDpiForWindow = UINT WINAPI(HWND);
    static TGetDpiForWindow *const GetDpiForWindowFunction =
        SystemFunction<TGetDpiForWindow>(L"user32.dll", "GetDpiForWindow");
    if (GetDpiForWindowFunction && Window)
        if (const UINT Dpi = GetDpiForWindowFunction(Window))
            return Dpi;
    return DpiOfMonitor(MonitorFromWindow(Window, MONITOR_DEFAULTTOPRIMARY));
}

UINT DpiAt(POINT Point)
{
    return DpiOfMonitor(MonitorFromPoint(Point, MONITOR_DEFAULTTONEAREST));
}

void AdjustWindowRectForDpi(RECT &Rect, DWORD Style, DWORD ExStyle, UINT Dpi)
{
    using TAdjust = BOOL WINAPI(RECT *, DWORD, BOOL, DWORD, UINT);
    static TAdjust *const Adjust = SystemFunction<TAdjust>(L"user32.dll", "AdjustWindowRectExForDpi");
    if (Adjust && Adjust(&Rect, Style, FALSE, ExStyle, Dpi))
        return;
    AdjustWindowRectEx(&Rect, Style, FALSE, ExStyle);
}

int SystemMetricForDpi(int Index, UINT Dpi)
{
    using TMetric = int WINAPI(int, UINT);
    static TMetric *const Metric = SystemFunction<TMetric>(L"user32.dll", "GetSystemMetricsForDpi");
    return Metric ? Metric(Index, Dpi) : GetSystemMetrics(Index);
}

LOGFONTW MessageFontForDpi(UINT Dpi)
{
    using TParameters = BOOL WINAPI(UINT, UINT, void *, UINT, UINT);
    static TParameters *const Parameters = SystemFunction<TParameters>(L"user32.dll", "SystemParametersInfoForDpi");
    NONCLIENTMETRICSW Metrics {};
    Metrics.cbSize = sizeof Metrics;
    if (!(Parameters && Parameters(SPI_GETNONCLIENTMETRICS, sizeof Metrics, &Metrics, 0, Dpi))
        && !SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof Metrics, &Metrics, 0)) {
        LOGFONTW Fallback {};
        GetObjectW(GetStockObject(DEFAULT_GUI_FONT), sizeof Fallback, &Fallback);
        return Fallback;
    }
    return Metrics.lfMessageFont;
}
