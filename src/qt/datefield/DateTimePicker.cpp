#include "qt/datefield/DateTimePicker.h"

#include "qt/base/LineMetrics.h"
#include "qt/base/LocalClock.h"
#include "qt/datefield/CalendarPopup.h"
#include "qt/datefield/DateFieldStyle.h"

#include <QCalendarWidget>
#include <QLineEdit>
#include <QMouseEvent>
#include <QStylePainter>
#include <QTime>

namespace {

// The field's frame and margins around one line of text: eight single-pixel
// borders.
constexpr int FrameHeight = 8;

// Today on the clock the Calculate command reads, at the time of day now;
// 30 December 1899 at 00:00 where that clock gives no date a record holds.
TDateTimeRecord LocalNow()
{
    const QTime Clock = QTime::currentTime();
    try {
        const TCalendarDate Today = TLocalClock::Today();
        TDateTimeRecord Record = RecordWithDate(TDateTimeRecord {}, Today.Year, Today.Month, Today.Day);
        Record.Hour = static_cast<uint16_t>(Clock.hour());
        Record.Minute = static_cast<uint16_t>(Clock.minute());
        Record.Second = static_cast<uint16_t>(Clock.second());
        Record.Millisecond = static_cast<uint16_t>(Clock.msec());
        return Record;
    } catch (const std::exception &) {
        return ValueToRecord(0);
    }
}

QDate QDateOf(const TCalendarDate &Date)
{
    return QDate(Date.Year, Date.Month, Date.Day);
}

} // namespace

TDateTimePicker::TDateTimePicker(QWidget *parent)
    : TDateTimePicker(&LocalNow, parent)
{
}

TDateTimePicker::TDateTimePicker(TClock Clock, QWidget *parent)
    : TDateField([Clock] { return static_cast<int>(Clock().Year); }, parent)
    , m_clock(std::move(Clock))
    , m_value(RecordToValue(m_clock()))
{
    ShowDate(m_value.Date());
    FitHeightToFont();
}

TDateTime TDateTimePicker::Date() const
{
    const std::optional<TCalendarDate> Shown = Entry().DateOnceTaken();
    if (!Shown)
        throw EConvertError();
    return *Shown == m_value.Date() ? m_value.Value() : m_value.WithDate(*Shown);
}

TDateTime TDateTimePicker::Commit()
{
    TakeTyping();
    return Date();
}

void TDateTimePicker::SetDate(TDateTime Value)
{
    m_value.SetDate(Value);
    ShowDate(m_value.Date());
}

void TDateTimePicker::SetTime(TDateTime Value)
{
    m_value.SetTime(Value);
    ShowDate(m_value.Date());
}

QCalendarWidget *TDateTimePicker::CalendarWidget()
{
    if (!m_calendarPopup) {
        m_calendarPopup = new TCalendarPopup(this);
        m_calendarPopup->Calendar()->setDateRange(QDate(MinEncodableYear, 1, 1), QDate(MaxEncodableYear, 12, 31));
        connect(m_calendarPopup, &TCalendarPopup::DayChosen, this, &TDateTimePicker::CalendarDayChosen);
        connect(m_calendarPopup, &TCalendarPopup::Closed, this, &TDateTimePicker::CalendarClosed);
    }
    return m_calendarPopup->Calendar();
}

QSize TDateTimePicker::sizeHint() const
{
    ensurePolished();
    const QString Widest = Format().Literal(0) + QStringLiteral("00") + Format().Literal(1) + QStringLiteral("00")
        + Format().Literal(2) + QStringLiteral("0000") + Format().Literal(3);
    const QSize Text(fontMetrics().horizontalAdvance(Widest + u' '), fontMetrics().height());
    const QStyleOptionComboBox Option = DateFieldOption(*this);
    return style()->sizeFromContents(QStyle::CT_ComboBox, &Option, Text, this);
}

QSize TDateTimePicker::minimumSizeHint() const
{
    return sizeHint();
}

void TDateTimePicker::EntryChanged()
{
    // The value takes the day of a real date the field comes to show,
    // keeping its time of day.
    const std::optional<TCalendarDate> Shown = Entry().Date();
    if (Shown && m_value.TakeShownDate(*Shown))
        emit Changed();
}

void TDateTimePicker::DropDown()
{
    if (DroppedDown() || isReadOnly())
        return;
    TakeTyping();
    CalendarWidget();
    m_value.DropDown();
    update();
    m_calendarPopup->Open(QDateOf(Entry().NearestDate(m_value.Date())));
}

void TDateTimePicker::mousePressEvent(QMouseEvent *Event)
{
    if (Event->button() == Qt::LeftButton
        && DateFieldRect(*this, QStyle::SC_ComboBoxArrow).contains(Event->position().toPoint())) {
        DropDown();
        Event->accept();
        return;
    }
    TDateField::mousePressEvent(Event);
}

void TDateTimePicker::paintEvent(QPaintEvent *)
{
    QStylePainter Painter(this);
    Painter.drawComplexControl(QStyle::CC_ComboBox, DateFieldOption(*this, DroppedDown()));
}

void TDateTimePicker::resizeEvent(QResizeEvent *Event)
{
    TDateField::resizeEvent(Event);
    PlaceField();
}

void TDateTimePicker::changeEvent(QEvent *Event)
{
    TDateField::changeEvent(Event);
    if (Event->type() == QEvent::FontChange)
        FitHeightToFont();
    else if (Event->type() == QEvent::StyleChange)
        PlaceField();
}

bool TDateTimePicker::event(QEvent *Event)
{
    const bool Handled = TDateField::event(Event);
    if (Event->type() == QEvent::LayoutDirectionChange || Event->type() == QEvent::ApplicationLayoutDirectionChange)
        PlaceField();
    return Handled;
}

void TDateTimePicker::SetPaletteColor(QPalette::ColorRole Role, const QColor &Value)
{
    QPalette Palette = palette();
    Palette.setColor(Role, Value);
    setPalette(Palette);
}

void TDateTimePicker::CalendarDayChosen(QDate ChosenDate)
{
    if (!DroppedDown())
        return;
    m_value.CalendarChose({static_cast<uint16_t>(ChosenDate.year()), static_cast<uint16_t>(ChosenDate.month()),
        static_cast<uint16_t>(ChosenDate.day())});
    ShowDate(m_value.Date());
    emit Changed();
}

void TDateTimePicker::CalendarClosed()
{
    if (!DroppedDown())
        return;
    m_value.CloseUp();
    update();
}

void TDateTimePicker::PlaceField()
{
    lineEdit()->setGeometry(DateFieldRect(*this, QStyle::SC_ComboBoxEditField));
}

void TDateTimePicker::FitHeightToFont()
{
    resize(width(), MeasureLine(font()).TextHeight() + FrameHeight);
}
