// What assistive technology tells of a control beside what Windows' own
// proxy for it reports: its name and its description, set by Dynamic
// Annotation (IAccPropServices::SetHwndPropStr with PROPID_ACC_NAME and
// PROPID_ACC_DESCRIPTION), which MSAA clients and UI Automation's MSAA
// proxy both read. Where the service is missing, nothing is set.
#pragma once

#include <windows.h>

#include <string>

void AnnotateName(HWND Window, const std::wstring &Name);
void AnnotateDescription(HWND Window, const std::wstring &Description);
// Before the window is destroyed, as the service asks.
void ClearAnnotations(HWND Window);
