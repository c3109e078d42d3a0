#include "components/controls/Button.h"

#include "components/application/Application.h"

#include <QKeyEvent>

#include <exception>

TButton::TButton(QWidget *parent)
    : QPushButton(parent)
{
    setAutoDefault(false);
    connect(this, &QAbstractButton::clicked, this, &TButton::HandleClicked);
}

void TButton::Click()
{
    if (OnClick)
        OnClick(this);
}

void TButton::HandleClicked()
{
    // Qt's frames below this slot are not built to be unwound, so a failure
    // of the handler ends here and is reported by the application.
    try {
        Click();
    } catch (...) {
        Application->HandleException(std::current_exception());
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
