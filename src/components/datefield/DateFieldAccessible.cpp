/*
 * Answers assistive technology's questions about a date field and carries out its requests,
 * holding no state of its own. Text, selection, caret and value are read from the field's entry at
 * each call, while only the place of characters on screen comes from the inner line edit. Changes
 * go back through the field's SelectText(), stepBy() and PasteText(), so they are shown and
 * reported as the user's own are. Install() has to run before Qt is asked for a field's interface.
 */
#include "components/datefield/DateFieldAccessible.h"

#include "age/Calendar.h"
#include "components/datefield/DateField.h"

#include <QApplication>
#include <QLineEdit>

#include <algorithm>

namespace {

QAccessibleInterface *CreateDateFieldAccessible(const QString &ClassName, QObject *Object)
{
    // Asked with each class of the object's ancestry in turn, the most
    // derived first.
    if (ClassName != QLatin1StringView("TDateField"))
        return nullptr;
    // A subclass of TDateField is turned down under its own name and served here once its base
    // class name comes up. Qt takes ownership of the interface returned.
    if (auto *Field = qobject_cast<TDateField *>(Object))
        return new TDateFieldAccessible(Field);
    return nullptr;
}

} // namespace

TDateFieldAccessible::TDateFieldAccessible(TDateField *Field)
    : QAccessibleWidget(Field, QAccessible::SpinBox)
{
}

void TDateFieldAccessible::Install()
{
    // Every field calls this; Qt needs the factory once.
    static const bool Installed = (QAccessible::installFactory(&CreateDateFieldAccessible), true);
    Q_UNUSED(Installed);
}

QString TDateFieldAccessible::text(QAccessible::Text Kind) const
{
    if (Kind == QAccessible::Value)
        return Field()->Entry().Text();
    return QAccessibleWidget::text(Kind);
}

QAccessible::State TDateFieldAccessible::state() const
{
    QAccessible::State State = QAccessibleWidget::state();
    State.editable = !Field()->isReadOnly();
    State.readOnly = Field()->isReadOnly();
    State.selectableText = true;
    return State;
}

void *TDateFieldAccessible::interface_cast(QAccessible::InterfaceType Type)
{
    // The caller gets a void pointer and casts it to the interface it asked for, so each case must
    // first convert to that very base; a plain this would point at another base's part of the
    // object.
    switch (Type) {
    case QAccessible::TextInterface:
        return static_cast<QAccessibleTextInterface *>(this);
    case QAccessible::EditableTextInterface:
        return static_cast<QAccessibleEditableTextInterface *>(this);
    case QAccessible::ValueInterface:
        return static_cast<QAccessibleValueInterface *>(this);
    default:
        return QAccessibleWidget::interface_cast(Type);
    }
}

QStringList TDateFieldAccessible::actionNames() const
{
    return QAccessibleWidget::actionNames() << increaseAction() << decreaseAction();
}

void TDateFieldAccessible::doAction(const QString &ActionName)
{
    if (ActionName == increaseAction())
        Field()->stepBy(1);
    else if (ActionName == decreaseAction())
        Field()->stepBy(-1);
    else
        QAccessibleWidget::doAction(ActionName);
}

void TDateFieldAccessible::selection(int SelectionIndex, int *StartOffset, int *EndOffset) const
{
    const TDateEntry &Entry = Field()->Entry();
    *StartOffset = *EndOffset = 0;
    // Without focus the field marks nothing on screen, so none is told. A drag to the left leaves
    // the anchor behind the caret: 6 and 2 are given as 2 to 6.
    if (SelectionIndex != 0 || Entry.Anchor() == Entry.Position() || !Field()->hasFocus())
        return;
    *StartOffset = std::min(Entry.Anchor(), Entry.Position());
    *EndOffset = std::max(Entry.Anchor(), Entry.Position());
}

int TDateFieldAccessible::selectionCount() const
{
    int Start = 0;
    int End = 0;
    selection(0, &Start, &End);
    return Start == End ? 0 : 1;
}

void TDateFieldAccessible::addSelection(int StartOffset, int EndOffset)
{
    // There is at most one selection, so a new one replaces it and indexes are ignored.
    setSelection(0, StartOffset, EndOffset);
}

void TDateFieldAccessible::removeSelection(int)
{
    setCursorPosition(Field()->Entry().Position());
}

void TDateFieldAccessible::setSelection(int, int StartOffset, int EndOffset)
{
    Field()->SelectText(StartOffset, EndOffset);
}

int TDateFieldAccessible::cursorPosition() const
{
    return Field()->Entry().Position();
}

void TDateFieldAccessible::setCursorPosition(int Position)
{
    Field()->SelectText(Position, Position);
}

QString TDateFieldAccessible::text(int StartOffset, int EndOffset) const
{
    return Field()->Entry().Text().mid(StartOffset, EndOffset - StartOffset);
}

