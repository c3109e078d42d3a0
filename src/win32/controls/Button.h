// A push button on the standard BUTTON control (BS_PUSHBUTTON), in the
// system's button colours. BS_NOTIFY has it send BN_SETFOCUS when it gets the
// focus, which makes it the default push button.
#pragma once

#include "win32/base/ControlPeer.h"

#include <string>

class TButton;

class TButtonPeer : public TControlPeer {
public:
    explicit TButtonPeer(TButton &Button);
    void Create();

    // In UTF-8.
    void SetCaption(const std::string &Value);
    void Command(WORD Code) override;

private:
    std::wstring InitialText() const override { return m_caption; }

    TButton &m_button;
    std::wstring m_caption;
};
