// What assistive technology, a screen reader or voice control over AT-SPI,
// learns of the date field and what it may do with it. The field is one spin
// box; Increase and Decrease step the section in hand as Up and Down do.
//
// Its text is the text field's inside it, read through Qt's own interface of
// that text field, as Qt's spin boxes do; the text field itself is not
// offered, so nothing edits it past the field. An edit from outside goes
// through the field as the user's would: text inserted is typed over the
// section it lands in (or the stretch it replaces), a deletion erases as
// Delete does, and both are taken as leaving the field takes them. Setting
// the whole text is a paste, and so is inserting the clipboard's text, which
// is how AT-SPI hands a paste over: read at once, refused when it is no date.
// A cut reaches the field as a deletion. What the field refuses changes
// nothing and beeps: AT-SPI tells the tool every edit went through, whatever
// the field answers.
//
// No Value interface is offered: a date is no number a person could use.
// Qt's own date edits offer one, as every spin box of Qt's does, but it
// reads a "value" property that a date edit does not have: no number at
// all. What they give a reader is their text as the accessible value, and
// so does this field ("23.01.2017").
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

    // Read from the text field; what is marked is marked through the field,
    // as a drag marks it.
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
    // Qt's text interface of the text field inside.
    QAccessibleTextInterface *Shown() const;
    // Replaces the text from Start to End with Text as the user would.
    void Edit(int StartOffset, int EndOffset, const QString &Text);
};
