#include "win32/accessibility/Annotation.h"

#include <oleacc.h>

namespace {

// The service of the calling thread's COM apartment; a new reference each
// time, as annotations live in the service, not in the reference.
IAccPropServices *PropertyServices()
{
    IAccPropServices *Services = nullptr;
    if (FAILED(CoCreateInstance(CLSID_AccPropServices, nullptr, CLSCTX_INPROC_SERVER, IID_IAccPropServices,
            reinterpret_cast<void **>(&Services))))
        return nullptr;
    return Services;
}

void Annotate(HWND Window, const MSAAPROPID &Property, const std::wstring &Text)
{
    if (!Window)
        return;
    if (IAccPropServices *Services = PropertyServices()) {
        Services->SetHwndPropStr(Window, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, Property, Text.c_str());
        Services->Release();
    }
}

} // namespace

void AnnotateName(HWND Window, const std::wstring &Name)
{
    Annotate(Window, PROPID_ACC_NAME, Name);
}

void AnnotateDescription(HWND Window, const std::wstring &Description)
{
    Annotate(Window, PROPID_ACC_DESCRIPTION, Description);
}

void ClearAnnotations(HWND Window)
{
    if (IAccPropServices *Services = PropertyServices()) {
        const MSAAPROPID Properties[] = {PROPID_ACC_NAME, PROPID_ACC_DESCRIPTION};
        Services->ClearHwndProps(Window, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, Properties, 2);
        Services->Release();
    }
}
