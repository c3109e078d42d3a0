// A label's accessible interface for AT-SPI clients (screen readers): role
// StaticText, named by the result it shows, which is also its text. The label
// paints its own text, so Qt would otherwise see an empty widget.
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

    // Read-only text: no selection and no cursor, as on the screen.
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
