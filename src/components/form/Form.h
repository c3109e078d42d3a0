// A window built from its window description, a Qt Designer .ui file stored
// as the resource ":/forms/<class name>".
#pragma once

#include <QColor>
#include <QWidget>

class QIODevice;
class TControlClasses;

class TForm : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ windowTitle WRITE setWindowTitle)
    Q_PROPERTY(int Left READ Left WRITE SetLeft)
    Q_PROPERTY(int Top READ Top WRITE SetTop)
    Q_PROPERTY(int ClientWidth READ width WRITE SetClientWidth)
    Q_PROPERTY(int ClientHeight READ height WRITE SetClientHeight)
    Q_PROPERTY(TBorderStyle BorderStyle READ BorderStyle WRITE SetBorderStyle)
    Q_PROPERTY(QColor Color READ Color WRITE SetColor)
    Q_PROPERTY(int PixelsPerInch MEMBER m_designPixelsPerInch)
    Q_PROPERTY(int TextHeight MEMBER m_designTextHeight)

public:
    enum TBorderStyle { bsSizeable, bsDialog };
    Q_ENUM(TBorderStyle)

    explicit TForm(QWidget *parent = nullptr);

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

    // The height of a line of the window's font on this screen: the measure
    // of the layout, which is scaled when it differs from TextHeight.
    int MeasuredTextHeight() const;

protected:
    // Reads the description stored for the form's class, which may name the
    // control classes given.
    void ReadDescription(const TControlClasses &Classes);
    void ReadDescription(QIODevice &Source, const TControlClasses &Classes);

private:
    void ScaleToScreen();
    void ScaleBy(int Multiplier, int Divisor);

    TBorderStyle m_border = bsSizeable;
    int m_designPixelsPerInch = 96;
    int m_designTextHeight = 13;
};
