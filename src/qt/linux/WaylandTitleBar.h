// The title bar of the program's windows where the program draws it itself:
// under a Wayland compositor that leaves window frames to the applications.
// Qt's own frame there offers minimise and maximise on every window; the
// program's windows are dialogs of a fixed size, whose title bar has a close
// button only, as the window system draws it on X11.
#pragma once

#include <QHash>
#include <QObject>
#include <QSet>
#include <QSize>
#include <QString>
#include <QVersionNumber>

class QWidget;
class QWindow;

// Whether a title bar plugin built with Qt Built has the interface of the
// running Qt: the one it was built with, in its own minor release. The
// interface's declaration is the same, byte for byte, in a run of releases
// (6.4 to 6.8, named in cmake/TitleBar.cmake), so a plugin built with any of
// them fits all of them.
bool TitleBarPluginFits(const QVersionNumber &Running, const QVersionNumber &Built);

// Before the Qt application exists: has Qt's Wayland client draw the
// program's dialog title bar, if the title bar plugin lies in the program's
// plugin folder and the running Qt has the interface it was built against.
// A title bar chosen in the environment (QT_WAYLAND_DECORATION) is kept.
// Returns the plugin folder to give Qt, empty when the title bar is not used.
QString ChooseDialogTitleBar(const QString &ProgramPath);

// Once the Qt application exists, on Wayland: lets Qt find the title bar in
// the folder that ChooseDialogTitleBar gave, and has every window drawn with
// it, also under a compositor that would draw a frame of its own (KWin,
// sway), whose buttons the program cannot choose. There a window asks for no
// frame as it is shown, which tells the compositor that the program draws
// its own, and gets the title bar right after. Elsewhere the window system
// draws the frames, and it does nothing.
//
// A window whose widget has a fixed size is a dialog of that size, whatever
// the compositor asks: a maximise or fullscreen (weston's shortcuts ask one
// whatever the window's size limits say) is answered as the protocol asks,
// at the compositor's size, and the compositor is then asked to put the
// window back; a resize or a tile is answered with the window's own size.
// The size is the widget's at the time, so a window that changes its fixed
// size keeps the new one.
class TWaylandTitleBar : public QObject {
    Q_OBJECT

public:
    TWaylandTitleBar(const QString &Folder, QObject *Application);

protected:
    bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
    // As the widget's window is shown: asks the compositor for no frame of
    // its own, and then has Qt draw the title bar.
    void DrawOwnFrame(QWidget *Widget, QWindow *Window);
    // Has KeepFixedSize run once the events at hand are handled, once for
    // any number of requests until then.
    void ScheduleKeepFixedSize(QWindow *Window);
    void KeepFixedSize(QWindow *Window);
    void DeclareFixedSize(QWindow *Window, QSize Size);

    // The shown widgets' windows that the title bar frames, and all that it
    // ever framed.
    QHash<QWindow *, QWidget *> m_widgets;
    QSet<QWindow *> m_watched;
    QSet<QWindow *> m_keepScheduled;
    // The size limits declared for a window in place of Qt's, frame
    // included (see DeclareFixedSize).
    QHash<QWindow *, QSize> m_declared;
};
