#include "qt/datefield/DateField.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>

namespace {

// Up and Down step one, Page Up and Page Down ten.
constexpr int PageSteps = 10;

} // namespace

TDateField::TDateField(std::function<int()> ReferenceYear, QWidget *parent)
    : QAbstractSpinBox(parent)
    , m_entry(TDateFormat::FromLocale(locale()), std::move(ReferenceYear))
{
    setButtonSymbols(QAbstractSpinBox::NoButtons);
    setInputMethodHints(Qt::ImhDate | Qt::ImhPreferNumbers);
    lineEdit()->installEventFilter(this);
    // Qt makes no accessible interface for the line edit it names as a spin
    // box's own (qt_spinbox_lineedit), since the spin box's interface covers
    // it; under a name of its own it gets Qt's line edit interface, through
    // which assistive technology reads the field's text.
    lineEdit()->setObjectName(QStringLiteral("DateText"));
    // A drop on the line edit would bypass the entry; paste instead.
    lineEdit()->setAcceptDrops(false);
}

bool TDateField::PasteText(const QString &Text)
{
    if (isReadOnly() || !m_entry.Paste(Text))
        return false;
    ShowAndReport();
    return true;
}

void TDateField::SelectText(int Anchor, int Position)
{
    m_entry.Select(Anchor, Position);
    ShowAndReport();
}

bool TDateField::TypeText(int Start, int End, const QString &Text)
{
    if (isReadOnly() || (Start == End && Text.isEmpty()))
        return false;
    const TDateEntry Before = m_entry;
    m_entry.Select(Start, End);
    if (Text.isEmpty())
        m_entry.EraseForward();
    else
        m_entry.Type(Text);
    m_entry.Take();
    if (m_entry.Text() == Before.Text()) {
        m_entry = Before;
        return false;
    }
    ShowAndReport();
    return true;
}

void TDateField::stepBy(int Steps)
{
    if (isReadOnly())
        return;
    m_entry.Step(Steps);
    ShowAndReport();
}

void TDateField::TakeTyping()
{
    m_entry.Take();
    ShowAndReport();
}

void TDateField::ShowDate(const TCalendarDate &Date)
{
    m_entry.Show(Date);
    ShowEntry();
}

bool TDateField::event(QEvent *Event)
{
    if (Event->type() == QEvent::Polish) {
        const bool Handled = QAbstractSpinBox::event(Event);
        ShowEntry();
        return Handled;
    }
    if (Event->type() != QEvent::InputMethod)
        return QAbstractSpinBox::event(Event);
    // An input method's commit string arrives here instead of as key events.
    const QString Composed = static_cast<QInputMethodEvent *>(Event)->commitString();
    if (!Composed.isEmpty() && !isReadOnly()) {
        m_entry.Type(Composed);
        ShowAndReport();
    }
    Event->accept();
    return true;
}

bool TDateField::eventFilter(QObject *Watched, QEvent *Event)
{
    // Mouse events are QSinglePointEvents; FieldMouse handles those it knows
    // by their type.
    if (Watched == lineEdit() && Event->isSinglePointEvent() && FieldMouse(static_cast<QSinglePointEvent *>(Event)))
        return true;
    return QAbstractSpinBox::eventFilter(Watched, Event);
}

void TDateField::keyPressEvent(QKeyEvent *Event)
{
    const Qt::KeyboardModifiers Modifiers = Event->modifiers() & ~(Qt::KeypadModifier | Qt::GroupSwitchModifier);
    const bool Command = Modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    const int Key = Event->key();
    const bool Editable = !isReadOnly();
    Event->accept();

    if ((Key == Qt::Key_F4 && Modifiers == Qt::NoModifier)
        || ((Key == Qt::Key_Down || Key == Qt::Key_Up) && Modifiers == Qt::AltModifier)) {
        DropDown();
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
        // Commits the typing; Enter does not reach the default button from
        // here.
        TakeTyping();
    } else if (Key == Qt::Key_Left || Key == Qt::Key_Right || Key == Qt::Key_Home || Key == Qt::Key_End) {
        const TDateEntry::TMove Move = Key == Qt::Key_Left ? TDateEntry::Left
            : Key == Qt::Key_Right                         ? TDateEntry::Right
            : Key == Qt::Key_Home                          ? TDateEntry::Home
                                                           : TDateEntry::End;
        m_entry.Move(Move, Modifiers & Qt::ShiftModifier);
        ShowAndReport();
    } else if ((Key == Qt::Key_Backspace || Key == Qt::Key_Delete) && Editable) {
        if (Key == Qt::Key_Backspace)
            m_entry.EraseBackward();
        else
            m_entry.EraseForward();
        ShowAndReport();
    } else if (Key == Qt::Key_Escape || Key == Qt::Key_Backspace || Key == Qt::Key_Delete) {
        // Nothing to cancel or erase here, and the key must not propagate to
        // the window.
    } else if (Command || Event->text().isEmpty() || !Event->text().at(0).isPrint()) {
        // Ignored, so it propagates to the parent, which may have a use for
        // it.
        Event->ignore();
    } else if (Editable) {
        m_entry.Type(Event->text());
        ShowAndReport();
    }
}

