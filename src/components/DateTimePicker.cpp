#include "components/DateTimePicker.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QDateTime>
#include <QKeyEvent>
#include <QLocale>
#include <QMouseEvent>
#include <QScopedValueRollback>
#include <QStyle>
#include <QStyleOptionComboBox>

#include <cmath>

namespace {

// The field's frame and margins around one line of text: eight single-pixel
// borders.
constexpr int FrameHeight = 8;

TDateTimeRecord CurrentLocalRecord()
{
    const QDateTime Now = QDateTime::currentDateTime();
    const QDate Today = Now.date();
    const QTime Clock = Now.time();
    const TDateTimeRecord Midnight {};
    TDateTimeRecord Record = RecordWithDate(Midnight, static_cast<uint16_t>(Today.year()),
        static_cast<uint16_t>(Today.month()), static_cast<uint16_t>(Today.day()));
    Record.Hour = static_cast<uint16_t>(Clock.hour());
    Record.Minute = static_cast<uint16_t>(Clock.minute());
    Record.Second = static_cast<uint16_t>(Clock.second());
    Record.Millisecond = static_cast<uint16_t>(Clock.msec());
    return Record;
}

QDate DateOf(const TDateTimeRecord &Record)
{
    return QDate(Record.Year, Record.Month, Record.Day);
}

} // namespace

TDateTimePicker::TDateTimePicker(QWidget *parent)
    : QDateEdit(parent)
{
    // The field shows dates only; UTC keeps a daylight-saving gap at some
    // local midnight from moving the day it shows.
    setTimeSpec(Qt::UTC);
    setDateRange(QDate(MinEncodableYear, 1, 1), QDate(MaxEncodableYear, 12, 31));
    setLocale(QLocale::system());
    setDisplayFormat(FourDigitYearFormat(QLocale::system().dateFormat(QLocale::ShortFormat)));
    // Up and Down cycle each of day, month and year through its own range
    // rather than stopping at its ends.
    setWrapping(true);
    setCalendarPopup(true);
    StoreValue(RecordToValue(CurrentLocalRecord()));
    connect(this, &QDateEdit::dateChanged, this, &TDateTimePicker::FieldDateChanged);
    FitHeightToFont();
}

TDateTime TDateTimePicker::Date() const
{
    return m_value;
}

TDateTime TDateTimePicker::Time() const
{
    return m_value;
}

void TDateTimePicker::SetDate(TDateTime Value)
{
    StoreValue(WithTimeOfDay(std::trunc(Value), TimeOfDayFraction(m_value)));
}

void TDateTimePicker::SetTime(TDateTime Value)
{
    const double Fraction = TimeOfDayFraction(Value);
    if (Fraction == TimeOfDayFraction(m_value))
        return;
    StoreValue(WithTimeOfDay(std::trunc(m_value), Fraction));
}

QColor TDateTimePicker::Color() const
{
    return palette().color(QPalette::Base);
}

void TDateTimePicker::SetColor(const QColor &Value)
{
    QPalette Palette = palette();
    Palette.setColor(QPalette::Base, Value);
    setPalette(Palette);
}

QColor TDateTimePicker::FontColor() const
{
    return palette().color(QPalette::Text);
}

void TDateTimePicker::SetFontColor(const QColor &Value)
{
    QPalette Palette = palette();
    Palette.setColor(QPalette::Text, Value);
    setPalette(Palette);
}

bool TDateTimePicker::DroppedDown() const
{
    return m_droppedDown;
}

QCalendarWidget *TDateTimePicker::calendarWidget() const
{
    // Making the calendar changes nothing the picker shows or holds.
    const_cast<TDateTimePicker *>(this)->EnsureCalendar();
    return QDateEdit::calendarWidget();
}

QString TDateTimePicker::FourDigitYearFormat(const QString &Format)
{
    // Qt reads "yy" (and "yyy" as "yy" and a literal y) as a two-digit year.
    QString Widened;
    bool Quoted = false;
    qsizetype Index = 0;
    while (Index < Format.size()) {
        const QChar Character = Format.at(Index);
        if (Character == u'\'')
            Quoted = !Quoted;
        if (Quoted || Character != u'y') {
            Widened += Character;
            ++Index;
            continue;
        }
        qsizetype Run = 1;
        while (Index + Run < Format.size() && Format.at(Index + Run) == u'y')
            ++Run;
        Widened += (Run == 2 || Run == 3) ? QStringLiteral("yyyy") : Format.mid(Index, Run);
        Index += Run;
    }
    return Widened;
}

void TDateTimePicker::keyPressEvent(QKeyEvent *event)
{
    const Qt::KeyboardModifiers Modifiers = event->modifiers() & ~Qt::KeypadModifier;
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
        // The arrows pick the day, month or year, not a character.
        if (Modifiers == Qt::NoModifier) {
            SelectNeighbourSection(event->key() == Qt::Key_Right ? 1 : -1);
            event->accept();
            return;
        }
        break;
    case Qt::Key_F4:
        if (Modifiers == Qt::NoModifier) {
            OpenCalendar();
            event->accept();
            return;
        }
        break;
    case Qt::Key_Down:
        if (Modifiers == Qt::AltModifier) {
            OpenCalendar();
            event->accept();
            return;
        }
        break;
    case Qt::Key_Escape:
        // Nothing to cancel in the field, and the window must not see it.
        event->accept();
        return;
    case Qt::Key_Enter:
    case Qt::Key_Return:
        // Qt passes Enter on to the window; here it must press nothing.
        QDateEdit::keyPressEvent(event);
        event->accept();
        return;
    default:
        break;
    }
    QDateEdit::keyPressEvent(event);
}

