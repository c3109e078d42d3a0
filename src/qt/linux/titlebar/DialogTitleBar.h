// The client-side decoration the program draws around its windows under
// Wayland compositors without server-side decorations: a title bar with the
// title and a close button, and a thin border. The windows are fixed-size
// dialogs, so the frame has no minimise or maximise button and no edge to
// resize by.
//
// Geometry and painting only, in the surface's logical pixels: the surface is
// the window's content with the frame around it.
#pragma once

#include <QFont>
#include <QMargins>
#include <QPalette>
#include <QPointF>
#include <QRectF>
#include <QSize>
#include <QString>

class QPainter;

class TDialogTitleBar {
public:
    static constexpr int BorderWidth = 1;
    static constexpr int CaptionHeight = 28;
    static constexpr int CloseButtonSize = 22;

    // What lies under a point of the surface.
    enum class TPart { Content, Border, Caption, CloseButton };

    struct TLook {
        QString Title;
        bool Active = true;
        bool CloseHovered = false;
        bool ClosePressed = false;
        QPalette Palette;
        QFont Font;
    };

    // The frame's width on each side of the content: the caption on top.
    static QMargins Margins();

    // The close button's square at the caption's right end; Surface is the
    // whole surface, frame included.
    static QRectF CloseButtonRect(QSize Surface);

    // The rectangle the title is centred and elided in: the caption between
    // the left border and the close button, with a margin on both sides.
    static QRectF TitleRect(QSize Surface);

    static TPart PartAt(QSize Surface, QPointF Point);

    // Paints the frame; the content rectangle is left untouched.
    static void Paint(QPainter &Painter, QSize Surface, const TLook &Look);
};
