#include "qt/linux/titlebar/TitleBarPointer.h"

using TPart = TDialogTitleBar::TPart;

TTitleBarPointer::TAction TTitleBarPointer::Update(TPart Part, Qt::MouseButtons Buttons)
{
    const auto Went = [&](Qt::MouseButton Button) {
        return !(m_buttons & Button) && (Buttons & Button) ? +1 : (m_buttons & Button) && !(Buttons & Button) ? -1 : 0;
    };
    const int Left = Went(Qt::LeftButton);
    const int Right = Went(Qt::RightButton);
    m_buttons = Buttons;
    m_closeHovered = Part == TPart::CloseButton;

    if (Left > 0) {
        m_closePressed = Part == TPart::CloseButton;
        if (Part != TPart::Caption)
            return TAction::None;
        // The compositor takes the press over for the interactive move,
        // release and all: the next press is a new press.
        m_buttons &= ~Qt::LeftButton;
        return TAction::Move;
    }
    if (Left < 0) {
        const bool Close = m_closePressed && Part == TPart::CloseButton;
        m_closePressed = false;
        return Close ? TAction::Close : TAction::None;
    }
    if (Right > 0 && Part == TPart::Caption)
        return TAction::WindowMenu;
    return TAction::None;
}
