// What assistive technology, a screen reader or voice control over AT-SPI,
// learns of the date field and what it may do with it. The field is one
// spin box whose text and value are the date it shows; Increase and
// Decrease step the section in hand as Up and Down do; text set or inserted
// from outside goes through the field's own editing, read as a pasted date
// and refused when it is none, so that what the field shows is always what
// the Calculate command reads. The text field inside the widget is not
// offered: its text is the field's.
#pragma once

#include <QAccessibleWidget>

class TDateField;

class TDateFieldAccessible : public QAccessibleWidget,
                             public QAccessibleTextInterface,
                             public QAccessibleEditableTextInterface,
                             public QAccessibleValueInterface {
public:
    explicit TDateFieldAccessible(TDateField *Field);

    // From now on Qt builds this interface for every date field.
    static void Install();

    int childCount() const override { return 0; }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    // Name: the accessible name; Value: the text shown.
    QString text(QAccessible::Text Kind) const override;
    QAccessible::State state() const override;
    void *interface_cast(QAccessible::InterfaceType Type) override;

    QStringList actionNames() const override;
    void doAction(const QString &ActionName) override;

    // The text as the field shows it, with its selection and caret;
    // selecting goes through the field as a drag does.
    void selection(int SelectionIndex, int *StartOffset, int *EndOffset) const override;
    int selectionCount() const override;
    void addSelection(int StartOffset, int EndOffset) override;
    void removeSelection(int SelectionIndex) override;
    void setSelection(int SelectionIndex, int StartOffset, int EndOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int Position) override;
    QString text(int StartOffset, int EndOffset) const override;
    int characterCount() const override;
    QRect characterRect(int Offset) const override;
    int offsetAtPoint(const QPoint &Point) const override;
    void scrollToSubstring(int StartIndex, int EndIndex) override;
    QString attributes(int Offset, int *StartOffset, int *EndOffset) const override;

    // The whole text with the change made, read as a pasted date.
    void deleteText(int StartOffset, int EndOffset) override;
    void insertText(int Offset, const QString &Text) override;
    void replaceText(int StartOffset, int EndOffset, const QString &Text) override;

    // The date shown, as the day number of the value it gives (the picker's
    // TDateTime), or nothing where the field shows no real date; set, it
    // takes that day.
    QVariant currentValue() const override;
    void setCurrentValue(const QVariant &Value) override;
    QVariant maximumValue() const override;
    QVariant minimumValue() const override;
    QVariant minimumStepSize() const override;

private:
    TDateField *Field() const;
};
