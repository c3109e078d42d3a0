// A window built from its window description, the form's class beside it:
// the form compiler turns the description into the class's
// ApplyDescription() at build time. The form's constructor applies the
// description, then scales the layout to the screen:
//
//   TF1::TF1()
//   {
//       ApplyDescription();
//       ScaleToScreen();
//   }
//
// The form owns its controls: each is made with the form as its owner and
// destroyed with it.
#pragma once

#include "components/Control.h"

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

class TForm : public TControl {
public:
    enum TBorderStyle { bsSizeable, bsDialog };

    TForm();
    ~TForm() override;

    // In UTF-8.
    void SetCaption(const std::string &Value);

    // The outer top-left corner of the window on the screen, in pixels.
    void SetLeft(int Value);
    void SetTop(int Value);
    void SetClientWidth(int Value);
    void SetClientHeight(int Value);
    // A dialog has a caption with the close button only, a thin frame and a
    // size the user cannot change.
    void SetBorderStyle(TBorderStyle Value);
    // The background of the client area.
    void SetColor(TColor Value);

    // The screen resolution the layout was made for, and the text height of
    // the form's font there: the measure of the layout (ScaleToScreen).
    void SetPixelsPerInch(int Value);
    void SetTextHeight(int Value);

    // The order in which Tab moves the focus through the controls.
    void SetTabOrder(std::initializer_list<TControl *> Controls);

    // Has a screen reader speak Message, in UTF-8, whatever has the focus,
    // also when it is the same as the one before; a result that appears in
    // controls the user is not on would otherwise go unheard.
    void Announce(const std::string &Message);
    // The last message no longer holds.
    void WithdrawAnnouncement();

protected:
    // Lays the window out for the screen it is on, once its description is
    // applied: where the screen's resolution differs from PixelsPerInch, the
    // form's font is made for it, and where a line of that font is not
    // TextHeight high, every position, size and font of the layout follows
    // the line (shared/ScreenScaling.h).
    void ScaleToScreen();

private:
    friend class TControl;

    std::vector<std::unique_ptr<TControl>> m_controls;
};
