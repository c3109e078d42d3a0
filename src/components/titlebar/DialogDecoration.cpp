#include "components/titlebar/DialogDecoration.h"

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

// Queued, so that the window closes after the input event that asked for it
// has been handled, and not at all if it is gone by then.
void AskToClose(QWindow *Window)
{
    const auto Close = [Window] { Window->close(); };
    QMetaObject::invokeMethod(Window, Close, Qt::QueuedConnection);
}

} // namespace

QMargins TDialogDecoration::margins(MarginsType Type) const
{
    // The frame casts no shadow: the whole of it is frame.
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
    Look.CloseHovered = m_closeHovered;
    Look.ClosePressed = m_closePressed && m_closeHovered;
    Look.Palette = QGuiApplication::palette();
    Look.Font = CaptionFont();
    QPainter Painter(Device);
    TDialogTitleBar::Paint(Painter, SurfaceSize(), Look);
}

void TDialogDecoration::SetCloseLook(bool Hovered, bool Pressed)
{
    if (Hovered == m_closeHovered && Pressed == m_closePressed)
        return;
    m_closeHovered = Hovered;
    m_closePressed = Pressed;
    // Marks the frame for painting, and has the window commit a frame soon.
    update();
    window()->requestUpdate();
}

bool TDialogDecoration::handleMouse(QtWaylandClient::QWaylandInputDevice *InputDevice, const QPointF &Local,
    const QPointF &Global, Qt::MouseButtons Buttons, Qt::KeyboardModifiers Modifiers)
{
    Q_UNUSED(Global);
    Q_UNUSED(Modifiers);
    const TPart Part = TDialogTitleBar::PartAt(SurfaceSize(), Local);
    const bool OnFrame = Part != TPart::Content;
    const bool OnClose = Part == TPart::CloseButton;
    // The content sets the cursor of the widget under the pointer; the frame
    // has the arrow, and the content sets its own again when re-entered.
    if (OnFrame && !m_pointerOnFrame)
        window()->unsetCursor();
    m_pointerOnFrame = OnFrame;

    // A press on the close button keeps the pointer until it is released.
    const bool Grabbed = m_closePressed;
    bool Pressed = m_closePressed;
    bool Close = false;
    if (isLeftClicked(Buttons)) {
        Pressed = OnClose;
        if (Part == TPart::Caption)
            startMove(InputDevice, Buttons);
    } else if (isRightClicked(Buttons) && Part == TPart::Caption) {
        showWindowMenu(InputDevice);
    } else if (isLeftReleased(Buttons)) {
        Close = m_closePressed && OnClose;
        Pressed = false;
    }
    setMouseButtons(Buttons);
    SetCloseLook(OnClose, Pressed);
    if (Close)
        AskToClose(window());
    return OnFrame || Grabbed;
}

bool TDialogDecoration::handleTouch(QtWaylandClient::QWaylandInputDevice *InputDevice, const QPointF &Local,
    const QPointF &Global, QEventPoint::State State, Qt::KeyboardModifiers Modifiers)
{
    Q_UNUSED(Global);
    Q_UNUSED(Modifiers);
    const TPart Part = TDialogTitleBar::PartAt(SurfaceSize(), Local);
    const bool Grabbed = m_closePressed;
    switch (State) {
    case QEventPoint::Pressed:
        if (Part == TPart::CloseButton) {
            SetCloseLook(true, true);
        } else if (Part == TPart::Caption) {
            // A touch moves the window as a left press does.
            startMove(InputDevice, Qt::LeftButton);
            setMouseButtons(Qt::NoButton);
        }
        break;
    case QEventPoint::Released:
        if (m_closePressed && Part == TPart::CloseButton)
            AskToClose(window());
        SetCloseLook(false, false);
        break;
    default:
        SetCloseLook(Part == TPart::CloseButton && m_closePressed, m_closePressed);
        break;
    }
    return Part != TPart::Content || Grabbed;
}
