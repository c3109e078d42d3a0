// The date picker: a date field with a calendar popup, editing one TDateTime
// value. The user changes only the date; the time of day the value carries
// survives every edit, which the age calculation relies on.
//
// What the field shows and how typing changes it is the field's (TDateField,
// TDateEntry); the value and its rules are TPickerValue's. The widget passes
// each valid date the field comes to show, and each date chosen in the
// calendar, to the value. The field's text need not be a valid date while the
// user types; Date() then throws.
#pragma once

#include "age/Calendar.h"
#include "components/DateTimePicker.h"
#include "components/Form.h"
#include "qt/base/ControlPeer.h"
#include "qt/datefield/DateField.h"
#include "shared/PickerValue.h"

#include <QColor>

class QCalendarWidget;
class TCalendarPopup;

// The widget of a TDateTimePicker.
class TDateTimePickerWidget : public TDateField, public TControlPeer {
    Q_OBJECT

public:
    // The picker holds the current local date and time until a value is set,
    // and widens two-digit years towards the current year.
    explicit TDateTimePickerWidget(QWidget *parent = nullptr);

    QWidget &Widget() override { return *this; }

    // Commits the typing, as focus out does, and returns the whole value, date
    // and time of day. Throws EConvertError where the field then shows no
    // valid date.
    TDateTime Commit();
    // The value as last committed from the field; never throws.
    TDateTime Value() const { return m_value.Value(); }

    // Sets the date to Value's, keeping the current time of day; the field
    // shows the new date. Throws EConvertError, leaving the value as it was,
    // for a day outside 1 January 0001 to 31 December 9999.
    void SetDate(TDateTime Value);
    // Sets the time of day to Value's, keeping the date; does nothing when the
    // time of day is the same.
    void SetTime(TDateTime Value);

    // The field's background and text colours: the Base and Text palette
    // roles.
    void SetColor(const QColor &Value) { SetPaletteColor(QPalette::Base, Value); }
    void SetFontColor(const QColor &Value) override { SetPaletteColor(QPalette::Text, Value); }

    // True while the calendar is open.
    bool DroppedDown() const { return m_value.DroppedDown(); }
    // The calendar popup's QCalendarWidget, created on first use (as
    // QDateTimeEdit::calendarWidget() is), not with the picker: building it is
    // about a quarter of the program's start-up work, and it is not seen
    // before the user opens it.
    QCalendarWidget *CalendarWidget();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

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

    TPickerValue m_value;
    TCalendarPopup *m_calendarPopup = nullptr;
};
