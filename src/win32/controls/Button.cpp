#include "win32/controls/Button.h"

#include "components/Button.h"
#include "win32/base/Text.h"

#include <memory>

TButtonPeer::TButtonPeer(TButton &Button)
    : TControlPeer(Button)
    , m_button(Button)
{
}

void TButtonPeer::Create()
{
    CreateChild(L"BUTTON", WS_TABSTOP | BS_PUSHBUTTON | BS_NOTIFY);
}

void TButtonPeer::SetCaption(const std::string &Value)
{
    m_caption = WideText(Value);
    if (Window())
        SetWindowTextW(Window(), m_caption.c_str());
}

void TButtonPeer::Command(WORD Code)
{
    switch (Code) {
    case BN_CLICKED:
        // TButton::Click calls the handler and reports its exception itself.
        m_button.Click();
        break;
    case BN_SETFOCUS:
        Form().ShowDefaultButton(this);
        break;
    default:
        break;
    }
}

TButton::TButton(TForm *Owner)
    : TControl(Owner, std::make_unique<TButtonPeer>(*this))
{
    static_cast<TButtonPeer &>(Peer()).Create();
}

void TButton::SetCaption(const std::string &Value)
{
    static_cast<TButtonPeer &>(Peer()).SetCaption(Value);
}
