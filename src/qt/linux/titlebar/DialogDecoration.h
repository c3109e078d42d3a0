// The dialog title bar as a Wayland client-side decoration
// (QWaylandAbstractDecoration): TDialogTitleBar's frame, with the pointer and
// touch handling of a fixed-size dialog. A press and release on the close
// button sends the window a close request, as the window manager's close does
// (the window may refuse); a press anywhere else on the caption starts an
// interactive move, and a right press opens the compositor's window menu.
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
    // Feeds a pointer event at Local to the pointer state; returns whether the
    // decoration takes the event.
    bool Point(const QPointF &Local, Qt::MouseButtons Buttons, TTitleBarPointer::TAction &Action);

    TTitleBarPointer m_pointer;
    // The pointer is over the decoration, where the window's cursor is the
    // arrow.
    bool m_pointerOnFrame = false;
};
