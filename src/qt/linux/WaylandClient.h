// A few calls into the Wayland connection that Qt's Wayland plugin holds,
// for what Qt does not do itself. The program does not link the Wayland
// client library: it uses the one the plugin has loaded, and off Wayland (or
// without Qt's platform headers) each call does nothing and says so.
#pragma once

class QWindow;

// Whether the windows are on a Wayland compositor (any of Qt's Wayland
// platforms).
bool OnWayland();

// A round trip to the compositor: returns once it has answered everything
// asked before.
bool WaylandRoundTrip();

// Declares Window's size limits to the compositor, in the compositor's
// terms: its whole surface, frame included.
bool DeclareWaylandSizeLimits(QWindow *Window, int Width, int Height);
