// The date picker: a date field with a drop-down month calendar over one
// TDateTime value. The user changes only the day; the time of day the value
// carries survives every edit, which the age calculation relies on.
//
// The field edits day, month and year in the order of the user's short date
// format (see TDateEntry for how typing works). What it shows need not be a
// real date while the user types; reading the value takes what was typed,
// and fails when the field then shows no real date.
#pragma once

#include "age/Calendar.h"
#include "age/DateTimeRecord.h"
#include "components/datefield/DateEntry.h"

#include <QAbstractSpinBox>
#include <QClipboard>
#include <QColor>

class QCalendarWidget;
class QStyleOptionComboBox;
class TCalendarPopup;

class TDateTimePicker : public QAbstractSpinBox {
    Q_OBJECT
    Q_PROPERTY(double Date READ Date WRITE SetDate)
    Q_PROPERTY(double Time READ Time WRITE SetTime)
    Q_PROPERTY(QColor Color READ Color WRITE SetColor)
    Q_PROPERTY(QColor FontColor READ FontColor WRITE SetFontColor)

public:
    // Holds the current local date and time until a value is set.
    explicit TDateTimePicker(QWidget *parent = nullptr);

    // Both read the whole value, date and time of day. What is being typed
    // is taken first; throws EConvertError, and the field keeps showing what
    // was typed, when that is no real date.
    TDateTime Date();
    TDateTime Time();

    // Takes Value's day and keeps the current time of day; the field shows
    // the new day. Throws EConvertError, leaving the value as it was, for a
    // day outside 1 January 0001 to 31 December 9999.
    void SetDate(TDateTime Value);
    // Takes Value's time of day and keeps the current day; does nothing when
    // the time of day is the same.
    void SetTime(TDateTime Value);

    QColor Color() const;
    void SetColor(const QColor &Value);
    QColor FontColor() const;
    void SetFontColor(const QColor &Value);

    // The order and look of the field's sections, from the picker's locale.
    const TDateFormat &Format() const { return m_entry.Format(); }

    // True while the calendar is open.
    bool DroppedDown() const;

    // The drop-down calendar. It is made on first use, not with the picker:
    // building it is about a quarter of the program's start-up work, and it
    // is not seen before the user opens it.
    QCalendarWidget *CalendarWidget();

    void stepBy(int Steps) override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    // Every change the field or the calendar reports.
    void Changed();

protected:
    bool event(QEvent *Event) override;
    bool eventFilter(QObject *Watched, QEvent *Event) override;
    void keyPressEvent(QKeyEvent *Event) override;
    void focusInEvent(QFocusEvent *Event) override;
    void focusOutEvent(QFocusEvent *Event) override;
    void mousePressEvent(QMouseEvent *Event) override;
    void contextMenuEvent(QContextMenuEvent *Event) override;
    void paintEvent(QPaintEvent *Event) override;
    void resizeEvent(QResizeEvent *Event) override;
    void showEvent(QShowEvent *Event) override;
    void changeEvent(QEvent *Event) override;
    StepEnabled stepEnabled() const override;

private:
    // The value and what the field holds for it.
    void StoreValue(TDateTime Value);
    void TakeDayKeepingTimeOfDay(TDateTime Value);
    void ShowValueInField();

    // What the user does in the field.
    void TypeText(const QString &Text);
    bool EditsFreeText() const;
    void EditFreeText(QKeyEvent *Event);
    void SelectSection(int Index);
    void TakeTyping();
    void Paste(QClipboard::Mode Mode);
    void Copy();
    void ShowEntry();
    void ReportShownDate();
    void ShowAndReport();
    bool HandleFieldMouse(QEvent *Event);

    // The drop-down calendar.
    void OpenCalendar();
    void CalendarDayChosen(QDate ChosenDate);
    void CalendarClosed();

    void InitComboOption(QStyleOptionComboBox &Option) const;
    void PlaceField();
    void FitHeightToFont();

    TDateTime m_value = 0;
    // What the field and the calendar hold: the value to the millisecond.
    TDateTimeRecord m_controlRecord {};
    // The last change reported while the calendar is open.
    TDateTimeRecord m_lastChange {};
    bool m_droppedDown = false;
    TDateEntry m_entry;
    TCalendarPopup *m_calendarPopup = nullptr;
};
