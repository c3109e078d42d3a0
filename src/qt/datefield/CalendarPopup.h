// The calendar popup under the date field. Browsing in it changes nothing;
// only a date chosen with a click, Enter or a double-click is reported. Escape
// or a click outside closes it without a choice.
#pragma once

#include <QDate>
#include <QWidget>

class QAbstractSpinBox;
class QCalendarWidget;
class QTableView;

class TCalendarPopup : public QWidget {
    Q_OBJECT

public:
    // Field is the date field the calendar drops down from; the popup is its
    // child.
    explicit TCalendarPopup(QAbstractSpinBox *Field);

    QCalendarWidget *Calendar() const { return m_calendar; }

    // Shows the popup with Date selected, below the field (above it where the
    // screen has no room below), with the keyboard focus in the calendar.
    void Open(QDate Date);

signals:
    void DayChosen(QDate Date);
    void Closed();

protected:
    bool eventFilter(QObject *Watched, QEvent *Event) override;
    void mousePressEvent(QMouseEvent *Event) override;
    void hideEvent(QHideEvent *Event) override;

private:
    // Sends a focus event for the current day, as Qt does whenever the current
    // index moves to another day.
    static void AnnounceCurrentDay(QTableView *Days);
    void KeepApplicationLook();
    void Choose(QDate Date);

    QAbstractSpinBox *m_field;
    QCalendarWidget *m_calendar = nullptr;
};
