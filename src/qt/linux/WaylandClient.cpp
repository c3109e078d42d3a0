#include "qt/linux/WaylandClient.h"

#include <QGuiApplication>

#ifdef YAS_NATIVE_INTERFACE
#include <QWindow>
#include <qpa/qplatformnativeinterface.h>

#include <dlfcn.h>
#endif

#include <cstdint>

namespace {

#ifdef YAS_NATIVE_INTERFACE
// A function of libwayland-client, if the process has it loaded.
void *WaylandFunction(const char *Name)
{
    if (!OnWayland())
        return nullptr;
    void *Library = dlopen("libwayland-client.so.0", RTLD_LAZY | RTLD_NOLOAD);
    if (!Library)
        return nullptr;
    void *Function = dlsym(Library, Name);
    // The plugin keeps the library loaded for the life of the process.
    dlclose(Library);
    return Function;
}

void *NativeResource(const char *Name, QWindow *Window)
{
    QPlatformNativeInterface *Native = QGuiApplication::platformNativeInterface();
    if (!Native)
        return nullptr;
    return Window ? Native->nativeResourceForWindow(Name, Window) : Native->nativeResourceForIntegration(Name);
}
#endif

} // namespace

bool OnWayland()
{
    return QGuiApplication::platformName().startsWith(QStringLiteral("wayland"));
}

bool WaylandRoundTrip()
{
#ifdef YAS_NATIVE_INTERFACE
    using TRoundTrip = int (*)(void *Display);
    const auto RoundTrip = reinterpret_cast<TRoundTrip>(WaylandFunction("wl_display_roundtrip"));
    void *Display = RoundTrip ? NativeResource("wl_display", nullptr) : nullptr;
    return Display && RoundTrip(Display) >= 0;
#else
    return false;
#endif
}

bool DeclareWaylandSizeLimits(QWindow *Window, int Width, int Height)
{
#ifdef YAS_NATIVE_INTERFACE
    // Request opcodes of xdg_toplevel in the stable xdg-shell protocol.
    constexpr std::uint32_t SetMaxSize = 7;
    constexpr std::uint32_t SetMinSize = 8;
    using TMarshal = void (*)(void *Proxy, std::uint32_t Opcode, ...);
    const auto Marshal = reinterpret_cast<TMarshal>(WaylandFunction("wl_proxy_marshal"));
    void *Toplevel = Marshal ? NativeResource("xdg_toplevel", Window) : nullptr;
    if (!Toplevel)
        return false;
    Marshal(Toplevel, SetMinSize, std::int32_t(Width), std::int32_t(Height));
    Marshal(Toplevel, SetMaxSize, std::int32_t(Width), std::int32_t(Height));
    return true;
#else
    return false;
#endif
}
