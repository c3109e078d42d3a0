// What assistive technology tells of a control beside what Windows' own
// proxy for it reports: its name and its description, set by Dynamic
// Annotation (IAccPropServices::SetHwndPropStr with PROPID_ACC_NAME and
// PROPID_ACC_DESCRIPTION), which MSAA clients and UI Automation's MSAA
// proxy both read. Where the service is missing, nothing is set.
#pragma once

#include <windows.h>

#include <string>

struct IAccPropServices;

// The service, held for a run of annotations.
class TAnnotator {
public:
    TAnnotator();
    ~TAnnotator();
    TAnnotator(const TAnnotator &) = delete;
    TAnnotator &operator=(const TAnnotator &) = delete;

    void Name(HWND Window, const std::wstring &Name);
    void Description(HWND Window, const std::wstring &Description);
    // Before the window is destroyed, as the service asks.
    void Clear(HWND Window);

private:
    IAccPropServices *m_services = nullptr;
};
