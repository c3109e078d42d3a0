// A small form compiled from FixtureForm.ui for the window's tests: its
// layout made for a text height of 13 with a reference font that measures
// 16, so that it is scaled, and a button bound to a handler. The form
// compiler's tests make it wrong in one place at a time.
#pragma once

#include "components/Button.h"
#include "components/Form.h"
#include "components/Label.h"

class TFixtureForm : public TForm {
public:
    TFixtureForm()
    {
        ApplyDescription();
        ScaleToScreen();
    }

    TLabel *Label = nullptr;
    TButton *Button = nullptr;

    void ButtonClick(TObject *) { }

private:
    void ApplyDescription();
};
