#include "qt/linux/titlebar/DialogTitleBar.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

namespace {

// Space between the close button and the caption's right end, and between
// the title and whatever bounds it.
constexpr int CloseButtonInset = 3;
constexpr int TitleMargin = 8;
// The cross takes the middle of the button, as a glyph would.
constexpr qreal CrossShare = 0.36;
constexpr qreal CrossPenWidth = 1.5;

QRectF CaptionRect(QSize Surface)
{
    const QMargins Frame = TDialogTitleBar::Margins();
    return QRectF(Frame.left(), TDialogTitleBar::BorderWidth, Surface.width() - Frame.left() - Frame.right(),
        TDialogTitleBar::CaptionHeight);
}

// Half-open, as pixels are: a point on a rectangle's right or bottom edge
// belongs to its neighbour.
bool Covers(const QRectF &Area, QPointF Point)
{
    return Point.x() >= Area.left() && Point.x() < Area.right() && Point.y() >= Area.top() && Point.y() < Area.bottom();
}

QColor CaptionColor(const QPalette &Palette, bool Active)
{
    // A shade darker than the Window palette colour, so that the caption reads
    // as part of the frame and not of the content; an inactive window's
    // caption is flat.
    const QColor Face = Palette.color(QPalette::Active, QPalette::Window);
    return Active ? Face.darker(112) : Face;
}

void PaintCloseButton(QPainter &Painter, const QRectF &Button, const TDialogTitleBar::TLook &Look)
{
    if (Look.ClosePressed || Look.CloseHovered) {
        Painter.setPen(Qt::NoPen);
        Painter.setBrush(Look.Palette.color(QPalette::Active, Look.ClosePressed ? QPalette::Mid : QPalette::Midlight));
        Painter.drawRoundedRect(Button, 3, 3);
    }
    const QPalette::ColorGroup Group = Look.Active ? QPalette::Active : QPalette::Disabled;
    QPen Cross(Look.Palette.color(Group, QPalette::WindowText), CrossPenWidth);
    Cross.setCapStyle(Qt::RoundCap);
    Painter.setPen(Cross);
    const qreal Half = Button.width() * CrossShare / 2;
    const QPointF Centre = Button.center();
    Painter.drawLine(Centre + QPointF(-Half, -Half), Centre + QPointF(Half, Half));
    Painter.drawLine(Centre + QPointF(-Half, Half), Centre + QPointF(Half, -Half));
}

} // namespace

QMargins TDialogTitleBar::Margins()
{
    return QMargins(BorderWidth, BorderWidth + CaptionHeight, BorderWidth, BorderWidth);
}

QRectF TDialogTitleBar::CloseButtonRect(QSize Surface)
{
    const QRectF Caption = CaptionRect(Surface);
    const qreal Top = Caption.top() + (Caption.height() - CloseButtonSize) / 2;
    return QRectF(Caption.right() - CloseButtonInset - CloseButtonSize, Top, CloseButtonSize, CloseButtonSize);
}

QRectF TDialogTitleBar::TitleRect(QSize Surface)
{
    const QRectF Caption = CaptionRect(Surface);
    // Centred on the whole caption, the title keeps as much room on its left
    // as the close button takes on its right.
    const qreal Reserved = Caption.right() - CloseButtonRect(Surface).left() + TitleMargin;
    return Caption.adjusted(Reserved, 0, -Reserved, 0);
}

TDialogTitleBar::TPart TDialogTitleBar::PartAt(QSize Surface, QPointF Point)
{
    const QRectF Whole(QPointF(0, 0), QSizeF(Surface));
    if (!Covers(Whole, Point))
        return TPart::Content;
    if (Covers(CloseButtonRect(Surface), Point))
        return TPart::CloseButton;
    if (Covers(CaptionRect(Surface), Point))
        return TPart::Caption;
    if (Covers(Whole.marginsRemoved(QMarginsF(Margins())), Point))
        return TPart::Content;
    return TPart::Border;
}

void TDialogTitleBar::Paint(QPainter &Painter, QSize Surface, const TLook &Look)
{
    Painter.save();
    const QRectF Whole(QPointF(0, 0), QSizeF(Surface));
    QPainterPath Frame;
    Frame.addRect(Whole);
    QPainterPath Content;
    Content.addRect(Whole.marginsRemoved(QMarginsF(Margins())));
    Painter.fillPath(Frame.subtracted(Content), Look.Palette.color(QPalette::Active, QPalette::Dark));
    Painter.fillRect(CaptionRect(Surface), CaptionColor(Look.Palette, Look.Active));

    const QRectF Title = TitleRect(Surface);
    if (!Look.Title.isEmpty() && Title.width() > 0) {
        Painter.setFont(Look.Font);
        Painter.setPen(Look.Palette.color(Look.Active ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
        const QString Shown = QFontMetricsF(Look.Font).elidedText(Look.Title, Qt::ElideRight, Title.width());
        Painter.drawText(Title, Qt::AlignCenter | Qt::TextSingleLine, Shown);
    }

    Painter.setRenderHint(QPainter::Antialiasing);
    PaintCloseButton(Painter, CloseButtonRect(Surface), Look);
    Painter.restore();
}
