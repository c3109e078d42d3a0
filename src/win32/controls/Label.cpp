#include "win32/controls/Label.h"

#include "components/Label.h"
#include "win32/base/Text.h"

#include <memory>

namespace {

// As the static control draws SS_LEFTNOWORDWRAP: left-aligned, tabs expanded,
// no word wrap, "&" the mnemonic prefix; DrawTextW ends a line at a carriage
// return, a line feed or both.
constexpr UINT LabelTextFormat = DT_LEFT | DT_EXPANDTABS | DT_NOCLIP;

// Line as displayed: "&x" is x underlined, "&&" one ampersand, a last "&"
// nothing.
std::string WithoutMnemonicMarks(const std::string &Line)
{
    std::string Result;
    for (size_t At = 0; At < Line.size(); ++At) {
        if (Line[At] == '&' && ++At == Line.size())
            break;
        Result += Line[At];
    }
    return Result;
}

} // namespace

TLabelPeer::TLabelPeer(TLabel &Label)
    : TControlPeer(Label)
{
}

void TLabelPeer::Create()
{
    CreateChild(L"STATIC", SS_LEFTNOWORDWRAP);
}

void TLabelPeer::SetCaption(const std::string &Text)
{
    if (Text == m_caption)
        return;
    m_caption = Text;
    if (!Window())
        return;
    // The system raises EVENT_OBJECT_NAMECHANGE for assistive technology.
    SetWindowTextW(Window(), WideTextFromCodePage1254(Text).c_str());
    Place();
}

std::wstring TLabelPeer::InitialText() const
{
    return WideTextFromCodePage1254(m_caption);
}

std::string TLabelPeer::ShownText() const
{
    std::string Shown;
    std::string Line;
    for (size_t At = 0; At < m_caption.size(); ++At) {
        const char Character = m_caption[At];
        if (Character != '\r' && Character != '\n') {
            Line += Character;
            continue;
        }
        Shown += WithoutMnemonicMarks(Line) + '\n';
        Line.clear();
        if (Character == '\r' && At + 1 < m_caption.size() && m_caption[At + 1] == '\n')
            ++At;
    }
    Shown += WithoutMnemonicMarks(Line);
    return Utf8Text(WideTextFromCodePage1254(Shown));
}

void TLabelPeer::SetAccessibleName(const std::string &)
{
}

HBRUSH TLabelPeer::ControlColor(HDC Context)
{
    // The label's own rectangle in the form's colour, its text in the
    // font's colour.
    const TParentPeer &Owner = Form();
    SetBkMode(Context, OPAQUE);
    SetBkColor(Context, Owner.Color());
    SetTextColor(Context, Font().Color ? ColorOf(*Font().Color) : GetSysColor(COLOR_WINDOWTEXT));
    return Owner.BackgroundBrush();
}

SIZE TLabelPeer::TextSize() const
{
    const std::wstring Text = m_caption.empty() ? std::wstring(L" ") : WideTextFromCodePage1254(m_caption);
    return MeasureText(FontHandle(), Text, LabelTextFormat);
}

TBounds TLabelPeer::PlacedBounds() const
{
    // The left and top edges stay; the size is the text's.
    TBounds Bounds = ScaledBounds();
    if (FontHandle()) {
        const SIZE Size = TextSize();
        Bounds.Width = Size.cx;
        Bounds.Height = Size.cy;
    }
    return Bounds;
}

void TLabelPeer::FontChanged()
{
    Place();
}

namespace {

TLabelPeer &LabelPeer(const TLabel &Label)
{
    return static_cast<TLabelPeer &>(Label.Peer());
}

} // namespace

TLabel::TLabel(TForm *Owner)
    : TControl(Owner, std::make_unique<TLabelPeer>(*this))
{
    LabelPeer(*this).Create();
}

void TLabel::SetCaption(const std::string &Text)
{
    LabelPeer(*this).SetCaption(Text);
}

std::string TLabel::ShownText() const
{
    return LabelPeer(*this).ShownText();
}
