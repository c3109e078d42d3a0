// Preloaded into the program by e2e.Compositor.sway.LateFrameAnswers: holds
// each wl_callback event that is handled off the main thread (Qt's Wayland
// client handles the compositor's "frame shown" answers on a thread of its
// own) for LATE_FRAME_ANSWER_MS milliseconds (30 unless set) before Qt sees
// it, as a busy machine may. A window closed meanwhile meets the answer being
// handled, which a moment's overlap on a real desktop makes rare.
//
// libwayland is reached through dlopen: the program loads it with Qt's
// Wayland plugin, outside the scope a preloaded library's own lookups see.
#include <dlfcn.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <thread>

struct wl_proxy;

namespace {

using TDone = void (*)(void *Data, void *Callback, std::uint32_t Time);
struct TListener {
    TDone Done;
};
// The listener Qt gave, with a listener of our own in front of it. A ring,
// not allocations: an answer never received would otherwise be a leak.
struct TSlot {
    const TListener *Original;
    void *Data;
    TListener Front;
};
constexpr unsigned SlotCount = 1024;
TSlot Slots[SlotCount];
std::atomic<unsigned> NextSlot {0};

void *WaylandFunction(const char *Name)
{
    static void *Library = dlopen("libwayland-client.so.0", RTLD_LAZY | RTLD_NOLOAD);
    return Library ? dlsym(Library, Name) : nullptr;
}

void LateDone(void *Data, void *Callback, std::uint32_t Time)
{
    auto *Slot = static_cast<TSlot *>(Data);
    if (gettid() != getpid()) {
        const char *Set = std::getenv("LATE_FRAME_ANSWER_MS");
        std::this_thread::sleep_for(std::chrono::milliseconds(Set ? std::atol(Set) : 30));
    }
    Slot->Original->Done(Slot->Data, Callback, Time);
}

} // namespace

extern "C" int wl_proxy_add_listener(wl_proxy *Proxy, void (**Implementation)(void), void *Data)
{
    using TAddListener = int (*)(wl_proxy *, void (**)(void), void *);
    using TGetClass = const char *(*)(wl_proxy *);
    static const auto Add = reinterpret_cast<TAddListener>(WaylandFunction("wl_proxy_add_listener"));
    static const auto GetClass = reinterpret_cast<TGetClass>(WaylandFunction("wl_proxy_get_class"));
    if (!Add || !GetClass)
        std::abort();
    if (std::strcmp(GetClass(Proxy), "wl_callback") != 0)
        return Add(Proxy, Implementation, Data);
    TSlot &Slot = Slots[NextSlot.fetch_add(1, std::memory_order_relaxed) % SlotCount];
    Slot.Original = reinterpret_cast<const TListener *>(Implementation);
    Slot.Data = Data;
    Slot.Front.Done = LateDone;
    return Add(Proxy, reinterpret_cast<void (**)(void)>(&Slot.Front), &Slot);
}
