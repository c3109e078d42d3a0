// The component interface's controls, as Qt widgets.
#include "qt/base/ControlPeer.h"

#include "components/Form.h"
#include "qt/base/FontFaces.h"

#include <QWidget>

#include <cstdlib>
#include <utility>

void TControlPeer::SetFont(const TFont &Font)
{
    if (Font.Color)
        SetFontColor(QtColor(*Font.Color));
    Widget().setFont(QtFont(Font));
}

QWidget &WidgetOf(const TControl &Control)
{
    return Control.Peer().Widget();
}

QFont QtFont(const TFont &Font)
{
    QFont Result;
    Result.setFamily(MeasuredFontFace(QtText(Font.Name)));
    // A positive height is the cell height, internal leading included; Qt sets
    // only the character height (the em size), so it is used as that.
    Result.setPixelSize(std::abs(Font.Height));
    Result.setBold(Font.Style.Bold);
    Result.setItalic(Font.Style.Italic);
    Result.setUnderline(Font.Style.Underline);
    Result.setStrikeOut(Font.Style.StrikeOut);
    return Result;
}

QColor QtColor(TColor Color)
{
    return QColor(Color.Red, Color.Green, Color.Blue);
}

QString QtText(const std::string &Utf8)
{
    return QString::fromUtf8(Utf8.data(), static_cast<qsizetype>(Utf8.size()));
}

TControl::TControl(TForm *Owner, std::unique_ptr<TControlPeer> Peer)
    : m_owner(Owner)
    , m_peer(std::move(Peer))
{
    if (Owner)
        Owner->m_controls.emplace_back(this);
}

TControl::~TControl() = default;

void TControl::SetName(const std::string &Value)
{
    m_name = Value;
    WidgetOf(*this).setObjectName(QtText(Value));
}

void TControl::SetBounds(int Left, int Top, int Width, int Height)
{
    WidgetOf(*this).setGeometry(Left, Top, Width, Height);
}

void TControl::SetFont(const TFont &Value)
{
    m_peer->SetFont(Value);
}

void TControl::SetAccessibleName(const std::string &Value)
{
    WidgetOf(*this).setAccessibleName(QtText(Value));
}

void TControl::SetAccessibleDescription(const std::string &Value)
{
    WidgetOf(*this).setAccessibleDescription(QtText(Value));
}
