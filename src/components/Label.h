// Static text on the form's background. It paints its own rectangle, sizes
// itself to its text, and starts a new line at each line break; an ampersand
// marks the next character as a mnemonic.
#pragma once

#include "components/Control.h"

#include <string>

class TLabel : public TControl {
public:
    explicit TLabel(TForm *Owner);

    // Text in code page 1254, as the program holds it. The label resizes to
    // the new text at once, and shows it at the form's next paint.
    void SetCaption(const std::string &Text);

    // The caption as displayed, in UTF-8: without the '&' mnemonic markers,
    // with one line feed between lines.
    std::string ShownText() const;
};
