// Closes a window under Wayland only once the compositor's answer to its last
// frame has been handled.
//
// Qt's Wayland client up to 6.4.2 handles the compositor's "frame shown"
// answers on a thread of its own, and a window hidden on the main thread
// while such an answer is being handled releases the same answer twice: the
// process then ends with an abort in libwayland ("proxy->refcount > 0"). Qt
// 6.4.3 and later guard it themselves.
//
// There a close is held, with the window's painting stopped so that it asks
// for no new frame, until two update requests in a row have reached the
// window: Qt delivers a requested update only once no answer is outstanding,
// except for one it had already queued when an answer came, which the first
// may be. Under a compositor that does not show the window (hidden,
// minimised, stopped) no answer comes, and the close goes ahead after half a
// second.
#pragma once

#include <QObject>
#include <QTimer>

class QWidget;

class TCloseAfterFrame : public QObject {
    Q_OBJECT

public:
    // Holds Window's closes, where the platform and Qt release need it.
    static void Install(QWidget *Window);

    explicit TCloseAfterFrame(QWidget *Window);

protected:
    bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
    void Hold();
    void Close();

    QWidget *m_window;
    QTimer m_limit;
    // Update requests that have reached the window since the close was held;
    // -1 while none is held.
    int m_updates = -1;
    bool m_closing = false;
};
