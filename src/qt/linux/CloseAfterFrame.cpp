#include "qt/linux/CloseAfterFrame.h"

#include "qt/linux/WaylandClient.h"

#include <QCloseEvent>
#include <QLibraryInfo>
#include <QVersionNumber>
#include <QWidget>
#include <QWindow>

namespace {

// Five times Qt's own frame callback timeout, after which it takes the window
// as not exposed: a close delayed this long is a close of a window nobody
// sees.
constexpr int AnswerLimitMs = 500;

} // namespace

void TCloseAfterFrame::Install(QWidget *Window)
{
    if (OnWayland() && QLibraryInfo::version() < QVersionNumber(6, 4, 3))
        new TCloseAfterFrame(Window);
}

TCloseAfterFrame::TCloseAfterFrame(QWidget *Window)
    : QObject(Window)
    , m_window(Window)
{
    m_limit.setSingleShot(true);
    m_limit.setInterval(AnswerLimitMs);
    connect(&m_limit, &QTimer::timeout, this, &TCloseAfterFrame::Close);
    Window->installEventFilter(this);
}

bool TCloseAfterFrame::eventFilter(QObject *Watched, QEvent *Event)
{
    if (Watched == m_window && Event->type() == QEvent::Close && !m_closing && m_window->isVisible()
        && m_window->windowHandle()) {
        // Ignored for now; the same close is repeated once it is safe.
        Event->ignore();
        Hold();
        return true;
    }
    if (m_updates >= 0 && Event->type() == QEvent::UpdateRequest && Watched == m_window->windowHandle()) {
        if (++m_updates < 2)
            m_window->windowHandle()->requestUpdate();
        else
            Close();
    }
    return false;
}

void TCloseAfterFrame::Hold()
{
    if (m_updates >= 0)
        return;
    m_updates = 0;
    m_window->setUpdatesEnabled(false);
    QWindow *Handle = m_window->windowHandle();
    Handle->installEventFilter(this);
    Handle->requestUpdate();
    m_limit.start();
}

void TCloseAfterFrame::Close()
{
    m_updates = -1;
    m_limit.stop();
    if (QWindow *Handle = m_window->windowHandle())
        Handle->removeEventFilter(this);
    m_closing = true;
    m_window->close();
    m_closing = false;
    // Updates enabled again, should the window have refused the close.
    m_window->setUpdatesEnabled(true);
}
