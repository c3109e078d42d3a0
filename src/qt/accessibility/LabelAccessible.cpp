#include "qt/accessibility/LabelAccessible.h"

#include "qt/controls/Label.h"

#include <QFontMetrics>

TLabelAccessible::TLabelAccessible(TLabelWidget *Label)
    : QAccessibleWidget(Label, QAccessible::StaticText)
{
}

TLabelWidget *TLabelAccessible::Label() const
{
    return static_cast<TLabelWidget *>(widget());
}

QString TLabelAccessible::text(QAccessible::Text Kind) const
{
    if (Kind == QAccessible::Value)
        return Label()->ShownText();
    QString Text = QAccessibleWidget::text(Kind);
    // A label without an accessible name is named by its text, as a QLabel is.
    if (Kind == QAccessible::Name && Text.isEmpty())
        Text = Label()->ShownText();
    return Text;
}

void *TLabelAccessible::interface_cast(QAccessible::InterfaceType Type)
{
    if (Type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface *>(this);
    return QAccessibleWidget::interface_cast(Type);
}

void TLabelAccessible::selection(int, int *StartOffset, int *EndOffset) const
{
    *StartOffset = 0;
    *EndOffset = 0;
}

int TLabelAccessible::selectionCount() const
{
    return 0;
}

void TLabelAccessible::addSelection(int, int)
{
}

void TLabelAccessible::removeSelection(int)
{
}

void TLabelAccessible::setSelection(int, int, int)
{
}

int TLabelAccessible::cursorPosition() const
{
    return 0;
}

void TLabelAccessible::setCursorPosition(int)
{
}

QString TLabelAccessible::text(int StartOffset, int EndOffset) const
{
    const QString Shown = Label()->ShownText();
    // A negative end stands for the end of the text.
    if (EndOffset < 0 || EndOffset > Shown.size())
        EndOffset = static_cast<int>(Shown.size());
    if (StartOffset < 0 || StartOffset > EndOffset)
        return QString();
    return Shown.mid(StartOffset, EndOffset - StartOffset);
}

int TLabelAccessible::characterCount() const
{
    return static_cast<int>(Label()->ShownText().size());
}

QRect TLabelAccessible::characterRect(int Offset) const
{
    const QString Shown = Label()->ShownText();
    if (Offset < 0 || Offset >= Shown.size())
        return QRect();
    const QStringView Before = QStringView(Shown).left(Offset);
    const qsizetype LineStart = Before.lastIndexOf(u'\n') + 1;
    const qsizetype LineEnd = Shown.indexOf(u'\n', LineStart);
    const QString Line = Shown.mid(LineStart, LineEnd < 0 ? -1 : LineEnd - LineStart);
    const qsizetype Column = Offset - LineStart;

    const QFontMetrics Metrics = Label()->fontMetrics();
    const int Left = Metrics.horizontalAdvance(Line.left(Column));
    // A line break has no width; a character's width is the advance it adds to
    // the line, kerning included.
    const int Width = Column < Line.size() ? Metrics.horizontalAdvance(Line.left(Column + 1)) - Left : 0;
    const int Height = Label()->LineHeight();
    const int Top = static_cast<int>(Before.count(u'\n')) * Height;
    return QRect(Label()->mapToGlobal(QPoint(Left, Top)), QSize(Width, Height));
}

int TLabelAccessible::offsetAtPoint(const QPoint &Point) const
{
    const QPoint Local = Label()->mapFromGlobal(Point);
    if (!Label()->rect().contains(Local))
        return -1;
    const QStringList Lines = Label()->ShownText().split(u'\n');
    const qsizetype LineIndex = Local.y() / Label()->LineHeight();
    if (LineIndex >= Lines.size())
        return -1;
    int LineStart = 0;
    for (qsizetype Above = 0; Above < LineIndex; ++Above)
        LineStart += static_cast<int>(Lines.at(Above).size()) + 1;

    const QFontMetrics Metrics = Label()->fontMetrics();
    const QString &Line = Lines.at(LineIndex);
    for (int Column = 0; Column < Line.size(); ++Column)
        if (Local.x() < Metrics.horizontalAdvance(Line.left(Column + 1)))
            return LineStart + Column;
    // Right of a shorter line: no character there.
    return -1;
}

void TLabelAccessible::scrollToSubstring(int, int)
{
    // A label never scrolls.
}

QString TLabelAccessible::attributes(int, int *StartOffset, int *EndOffset) const
{
    // One font and one colour for the whole text.
    *StartOffset = 0;
    *EndOffset = characterCount();
    return QString();
}
