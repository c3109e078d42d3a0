#include "qt/application/WindowingApplication.h"

#include "qt/linux/WaylandClient.h"

TWindowingApplication::TWindowingApplication(int &ArgumentCount, char **Arguments)
    : QApplication(ArgumentCount, Arguments)
{
}

TWindowingApplication::~TWindowingApplication()
{
    // Qt's Wayland client reads the connection on a thread of its own, and
    // has the main thread announce each read for it; a read announced shortly
    // before Qt shuts that thread down, and not yet begun, is never made nor
    // withdrawn, and the thread that reads the compositor's frame events then
    // waits for it for ever, with Qt waiting for that thread. A round trip on
    // the main thread lasts until every announced read is made: after it,
    // with no event loop to announce another, Qt shuts its readers down
    // cleanly.
    WaylandRoundTrip();
}
