// A window built from its form description, which lies beside the form's
// class: the form compiler turns the description into the class's
// ApplyDescription() at build time. The form's constructor applies the
// description, then scales the layout to the screen:
//
//   TF1::TF1()
//   {
//       ApplyDescription();
//       ScaleToScreen();
//   }
//
// The form owns its controls: each is created with the form as its owner and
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

    // The window's position on the screen, frame included, in pixels.
    void SetLeft(int Value);
    void SetTop(int Value);
    // The size of its client area, in pixels.
    void SetClientWidth(int Value);
    void SetClientHeight(int Value);
    // A dialog has a caption with only a close button, a thin frame and a
    // fixed size.
    void SetBorderStyle(TBorderStyle Value);
    // The background of the client area.
    void SetColor(TColor Value);

    // The DPI the layout was designed at, and the text height of the form's
    // font there: the layout's reference (ScaleToScreen).
    void SetPixelsPerInch(int Value);
    void SetTextHeight(int Value);

    // The tab order: the order in which Tab moves the focus through the
    // controls.
    void SetTabOrder(std::initializer_list<TControl *> Controls);

    // Has a screen reader speak Message, in UTF-8, wherever the focus is, also
    // when it is the same as the one before; a result that appears in controls
    // without focus would otherwise go unheard.
    void Announce(const std::string &Message);
    // The last announcement no longer applies.
    void WithdrawAnnouncement();

protected:
    // Lays the window out for its screen's DPI, once its description is
    // applied: where the DPI differs from PixelsPerInch, the form's font is
    // resized for it, and where a line of that font is not TextHeight high,
    // every position, size and font of the layout scales with the line
    // (shared/ScreenScaling.h).
    void ScaleToScreen();

private:
    friend class TControl;

    std::vector<std::unique_ptr<TControl>> m_controls;
};
