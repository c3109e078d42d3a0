// A text field that edits a date section by section, as TDateEntry says:
// the entry holds what the field shows, and this widget turns each key,
// paste and mouse action into one of its commands and shows the result.
// What the date means is for a subclass: it hears of every change through
// EntryChanged().
#pragma once

#include "qt/datefield/DateEntry.h"

#include <QAbstractSpinBox>
#include <QClipboard>

#include <functional>

class QSinglePointEvent;

class TDateField : public QAbstractSpinBox {
    Q_OBJECT

public:
    // The sections come in the order of the field's locale; ReferenceYear
    // gives the year that two-digit years are widened towards.
    TDateField(std::function<int()> ReferenceYear, QWidget *parent);

    const TDateEntry &Entry() const { return m_entry; }
    const TDateFormat &Format() const { return m_entry.Format(); }

    // Replaces the whole date with Text, read as a pasted date is; false,
    // changing nothing, where the field is read-only or Text is no date.
    bool PasteText(const QString &Text);
    // Marks the text from Anchor to Position as a click (both equal) or a
    // drag does.
    void SelectText(int Anchor, int Position);
    // Marks the text from Start to End and types Text over it, or with no
    // Text presses Delete, then takes what was typed, as leaving the field
    // does; false, changing nothing, where the field is read-only or its
    // text would stay as it is.
    bool TypeText(int Start, int End, const QString &Text);

    void stepBy(int Steps) override;

protected:
    // Takes what is being typed, as leaving the field does.
    void TakeTyping();
    // Shows Date in every section, as no change of the user's.
    void ShowDate(const TCalendarDate &Date);
    // What the user changed is shown; the date it shows may be new.
    virtual void EntryChanged() { }
    // F4, Alt+Down or Alt+Up: the user asks for the drop-down.
    virtual void DropDown() { }

    bool event(QEvent *Event) override;
    bool eventFilter(QObject *Watched, QEvent *Event) override;
    void keyPressEvent(QKeyEvent *Event) override;
    void focusInEvent(QFocusEvent *Event) override;
    void focusOutEvent(QFocusEvent *Event) override;
    void contextMenuEvent(QContextMenuEvent *Event) override;
    void changeEvent(QEvent *Event) override;
    StepEnabled stepEnabled() const override;

private:
    void ShowAndReport();
    void ShowEntry();
    bool FieldMouse(QSinglePointEvent *Event);
    void Paste(QClipboard::Mode Mode);
    void Copy();
    void SelectAll();

    TDateEntry m_entry;
    // Where the mouse went down in the field, and when the last double
    // click came: a third click on its heels selects the whole date too.
    int m_pressedAt = 0;
    quint64 m_doubleClickTime = 0;
};
