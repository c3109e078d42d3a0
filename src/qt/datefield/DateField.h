// A spin box that edits a date section by section, as TDateEntry says: the
// entry holds what the field shows, and this widget turns each key event,
// paste and mouse event into one of its calls and shows the result. What the
// date means is for a subclass, notified of every change through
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

    // Replaces the whole date with Text, parsed as a paste is; returns false,
    // changing nothing, where the field is read-only or Text is not a date.
    bool PasteText(const QString &Text);
    // Selects the text from Anchor to Position, as a click (both equal) or a
    // drag does.
    void SelectText(int Anchor, int Position);
    // Selects the text from Start to End and types Text over it (with no Text,
    // presses Delete), then commits the edit as focus out does; returns false,
    // changing nothing, where the field is read-only or its text would not
    // change.
    bool TypeText(int Start, int End, const QString &Text);

    void stepBy(int Steps) override;

protected:
    // Commits the typing in progress, as focus out does.
    void TakeTyping();
    // Shows Date in every section, not as a user edit.
    void ShowDate(const TCalendarDate &Date);
    // Called once a user edit is shown; the date shown may have changed.
    virtual void EntryChanged() { }
    // F4, Alt+Down or Alt+Up: the user requests the popup.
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
    // Where the last mouse press was, and when the last double-click came: a
    // triple-click selects the whole date too.
    int m_pressedAt = 0;
    quint64 m_doubleClickTime = 0;
};
