// The date picker: a date field with a drop-down month calendar over one
// TDateTime value. The user changes only the day; the time of day the value
// carries survives every edit, which the age calculation relies on.
//
// What the field shows, and how keys, pastes and the mouse change it, is
// TDateEntry's; the value is TPickerValue's. The widget turns input into the
// entry's commands, shows the entry and hands the date it shows to the
// value. What the field shows need not be a real date while the user types;
// Date() then fails.
#pragma once

#include "age/Calendar.h"
#include "age/DateTimeRecord.h"
#include "components/datefield/DateEntry.h"
#include "components/datefield/PickerValue.h"

#include <QAbstractSpinBox>
#include <QClipboard>
#include <QColor>

#include <functional>

class QCalendarWidget;
class TCalendarPopup;

class TDateTimePicker : public QAbstractSpinBox {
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
    TDateTime Time() const;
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

    QColor Color() const;
    void SetColor(const QColor &Value);
    QColor FontColor() const;
    void SetFontColor(const QColor &Value);

    // What the field shows and its sections' order, from the picker's
    // locale.
    const TDateEntry &Entry() const { return m_entry; }
    const TDateFormat &Format() const { return m_entry.Format(); }

    // Replaces the whole date with Text, read as a pasted date is; false,
    // changing nothing, where the field is read-only or Text is no date.
    bool PasteText(const QString &Text);

    // True while the calendar is open.
    bool DroppedDown() const { return m_value.DroppedDown(); }
    // The drop-down calendar. It is made on first use, not with the picker:
    // building it is about a quarter of the program's start-up work, and it
    // is not seen before the user opens it.
    QCalendarWidget *CalendarWidget();

    void stepBy(int Steps) override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    // Every change of the value that the field or the calendar reports.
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
    void changeEvent(QEvent *Event) override;
    StepEnabled stepEnabled() const override;

private:
    void TakeTyping();
    // Shows the entry in the field, then hands a new real date to the value.
    void ShowAndReport();
    void ShowEntry();
    bool FieldMouse(QMouseEvent *Event);
    void Paste(QClipboard::Mode Mode);
    void Copy();
    void SelectAll();

    void OpenCalendar();
    QDate CalendarStart() const;
    void CalendarDayChosen(QDate ChosenDate);
    void CalendarClosed();

    void PlaceField();
    void FitHeightToFont();

    TClock m_clock;
    TPickerValue m_value;
    TDateEntry m_entry;
    // Where the mouse went down in the field, and when the last double
    // click came: a third click on its heels selects the whole date too.
    int m_pressedAt = 0;
    quint64 m_doubleClickTime = 0;
    TCalendarPopup *m_calendarPopup = nullptr;
};
