// A label on the STATIC control: an accessible object of its own, named by its
// text, painted on its own background in its own colours (WM_CTLCOLORSTATIC),
// left-aligned, without word wrap, with a new line at each carriage return and
// an ampersand as the mnemonic prefix.
#pragma once

#include "win32/base/ControlPeer.h"

#include <string>

class TLabel;

class TLabelPeer : public TControlPeer {
public:
    explicit TLabelPeer(TLabel &Label);
    void Create();

    // In code page 1254.
    void SetCaption(const std::string &Text);
    std::string ShownText() const;
    // A label's accessible name is its text: a name of its own would hide the
    // result it shows.
    void SetAccessibleName(const std::string &Value) override;
    HBRUSH ControlColor(HDC Context) override;

private:
    // The size the text takes in the label's font: its widest line, and a
    // line's height for each line; an empty text measures as one space.
    SIZE TextSize() const;
    std::wstring InitialText() const override;
    TBounds PlacedBounds() const override;
    void FontChanged() override;

    std::string m_caption;
};
