// The widget of a TForm: a top-level window whose background is the form's
// colour, with a dialog's frame where the form asks for one.
#pragma once

#include "components/Form.h"
#include "qt/base/ControlPeer.h"

#include <QWidget>

class TAnnouncer;

class TFormWidget : public QWidget, public TControlPeer {
    Q_OBJECT

public:
    explicit TFormWidget(QWidget *parent = nullptr);

    QWidget &Widget() override { return *this; }

    // The window's position on the screen, frame included.
    void SetLeft(int Value);
    void SetTop(int Value);
    void SetClientWidth(int Value);
    void SetClientHeight(int Value);
    void SetBorderStyle(TForm::TBorderStyle Value);
    void SetColor(const QColor &Value);

    // The logical DPI the layout was designed at, and the text height of the
    // form's font there.
    void SetPixelsPerInch(int Value) { m_designPixelsPerInch = Value; }
    void SetTextHeight(int Value) { m_designTextHeight = Value; }

    // Lays the window out for its screen's logical DPI, by the rule of
    // shared/ScreenScaling.h.
    void ScaleToScreen();

    TAnnouncer &Announcer() const { return *m_announcer; }

private:
    TForm::TBorderStyle m_border = TForm::bsSizeable;
    int m_designPixelsPerInch = 96;
    int m_designTextHeight = 13;
    TAnnouncer *m_announcer;
};
