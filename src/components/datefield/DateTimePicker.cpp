#include "components/datefield/DateTimePicker.h"

#include "components/base/LocalClock.h"
#include "components/datefield/CalendarPopup.h"
#include "components/datefield/DateFieldStyle.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QStylePainter>

#include <algorithm>

namespace {

// The field's frame and margins around one line of text: eight single-pixel
// borders.
constexpr int FrameHeight = 8;

// Up and Down step one, Page Up and Page Down ten.
constexpr int PageSteps = 10;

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

std::function<int()> YearOf(const TDateTimePicker::TClock &Clock)
{
    return [Clock] { return static_cast<int>(Clock().Year); };
}

TDateEntry::TMove MoveFor(int Key)
{
    switch (Key) {
    case Qt::Key_Left:
        return TDateEntry::Left;
    case Qt::Key_Right:
        return TDateEntry::Right;
    case Qt::Key_Home:
        return TDateEntry::Home;
    default:
        return TDateEntry::End;
    }
}

} // namespace

TDateTimePicker::TDateTimePicker(QWidget *parent)
    : TDateTimePicker(&LocalNow, parent)
{
}

TDateTimePicker::TDateTimePicker(TClock Clock, QWidget *parent)
    : QAbstractSpinBox(parent)
    , m_clock(std::move(Clock))
    , m_value(RecordToValue(m_clock()))
    , m_entry(TDateFormat::FromLocale(locale()), YearOf(m_clock))
{
    setButtonSymbols(QAbstractSpinBox::NoButtons);
    setInputMethodHints(Qt::ImhDate | Qt::ImhPreferNumbers);
    lineEdit()->installEventFilter(this);
    // Text dropped on the field would bypass the entry; a paste is the way.
    lineEdit()->setAcceptDrops(false);
    m_entry.Show(m_value.Date());
    ShowEntry();
    FitHeightToFont();
}

TDateTime TDateTimePicker::Date() const
{
    const std::optional<TCalendarDate> Shown = m_entry.DateOnceTaken();
    if (!Shown)
        throw EConvertError();
    return *Shown == m_value.Date() ? m_value.Value() : m_value.WithDate(*Shown);
}

TDateTime TDateTimePicker::Time() const
{
    return Date();
}

TDateTime TDateTimePicker::Commit()
{
    TakeTyping();
    return Date();
}

void TDateTimePicker::SetDate(TDateTime Value)
{
    m_value.SetDate(Value);
    m_entry.Show(m_value.Date());
    ShowEntry();
}