void TDateTimePicker::changeEvent(QEvent *event)
{
    QDateEdit::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        FitHeightToFont();
}

void TDateTimePicker::mousePressEvent(QMouseEvent *event)
{
    // A press on the drop-down arrow opens the calendar, which must be ours
    // by then.
    EnsureCalendar();
    QDateEdit::mousePressEvent(event);
}

bool TDateTimePicker::focusNextPrevChild(bool next)
{
    // Tab leaves the picker at once instead of walking its sections.
    return QWidget::focusNextPrevChild(next);
}

bool TDateTimePicker::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_calendarPopup) {
        if (event->type() == QEvent::Show && !m_droppedDown)
            CalendarOpened();
        else if (event->type() == QEvent::Hide && m_droppedDown)
            CalendarClosed();
    }
    return QDateEdit::eventFilter(watched, event);
}

void TDateTimePicker::EnsureCalendar()
{
    if (m_calendarPopup)
        return;
    auto *Calendar = new QCalendarWidget(this);
    Calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);

    // The popup window would inherit the field's yellow and its large bold
    // italic font; the calendar keeps the application's own.
    QFont CalendarFont = QApplication::font(Calendar);
    CalendarFont.setResolveMask(QFont::AllPropertiesResolved);
    Calendar->setFont(CalendarFont);
    QPalette CalendarPalette = QApplication::palette(Calendar);
    CalendarPalette.setResolveMask(~QPalette::ResolveMask {});
    Calendar->setPalette(CalendarPalette);

    // Connected before Qt's popup connects its own: a chosen day must reach
    // the picker while it is still dropped down, ahead of the popup closing.
    connect(Calendar, &QCalendarWidget::clicked, this, &TDateTimePicker::CalendarDayChosen);
    connect(Calendar, &QCalendarWidget::activated, this, &TDateTimePicker::CalendarDayChosen);
    setCalendarWidget(Calendar);

    // Qt's popup writes into the field the day under the keyboard cursor
    // while the user browses, and on Escape the day it held when that
    // browsing started. Only a chosen day may change the value, so the popup
    // talks to the picker through CalendarDayChosen alone.
    m_calendarPopup = Calendar->window();
    disconnect(m_calendarPopup, nullptr, this, SLOT(setDate(QDate)));
    m_calendarPopup->installEventFilter(this);
}

void TDateTimePicker::StoreValue(TDateTime Value)
{
    m_controlRecord = ValueToRecord(Value);
    m_value = Value;
    ShowRecordInField();
}

void TDateTimePicker::ShowRecordInField()
{
    // A day the field has just reported is already there; the field is only
    // rewritten when it shows another day, never under the user's typing.
    const QDate RecordDate = DateOf(m_controlRecord);
    if (date() == RecordDate)
        return;
    const QScopedValueRollback<bool> Showing(m_showingRecord, true);
    setDate(RecordDate);
}

void TDateTimePicker::FieldDateChanged(QDate NewDate)
{
    if (m_showingRecord || m_droppedDown || NewDate == DateOf(m_controlRecord))
        return;
    const TDateTimeRecord Reported = RecordWithDate(m_controlRecord,
        static_cast<uint16_t>(NewDate.year()), static_cast<uint16_t>(NewDate.month()),
        static_cast<uint16_t>(NewDate.day()));
    SetDate(RecordToValue(Reported));
    emit Changed();
}

void TDateTimePicker::CalendarDayChosen(QDate ChosenDate)
{
    if (!m_droppedDown)
        return;
    // The choice comes with the time of day the field holds, to the
    // millisecond, and is taken as it is, without keeping the value's own
    // time of day.
    m_lastChange = RecordWithDate(m_controlRecord, static_cast<uint16_t>(ChosenDate.year()),
        static_cast<uint16_t>(ChosenDate.month()), static_cast<uint16_t>(ChosenDate.day()));
    m_value = RecordToValue(m_lastChange);
    m_controlRecord = m_lastChange;
    ShowRecordInField();
    emit Changed();
}

void TDateTimePicker::CalendarOpened()
{
    m_droppedDown = true;
    m_lastChange = m_controlRecord;
}

void TDateTimePicker::CalendarClosed()
{
    m_droppedDown = false;
    SetDate(RecordToValue(m_lastChange));
}

void TDateTimePicker::OpenCalendar()
{
    if (m_droppedDown)
        return;
    // Qt opens its calendar only from a press on the drop-down arrow, where
    // it also places the popup; the keys take the same road.
    QStyleOptionComboBox Option;
    Option.initFrom(this);
    Option.editable = true;
    Option.subControls = QStyle::SC_All;
    const QPoint Arrow = style()
                             ->subControlRect(QStyle::CC_ComboBox, &Option,
                                 QStyle::SC_ComboBoxArrow, this)
                             .center();
    QMouseEvent Press(QEvent::MouseButtonPress, Arrow, mapToGlobal(Arrow), Qt::LeftButton,
        Qt::LeftButton, Qt::NoModifier);
    mousePressEvent(&Press);
}

void TDateTimePicker::SelectNeighbourSection(int Step)
{
    const int Index = currentSectionIndex() + Step;
    if (Index < 0 || Index >= sectionCount())
        return;
    setCurrentSectionIndex(Index);
    setSelectedSection(currentSection());
}

void TDateTimePicker::FitHeightToFont()
{
    resize(width(), fontMetrics().height() + FrameHeight);
}
