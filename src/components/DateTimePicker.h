// The date picker: a date field with a drop-down month calendar over one
// TDateTime value. The user changes only the day; the time of day the value
// carries survives every edit, which the age calculation relies on.
#pragma once

#include "age/AgeCalculation.h"
#include "age/DateTimeRecord.h"

#include <QColor>
#include <QDateEdit>

class QCalendarWidget;

class TDateTimePicker : public QDateEdit {
    Q_OBJECT
    Q_PROPERTY(double Date READ Date WRITE SetDate)
    Q_PROPERTY(double Time READ Time WRITE SetTime)
    Q_PROPERTY(QColor Color READ Color WRITE SetColor)
    Q_PROPERTY(QColor FontColor READ FontColor WRITE SetFontColor)

public:
    // Holds the current local date and time until a value is set.
    explicit TDateTimePicker(QWidget *parent = nullptr);

    // Both read the whole value, date and time of day.
    TDateTime Date() const;
    TDateTime Time() const;

    // Takes Value's day and keeps the current time of day. Throws
    // EConvertError, leaving the value as it was, for a day outside
    // 1 January 0001 to 31 December 9999.
    void SetDate(TDateTime Value);
    // Takes Value's time of day and keeps the current day; does nothing when
    // the time of day is the same.
    void SetTime(TDateTime Value);

    QColor Color() const;
    void SetColor(const QColor &Value);
    QColor FontColor() const;
    void SetFontColor(const QColor &Value);

    // True while the calendar is open.
    bool DroppedDown() const;

    // The drop-down calendar. It is made on first use, not with the picker:
    // building it is about a quarter of the program's start-up work, and it
    // is not seen before the user opens it. Hides QDateTimeEdit's function of
    // the name, which would put Qt's own calendar in its place.
    QCalendarWidget *calendarWidget() const;

    // Format with a two-digit year widened to four digits, so that every
    // year from 1 to 9999 can be shown and typed; quoted text is left alone.
    static QString FourDigitYearFormat(const QString &Format);

signals:
    // Every change the field or the calendar reports.
    void Changed();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool focusNextPrevChild(bool next) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void EnsureCalendar();
    void StoreValue(TDateTime Value);
    void ShowRecordInField();
    void FieldDateChanged(QDate NewDate);
    void CalendarDayChosen(QDate ChosenDate);
    void CalendarOpened();
    void CalendarClosed();
    void OpenCalendar();
    void SelectNeighbourSection(int Step);
    void FitHeightToFont();

    TDateTime m_value = 0;
    // What the field and the calendar hold: the value to the millisecond.
    TDateTimeRecord m_controlRecord {};
    // The last change reported while the calendar is open.
    TDateTimeRecord m_lastChange {};
    bool m_droppedDown = false;
    bool m_showingRecord = false;
    QWidget *m_calendarPopup = nullptr;
};
