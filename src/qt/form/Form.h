// A window built from its window description: a Qt Designer .ui file beside
// the form's class, which the form compiler turns into the class's
// ApplyDescription() at build time (FormSource.h). The form's constructor
// applies the description, then scales the layout to the screen:
//
//   TF1::TF1(QWidget *parent)
//       : TForm(parent)
//   {
//       ApplyDescription();
//       ScaleToScreen();
//   }
#pragma once

#include <QColor>
#include <QWidget>

class TForm : public QWidget {
    Q_OBJECT

public:
    enum TBorderStyle { bsSizeable, bsDialog };

    explicit TForm(QWidget *parent = nullptr);

    void SetCaption(const QString &Value) { setWindowTitle(Value); }

    // The outer top-left corner of the window on the screen.
    int Left() const { return pos().x(); }
    void SetLeft(int Value);
    int Top() const { return pos().y(); }
    void SetTop(int Value);

    void SetClientWidth(int Value);
    void SetClientHeight(int Value);

    TBorderStyle BorderStyle() const { return m_border; }
    void SetBorderStyle(TBorderStyle Value);

    QColor Color() const;
    void SetColor(const QColor &Value);

    // The screen resolution the layout was made for, and the text height of
    // the window's font there.
    void SetPixelsPerInch(int Value) { m_designPixelsPerInch = Value; }
    void SetTextHeight(int Value) { m_designTextHeight = Value; }

    // The height of a line of the window's font on this screen: the measure
    // of the layout, which is scaled when it differs from TextHeight.
    int MeasuredTextHeight() const;

protected:
    // Lays the window out for the screen it is on, once its description is
    // applied.
    void ScaleToScreen();

private:
    void ScaleBy(int Multiplier, int Divisor);

    TBorderStyle m_border = bsSizeable;
    int m_designPixelsPerInch = 96;
    int m_designTextHeight = 13;
};
