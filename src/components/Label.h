// A text on the form's background. It paints its own rectangle, takes the
// size of its text, and starts a new line at each carriage return; an
// ampersand marks the next character as a mnemonic.
#pragma once

#include "components/Control.h"

#include <string>

class TLabel : public TControl {
public:
    explicit TLabel(TForm *Owner);

    // Text in code page 1254, as the program holds it. The label takes the
    // size of the new text at once, and shows it when the form next paints.
    void SetCaption(const std::string &Text);

    // The caption as it reads on the screen, in UTF-8: without mnemonic
    // marks, with one line feed between lines.
    std::string ShownText() const;
};
