#include "components/application/GuardedApplication.h"

#include <exception>
#include <utility>

#ifdef YAS_NATIVE_INTERFACE
#include <qpa/qplatformnativeinterface.h>

#include <dlfcn.h>
#endif

namespace {

// Qt's Wayland client reads the connection on a thread of its own, and has
// the main thread announce each read for it; a read announced in the event
// loop's last turn that the thread has not begun when Qt shuts it down is
// never made nor withdrawn, and the thread that reads the compositor's frame
// events then waits for it for ever, with Qt waiting for that thread. A round
// trip on the main thread lasts until every announced read is made: after it,
// with no event loop to announce another, Qt shuts its readers down cleanly.
void FinishWaylandReads()
{
#ifdef YAS_NATIVE_INTERFACE
    if (!QGuiApplication::platformName().startsWith(QStringLiteral("wayland")))
        return;
    QPlatformNativeInterface *Native = QGuiApplication::platformNativeInterface();
    void *Display = Native ? Native->nativeResourceForIntegration("wl_display") : nullptr;
    // The Wayland client library, already loaded by Qt's Wayland plugin: the
    // program itself does not depend on it.
    void *Library = Display ? dlopen("libwayland-client.so.0", RTLD_LAZY | RTLD_NOLOAD) : nullptr;
    if (!Library)
        return;
    using TRoundTrip = int (*)(void *Display);
    if (const auto RoundTrip = reinterpret_cast<TRoundTrip>(dlsym(Library, "wl_display_roundtrip")))
        RoundTrip(Display);
    dlclose(Library);
#endif
}

} // namespace

TGuardedApplication::TGuardedApplication(int &ArgumentCount, char **Arguments, TErrorHandler ErrorHandler)
    : QApplication(ArgumentCount, Arguments)
    , m_errorHandler(std::move(ErrorHandler))
{
}

TGuardedApplication::~TGuardedApplication()
{
    FinishWaylandReads();
}

bool TGuardedApplication::notify(QObject *Receiver, QEvent *Event)
{
    try {
        return QApplication::notify(Receiver, Event);
    } catch (...) {
        m_errorHandler(std::current_exception());
        return false;
    }
}
