#include "qt/datefield/CalendarPopup.h"

#include "qt/datefield/DateFieldStyle.h"

#include <QAbstractSpinBox>
#include <QAccessible>
#include <QApplication>
#include <QCalendarWidget>
#include <QMouseEvent>
#include <QScreen>
#include <QTableView>
#include <QTextCharFormat>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

TCalendarPopup::TCalendarPopup(QAbstractSpinBox *Field)
    : QWidget(Field, Qt::Popup)
    , m_field(Field)
{
    setAccessibleName(QStringLiteral("Takvim"));
    m_calendar = new QCalendarWidget(this);
    m_calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    if (auto *Days = m_calendar->findChild<QTableView *>())
        Days->installEventFilter(this);
    KeepApplicationLook();

    // The month navigation buttons show only arrows; these are their
    // accessible names.
    if (auto *Previous = m_calendar->findChild<QToolButton *>(QStringLiteral("qt_calendar_prevmonth")))
        Previous->setAccessibleName(QStringLiteral("Önceki ay"));
    if (auto *Next = m_calendar->findChild<QToolButton *>(QStringLiteral("qt_calendar_nextmonth")))
        Next->setAccessibleName(QStringLiteral("Sonraki ay"));

    auto *Layout = new QVBoxLayout(this);
    Layout->setContentsMargins(0, 0, 0, 0);
    Layout->addWidget(m_calendar);

    connect(m_calendar, &QCalendarWidget::clicked, this, &TCalendarPopup::Choose);
    connect(m_calendar, &QCalendarWidget::activated, this, &TCalendarPopup::Choose);
}

void TCalendarPopup::KeepApplicationLook()
{
    // The popup would inherit the field's yellow palette and its large bold
    // italic font; the calendar keeps the application's font and palette.
    QFont CalendarFont = QApplication::font(m_calendar);
    CalendarFont.setResolveMask(QFont::AllPropertiesResolved);
    setFont(CalendarFont);
    QPalette CalendarPalette = QApplication::palette(m_calendar);
    CalendarPalette.setResolveMask(~QPalette::ResolveMask {});
    setPalette(CalendarPalette);

    // Every day in the WindowText colour: QCalendarWidget's red weekends mark
    // days off that differ from country to country.
    QTextCharFormat Day;
    Day.setForeground(CalendarPalette.color(QPalette::WindowText));
    for (int Weekday = Qt::Monday; Weekday <= Qt::Sunday; ++Weekday)
        m_calendar->setWeekdayTextFormat(Qt::DayOfWeek(Weekday), Day);
}

void TCalendarPopup::Open(QDate Date)
{
    m_calendar->setSelectedDate(Date);
    adjustSize();

    const QRect Screen = m_field->screen()->availableGeometry();
    QPoint Place = m_field->mapToGlobal(QPoint(0, m_field->height()));
    if (Place.y() + height() > Screen.bottom() + 1)
        Place.setY(m_field->mapToGlobal(QPoint(0, 0)).y() - height());
    Place.setX(std::clamp(Place.x(), Screen.left(), std::max(Screen.left(), Screen.right() + 1 - width())));
    Place.setY(std::max(Place.y(), Screen.top()));
    move(Place);

    show();
    m_calendar->setFocus(Qt::PopupFocusReason);
}

bool TCalendarPopup::eventFilter(QObject *Watched, QEvent *Event)
{
    // Qt sends the focus event for the current day first and then the table's
    // own, which leaves a screen reader on the table; a second focus event for
    // the day, queued after them, puts the reader's focus on the day.
    if (Event->type() == QEvent::FocusIn) {
        auto *Days = static_cast<QTableView *>(Watched);
        auto Announce = [Days] { AnnounceCurrentDay(Days); };
        QMetaObject::invokeMethod(this, Announce, Qt::QueuedConnection);
    }
    return QWidget::eventFilter(Watched, Event);
}

void TCalendarPopup::AnnounceCurrentDay(QTableView *Days)
{
    if (!QAccessible::isActive() || !Days->hasFocus())
        return;
    QAccessibleInterface *Table = QAccessible::queryAccessibleInterface(Days);
    QAccessibleInterface *Day = Table ? Table->focusChild() : nullptr;
    if (!Day)
        return;
    QAccessibleEvent Focus(Days, QAccessible::Focus);
    Focus.setChild(Table->indexOfChild(Day));
    QAccessible::updateAccessibility(&Focus);
}

void TCalendarPopup::mousePressEvent(QMouseEvent *Event)
{
    // A press on the field's drop-down arrow closes the popup and must not
    // open it again when Qt replays the press to the field (WA_NoMouseReplay).
    const QPoint OnField = m_field->mapFromGlobal(Event->globalPosition().toPoint());
    setAttribute(Qt::WA_NoMouseReplay, DateFieldRect(*m_field, QStyle::SC_ComboBoxArrow).contains(OnField));
    QWidget::mousePressEvent(Event);
}

void TCalendarPopup::hideEvent(QHideEvent *Event)
{
    QWidget::hideEvent(Event);
    emit Closed();
}

void TCalendarPopup::Choose(QDate Date)
{
    // Reported while the calendar is still open, then closed.
    emit DayChosen(Date);
    hide();
}
