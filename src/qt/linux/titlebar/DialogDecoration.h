// The dialog title bar as Qt's Wayland client draws it around a window:
// TDialogTitleBar's frame, with the pointer and touch handling of a fixed-size
// dialog. A press and release on the close button asks the window to close,
// as the window system's close does (the window may refuse); a press anywhere
// else on the caption moves the window, and a right press opens the
// compositor's window menu.
#pragma once

#include "qt/linux/titlebar/DialogTitleBar.h"
#include "qt/linux/titlebar/TitleBarPointer.h"

#include <QtWaylandClient/private/qwaylandabstractdecoration_p.h>

class TDialogDecoration : public QtWaylandClient::QWaylandAbstractDecoration {
    Q_OBJECT

public:
    QMargins margins(MarginsType Type = Full) const override;
    bool handleMouse(QtWaylandClient::QWaylandInputDevice *InputDevice, const QPointF &Local, const QPointF &Global,
        Qt::MouseButtons Buttons, Qt::KeyboardModifiers Modifiers) override;
    bool handleTouch(QtWaylandClient::QWaylandInputDevice *InputDevice, const QPointF &Local, const QPointF &Global,
        QEventPoint::State State, Qt::KeyboardModifiers Modifiers) override;

protected:
    void paint(QPaintDevice *Device) override;

private:
    QSize SurfaceSize() const;
    // Has the pointer's state answer an event at Local; returns whether the
    // frame takes the event.
    bool Point(const QPointF &Local, Qt::MouseButtons Buttons, TTitleBarPointer::TAction &Action);

    TTitleBarPointer m_pointer;
    // The pointer is over the frame, where the window's cursor is the arrow.
    bool m_pointerOnFrame = false;
};
