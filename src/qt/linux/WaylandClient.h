// A few calls on the Wayland display connection that Qt's Wayland plugin
// holds, for what Qt does not do itself. The program does not link
// libwayland-client: it uses the one the plugin has loaded, and off Wayland
// (or without Qt's private QPA headers) each call does nothing and returns
// false.
#pragma once

class QWindow;

// Whether the windows are on a Wayland compositor (any of Qt's Wayland
// platforms).
bool OnWayland();

// wl_display_roundtrip: returns once the compositor has handled every request
// sent before.
bool WaylandRoundTrip();

// Sets Window's xdg_toplevel minimum and maximum size, in window geometry: the
// whole surface, decoration included.
bool DeclareWaylandSizeLimits(QWindow *Window, int Width, int Height);
