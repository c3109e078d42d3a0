// A control on a form: its name, bounds, font and text as the form description
// gives them. Each platform supplies its part, the control's peer: the native
// control that shows it (a widget on Qt, a child window on Win32).
#pragma once

#include "components/Graphics.h"
#include "components/Object.h"

#include <memory>
#include <string>

class TForm;
// Defined by each platform.
class TControlPeer;

class TControl : public TObject {
public:
    ~TControl() override;

    const std::string &Name() const { return m_name; }
    void SetName(const std::string &Value);

    // In pixels, relative to the form's client area, for a screen of the
    // form's PixelsPerInch; the form scales them to the screen it shows on
    // (TForm::ScaleToScreen).
    void SetBounds(int Left, int Top, int Width, int Height);
    void SetFont(const TFont &Value);

    // The accessible name and description, in UTF-8: what a screen reader
    // speaks of the control besides what it shows.
    void SetAccessibleName(const std::string &Value);
    void SetAccessibleDescription(const std::string &Value);

    // The owner form; null for a form.
    TForm *Owner() const { return m_owner; }
    TControlPeer &Peer() const { return *m_peer; }

protected:
    // Owner takes ownership of the control, and destroys it with itself.
    TControl(TForm *Owner, std::unique_ptr<TControlPeer> Peer);

private:
    TForm *m_owner;
    std::string m_name;
    std::unique_ptr<TControlPeer> m_peer;
};
