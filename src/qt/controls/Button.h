// The widget of a TButton: a QPushButton that clicks its component on a mouse
// click, on Space, or on Enter while it has the focus.
#pragma once

#include "components/Button.h"
#include "components/Form.h"
#include "qt/base/ControlPeer.h"

#include <QPushButton>

class TButtonWidget : public QPushButton, public TControlPeer {
    Q_OBJECT

public:
    TButtonWidget(TButton &Component, QWidget *parent);

    QWidget &Widget() override { return *this; }

protected:
    void keyPressEvent(QKeyEvent *Event) override;
    void focusInEvent(QFocusEvent *Event) override;
    void focusOutEvent(QFocusEvent *Event) override;

private:
    TButton &m_component;
};
