#include "qt/controls/Label.h"

#include "qt/base/CodePage1254Text.h"
#include "qt/base/LineMetrics.h"

#include <QAccessible>
#include <QEvent>
#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <memory>

namespace {

constexpr int TextFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine | Qt::TextShowMnemonic | Qt::TextExpandTabs;

// A carriage return, a line feed or both together end a line.
QStringList SplitLines(const QString &Text)
{
    QStringList Result;
    qsizetype Start = 0;
    for (qsizetype At = 0; At < Text.size(); ++At) {
        const QChar Character = Text.at(At);
        if (Character != u'\r' && Character != u'\n')
            continue;
        Result.append(Text.mid(Start, At - Start));
        if (Character == u'\r' && At + 1 < Text.size() && Text.at(At + 1) == u'\n')
            ++At;
        Start = At + 1;
    }
    Result.append(Text.mid(Start));
    return Result;
}

// The same rule the painter follows for Qt::TextShowMnemonic: "&x" shows x,
// "&&" shows one ampersand, a final "&" shows nothing.
QString WithoutMnemonicMarks(const QString &Line)
{
    QString Result;
    Result.reserve(Line.size());
    for (qsizetype At = 0; At < Line.size(); ++At) {
        if (Line.at(At) == u'&' && ++At == Line.size())
            break;
        Result.append(Line.at(At));
    }
    return Result;
}

// Sends the text-changed events for the label's shown text going from OldShown
// to NewShown, so that a screen reader can present the new result.
void ReportShownTextChange(TLabelWidget *Label, const QString &OldShown, const QString &NewShown)
{
    // A change in mnemonic markers alone changes nothing that is spoken.
    if (NewShown == OldShown)
        return;
    // AT-SPI has no text-replaced event, only text-changed:delete and
    // text-changed:insert.
    if (!OldShown.isEmpty()) {
        QAccessibleTextRemoveEvent Removed(Label, 0, OldShown);
        QAccessible::updateAccessibility(&Removed);
    }
    if (!NewShown.isEmpty()) {
        QAccessibleTextInsertEvent Inserted(Label, 0, NewShown);
        QAccessible::updateAccessibility(&Inserted);
    }
    // A label without an accessible name is named by its text; clients cache
    // names, so they get a NameChanged event.
    if (Label->accessibleName().isEmpty()) {
        QAccessibleEvent NameChanged(Label, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&NameChanged);
    }
}

} // namespace

TLabelWidget::TLabelWidget(QWidget *parent)
    : QWidget(parent)
{
    // The label paints its whole rectangle itself: its parent need not be
    // painted behind it.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TLabelWidget::SetCaption(const QString &Text)
{
    if (Text == m_caption)
        return;
    const QString OldShown = ShownText();
    m_caption = Text;
    AdjustBounds();
    update();
    ReportShownTextChange(this, OldShown, ShownText());
}

void TLabelWidget::SetFontColor(const QColor &Color)
{
    // Only the WindowText palette role is the label's own; the Window role
    // stays inherited from the form.
    QPalette Palette = palette();
    Palette.setColor(QPalette::WindowText, Color);
    setPalette(Palette);
}

int TLabelWidget::LineHeight() const
{
    return MeasureLine(font()).LineSpacing();
}

QString TLabelWidget::ShownText() const
{
    QStringList Lines = SplitLines(m_caption);
    for (QString &Line : Lines)
        Line = WithoutMnemonicMarks(Line);
    return Lines.join(u'\n');
}

void TLabelWidget::AdjustBounds()
{
    // A label sizes itself once it is polished, which happens before it is
    // first shown, and on every change after: a label that is created, then
    // given its font and its text, measures itself once, in its final font.
    if (!testAttribute(Qt::WA_WState_Polished))
        return;
    const TLineMetrics Measure = MeasureLine(font());
    // An empty label keeps the size of one space, so it still has a line's
    // height and can be found on the form. Its size comes from the face's
    // tables alone: an empty label loads no font engine.
    if (m_caption.isEmpty()) {
        resize(Measure.BlankWidth, Measure.LineSpacing());
        return;
    }
    const QFontMetrics Metrics = fontMetrics();
    const QStringList Shown = SplitLines(m_caption);
    int Widest = 0;
    for (const QString &Line : Shown)
        Widest = std::max(Widest, Metrics.horizontalAdvance(WithoutMnemonicMarks(Line)));
    resize(Widest, static_cast<int>(Shown.size()) * Measure.LineSpacing());
}

void TLabelWidget::paintEvent(QPaintEvent *)
{
    QPainter Painter(this);
    Painter.fillRect(rect(), palette().color(QPalette::Window));
    Painter.setPen(palette().color(QPalette::WindowText));
    const int Height = LineHeight();
    int Top = 0;
    // The lines are drawn with their mnemonic markers, which QPainter draws as
    // underlines (Qt::TextShowMnemonic).
    for (const QString &Line : SplitLines(m_caption)) {
        if (!Line.isEmpty())
            Painter.drawText(QRect(0, Top, width(), Height), TextFlags, Line);
        Top += Height;
    }
}

bool TLabelWidget::event(QEvent *Event)
{
    const bool Handled = QWidget::event(Event);
    if (Event->type() == QEvent::Polish)
        AdjustBounds();
    return Handled;
}

void TLabelWidget::changeEvent(QEvent *Event)
{
    if (Event->type() == QEvent::FontChange)
        AdjustBounds();
    QWidget::changeEvent(Event);
}

TLabel::TLabel(TForm *Owner)
    : TControl(Owner, std::make_unique<TLabelWidget>(&WidgetOf(*Owner)))
{
}

void TLabel::SetCaption(const std::string &Text)
{
    static_cast<TLabelWidget &>(Peer()).SetCaption(TextFromCodePage1254(Text));
}

std::string TLabel::ShownText() const
{
    return static_cast<TLabelWidget &>(Peer()).ShownText().toStdString();
}
