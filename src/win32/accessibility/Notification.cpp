#include "win32/accessibility/Notification.h"

#include "win32/accessibility/Com.h"
#include "win32/accessibility/SystemFunction.h"

#include <iterator>

#include <unknwn.h>

namespace {

// From UIAutomationCoreApi.h of the Windows 10 SDK, which mingw-w64's
// headers predate.
enum TNotificationKind { NotificationKind_ActionCompleted = 2 };
enum TNotificationProcessing { NotificationProcessing_ImportantMostRecent = 1 };

using THostProviderFromHwnd = HRESULT WINAPI(HWND, IUnknown **);
using TRaiseNotificationEvent = HRESULT WINAPI(IUnknown *, TNotificationKind, TNotificationProcessing, BSTR, BSTR);

struct TUiAutomation {
    THostProviderFromHwnd *HostProviderFromHwnd = nullptr;
    TRaiseNotificationEvent *RaiseNotificationEvent = nullptr;
};

const TUiAutomation &UiAutomation()
{
    static const TUiAutomation Functions {
        SystemFunction<THostProviderFromHwnd>(L"uiautomationcore.dll", "UiaHostProviderFromHwnd"),
        SystemFunction<TRaiseNotificationEvent>(L"uiautomationcore.dll", "UiaRaiseNotificationEvent")};
    return Functions;
}

} // namespace

bool RaiseNotification(HWND Window, const std::wstring &Text)
{
    // UI Automation providers live in the thread's COM apartment.
    if (!StartCom())
        return false;
    const TUiAutomation &Uia = UiAutomation();
    if (!Window || !Uia.HostProviderFromHwnd || !Uia.RaiseNotificationEvent)
        return false;
    IUnknown *Provider = nullptr;
    if (FAILED(Uia.HostProviderFromHwnd(Window, &Provider)) || !Provider)
        return false;
    BSTR Display = AllocateBstr(Text.data(), static_cast<UINT>(Text.size()));
    // One activity ID: with ImportantMostRecent, a newer result replaces one
    // not yet spoken.
    constexpr wchar_t ActivityId[] = L"YasHesapla.Result";
    BSTR Activity = AllocateBstr(ActivityId, static_cast<UINT>(std::size(ActivityId) - 1));
    const HRESULT Result = Uia.RaiseNotificationEvent(
        Provider, NotificationKind_ActionCompleted, NotificationProcessing_ImportantMostRecent, Display, Activity);
    FreeBstr(Activity);
    FreeBstr(Display);
    Provider->Release();
    return SUCCEEDED(Result);
}
