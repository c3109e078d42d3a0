// On Wayland, closes a window only once the frame callback of its last frame
// has been handled.
//
// Qt's Wayland plugin up to 6.4.2 handles frame callbacks (wl_callback done
// events) on a thread of its own, and a window hidden on the main thread while
// one is being handled destroys the same callback twice: the process then
// aborts in libwayland ("proxy->refcount > 0"). Qt 6.4.3 and later guard
// against it themselves.
//
// There the close event is ignored, with updates disabled so that the window
// requests no new frame, until two update requests in a row have reached the
// window: Qt delivers a requested update only once no frame callback is
// pending, except one it had already queued when a callback came, which the
// first may be. Under a compositor that does not show the window (hidden,
// minimised, suspended) no frame callback comes, and the close goes ahead
// after half a second.
#pragma once

#include <QObject>
#include <QTimer>

class QWidget;

class TCloseAfterFrame : public QObject {
    Q_OBJECT

public:
    // Delays Window's closes where the platform and Qt version need it.
    static void Install(QWidget *Window);

    explicit TCloseAfterFrame(QWidget *Window);

protected:
    bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
    void Hold();
    void Close();

    QWidget *m_window;
    QTimer m_limit;
    // Update requests that have reached the window since the close was
    // delayed; -1 while none is.
    int m_updates = -1;
    bool m_closing = false;
};
