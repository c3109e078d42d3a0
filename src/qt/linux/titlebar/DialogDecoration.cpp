#include "qt/linux/titlebar/DialogDecoration.h"

#include <QGuiApplication>
#include <QMetaObject>
#include <QPainter>
#include <QWindow>
#include <qpa/qplatformwindow.h>

using TPart = TDialogTitleBar::TPart;

namespace {

QFont CaptionFont()
{
    QFont Font = QGuiApplication::font();
    Font.setBold(true);
    return Font;
}

// Queued, so that the window closes after the input event that requested it
// has been handled, and not at all if it is destroyed by then.
void AskToClose(QWindow *Window)
{
    const auto Close = [Window] { Window->close(); };
    QMetaObject::invokeMethod(Window, Close, Qt::QueuedConnection);
}

} // namespace

QMargins TDialogDecoration::margins(MarginsType Type) const
{
    // No shadow margins: the whole decoration is frame.
    return Type == ShadowsOnly ? QMargins() : TDialogTitleBar::Margins();
}

QSize TDialogDecoration::SurfaceSize() const
{
    return window()->size().grownBy(TDialogTitleBar::Margins());
}

void TDialogDecoration::paint(QPaintDevice *Device)
{
    TDialogTitleBar::TLook Look;
    Look.Title = window()->title();
    Look.Active = window()->handle() && window()->handle()->isActive();
    Look.CloseHovered = m_pointer.CloseHovered();
    Look.ClosePressed = m_pointer.ClosePressed() && m_pointer.CloseHovered();
    Look.Palette = QGuiApplication::palette();
    Look.Font = CaptionFont();
    QPainter Painter(Device);
    TDialogTitleBar::Paint(Painter, SurfaceSize(), Look);
}

bool TDialogDecoration::Point(const QPointF &Local, Qt::MouseButtons Buttons, TTitleBarPointer::TAction &Action)
{
    const TPart Part = TDialogTitleBar::PartAt(SurfaceSize(), Local);
    // A press on the close button grabs the pointer until it is released.
    const bool Grabbed = m_pointer.ClosePressed();
    const bool WasHovered = m_pointer.CloseHovered();
    Action = m_pointer.Update(Part, Buttons);
    if (m_pointer.CloseHovered() != WasHovered || m_pointer.ClosePressed() != Grabbed) {
        // Marks the decoration for repainting, and requests an update so that
        // the window commits a new frame soon.
        update();
        window()->requestUpdate();
    }
    if (Action == TTitleBarPointer::TAction::Close)
        AskToClose(window());
    return Part != TPart::Content || Grabbed;
}

bool TDialogDecoration::handleMouse(QtWaylandClient::QWaylandInputDevice *InputDevice, const QPointF &Local,
    const QPointF &Global, Qt::MouseButtons Buttons, Qt::KeyboardModifiers Modifiers)
{
    Q_UNUSED(Global);
    Q_UNUSED(Modifiers);
    // The content sets the cursor of the widget under the pointer; the
    // decoration has the arrow cursor, and the content sets its own again when
    // re-entered.
    const bool OnFrame = TDialogTitleBar::PartAt(SurfaceSize(), Local) != TPart::Content;
    if (OnFrame && !m_pointerOnFrame)
        window()->unsetCursor();
    m_pointerOnFrame = OnFrame;

    TTitleBarPointer::TAction Action;
    const bool Taken = Point(Local, Buttons, Action);
    if (Action == TTitleBarPointer::TAction::Move)
        startMove(InputDevice, Buttons);
    else if (Action == TTitleBarPointer::TAction::WindowMenu)
        showWindowMenu(InputDevice);
    setMouseButtons(Buttons);
    return Taken;
}

bool TDialogDecoration::handleTouch(QtWaylandClient::QWaylandInputDevice *InputDevice, const QPointF &Local,
    const QPointF &Global, QEventPoint::State State, Qt::KeyboardModifiers Modifiers)
{
    Q_UNUSED(Global);
    Q_UNUSED(Modifiers);
    TTitleBarPointer::TAction Action;
    const bool Taken = Point(Local, State == QEventPoint::Released ? Qt::NoButton : Qt::LeftButton, Action);
    if (Action == TTitleBarPointer::TAction::Move) {
        // A touch moves the window as a left press does.
        setMouseButtons(Qt::NoButton);
        startMove(InputDevice, Qt::LeftButton);
        setMouseButtons(Qt::NoButton);
    }
    return Taken;
}