void TDateTimePicker::SetTime(TDateTime Value)
{
    m_value.SetTime(Value);
    m_entry.Show(m_value.Date());
    ShowEntry();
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

bool TDateTimePicker::PasteText(const QString &Text)
{
    if (isReadOnly() || !m_entry.Paste(Text))
        return false;
    ShowAndReport();
    return true;
}

QCalendarWidget *TDateTimePicker::CalendarWidget()
{
    if (!m_calendarPopup) {
        m_calendarPopup = new TCalendarPopup(this);
        // Keeps the user to years a record can hold, which also means that the casts to uint16_t
        // in CalendarDayChosen lose nothing.
        m_calendarPopup->Calendar()->setDateRange(QDate(MinEncodableYear, 1, 1), QDate(MaxEncodableYear, 12, 31));
        connect(m_calendarPopup, &TCalendarPopup::DayChosen, this, &TDateTimePicker::CalendarDayChosen);
        connect(m_calendarPopup, &TCalendarPopup::Closed, this, &TDateTimePicker::CalendarClosed);
    }
    return m_calendarPopup->Calendar();
}

void TDateTimePicker::stepBy(int Steps)
{
    if (isReadOnly())
        return;
    m_entry.Step(Steps);
    ShowAndReport();
}

QSize TDateTimePicker::sizeHint() const
{
    // Makes sure the style has set the final font before it is measured.
    ensurePolished();
    // Day and month are measured with two digits even where the format shows one, so d.M.yyyy gets
    // the width of 00.00.0000, plus one blank of room.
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

bool TDateTimePicker::event(QEvent *Event)
{
    if (Event->type() == QEvent::InputMethod) {
        // Text composed by an input method arrives here instead of as keys.
        const QString Composed = static_cast<QInputMethodEvent *>(Event)->commitString();
        if (!Composed.isEmpty() && !isReadOnly()) {
            m_entry.Type(Composed);
            ShowAndReport();
        }
        Event->accept();
        return true;
    }
    const bool Handled = QAbstractSpinBox::event(Event);
    if (Event->type() == QEvent::LayoutDirectionChange || Event->type() == QEvent::ApplicationLayoutDirectionChange)
        PlaceField();
    return Handled;
}

bool TDateTimePicker::eventFilter(QObject *Watched, QEvent *Event)
{
    if (Watched == lineEdit() && dynamic_cast<QMouseEvent *>(Event) && FieldMouse(static_cast<QMouseEvent *>(Event)))
        return true;
    return QAbstractSpinBox::eventFilter(Watched, Event);
}

void TDateTimePicker::keyPressEvent(QKeyEvent *Event)
{
    const Qt::KeyboardModifiers Modifiers = Event->modifiers() & ~(Qt::KeypadModifier | Qt::GroupSwitchModifier);
    const bool Command = Modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    const int Key = Event->key();
    Event->accept();

    if ((Key == Qt::Key_F4 && Modifiers == Qt::NoModifier)
        || ((Key == Qt::Key_Down || Key == Qt::Key_Up) && Modifiers == Qt::AltModifier)) {
        OpenCalendar();
    } else if (Event->matches(QKeySequence::Paste)) {
        Paste(QClipboard::Clipboard);
    } else if (Event->matches(QKeySequence::Copy) || Event->matches(QKeySequence::Cut)) {
        // Nothing is cut: the field always shows a date.
        Copy();
    } else if (Event->matches(QKeySequence::SelectAll)) {
        SelectAll();
    } else if ((Key == Qt::Key_Up || Key == Qt::Key_Down || Key == Qt::Key_PageUp || Key == Qt::Key_PageDown)
        && !Command) {
        const int Steps = Key == Qt::Key_PageUp || Key == Qt::Key_PageDown ? PageSteps : 1;
        stepBy(Key == Qt::Key_Up || Key == Qt::Key_PageUp ? Steps : -Steps);
    } else if (Key == Qt::Key_Enter || Key == Qt::Key_Return) {
        // Takes what was typed; Enter presses no button from here.
        TakeTyping();
    } else if (Key == Qt::Key_Left || Key == Qt::Key_Right || Key == Qt::Key_Home || Key == Qt::Key_End) {
        m_entry.Move(MoveFor(Key), Modifiers & Qt::ShiftModifier);
        ShowAndReport();
    } else if (Key == Qt::Key_Backspace || Key == Qt::Key_Delete) {
        if (isReadOnly())
            return;
        if (Key == Qt::Key_Backspace)
            m_entry.EraseBackward();
        else
            m_entry.EraseForward();
        ShowAndReport();
    } else if (Key == Qt::Key_Escape) {
        // Nothing to cancel in the field, and the window must not see it.
    } else if (Command || Event->text().isEmpty() || !Event->text().at(0).isPrint()) {
        // Not for the field: the window may have a use for it.
        Event->ignore();
    } else if (!isReadOnly()) {
        m_entry.Type(Event->text());
        ShowAndReport();
    }
}

void TDateTimePicker::focusInEvent(QFocusEvent *Event)
{
    QAbstractSpinBox::focusInEvent(Event);
    // A click selects what it lands on itself.
    if (Event->reason() == Qt::TabFocusReason)
        m_entry.SelectSection(0);
    else if (Event->reason() == Qt::BacktabFocusReason)
        m_entry.SelectSection(TDateFormat::SectionCount - 1);
    ShowAndReport();
}

void TDateTimePicker::focusOutEvent(QFocusEvent *Event)
{
    // The calendar and the context menu take the focus for a moment; the
    // user has not left the field for them.
    if (Event->reason() != Qt::PopupFocusReason)
        TakeTyping();
    QAbstractSpinBox::focusOutEvent(Event);
}

void TDateTimePicker::mousePressEvent(QMouseEvent *Event)
{
    if (Event->button() == Qt::LeftButton
        && DateFieldRect(*this, QStyle::SC_ComboBoxArrow).contains(Event->position().toPoint())) {
        OpenCalendar();
        Event->accept();
        return;
    }
    QAbstractSpinBox::mousePressEvent(Event);
}

void TDateTimePicker::contextMenuEvent(QContextMenuEvent *Event)
{
    QMenu Menu(this);
    Menu.addAction(QStringLiteral("Kopyala"), this, &TDateTimePicker::Copy);
    QAction *PasteAction = Menu.addAction(QStringLiteral("Yapıştır"), this, [this] { Paste(QClipboard::Clipboard); });
    PasteAction->setEnabled(!isReadOnly() && !QGuiApplication::clipboard()->text().isEmpty());
    Menu.addSeparator();
    Menu.addAction(QStringLiteral("Tümünü seç"), this, &TDateTimePicker::SelectAll);
    Menu.exec(Event->globalPos());
    Event->accept();
}

void TDateTimePicker::paintEvent(QPaintEvent *)
{
    QStylePainter Painter(this);
    // Only the frame and the arrow are drawn here; the line edit is a child widget and paints the
    // text itself.
    Painter.drawComplexControl(QStyle::CC_ComboBox, DateFieldOption(*this, DroppedDown()));
}

void TDateTimePicker::resizeEvent(QResizeEvent *Event)
{
    QAbstractSpinBox::resizeEvent(Event);
    PlaceField();
}

void TDateTimePicker::changeEvent(QEvent *Event)
{
    QAbstractSpinBox::changeEvent(Event);
    if (Event->type() == QEvent::FontChange) {
        FitHeightToFont();
    } else if (Event->type() == QEvent::StyleChange) {
        PlaceField();
    } else if (Event->type() == QEvent::LocaleChange) {
        m_entry = TDateEntry(TDateFormat::FromLocale(locale()), YearOf(m_clock));
        m_entry.Show(m_value.Date());
        ShowEntry();
        updateGeometry();
    }
}

QAbstractSpinBox::StepEnabled TDateTimePicker::stepEnabled() const
{
    // Each section wraps around its range, so both ways are open unless
    // nothing may change.
    return isReadOnly() ? StepNone : StepUpEnabled | StepDownEnabled;
}

void TDateTimePicker::TakeTyping()
{
    m_entry.Take();
    ShowAndReport();
}

void TDateTimePicker::ShowAndReport()
{
    ShowEntry();
    // The value takes the day of a real date the field shows, keeping its
    // time of day.
    const std::optional<TCalendarDate> Shown = m_entry.Date();
    if (Shown && m_value.TakeShownDate(*Shown))
        emit Changed();
}

void TDateTimePicker::ShowEntry()
{
    QLineEdit *Edit = lineEdit();
    if (Edit->text() != m_entry.Text())
        Edit->setText(m_entry.Text());
    // The selection shows only while the field has the focus, as in a text
    // field.
    if (!hasFocus())
        Edit->deselect();
    else if (m_entry.Anchor() == m_entry.Position())
        Edit->setCursorPosition(m_entry.Position());
    else
        Edit->setSelection(m_entry.Anchor(), m_entry.Position() - m_entry.Anchor());
}

bool TDateTimePicker::FieldMouse(QMouseEvent *Event)
{
    const int At = lineEdit()->cursorPositionAt(Event->position().toPoint());
    const bool Left = Event->button() == Qt::LeftButton;
    switch (Event->type()) {
    case QEvent::MouseButtonPress:
        if (Event->button() == Qt::MiddleButton) {
            // X11's paste of the primary selection.
            Paste(QClipboard::Selection);
            return true;
        }
        if (!Left)
            return false;
        m_pressedAt = At;
        if (Event->timestamp() - m_doubleClickTime < static_cast<quint64>(QApplication::doubleClickInterval()))
            m_entry.SelectAll();
        else
            m_entry.Select(At, At);
        break;
    case QEvent::MouseMove:
        if (!(Event->buttons() & Qt::LeftButton))
            return true;
        m_entry.Select(m_pressedAt, At);
        break;
    case QEvent::MouseButtonDblClick:
        if (!Left)
            return false;
        m_doubleClickTime = Event->timestamp();
        m_entry.SelectAll();
        break;
    case QEvent::MouseButtonRelease:
        // Offered to X11's primary selection, as a text field does.
        if (Left && m_entry.Anchor() != m_entry.Position() && QGuiApplication::clipboard()->supportsSelection())
            QGuiApplication::clipboard()->setText(m_entry.SelectedText(), QClipboard::Selection);
        return Left;
    default:
        return false;
    }
    ShowAndReport();
    return true;
}

void TDateTimePicker::Paste(QClipboard::Mode Mode)
{
    // A pasted date replaces the whole date and is read at once.
    if (!PasteText(QGuiApplication::clipboard()->text(Mode)))
        QApplication::beep();
}

void TDateTimePicker::Copy()
{
    const QString Selected = m_entry.SelectedText();
    QGuiApplication::clipboard()->setText(Selected.isEmpty() ? m_entry.Text() : Selected);
}

void TDateTimePicker::SelectAll()
{
    m_entry.SelectAll();
    ShowAndReport();
}

void TDateTimePicker::OpenCalendar()
{
    if (DroppedDown() || isReadOnly())
        return;
    TakeTyping();
    CalendarWidget();
    m_value.DropDown();
    update();
    m_calendarPopup->Open(CalendarStart());
}

QDate TDateTimePicker::CalendarStart() const
{
    // The month and year the field shows, with its day cut back to the
    // month; the value's date where the field shows no month and year.
    const TCalendarDate Held = m_value.Date();
    const std::optional<int> Month = m_entry.Number(TDateFormat::Month);
    const std::optional<int> Year = m_entry.Number(TDateFormat::Year);
    if (!Month || !Year || *Month < 1 || *Month > 12 || *Year < MinEncodableYear || *Year > MaxEncodableYear)
        return QDate(Held.Year, Held.Month, Held.Day);
    const int Last = DaysInMonth(static_cast<uint32_t>(*Year), static_cast<uint32_t>(*Month));
    return QDate(*Year, *Month, std::clamp(m_entry.Number(TDateFormat::Day).value_or(Held.Day), 1, Last));
}

void TDateTimePicker::CalendarDayChosen(QDate ChosenDate)
{
    if (!DroppedDown())
        return;
    m_value.CalendarChose({static_cast<uint16_t>(ChosenDate.year()), static_cast<uint16_t>(ChosenDate.month()),
        static_cast<uint16_t>(ChosenDate.day())});
    m_entry.Show(m_value.Date());
    ShowEntry();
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
    resize(width(), fontMetrics().height() + FrameHeight);
}