void TDateField::focusInEvent(QFocusEvent *Event)
{
    QAbstractSpinBox::focusInEvent(Event);
    // A mouse click sets its own selection.
    if (Event->reason() == Qt::TabFocusReason)
        m_entry.SelectSection(0);
    else if (Event->reason() == Qt::BacktabFocusReason)
        m_entry.SelectSection(TDateFormat::SectionCount - 1);
    ShowAndReport();
}

void TDateField::focusOutEvent(QFocusEvent *Event)
{
    // The calendar popup and the context menu take the focus for a moment
    // (PopupFocusReason); the user has not left the field for them.
    if (Event->reason() != Qt::PopupFocusReason)
        TakeTyping();
    QAbstractSpinBox::focusOutEvent(Event);
}

void TDateField::contextMenuEvent(QContextMenuEvent *Event)
{
    QMenu Menu(this);
    Menu.addAction(QStringLiteral("Kopyala"), this, &TDateField::Copy);
    QAction *PasteAction = Menu.addAction(QStringLiteral("Yapıştır"), this, [this] { Paste(QClipboard::Clipboard); });
    PasteAction->setEnabled(!isReadOnly() && !QGuiApplication::clipboard()->text().isEmpty());
    Menu.addSeparator();
    Menu.addAction(QStringLiteral("Tümünü seç"), this, &TDateField::SelectAll);
    Menu.exec(Event->globalPos());
    Event->accept();
}

void TDateField::changeEvent(QEvent *Event)
{
    QAbstractSpinBox::changeEvent(Event);
    if (Event->type() != QEvent::LocaleChange)
        return;
    // What is shown stays, in the new order of the sections.
    m_entry.SetFormat(TDateFormat::FromLocale(locale()));
    ShowAndReport();
    updateGeometry();
}

QAbstractSpinBox::StepEnabled TDateField::stepEnabled() const
{
    // Each section wraps, so both directions are enabled unless the field is
    // read-only.
    return isReadOnly() ? StepNone : StepUpEnabled | StepDownEnabled;
}

void TDateField::ShowAndReport()
{
    ShowEntry();
    EntryChanged();
}

void TDateField::ShowEntry()
{
    // The entry is shown once the field is polished, which happens before it
    // is first shown: a field that is created, then given its date and its
    // font, lays out its text once, in its final font.
    if (!testAttribute(Qt::WA_WState_Polished))
        return;
    QLineEdit *Edit = lineEdit();
    // The line edit reports the text change to assistive technology as the
    // field's, as in every QAbstractSpinBox.
    if (Edit->text() != m_entry.Text())
        Edit->setText(m_entry.Text());
    // The selection shows only while the field has the focus, as in a
    // QLineEdit.
    if (!hasFocus())
        Edit->deselect();
    else if (m_entry.Anchor() == m_entry.Position())
        Edit->setCursorPosition(m_entry.Position());
    else
        Edit->setSelection(m_entry.Anchor(), m_entry.Position() - m_entry.Anchor());
}

bool TDateField::FieldMouse(QSinglePointEvent *Event)
{
    const int At = lineEdit()->cursorPositionAt(Event->position().toPoint());
    const bool Left = Event->button() == Qt::LeftButton;
    switch (Event->type()) {
    case QEvent::MouseButtonPress:
        if (Event->button() == Qt::MiddleButton) {
            // Middle-click paste of the primary selection (X11).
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
        // Copied to the primary selection (X11), as QLineEdit does.
        if (Left && m_entry.Anchor() != m_entry.Position() && QGuiApplication::clipboard()->supportsSelection())
            QGuiApplication::clipboard()->setText(m_entry.SelectedText(), QClipboard::Selection);
        return Left;
    default:
        return false;
    }
    ShowAndReport();
    return true;
}

void TDateField::Paste(QClipboard::Mode Mode)
{
    // A pasted date replaces the whole date and is parsed at once.
    if (!PasteText(QGuiApplication::clipboard()->text(Mode)))
        QApplication::beep();
}

void TDateField::Copy()
{
    const QString Selected = m_entry.SelectedText();
    QGuiApplication::clipboard()->setText(Selected.isEmpty() ? m_entry.Text() : Selected);
}

void TDateField::SelectAll()
{
    m_entry.SelectAll();
    ShowAndReport();
}
