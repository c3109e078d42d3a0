// The default error box on Win32: a message box with the error icon and one
// "OK" button, under the application's title.
#include "components/Application.h"

#include "win32/base/Text.h"

#include <windows.h>

void TApplication::ShowErrorBox(const std::string &Text)
{
    // Task-modal without an owner window: every top-level window of the thread
    // is disabled until the box is closed, the one with the taskbar button
    // included.
    MessageBoxW(nullptr, WideTextFromCodePage1254(Text).c_str(), WideText(m_title).c_str(),
        MB_OK | MB_ICONERROR | MB_TASKMODAL);
}
