#include "components/datefield/CalendarPopup.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QMouseEvent>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QVBoxLayout>

#include <algorithm>

TCalendarPopup::TCalendarPopup(QWidget *Owner)
    : QWidget(Owner, Qt::Popup)
    , m_owner(Owner)
    , m_calendar(new QCalendarWidget(this))
{
    m_calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);

    // The popup would inherit the field's yellow and its large bold italic
    // font; the calendar keeps the application's own look.
    QFont CalendarFont = QApplication::font(m_calendar);
    CalendarFont.setResolveMask(QFont::AllPropertiesResolved);
    setFont(CalendarFont);
    QPalette CalendarPalette = QApplication::palette(m_calendar);
    CalendarPalette.setResolveMask(~QPalette::ResolveMask {});
    setPalette(CalendarPalette);

    auto *Layout = new QVBoxLayout(this);
    Layout->setContentsMargins(0, 0, 0, 0);
    Layout->addWidget(m_calendar);

    connect(m_calendar, &QCalendarWidget::clicked, this, &TCalendarPopup::Choose);
    connect(m_calendar, &QCalendarWidget::activated, this, &TCalendarPopup::Choose);
}

void TCalendarPopup::Open(QDate Date)
{
    m_calendar->setSelectedDate(Date);
    adjustSize();

    const QRect Screen = m_owner->screen()->availableGeometry();
    QPoint Place = m_owner->mapToGlobal(QPoint(0, m_owner->height()));
    if (Place.y() + height() > Screen.bottom() + 1)
        Place.setY(m_owner->mapToGlobal(QPoint(0, 0)).y() - height());
    Place.setX(std::clamp(Place.x(), Screen.left(), std::max(Screen.left(), Screen.right() + 1 - width())));
    Place.setY(std::max(Place.y(), Screen.top()));
    move(Place);

    show();
    m_calendar->setFocus(Qt::PopupFocusReason);
}

void TCalendarPopup::mousePressEvent(QMouseEvent *Event)
{
    // A press on the owner's drop-down arrow closes the calendar and must
    // not open it again when Qt hands the press on to the owner.
    QStyleOptionComboBox Option;
    Option.initFrom(m_owner);
    Option.editable = true;
    const QRect Arrow =
        m_owner->style()->subControlRect(QStyle::CC_ComboBox, &Option, QStyle::SC_ComboBoxArrow, m_owner);
    const QPoint OnOwner = m_owner->mapFromGlobal(Event->globalPosition().toPoint());
    setAttribute(Qt::WA_NoMouseReplay, Arrow.contains(OnOwner));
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
