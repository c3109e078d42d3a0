#include "qt/application/WindowingApplication.h"

#include "qt/linux/WaylandClient.h"

TWindowingApplication::TWindowingApplication(int &ArgumentCount, char **Arguments)
    : QApplication(ArgumentCount, Arguments)
{
}

TWindowingApplication::~TWindowingApplication()
{
    // Qt's Wayland plugin reads the display connection on an event thread of
    // its own, and has the main thread prepare each read for it
    // (wl_display_prepare_read); a read prepared shortly before Qt stops that
    // thread, and not yet begun, is neither read nor cancelled, and the thread
    // that reads the compositor's frame events then blocks in
    // wl_display_read_events for ever, with Qt waiting for that thread. A
    // roundtrip on the main thread returns only once every prepared read is
    // done: after it, with no event loop to prepare another, Qt stops its
    // reader threads cleanly.
    WaylandRoundTrip();
}