int TDateFieldAccessible::characterCount() const
{
    return static_cast<int>(Field()->Entry().Text().size());
}

QRect TDateFieldAccessible::characterRect(int Offset) const
{
    // Where the inner text field draws the character: measured from its
    // caret, whose place it tells input methods.
    const QLineEdit *Edit = Field()->findChild<QLineEdit *>();
    const QString Text = Edit->text();
    if (Offset < 0 || Offset >= Text.size())
        return QRect();
    const QFontMetrics Metrics(Edit->font());
    const QRect Caret = Edit->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    // The x where the text begins, scrolling and alignment included, because the caret moves with
    // them. With the caret's centre at 40 and 24 pixels of text before it, the text begins at 16.
    const int Left = Caret.center().x() - Metrics.horizontalAdvance(Text.left(Edit->cursorPosition()));
    const QRect Character(Left + Metrics.horizontalAdvance(Text.left(Offset)), Caret.top(),
        Metrics.horizontalAdvance(Text.mid(Offset, 1)), Caret.height());
    return QRect(Edit->mapToGlobal(Character.topLeft()), Character.size());
}

int TDateFieldAccessible::offsetAtPoint(const QPoint &Point) const
{
    const QLineEdit *Edit = Field()->findChild<QLineEdit *>();
    const QPoint OnEdit = Edit->mapFromGlobal(Point);
    // Characters scrolled out of the line edit still have rectangles, so the point is checked
    // against the edit first.
    if (!Edit->rect().contains(OnEdit))
        return -1;
    for (int Offset = 0; Offset < characterCount(); ++Offset)
        if (characterRect(Offset).contains(Point))
            return Offset;
    return -1;
}

void TDateFieldAccessible::scrollToSubstring(int, int)
{
    // The whole date always fits the field.
}

QString TDateFieldAccessible::attributes(int Offset, int *StartOffset, int *EndOffset) const
{
    *StartOffset = *EndOffset = Offset;
    return QString();
}

void TDateFieldAccessible::deleteText(int StartOffset, int EndOffset)
{
    replaceText(StartOffset, EndOffset, QString());
}

void TDateFieldAccessible::insertText(int Offset, const QString &Text)
{
    replaceText(Offset, Offset, Text);
}

void TDateFieldAccessible::replaceText(int StartOffset, int EndOffset, const QString &Text)
{
    QString Changed = Field()->Entry().Text();
    StartOffset = std::clamp(StartOffset, 0, static_cast<int>(Changed.size()));
    // Clamped after the start, which is its lower bound: in a text of 10 characters, 8 to 3
    // becomes 8 to 8, a plain insertion, and 6 to 99 becomes 6 to 10.
    EndOffset = std::clamp(EndOffset, StartOffset, static_cast<int>(Changed.size()));
    Changed.replace(StartOffset, EndOffset - StartOffset, Text);
    // A tool gets no error back through AT-SPI; the user hears the beep,
    // and the field goes on showing the date it showed.
    if (!Field()->PasteText(Changed))
        QApplication::beep();
}

QVariant TDateFieldAccessible::currentValue() const
{
    // A date still being typed counts as it would be taken: with today in 2026, 3.04.90 gives 3
    // April 1990.
    const std::optional<TCalendarDate> Shown = Field()->Entry().DateOnceTaken();
    return Shown ? QVariant(CalendarToDate(Shown->Year, Shown->Month, Shown->Day)) : QVariant();
}

void TDateFieldAccessible::setCurrentValue(const QVariant &Value)
{
    bool Number = false;
    const double Day = Value.toDouble(&Number);
    // Checked before the conversion to a calendar date. The extra day lets through a time of day
    // on the last day, such as half a day past its start. A refused value changes nothing and,
    // unlike in replaceText(), makes no beep.
    if (!Number || Day < FirstEncodableDay || Day > LastEncodableDay + 1.0)
        return;
    const TCalendarDate Date = DateToCalendar(Day);
    // As a date in ISO form, which the field reads in every locale.
    Field()->PasteText(QString::asprintf("%04d-%02d-%02d", int(Date.Year), int(Date.Month), int(Date.Day)));
}

QVariant TDateFieldAccessible::maximumValue() const
{
    return double(LastEncodableDay);
}

QVariant TDateFieldAccessible::minimumValue() const
{
    return double(FirstEncodableDay);
}

QVariant TDateFieldAccessible::minimumStepSize() const
{
    // One day, in the unit of currentValue(); Increase and Decrease may move it further, as they
    // step a whole month or year when that section is current.
    return 1.0;
}

TDateField *TDateFieldAccessible::Field() const
{
    // The unchecked cast holds because the constructor accepts nothing but a TDateField.
    return static_cast<TDateField *>(widget());
}
