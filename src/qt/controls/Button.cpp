#include "qt/controls/Button.h"

#include <QKeyEvent>

#include <exception>
#include <utility>

TButton::TButton(QWidget *parent)
    : QPushButton(parent)
{
    setAutoDefault(false);
    connect(this, &QAbstractButton::clicked, this, &TButton::HandleClicked);
}

void TButton::SetErrorHandler(TErrorHandler Handler)
{
    m_errorHandler = std::move(Handler);
}

void TButton::Click()
{
    if (OnClick)
        OnClick(this);
}

void TButton::HandleClicked()
{
    // Qt's frames below this slot are not built to be unwound, so a failure
    // of the handler ends here.
    try {
        Click();
    } catch (...) {
        if (m_errorHandler)
            m_errorHandler(std::current_exception());
        else
            qCritical("%s: the click handler failed, and the button has no error handler", qPrintable(objectName()));
    }
}

void TButton::keyPressEvent(QKeyEvent *Event)
{
    // The focused button is the window's active button: Enter without Shift,
    // Ctrl or Alt presses it.
    if (Event->key() == Qt::Key_Return || Event->key() == Qt::Key_Enter) {
        if (Event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier))
            Event->ignore();
        else
            click();
        return;
    }
    // Space presses the button; the arrow keys move the focus on, as Tab
    // does.
    QPushButton::keyPressEvent(Event);
}

void TButton::focusInEvent(QFocusEvent *Event)
{
    setDefault(true);
    QPushButton::focusInEvent(Event);
}

void TButton::focusOutEvent(QFocusEvent *Event)
{
    setDefault(false);
    QPushButton::focusOutEvent(Event);
}
