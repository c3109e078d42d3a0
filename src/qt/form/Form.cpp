#include "qt/form/Form.h"

#include "qt/base/LineMetrics.h"

#include <QScreen>

#include <cmath>

namespace {

int Scaled(int Value, int Multiplier, int Divisor)
{
    return static_cast<int>(std::lround(static_cast<double>(Value) * Multiplier / Divisor));
}

} // namespace

TForm::TForm(QWidget *parent)
    : QWidget(parent)
{
    setAutoFillBackground(true);
}

void TForm::SetLeft(int Value)
{
    move(Value, pos().y());
}

void TForm::SetTop(int Value)
{
    move(pos().x(), Value);
}

void TForm::SetClientWidth(int Value)
{
    if (m_border == bsDialog)
        setFixedWidth(Value);
    else
        resize(Value, height());
}

void TForm::SetClientHeight(int Value)
{
    if (m_border == bsDialog)
        setFixedHeight(Value);
    else
        resize(width(), Value);
}

void TForm::SetBorderStyle(TBorderStyle Value)
{
    m_border = Value;
    if (m_border == bsDialog) {
        // A caption with the close button only, and a size the user cannot
        // change.
        setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
            | Qt::WindowCloseButtonHint);
        setFixedSize(size());
    } else {
        setWindowFlags(Qt::Window);
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }
}

QColor TForm::Color() const
{
    return palette().color(QPalette::Window);
}

void TForm::SetColor(const QColor &Value)
{
    QPalette Palette = palette();
    Palette.setColor(QPalette::Window, Value);
    setPalette(Palette);
}

int TForm::MeasuredTextHeight() const
{
    // A line of text is as high as the font's ascent plus descent, whatever
    // the text.
    return MeasureLine(font()).TextHeight();
}

void TForm::ScaleToScreen()
{
    // The layout was made for a screen of m_designPixelsPerInch on which the
    // window's font measured m_designTextHeight. The font follows the screen's
    // resolution, the layout follows the font.
    const QScreen *Current = screen();
    const int PixelsPerInch = Current ? static_cast<int>(std::lround(Current->logicalDotsPerInchY())) : 96;
    if (PixelsPerInch != m_designPixelsPerInch && font().pixelSize() > 0) {
        QFont Resized = font();
        Resized.setPixelSize(Scaled(Resized.pixelSize(), PixelsPerInch, m_designPixelsPerInch));
        setFont(Resized);
    }
    const int Measured = MeasuredTextHeight();
    if (Measured != m_designTextHeight)
        ScaleBy(Measured, m_designTextHeight);
}

void TForm::ScaleBy(int Multiplier, int Divisor)
{
    const QScreen *Current = screen();
    const double PixelsPerInch = Current ? Current->logicalDotsPerInchY() : 96.0;
    for (QWidget *Control : findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        const QRect Bounds = Control->geometry();
        const int Left = Scaled(Bounds.x(), Multiplier, Divisor);
        const int Top = Scaled(Bounds.y(), Multiplier, Divisor);
        const int Right = Scaled(Bounds.x() + Bounds.width(), Multiplier, Divisor);
        const int Bottom = Scaled(Bounds.y() + Bounds.height(), Multiplier, Divisor);
        Control->setGeometry(Left, Top, Right - Left, Bottom - Top);
        // Font sizes scale in whole points, as they are set in points.
        QFont ControlFont = Control->font();
        if (ControlFont.pixelSize() > 0) {
            const int Points = static_cast<int>(std::lround(ControlFont.pixelSize() * 72.0 / PixelsPerInch));
            ControlFont.setPixelSize(
                static_cast<int>(std::lround(Scaled(Points, Multiplier, Divisor) * PixelsPerInch / 72.0)));
            Control->setFont(ControlFont);
        }
    }
    if (m_border == bsDialog)
        setFixedSize(Scaled(width(), Multiplier, Divisor), Scaled(height(), Multiplier, Divisor));
    else
        resize(Scaled(width(), Multiplier, Divisor), Scaled(height(), Multiplier, Divisor));
}
