#include "components/datefield/DateTimePicker.h"

#include "components/base/LineMetrics.h"
#include "components/base/LocalClock.h"
#include "components/datefield/CalendarPopup.h"

#include <QCalendarWidget>
#include <QDateTime>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStylePainter>

#include <cmath>

namespace {

// The field's frame and margins around one line of text: eight single-pixel
// borders.
constexpr int FrameHeight = 8;

// Up and Down step one, Page Up and Page Down ten.
constexpr int PageSteps = 10;

// Text longer than this is no date: the field takes no more, typed or
// pasted.
constexpr int LongestPaste = 64;

// The local date and time now; 30 December 1899 at 00:00 when the clock
// stands outside the years 1 to 9999, which no record can hold.
TDateTimeRecord CurrentLocalRecord()
{
    const QDateTime Now = QDateTime::currentDateTime();
    const QDate Today = Now.date();
    if (!Today.isValid() || Today.year() < MinEncodableYear || Today.year() > MaxEncodableYear)
        return ValueToRecord(0);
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

// Today's year on the clock the Calculate command reads, which two-digit
// years are widened towards.
int CurrentYear()
{
    try {
        return TLocalClock::Today().Year;
    } catch (...) {
        return QDate::currentDate().year();
    }
}

TCalendarDate DateOf(const TDateTimeRecord &Record)
{
    return {Record.Year, Record.Month, Record.Day};
}

QDate QDateOf(const TCalendarDate &Date)
{
    return QDate(Date.Year, Date.Month, Date.Day);
}

bool IsStep(int Key)
{
    return Key == Qt::Key_Up || Key == Qt::Key_Down || Key == Qt::Key_PageUp || Key == Qt::Key_PageDown;
}

} // namespace

TDateTimePicker::TDateTimePicker(QWidget *parent)
    : QAbstractSpinBox(parent)
    , m_entry(TDateFormat::FromLocale(locale()), &CurrentYear)
{
    setButtonSymbols(QAbstractSpinBox::NoButtons);
    setInputMethodHints(Qt::ImhDate | Qt::ImhPreferNumbers);
    lineEdit()->setMaxLength(LongestPaste);
    lineEdit()->installEventFilter(this);
    StoreValue(RecordToValue(CurrentLocalRecord()));
    ShowValueInField();
    FitHeightToFont();
}

TDateTime TDateTimePicker::Date()
{
    TakeTyping();
    if (!m_entry.Date())
        throw EConvertError();
    return m_value;
}

TDateTime TDateTimePicker::Time()
{
    return Date();
}

void TDateTimePicker::SetDate(TDateTime Value)
{
    TakeDayKeepingTimeOfDay(Value);
    ShowValueInField();
}

void TDateTimePicker::SetTime(TDateTime Value)
{
    const double Fraction = TimeOfDayFraction(Value);
    if (Fraction == TimeOfDayFraction(m_value))
        return;
    StoreValue(WithTimeOfDay(std::trunc(m_value), Fraction));
    ShowValueInField();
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

void TDateTimePicker::stepBy(int Steps)
{
    m_entry.Step(Steps);
    ShowAndReport();
}

QSize TDateTimePicker::sizeHint() const
{
    ensurePolished();
    const QString Widest = Format().Literal(0) + QStringLiteral("00") + Format().Literal(1) + QStringLiteral("00")
        + Format().Literal(2) + QStringLiteral("0000") + Format().Literal(3);
    const QSize Text(fontMetrics().horizontalAdvance(Widest + u' '), fontMetrics().height());
    QStyleOptionComboBox Option;
    InitComboOption(Option);
    return style()->sizeFromContents(QStyle::CT_ComboBox, &Option, Text, this);
}

QSize TDateTimePicker::minimumSizeHint() const
{
    return sizeHint();
}

bool TDateTimePicker::event(QEvent *Event)
{
    switch (Event->type()) {
    case QEvent::InputMethod: {
        // Text composed by an input method arrives here instead of as keys.
        auto *Composed = static_cast<QInputMethodEvent *>(Event);
        if (!Composed->commitString().isEmpty())
            TypeText(Composed->commitString());
        Event->accept();
        return true;
    }
    case QEvent::LayoutDirectionChange:
    case QEvent::ApplicationLayoutDirectionChange: {
        const bool Handled = QAbstractSpinBox::event(Event);
        PlaceField();
        return Handled;
    }
    default:
        return QAbstractSpinBox::event(Event);
    }
}

bool TDateTimePicker::eventFilter(QObject *Watched, QEvent *Event)
{
    if (Watched == lineEdit() && HandleFieldMouse(Event))
        return true;
    return QAbstractSpinBox::eventFilter(Watched, Event);
}

void TDateTimePicker::keyPressEvent(QKeyEvent *Event)
{
    const Qt::KeyboardModifiers Modifiers = Event->modifiers() & ~(Qt::KeypadModifier | Qt::GroupSwitchModifier);
    const int Key = Event->key();
    Event->accept();

    if ((Key == Qt::Key_F4 && Modifiers == Qt::NoModifier)
        || ((Key == Qt::Key_Down || Key == Qt::Key_Up) && Modifiers == Qt::AltModifier)) {
        OpenCalendar();
        return;
    }
    if (Event->matches(QKeySequence::Paste)) {
        Paste(QClipboard::Clipboard);
        return;
    }
    if (Event->matches(QKeySequence::Copy) || Event->matches(QKeySequence::Cut)) {
        // Nothing is cut: the field always shows a date.
        Copy();
        return;
    }
    if (Event->matches(QKeySequence::SelectAll)) {
        TakeTyping();
        lineEdit()->selectAll();
        return;
    }
    if (IsStep(Key) && !(Modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) {
        const int Steps = Key == Qt::Key_PageUp || Key == Qt::Key_PageDown ? PageSteps : 1;
        stepBy(Key == Qt::Key_Up || Key == Qt::Key_PageUp ? Steps : -Steps);
        return;
    }

    switch (Key) {
    case Qt::Key_Escape:
        // Nothing to cancel in the field, and the window must not see it.
        return;
    case Qt::Key_Enter:
    case Qt::Key_Return:
        // Takes what was typed; Enter presses no button from here.
        TakeTyping();
        return;
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Home:
    case Qt::Key_End:
        if (EditsFreeText()) {
            EditFreeText(Event);
        } else if (Key == Qt::Key_Left || Key == Qt::Key_Right) {
            SelectSection(m_entry.CurrentSection() + (Key == Qt::Key_Right ? 1 : -1));
        } else {
            SelectSection(Key == Qt::Key_Home ? 0 : TDateFormat::SectionCount - 1);
        }
        return;
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
        if (EditsFreeText()) {
            EditFreeText(Event);
        } else {
            if (Key == Qt::Key_Backspace)
                m_entry.EraseBackward();
            else
                m_entry.EraseForward();
            ShowEntry();
        }
        return;
    default:
        break;
    }

    const QString Text = Event->text();
    if ((Modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) || Text.isEmpty()
        || !Text.at(0).isPrint()) {
        // Not for the field: the window may have a use for it.
        Event->ignore();
        return;
    }
    TypeText(Text);
}

void TDateTimePicker::focusInEvent(QFocusEvent *Event)
{
    QAbstractSpinBox::focusInEvent(Event);
    switch (Event->reason()) {
    case Qt::TabFocusReason:
        SelectSection(0);
        break;
    case Qt::BacktabFocusReason:
        SelectSection(TDateFormat::SectionCount - 1);
        break;
    case Qt::MouseFocusReason:
        // The click selects the section it lands on once it is released.
        break;
    default:
        ShowEntry();
        break;
    }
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
    QStyleOptionComboBox Option;
    InitComboOption(Option);
    const QRect Arrow = style()->subControlRect(QStyle::CC_ComboBox, &Option, QStyle::SC_ComboBoxArrow, this);
    if (Event->button() == Qt::LeftButton && Arrow.contains(Event->position().toPoint())) {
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
    PasteAction->setEnabled(!QGuiApplication::clipboard()->text().isEmpty());
    Menu.addSeparator();
    Menu.addAction(QStringLiteral("Tümünü seç"), this, [this] {
        TakeTyping();
        lineEdit()->selectAll();
    });
    Menu.exec(Event->globalPos());
    Event->accept();
}

void TDateTimePicker::paintEvent(QPaintEvent *)
{
    // A field with a drop-down arrow, drawn as the style draws an editable
    // combo box.
    QStyleOptionComboBox Option;
    InitComboOption(Option);
    QStylePainter Painter(this);
    Painter.drawComplexControl(QStyle::CC_ComboBox, Option);
}

void TDateTimePicker::resizeEvent(QResizeEvent *Event)
{
    QAbstractSpinBox::resizeEvent(Event);
    PlaceField();
}

void TDateTimePicker::showEvent(QShowEvent *Event)
{
    QAbstractSpinBox::showEvent(Event);
    PlaceField();
}

void TDateTimePicker::changeEvent(QEvent *Event)
{
    QAbstractSpinBox::changeEvent(Event);
    switch (Event->type()) {
    case QEvent::FontChange:
        FitHeightToFont();
        break;
    case QEvent::StyleChange:
        PlaceField();
        break;
    case QEvent::LocaleChange:
        m_entry = TDateEntry(TDateFormat::FromLocale(locale()), &CurrentYear);
        ShowValueInField();
        updateGeometry();
        break;
    default:
        break;
    }
}

QAbstractSpinBox::StepEnabled TDateTimePicker::stepEnabled() const
{
    // Each section wraps around its range, so both ways are always open.
    return StepUpEnabled | StepDownEnabled;
}

void TDateTimePicker::StoreValue(TDateTime Value)
{
    m_controlRecord = ValueToRecord(Value);
    m_value = Value;
}

void TDateTimePicker::TakeDayKeepingTimeOfDay(TDateTime Value)
{
    StoreValue(WithTimeOfDay(std::trunc(Value), TimeOfDayFraction(m_value)));
}

void TDateTimePicker::ShowValueInField()
{
    m_entry.Show(DateOf(m_controlRecord));
    ShowEntry();
}

void TDateTimePicker::TypeText(const QString &Text)
{
    for (const QChar Character : Text) {
        const bool Digit = Character.isDigit();
        if (!Digit && !Format().IsSeparator(Character))
            continue;
        if (EditsFreeText()) {
            // Over a selection of more than one section the field is a plain
            // text field, read as a whole date when it is taken.
            lineEdit()->insert(Digit ? QString(QChar(u'0' + Character.digitValue())) : QString(Character));
            m_entry.SetFreeText(lineEdit()->text());
            continue;
        }
        if (Digit)
            m_entry.TypeDigit(Character.digitValue());
        else
            m_entry.TypeSeparator();
        ShowEntry();
    }
    ReportShownDate();
}

bool TDateTimePicker::EditsFreeText() const
{
    if (m_entry.HoldsFreeText())
        return true;
    // A selection other than the current section: the user has marked more
    // than one section, to type or paste a whole date over it.
    const QLineEdit *Edit = lineEdit();
    if (!Edit->hasSelectedText())
        return false;
    const int Section = m_entry.CurrentSection();
    return Edit->selectionStart() != m_entry.SectionStart(Section)
        || Edit->selectedText().size() != m_entry.SectionLength(Section);
}

void TDateTimePicker::EditFreeText(QKeyEvent *Event)
{
    QLineEdit *Edit = lineEdit();
    const QString Before = Edit->text();
    Edit->event(Event);
    if (Edit->text() != Before || m_entry.HoldsFreeText())
        m_entry.SetFreeText(Edit->text());
    else if (!Edit->hasSelectedText())
        // A selection of several sections given up with an arrow key: the
        // section at the caret is the one in hand.
        SelectSection(m_entry.SectionAt(Edit->cursorPosition()));
}

void TDateTimePicker::SelectSection(int Index)
{
    m_entry.SelectSection(Index);
    ShowAndReport();
}

void TDateTimePicker::TakeTyping()
{
    if (!m_entry.Typing() && !m_entry.HoldsFreeText())
        return;
    m_entry.Take();
    ShowAndReport();
}

void TDateTimePicker::Paste(QClipboard::Mode Mode)
{
    // A pasted date replaces the whole date and is read at once.
    QString Pasted = QGuiApplication::clipboard()->text(Mode);
    const qsizetype LineEnd = Pasted.indexOf(QRegularExpression(QStringLiteral("[\\r\\n]")));
    Pasted = Pasted.left(LineEnd < 0 ? LongestPaste : std::min<qsizetype>(LineEnd, LongestPaste)).trimmed();
    if (Pasted.isEmpty())
        return;
    m_entry.SetFreeText(Pasted);
    m_entry.Take();
    ShowAndReport();
}

void TDateTimePicker::Copy()
{
    const QLineEdit *Edit = lineEdit();
    QGuiApplication::clipboard()->setText(Edit->hasSelectedText() ? Edit->selectedText() : Edit->text());
}

void TDateTimePicker::ShowAndReport()
{
    ShowEntry();
    ReportShownDate();
}

void TDateTimePicker::ShowEntry()
{
    QLineEdit *Edit = lineEdit();
    const QString Text = m_entry.Text();
    if (Edit->text() != Text)
        Edit->setText(Text);
    if (m_entry.HoldsFreeText())
        return;
    // The section in hand is marked only while the field has the focus, as
    // a text field shows its selection.
    if (!hasFocus()) {
        Edit->deselect();
        return;
    }
    const int Section = m_entry.CurrentSection();
    const int Start = m_entry.SectionStart(Section);
    const int Length = m_entry.SectionLength(Section);
    if (m_entry.Typing() || Length == 0)
        Edit->setCursorPosition(Start + Length);
    else
        Edit->setSelection(Start, Length);
}

void TDateTimePicker::ReportShownDate()
{
    // The field reports a date once it shows a real one that differs from
    // the value's: the day is taken, the time of day kept.
    const std::optional<TCalendarDate> Shown = m_entry.Date();
    if (!Shown || m_droppedDown || *Shown == DateOf(m_controlRecord))
        return;
    const TDateTimeRecord Reported = RecordWithDate(m_controlRecord, Shown->Year, Shown->Month, Shown->Day);
    TakeDayKeepingTimeOfDay(RecordToValue(Reported));
    emit Changed();
}

bool TDateTimePicker::HandleFieldMouse(QEvent *Event)
{
    QLineEdit *Edit = lineEdit();
    switch (Event->type()) {
    case QEvent::MouseButtonPress: {
        auto *Press = static_cast<QMouseEvent *>(Event);
        if (Press->button() == Qt::MiddleButton) {
            // X11's paste of the primary selection.
            Paste(QClipboard::Selection);
            return true;
        }
        if (Press->button() == Qt::LeftButton && !m_entry.HoldsFreeText())
            TakeTyping();
        return false;
    }
    case QEvent::MouseButtonDblClick: {
        auto *Press = static_cast<QMouseEvent *>(Event);
        if (Press->button() != Qt::LeftButton || m_entry.HoldsFreeText())
            return false;
        SelectSection(m_entry.SectionAt(Edit->cursorPositionAt(Press->position().toPoint())));
        return true;
    }
    case QEvent::MouseButtonRelease: {
        auto *Release = static_cast<QMouseEvent *>(Event);
        if (Release->button() != Qt::LeftButton || m_entry.HoldsFreeText())
            return false;
        // The field handles the release first (it ends a drag and offers
        // the selection to X11); a plain click then selects its section.
        Edit->event(Event);
        if (!Edit->hasSelectedText()) {
            SelectSection(m_entry.SectionAt(Edit->cursorPosition()));
            return true;
        }
        const int First = m_entry.SectionAt(Edit->selectionStart());
        const int Last = m_entry.SectionAt(Edit->selectionEnd());
        if (First == Last)
            SelectSection(First);
        return true;
    }
    default:
        return false;
    }
}

void TDateTimePicker::OpenCalendar()
{
    if (m_droppedDown)
        return;
    TakeTyping();
    CalendarWidget();
    m_droppedDown = true;
    m_lastChange = m_controlRecord;
    update();
    m_calendarPopup->Open(QDateOf(DateOf(m_controlRecord)));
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
    ShowValueInField();
    emit Changed();
}

void TDateTimePicker::CalendarClosed()
{
    if (!m_droppedDown)
        return;
    m_droppedDown = false;
    TakeDayKeepingTimeOfDay(RecordToValue(m_lastChange));
    update();
}

void TDateTimePicker::InitComboOption(QStyleOptionComboBox &Option) const
{
    QStyleOptionSpinBox SpinOption;
    initStyleOption(&SpinOption);
    Option.initFrom(this);
    Option.editable = true;
    Option.frame = SpinOption.frame;
    Option.subControls = QStyle::SC_ComboBoxFrame | QStyle::SC_ComboBoxEditField | QStyle::SC_ComboBoxArrow;
    Option.state = SpinOption.state;
    if (m_droppedDown) {
        Option.activeSubControls = QStyle::SC_ComboBoxArrow;
        Option.state |= QStyle::State_Sunken | QStyle::State_On;
    }
}

void TDateTimePicker::PlaceField()
{
    QStyleOptionComboBox Option;
    InitComboOption(Option);
    lineEdit()->setGeometry(style()->subControlRect(QStyle::CC_ComboBox, &Option, QStyle::SC_ComboBoxEditField, this));
}

void TDateTimePicker::FitHeightToFont()
{
    resize(width(), MeasureLine(font()).TextHeight() + FrameHeight);
}
