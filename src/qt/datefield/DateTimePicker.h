// The date picker: a date field with a drop-down month calendar over one
// TDateTime value. The user changes only the day; the time of day the value
// carries survives every edit, which the age calculation relies on.
//
// What the field shows and how typing changes it is the field's (TDateField,
// TDateEntry); the value and its rules are TPickerValue's. The picker hands
// each real date the field comes to show, and each day chosen in the
// calendar, to the value. What the field shows need not be a real date
// while the user types; Date() then fails.
#pragma once

#include "age/Calendar.h"
#include "qt/datefield/DateField.h"
#include "shared/DateTimeRecord.h"
#include "shared/PickerValue.h"

#include <QColor>

#include <functional>

class QCalendarWidget;
class TCalendarPopup;

class TDateTimePicker : public TDateField {
    Q_OBJECT
    Q_PROPERTY(double Date READ Value WRITE SetDate)
    Q_PROPERTY(double Time READ Value WRITE SetTime)
    Q_PROPERTY(QColor Color READ Color WRITE SetColor)
    Q_PROPERTY(QColor FontColor READ FontColor WRITE SetFontColor)

public:
    // The local date and time now.
    using TClock = std::function<TDateTimeRecord()>;

    // The picker holds Clock's date and time until a value is set, and
    // widens two-digit years towards Clock's year. Without a clock it reads
    // the local clock that the Calculate command reads.
    explicit TDateTimePicker(QWidget *parent = nullptr);
    explicit TDateTimePicker(TClock Clock, QWidget *parent = nullptr);

    // Both give the whole value, date and time of day, with the date the
    // field shows once what is typed is taken. They change nothing; they
    // throw EConvertError where the field would then show no real date.
    TDateTime Date() const;
    TDateTime Time() const { return Date(); }
    // Takes what is typed, as leaving the field does, and gives Date().
    TDateTime Commit();
    // The value as last taken from the field; never fails.
    TDateTime Value() const { return m_value.Value(); }

    // Takes Value's day and keeps the current time of day; the field shows
    // the new day. Throws EConvertError, leaving the value as it was, for a
    // day outside 1 January 0001 to 31 December 9999.
    void SetDate(TDateTime Value);
    // Takes Value's time of day and keeps the current day; does nothing when
    // the time of day is the same.
    void SetTime(TDateTime Value);

    QColor Color() const { return palette().color(QPalette::Base); }
    void SetColor(const QColor &Value) { SetPaletteColor(QPalette::Base, Value); }
    QColor FontColor() const { return palette().color(QPalette::Text); }
    void SetFontColor(const QColor &Value) { SetPaletteColor(QPalette::Text, Value); }

    // True while the calendar is open.
    bool DroppedDown() const { return m_value.DroppedDown(); }
    // The drop-down calendar. It is made on first use, not with the picker:
    // building it is about a quarter of the program's start-up work, and it
    // is not seen before the user opens it.
    QCalendarWidget *CalendarWidget();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    // Every change of the value that the field or the calendar reports.
    void Changed();

protected:
    void EntryChanged() override;
    void DropDown() override;
    void mousePressEvent(QMouseEvent *Event) override;
    void paintEvent(QPaintEvent *Event) override;
    void resizeEvent(QResizeEvent *Event) override;
    void changeEvent(QEvent *Event) override;
    bool event(QEvent *Event) override;

private:
    void SetPaletteColor(QPalette::ColorRole Role, const QColor &Value);
    void CalendarDayChosen(QDate ChosenDate);
    void CalendarClosed();
    void PlaceField();
    void FitHeightToFont();

    TClock m_clock;
    TPickerValue m_value;
    TCalendarPopup *m_calendarPopup = nullptr;
};
