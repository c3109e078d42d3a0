#include "qt/datefield/DateTimePicker.h"

#include "qt/base/LineMetrics.h"
#include "qt/datefield/CalendarPopup.h"
#include "qt/datefield/DateFieldStyle.h"
#include "shared/LocalClock.h"

#include <QCalendarWidget>
#include <QLineEdit>
#include <QMouseEvent>
#include <QStylePainter>

#include <exception>
#include <memory>

namespace {

// The field's frame and margins around one line of text: eight single-pixel
// borders.
constexpr int FrameHeight = 8;

// The year two-digit years are widened towards: the current year, or, where
// the clock gives none, the year of TDateTime's epoch.
int ReferenceYear()
{
    try {
        return LocalToday().Year;
    } catch (const std::exception &) {
        return 1899;
    }
}

QDate QDateOf(const TCalendarDate &Date)
{
    return QDate(Date.Year, Date.Month, Date.Day);
}

} // namespace

TDateTimePickerWidget::TDateTimePickerWidget(QWidget *parent)
    : TDateField(&ReferenceYear, parent)
    , m_value(TPickerValue::Now())
{
    ShowDate(m_value.Date());
    FitHeightToFont();
}

TDateTime TDateTimePickerWidget::Commit()
{
    TakeTyping();
    if (!Entry().Date())
        throw EConvertError();
    return Value();
}

void TDateTimePickerWidget::SetDate(TDateTime Value)
{
    m_value.SetDate(Value);
    ShowDate(m_value.Date());
}

void TDateTimePickerWidget::SetTime(TDateTime Value)
{
    m_value.SetTime(Value);
    ShowDate(m_value.Date());
}

QCalendarWidget *TDateTimePickerWidget::CalendarWidget()
{
    if (!m_calendarPopup) {
        m_calendarPopup = new TCalendarPopup(this);
        m_calendarPopup->Calendar()->setDateRange(QDate(MinEncodableYear, 1, 1), QDate(MaxEncodableYear, 12, 31));
        connect(m_calendarPopup, &TCalendarPopup::DayChosen, this, &TDateTimePickerWidget::CalendarDayChosen);
        connect(m_calendarPopup, &TCalendarPopup::Closed, this, &TDateTimePickerWidget::CalendarClosed);
    }
    return m_calendarPopup->Calendar();
}

QSize TDateTimePickerWidget::sizeHint() const
{
    ensurePolished();
    const QString Widest = Format().Literal(0) + QStringLiteral("00") + Format().Literal(1) + QStringLiteral("00")
        + Format().Literal(2) + QStringLiteral("0000") + Format().Literal(3);
    const QSize Text(fontMetrics().horizontalAdvance(Widest + u' '), fontMetrics().height());
    const QStyleOptionComboBox Option = DateFieldOption(*this);
    return style()->sizeFromContents(QStyle::CT_ComboBox, &Option, Text, this);
}

QSize TDateTimePickerWidget::minimumSizeHint() const
{
    return sizeHint();
}

void TDateTimePickerWidget::EntryChanged()
{
    // A valid date the field comes to show sets the value's date, keeping its
    // time of day.
    const std::optional<TCalendarDate> Shown = Entry().Date();
    if (Shown && !m_value.DroppedDown())
        m_value.Changed(m_value.RecordOf(*Shown));
}

void TDateTimePickerWidget::DropDown()
{
    if (DroppedDown() || isReadOnly())
        return;
    TakeTyping();
    CalendarWidget();
    m_value.DropDown();
    update();
    m_calendarPopup->Open(QDateOf(Entry().NearestDate(m_value.Date())));
}

void TDateTimePickerWidget::mousePressEvent(QMouseEvent *Event)
{
    if (Event->button() == Qt::LeftButton
        && DateFieldRect(*this, QStyle::SC_ComboBoxArrow).contains(Event->position().toPoint())) {
        DropDown();
        Event->accept();
        return;
    }
    TDateField::mousePressEvent(Event);
}

void TDateTimePickerWidget::paintEvent(QPaintEvent *)
{
    QStylePainter Painter(this);
    Painter.drawComplexControl(QStyle::CC_ComboBox, DateFieldOption(*this, DroppedDown()));
}

void TDateTimePickerWidget::resizeEvent(QResizeEvent *Event)
{
    TDateField::resizeEvent(Event);
    PlaceField();
}

void TDateTimePickerWidget::changeEvent(QEvent *Event)
{
    TDateField::changeEvent(Event);
    if (Event->type() == QEvent::FontChange)
        FitHeightToFont();
    else if (Event->type() == QEvent::StyleChange)
        PlaceField();
}

bool TDateTimePickerWidget::event(QEvent *Event)
{
    const bool Handled = TDateField::event(Event);
    if (Event->type() == QEvent::LayoutDirectionChange || Event->type() == QEvent::ApplicationLayoutDirectionChange)
        PlaceField();
    return Handled;
}

void TDateTimePickerWidget::SetPaletteColor(QPalette::ColorRole Role, const QColor &Value)
{
    QPalette Palette = palette();
    Palette.setColor(Role, Value);
    setPalette(Palette);
}

void TDateTimePickerWidget::CalendarDayChosen(QDate ChosenDate)
{
    if (!DroppedDown())
        return;
    m_value.Changed(m_value.RecordOf({static_cast<uint16_t>(ChosenDate.year()),
        static_cast<uint16_t>(ChosenDate.month()), static_cast<uint16_t>(ChosenDate.day())}));
    ShowDate(m_value.Date());
}

void TDateTimePickerWidget::CalendarClosed()
{
    if (!DroppedDown())
        return;
    m_value.CloseUp();
    update();
}

void TDateTimePickerWidget::PlaceField()
{
    lineEdit()->setGeometry(DateFieldRect(*this, QStyle::SC_ComboBoxEditField));
}

void TDateTimePickerWidget::FitHeightToFont()
{
    resize(width(), MeasureLine(font()).TextHeight() + FrameHeight);
}

TDateTimePicker::TDateTimePicker(TForm *Owner)
    : TControl(Owner, std::make_unique<TDateTimePickerWidget>(&WidgetOf(*Owner)))
{
}

TDateTime TDateTimePicker::Date()
{
    return static_cast<TDateTimePickerWidget &>(Peer()).Commit();
}

void TDateTimePicker::SetDate(TDateTime Value)
{
    static_cast<TDateTimePickerWidget &>(Peer()).SetDate(Value);
}

void TDateTimePicker::SetTime(TDateTime Value)
{
    static_cast<TDateTimePickerWidget &>(Peer()).SetTime(Value);
}

void TDateTimePicker::SetColor(TColor Value)
{
    static_cast<TDateTimePickerWidget &>(Peer()).SetColor(QtColor(Value));
}
