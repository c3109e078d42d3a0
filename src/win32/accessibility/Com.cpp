#include "win32/accessibility/Com.h"

#include "win32/accessibility/SystemFunction.h"

#include <objbase.h>

namespace {

struct TCom {
    decltype(&CoInitializeEx) Initialize = nullptr;
    decltype(&CoUninitialize) Uninitialize = nullptr;
    bool Initialized = false;
};

TCom &Com()
{
    static TCom Loaded = [] {
        TCom Found;
        Found.Initialize = SystemFunction<decltype(CoInitializeEx)>(L"ole32.dll", "CoInitializeEx");
        Found.Uninitialize = SystemFunction<decltype(CoUninitialize)>(L"ole32.dll", "CoUninitialize");
        if (Found.Initialize && Found.Uninitialize)
            Found.Initialized = SUCCEEDED(Found.Initialize(nullptr, COINIT_APARTMENTTHREADED));
        return Found;
    }();
    return Loaded;
}

struct TAutomation {
    decltype(&SysAllocStringLen) AllocateLength = nullptr;
    decltype(&SysFreeString) Free = nullptr;
};

const TAutomation &Automation()
{
    static const TAutomation Loaded {SystemFunction<decltype(SysAllocStringLen)>(L"oleaut32.dll", "SysAllocStringLen"),
        SystemFunction<decltype(SysFreeString)>(L"oleaut32.dll", "SysFreeString")};
    return Loaded;
}

bool g_used = false;

} // namespace

bool StartCom()
{
    g_used = true;
    return Com().Initialized;
}

BSTR AllocateBstr(const wchar_t *Text, UINT Length)
{
    const TAutomation &Loaded = Automation();
    return Loaded.AllocateLength ? Loaded.AllocateLength(Text, Length) : nullptr;
}

void FreeBstr(BSTR Text)
{
    if (Text && Automation().Free)
        Automation().Free(Text);
}

void EndCom()
{
    if (!g_used)
        return;
    TCom &Loaded = Com();
    if (Loaded.Initialized) {
        Loaded.Uninitialize();
        Loaded.Initialized = false;
    }
}
