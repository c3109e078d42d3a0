#include "qt/form/Form.h"

#include "qt/accessibility/Announcer.h"
#include "qt/base/LineMetrics.h"
#include "shared/ScreenScaling.h"

#include <QScreen>

#include <cmath>
#include <memory>

TFormWidget::TFormWidget(QWidget *parent)
    : QWidget(parent)
    , m_announcer(new TAnnouncer(this))
{
    setAutoFillBackground(true);
}

void TFormWidget::SetLeft(int Value)
{
    move(Value, pos().y());
}

void TFormWidget::SetTop(int Value)
{
    move(pos().x(), Value);
}

void TFormWidget::SetClientWidth(int Value)
{
    if (m_border == TForm::bsDialog)
        setFixedWidth(Value);
    else
        resize(Value, height());
}

void TFormWidget::SetClientHeight(int Value)
{
    if (m_border == TForm::bsDialog)
        setFixedHeight(Value);
    else
        resize(width(), Value);
}

void TFormWidget::SetBorderStyle(TForm::TBorderStyle Value)
{
    m_border = Value;
    if (m_border == TForm::bsDialog) {
        // A title bar with only a close button, and a fixed size.
        setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
            | Qt::WindowCloseButtonHint);
        setFixedSize(size());
    } else {
        setWindowFlags(Qt::Window);
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }
}

void TFormWidget::SetColor(const QColor &Value)
{
    QPalette Palette = palette();
    Palette.setColor(QPalette::Window, Value);
    setPalette(Palette);
}

void TFormWidget::ScaleToScreen()
{
    const QScreen *Current = screen();
    const int PixelsPerInch = Current ? static_cast<int>(std::lround(Current->logicalDotsPerInchY())) : 96;
    if (PixelsPerInch != m_designPixelsPerInch && font().pixelSize() > 0) {
        QFont Resized = font();
        Resized.setPixelSize(FormFontHeightAt(Resized.pixelSize(), PixelsPerInch, m_designPixelsPerInch));
        setFont(Resized);
    }
    // A line of text is as high as the font's ascent plus descent, whatever
    // the text.
    const TScreenScaling Scaling {MeasureLine(font()).TextHeight(), m_designTextHeight};
    if (!Scaling.Scales())
        return;
    for (QWidget *Control : findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        const QRect Bounds = Control->geometry();
        const TBounds Scaled = Scaling.Scale(TBounds {Bounds.x(), Bounds.y(), Bounds.width(), Bounds.height()});
        Control->setGeometry(Scaled.Left, Scaled.Top, Scaled.Width, Scaled.Height);
        QFont ControlFont = Control->font();
        if (ControlFont.pixelSize() > 0) {
            ControlFont.setPixelSize(Scaling.ScaleFontHeight(ControlFont.pixelSize(), PixelsPerInch));
            Control->setFont(ControlFont);
        }
    }
    if (m_border == TForm::bsDialog)
        setFixedSize(Scaling.Scale(width()), Scaling.Scale(height()));
    else
        resize(Scaling.Scale(width()), Scaling.Scale(height()));
}

namespace {

TFormWidget &FormWidget(const TForm &Form)
{
    return static_cast<TFormWidget &>(Form.Peer());
}

} // namespace

TForm::TForm()
    : TControl(nullptr, std::make_unique<TFormWidget>())
{
}

TForm::~TForm()
{
    // The controls are destroyed in the reverse order of their creation, the
    // last first, as a class's members are; the vector's own destructor
    // leaves the order open.
    while (!m_controls.empty())
        m_controls.pop_back();
}

void TForm::SetCaption(const std::string &Value)
{
    FormWidget(*this).setWindowTitle(QtText(Value));
}

void TForm::SetLeft(int Value)
{
    FormWidget(*this).SetLeft(Value);
}

void TForm::SetTop(int Value)
{
    FormWidget(*this).SetTop(Value);
}

void TForm::SetClientWidth(int Value)
{
    FormWidget(*this).SetClientWidth(Value);
}

void TForm::SetClientHeight(int Value)
{
    FormWidget(*this).SetClientHeight(Value);
}

void TForm::SetBorderStyle(TBorderStyle Value)
{
    FormWidget(*this).SetBorderStyle(Value);
}

void TForm::SetColor(TColor Value)
{
    FormWidget(*this).SetColor(QtColor(Value));
}

void TForm::SetPixelsPerInch(int Value)
{
    FormWidget(*this).SetPixelsPerInch(Value);
}

void TForm::SetTextHeight(int Value)
{
    FormWidget(*this).SetTextHeight(Value);
}

void TForm::SetTabOrder(std::initializer_list<TControl *> Controls)
{
    const TControl *Previous = nullptr;
    for (const TControl *Control : Controls) {
        if (Previous)
            QWidget::setTabOrder(&WidgetOf(*Previous), &WidgetOf(*Control));
        Previous = Control;
    }
}

void TForm::Announce(const std::string &Message)
{
    FormWidget(*this).Announcer().Announce(QtText(Message));
}

void TForm::WithdrawAnnouncement()
{
    FormWidget(*this).Announcer().Withdraw();
}

void TForm::ScaleToScreen()
{
    FormWidget(*this).ScaleToScreen();
}
