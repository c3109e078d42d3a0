#include "win32/accessibility/Com.h"

#include <objbase.h>

namespace {

template <class TFunction> TFunction *SystemFunction(HMODULE Module, const char *Name)
{
    return Module ? reinterpret_cast<TFunction *>(reinterpret_cast<void *>(GetProcAddress(Module, Name))) : nullptr;
}

HMODULE SystemLibrary(const wchar_t *Name)
{
    return LoadLibraryExW(Name, nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
}

struct TCom {
    decltype(&CoInitializeEx) Initialize = nullptr;
    decltype(&CoUninitialize) Uninitialize = nullptr;
    bool Initialized = false;
};

TCom &Com()
{
    static TCom Loaded = [] {
        TCom Found;
        const HMODULE Ole = SystemLibrary(L"ole32.dll");
        Found.Initialize = SystemFunction<HRESULT WINAPI(LPVOID, DWORD)>(Ole, "CoInitializeEx");
        Found.Uninitialize = SystemFunction<void WINAPI()>(Ole, "CoUninitialize");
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
    static const TAutomation Loaded = [] {
        const HMODULE Automation = SystemLibrary(L"oleaut32.dll");
        return TAutomation {SystemFunction<BSTR WINAPI(const OLECHAR *, UINT)>(Automation, "SysAllocStringLen"),
            SystemFunction<void WINAPI(BSTR)>(Automation, "SysFreeString")};
    }();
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
