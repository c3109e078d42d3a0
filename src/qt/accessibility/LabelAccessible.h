// What assistive technology, a screen reader over AT-SPI, learns of a label:
// static text named after the result it holds, whose text is that result as
// the label shows it. A label paints itself, so Qt would otherwise see only
// an empty widget.
#pragma once

#include <QAccessibleWidget>

class TLabelWidget;

class TLabelAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit TLabelAccessible(TLabelWidget *Label);

    // Name: the accessible name, or the shown text where the label has none.
    // Value: the shown text.
    QString text(QAccessible::Text Kind) const override;
    void *interface_cast(QAccessible::InterfaceType Type) override;

    // The shown text, read-only: nothing can be selected and there is no
    // cursor, as on the screen.
    void selection(int SelectionIndex, int *StartOffset, int *EndOffset) const override;
    int selectionCount() const override;
    void addSelection(int StartOffset, int EndOffset) override;
    void removeSelection(int SelectionIndex) override;
    void setSelection(int SelectionIndex, int StartOffset, int EndOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int Position) override;
    QString text(int StartOffset, int EndOffset) const override;
    int characterCount() const override;
    // In screen coordinates, where the label paints the character.
    QRect characterRect(int Offset) const override;
    int offsetAtPoint(const QPoint &Point) const override;
    void scrollToSubstring(int StartIndex, int EndIndex) override;
    QString attributes(int Offset, int *StartOffset, int *EndOffset) const override;

private:
    TLabelWidget *Label() const;
};
