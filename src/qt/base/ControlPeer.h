// The Qt part of a component: the widget that shows it. Each component's
// widget is its peer; the component owns it, and destroys it before the
// form's own widget goes.
#pragma once

#include "components/Control.h"

#include <QColor>
#include <QFont>
#include <QString>

#include <string>

class QWidget;

class TControlPeer {
public:
    TControlPeer() = default;
    TControlPeer(const TControlPeer &) = delete;
    TControlPeer &operator=(const TControlPeer &) = delete;
    virtual ~TControlPeer() = default;

    virtual QWidget &Widget() = 0;
    // The component's font, colour included: the widget takes the font, and
    // the colour where the font has one.
    void SetFont(const TFont &Font);
    // The colour the widget draws its text in. By default it is ignored: the
    // button and the form keep their palette's.
    virtual void SetFontColor(const QColor &) { }
};

// The widget that shows Control.
QWidget &WidgetOf(const TControl &Control);

// Qt equivalents of the component interface's values. A font is requested by
// the family its layout was measured with (FontFaces.h), at its character
// height as pixel size; Qt's fonts are Unicode, so the charset selects
// nothing.
QFont QtFont(const TFont &Font);
QColor QtColor(TColor Color);
QString QtText(const std::string &Utf8);
