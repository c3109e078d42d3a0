// The pointer handling of a dialog's title bar, as a window manager's title
// bar behaves: a left press on the caption moves the window, a right press
// there opens the window menu, and the close button closes on a left release
// over it, and only after a left press that began on it. A press that began
// elsewhere and is released over the button closes nothing, so a person can
// press close, think better of it and slide away.
//
// Fed every pointer event on the surface, in order, with the part of the frame
// under the pointer and the buttons held after the event; a touch point is a
// left button held while the finger is down.
#pragma once

#include "qt/linux/titlebar/DialogTitleBar.h"

#include <Qt>

class TTitleBarPointer {
public:
    enum class TAction { None, Move, WindowMenu, Close };

    TAction Update(TDialogTitleBar::TPart Part, Qt::MouseButtons Buttons);

    // The close button's look: the pointer over it, and a left press that
    // began on it still held.
    bool CloseHovered() const { return m_closeHovered; }
    bool ClosePressed() const { return m_closePressed; }

private:
    Qt::MouseButtons m_buttons;
    bool m_closePressed = false;
    bool m_closeHovered = false;
};
