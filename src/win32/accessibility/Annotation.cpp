#include "win32/accessibility/Annotation.h"

#include "win32/accessibility/Com.h"

#include <oleacc.h>

namespace {

void Annotate(IAccPropServices *Services, HWND Window, const MSAAPROPID &Property, const std::wstring &Text)
{
    if (Services && Window)
        Services->SetHwndPropStr(Window, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, Property, Text.c_str());
}

} // namespace

TAnnotator::TAnnotator()
{
    CreateComObject(CLSID_AccPropServices, IID_IAccPropServices, reinterpret_cast<void **>(&m_services));
}

TAnnotator::~TAnnotator()
{
    if (m_services)
        m_services->Release();
}

void TAnnotator::Name(HWND Window, const std::wstring &Name)
{
    Annotate(m_services, Window, PROPID_ACC_NAME, Name);
}

void TAnnotator::Description(HWND Window, const std::wstring &Description)
{
    Annotate(m_services, Window, PROPID_ACC_DESCRIPTION, Description);
}

void TAnnotator::Clear(HWND Window)
{
    if (!m_services || !Window)
        return;
    const MSAAPROPID Properties[] = {PROPID_ACC_NAME, PROPID_ACC_DESCRIPTION};
    m_services->ClearHwndProps(Window, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, Properties, 2);
}
