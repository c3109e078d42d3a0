// The date field's accessible interface, for AT-SPI clients (screen readers,
// voice control). The field is one spin box; the increase and decrease actions
// step the current section as Up and Down do.
//
// Its text interface is Qt's text interface of the embedded QLineEdit, as in
// Qt's spin boxes; the line edit itself is not exposed, so nothing edits it
// behind the field's back. Editable-text calls go through the field as the
// user's input would: inserted text is typed over the section it lands in (or
// the range it replaces), a deletion erases as Delete does, and both are
// committed as on focus out. Replacing the whole text is a paste, and so is
// inserting the clipboard's text, which is how AT-SPI delivers a paste: parsed
// at once, rejected when it is not a date. A cut arrives as a deletion. A
// rejected edit changes nothing and beeps: AT-SPI reports success to the
// client whatever the field returns.
//
// No value interface: a date is not a number anyone could use. QDateTimeEdit
// has one, as every QAbstractSpinBox does, but it reads a "value" property
// that QDateTimeEdit lacks: no number at all. What it gives a screen reader is
// its text as the accessible value, and so does this field ("23.01.2017").
#pragma once

#include <QAccessibleWidget>

class TDateField;

class TDateFieldAccessible : public QAccessibleWidget,
                             public QAccessibleTextInterface,
                             public QAccessibleEditableTextInterface {
public:
    explicit TDateFieldAccessible(TDateField *Field);

    int childCount() const override { return 0; }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    // Name: the accessible name; Value: the text shown.
    QString text(QAccessible::Text Kind) const override;
    QAccessible::State state() const override;
    void *interface_cast(QAccessible::InterfaceType Type) override;

    QStringList actionNames() const override;
    void doAction(const QString &ActionName) override;

    // Read from the line edit; a selection is set through the field, as a
    // mouse drag sets it.
    void selection(int SelectionIndex, int *StartOffset, int *EndOffset) const override;
    int selectionCount() const override;
    void addSelection(int StartOffset, int EndOffset) override;
    void removeSelection(int SelectionIndex) override;
    void setSelection(int SelectionIndex, int StartOffset, int EndOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int Position) override;
    QString text(int StartOffset, int EndOffset) const override;
    QString textBeforeOffset(
        int Offset, QAccessible::TextBoundaryType Boundary, int *StartOffset, int *EndOffset) const override;
    QString textAfterOffset(
        int Offset, QAccessible::TextBoundaryType Boundary, int *StartOffset, int *EndOffset) const override;
    QString textAtOffset(
        int Offset, QAccessible::TextBoundaryType Boundary, int *StartOffset, int *EndOffset) const override;
    int characterCount() const override;
    QRect characterRect(int Offset) const override;
    int offsetAtPoint(const QPoint &Point) const override;
    void scrollToSubstring(int StartIndex, int EndIndex) override;
    QString attributes(int Offset, int *StartOffset, int *EndOffset) const override;

    void deleteText(int StartOffset, int EndOffset) override;
    void insertText(int Offset, const QString &Text) override;
    void replaceText(int StartOffset, int EndOffset, const QString &Text) override;

private:
    TDateField *Field() const;
    // Qt's text interface of the embedded line edit.
    QAccessibleTextInterface *Shown() const;
    // Replaces the text from Start to End with Text, as typed input.
    void Edit(int StartOffset, int EndOffset, const QString &Text);
};
