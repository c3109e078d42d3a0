#include "qt/controls/Button.h"

#include <QKeyEvent>

#include <memory>

TButtonWidget::TButtonWidget(TButton &Component, QWidget *parent)
    : QPushButton(parent)
    , m_component(Component)
{
    setAutoDefault(false);
    // TButton::Click calls the handler and reports its exceptions itself: none
    // propagates through Qt's event handling.
    connect(this, &QAbstractButton::clicked, this, [this] { m_component.Click(); });
}

void TButtonWidget::keyPressEvent(QKeyEvent *Event)
{
    // The focused button is the default button: Return or Enter without Shift,
    // Ctrl or Alt clicks it.
    if (Event->key() == Qt::Key_Return || Event->key() == Qt::Key_Enter) {
        if (Event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier))
            Event->ignore();
        else
            click();
        return;
    }
    // Space clicks the button; the arrow keys move the focus, as Tab does.
    QPushButton::keyPressEvent(Event);
}

void TButtonWidget::focusInEvent(QFocusEvent *Event)
{
    setDefault(true);
    QPushButton::focusInEvent(Event);
}

void TButtonWidget::focusOutEvent(QFocusEvent *Event)
{
    setDefault(false);
    QPushButton::focusOutEvent(Event);
}

TButton::TButton(TForm *Owner)
    : TControl(Owner, std::make_unique<TButtonWidget>(*this, &WidgetOf(*Owner)))
{
}

void TButton::SetCaption(const std::string &Value)
{
    static_cast<TButtonWidget &>(Peer()).setText(QtText(Value));
}
