// A push button that runs its OnClick handler when pressed by a click, by
// Space, or by Enter while it has the focus. A failure of the handler goes
// to the button's error handler.
#pragma once

#include "qt/base/ErrorHandler.h"
#include "qt/base/NotifyEvent.h"

#include <QColor>
#include <QPushButton>

class TButton : public QPushButton {
    Q_OBJECT

public:
    explicit TButton(QWidget *parent = nullptr);

    void SetCaption(const QString &Value) { setText(Value); }

    // Kept as the window description sets it, never shown: a standard push
    // button draws its caption in the system's button colours.
    QColor FontColor() const { return m_storedFontColor; }
    void SetFontColor(const QColor &Value) { m_storedFontColor = Value; }

    // Runs OnClick; a failure in it reaches the caller.
    void Click();

    // Takes the failures of OnClick when the button is pressed. Without one
    // a failure is only written to standard error.
    void SetErrorHandler(TErrorHandler Handler);

    TNotifyEvent OnClick;

protected:
    void keyPressEvent(QKeyEvent *Event) override;
    void focusInEvent(QFocusEvent *Event) override;
    void focusOutEvent(QFocusEvent *Event) override;

private slots:
    void HandleClicked();

private:
    QColor m_storedFontColor;
    TErrorHandler m_errorHandler;
};
