#include "qt/accessibility/DateFieldAccessible.h"

#include "qt/datefield/DateField.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>

TDateFieldAccessible::TDateFieldAccessible(TDateField *Field)
    : QAccessibleWidget(Field, QAccessible::SpinBox)
{
}

QString TDateFieldAccessible::text(QAccessible::Text Kind) const
{
    if (Kind == QAccessible::Value)
        return Field()->text();
    return QAccessibleWidget::text(Kind);
}

QAccessible::State TDateFieldAccessible::state() const
{
    QAccessible::State State = QAccessibleWidget::state();
    State.editable = !Field()->isReadOnly();
    State.readOnly = Field()->isReadOnly();
    State.selectableText = true;
    return State;
}

void *TDateFieldAccessible::interface_cast(QAccessible::InterfaceType Type)
{
    switch (Type) {
    case QAccessible::TextInterface:
        return static_cast<QAccessibleTextInterface *>(this);
    case QAccessible::EditableTextInterface:
        return static_cast<QAccessibleEditableTextInterface *>(this);
    default:
        return QAccessibleWidget::interface_cast(Type);
    }
}

QStringList TDateFieldAccessible::actionNames() const
{
    return QAccessibleWidget::actionNames() << increaseAction() << decreaseAction();
}

void TDateFieldAccessible::doAction(const QString &ActionName)
{
    if (ActionName == increaseAction())
        Field()->stepBy(1);
    else if (ActionName == decreaseAction())
        Field()->stepBy(-1);
    else
        QAccessibleWidget::doAction(ActionName);
}

void TDateFieldAccessible::selection(int SelectionIndex, int *StartOffset, int *EndOffset) const
{
    Shown()->selection(SelectionIndex, StartOffset, EndOffset);
}

int TDateFieldAccessible::selectionCount() const
{
    return Shown()->selectionCount();
}

void TDateFieldAccessible::addSelection(int StartOffset, int EndOffset)
{
    Field()->SelectText(StartOffset, EndOffset);
}

void TDateFieldAccessible::removeSelection(int)
{
    setCursorPosition(cursorPosition());
}

void TDateFieldAccessible::setSelection(int, int StartOffset, int EndOffset)
{
    Field()->SelectText(StartOffset, EndOffset);
}

int TDateFieldAccessible::cursorPosition() const
{
    return Shown()->cursorPosition();
}

void TDateFieldAccessible::setCursorPosition(int Position)
{
    Field()->SelectText(Position, Position);
}

QString TDateFieldAccessible::text(int StartOffset, int EndOffset) const
{
    return Shown()->text(StartOffset, EndOffset);
}

QString TDateFieldAccessible::textBeforeOffset(
    int Offset, QAccessible::TextBoundaryType Boundary, int *StartOffset, int *EndOffset) const
{
    return Shown()->textBeforeOffset(Offset, Boundary, StartOffset, EndOffset);
}

QString TDateFieldAccessible::textAfterOffset(
    int Offset, QAccessible::TextBoundaryType Boundary, int *StartOffset, int *EndOffset) const
{
    return Shown()->textAfterOffset(Offset, Boundary, StartOffset, EndOffset);
}

QString TDateFieldAccessible::textAtOffset(
    int Offset, QAccessible::TextBoundaryType Boundary, int *StartOffset, int *EndOffset) const
{
    return Shown()->textAtOffset(Offset, Boundary, StartOffset, EndOffset);
}

int TDateFieldAccessible::characterCount() const
{
    return Shown()->characterCount();
}

QRect TDateFieldAccessible::characterRect(int Offset) const
{
    return Shown()->characterRect(Offset);
}

int TDateFieldAccessible::offsetAtPoint(const QPoint &Point) const
{
    return Shown()->offsetAtPoint(Point);
}

void TDateFieldAccessible::scrollToSubstring(int StartIndex, int EndIndex)
{
    Shown()->scrollToSubstring(StartIndex, EndIndex);
}

QString TDateFieldAccessible::attributes(int Offset, int *StartOffset, int *EndOffset) const
{
    return Shown()->attributes(Offset, StartOffset, EndOffset);
}

void TDateFieldAccessible::deleteText(int StartOffset, int EndOffset)
{
    Edit(StartOffset, EndOffset, QString());
}

void TDateFieldAccessible::insertText(int Offset, const QString &Text)
{
    Edit(Offset, Offset, Text);
}

void TDateFieldAccessible::replaceText(int StartOffset, int EndOffset, const QString &Text)
{
    // Replacing the whole text, as AT-SPI's SetTextContents does, is a paste.
    if (StartOffset <= 0 && EndOffset >= characterCount()) {
        if (!Field()->PasteText(Text))
            QApplication::beep();
        return;
    }
    Edit(StartOffset, EndOffset, Text);
}

void TDateFieldAccessible::Edit(int StartOffset, int EndOffset, const QString &Text)
{
    // AT-SPI delivers a paste as an insertion of the clipboard's text, which
    // is parsed as a paste.
    const bool Pasted = !Text.isEmpty() && Text == QGuiApplication::clipboard()->text();
    if (!(Pasted ? Field()->PasteText(Text) : Field()->TypeText(StartOffset, EndOffset, Text)))
        QApplication::beep();
}

TDateField *TDateFieldAccessible::Field() const
{
    return static_cast<TDateField *>(widget());
}

QAccessibleTextInterface *TDateFieldAccessible::Shown() const
{
    return QAccessible::queryAccessibleInterface(Field()->findChild<QLineEdit *>())->textInterface();
}
