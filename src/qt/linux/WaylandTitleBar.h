// Client-side decorations for the program's windows, under a Wayland
// compositor that leaves window decorations to the clients. Qt's default
// decoration there has minimise and maximise buttons on every window; the
// program's windows are fixed-size dialogs, whose title bar has only a close
// button, as the window manager draws it on X11.
#pragma once

#include <QHash>
#include <QObject>
#include <QSet>
#include <QSize>
#include <QString>
#include <QVersionNumber>

class QWidget;
class QWindow;

// Whether a decoration plugin built against Qt Built fits the running Qt: the
// same minor release, or any two releases of a run in which Qt's private
// decoration interface is declared the same, byte for byte (6.4 to 6.8, named
// in cmake/TitleBar.cmake).
bool TitleBarPluginFits(const QVersionNumber &Running, const QVersionNumber &Built);

// Before the QApplication is constructed: selects the program's decoration
// plugin for Qt's Wayland plugin (QT_WAYLAND_DECORATION), if the plugin lies
// in the program's plugin folder and fits the running Qt. A decoration chosen
// in the environment is kept. Returns the plugin folder to add to Qt's library
// paths, empty when the decoration is not used.
QString ChooseDialogTitleBar(const QString &ProgramPath);

// Once the QApplication exists, on Wayland: adds the folder that
// ChooseDialogTitleBar returned to Qt's library paths, and has every window
// use the decoration plugin, also under a compositor that supports server-side
// decorations (KWin, sway), whose buttons the program cannot choose. There a
// window is shown frameless, so that Qt requests no server-side decoration,
// and gets the client-side title bar right after. Elsewhere the window manager
// draws the decorations, and this does nothing.
//
// A window whose widget has a fixed size stays a dialog of that size, whatever
// the compositor configures: a maximised or fullscreen configure (weston's
// shortcuts send one whatever the window's minimum and maximum size) is
// acknowledged as the protocol requires, at the configured size, and the
// window then asks to leave that state; a resize or tiling configure is
// answered with the window's own size. The size is the widget's at the time,
// so a window that changes its fixed size keeps the new one.
class TWaylandTitleBar : public QObject {
    Q_OBJECT

public:
    TWaylandTitleBar(const QString &Folder, QObject *Application);

protected:
    bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
    // On the widget's Show event: makes its window frameless, so that Qt
    // requests no server-side decoration, and then restores its flags, so that
    // Qt draws the client-side title bar.
    void DrawOwnFrame(QWidget *Widget, QWindow *Window);
    // Queues one KeepFixedSize call after the pending events, however many
    // requests come until then.
    void ScheduleKeepFixedSize(QWindow *Window);
    void KeepFixedSize(QWindow *Window);
    void DeclareFixedSize(QWindow *Window, QSize Size);

    // The shown windows the decoration frames, with their widgets, and every
    // window it has ever framed.
    QHash<QWindow *, QWidget *> m_widgets;
    QSet<QWindow *> m_watched;
    QSet<QWindow *> m_keepScheduled;
    // The xdg_toplevel minimum and maximum size set for a window in place of
    // Qt's, decoration included (see DeclareFixedSize).
    QHash<QWindow *, QSize> m_declared;
};
