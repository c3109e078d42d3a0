// Plays keys written as KeyScript.h says to the window as a person types
// them: each key to the widget that has the focus at that moment, and the
// mouse actions to a date field's text. A step the player does not know
// fails the test.
//
//   TKeyPlayer Keys(Window.DateTimePicker1);
//   Keys.Play("{Tab}3.4.1990{Tab}");   // into the field and out again
#pragma once

#include <QPoint>
#include <QString>

class QAbstractSpinBox;
class QLineEdit;

class TKeyPlayer {
public:
    // Field is where the mouse actions go; keys alone need none.
    explicit TKeyPlayer(QAbstractSpinBox *Field = nullptr);

    void Play(const QString &Keys) const;

    // Where the cursor stands before character Position of the field's text,
    // in the coordinates of the field's line edit.
    QPoint FieldPoint(int Position) const;
    // A click in the middle of the Index-th run of digits of the field.
    void ClickSection(int Index) const;

private:
    QLineEdit *Edit() const;

    QAbstractSpinBox *m_field;
};
