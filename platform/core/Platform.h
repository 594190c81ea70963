#pragma once
// The context one game runs in: the services at the device edge (clock, URL opener, network
// reachability, settings store, audio device) and the tables a game keeps for itself (its game
// time, screen, input queue, layer names and collision table, asset library, app identifier,
// running engines). The program makes one for its run, a test for its case; two contexts in one
// process never see each other's state.
//
//     bw::Platform platform;
//     bw::Platform::Scope scope(platform);  // current until the scope ends
//     bw::FixedClock clock(start);
//     platform.Provide<bw::Clock>(&clock);  // Clock::Active() is `clock` from now on
//
// Code reaches the services and tables through the static names it always used
// (`Clock::Active()`, `SettingsStore::Active()`, `Time::DeltaTime()`, `Screen::Width()`), which
// ask the current context. Without a scope the process's default context is current. An engine
// belongs to the context it was made in and runs its frames there, whatever is current when
// Frame is called.

#include <cstddef>
#include <memory>
#include <vector>

namespace bw {

class Platform {
  public:
    // A fresh context: every service its default, every table as new.
    Platform();
    // Its tables go; engines made in it stay usable and run their frames in whatever context is
    // current. A context destroyed while current leaves the default one current.
    ~Platform();
    Platform(const Platform&) = delete;
    Platform& operator=(const Platform&) = delete;

    // The context code runs in now: the innermost live scope's, else the process's default.
    static Platform& Current();
    // The process's default context (never destroyed).
    static Platform& Default();

    // Makes a context current for the life of the scope, then puts back the one before.
    class Scope {
      public:
        explicit Scope(Platform& platform);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

      private:
        Platform* _previous;
        Platform* _platform;
    };

    // The service of type S this context uses, or nullptr when it uses S's default.
    template <class S>
    S* Service() const {
        const std::size_t slot = SlotOf<S>();
        return slot < _services.size() ? static_cast<S*>(_services[slot]) : nullptr;
    }
    // Installs `service` as this context's S (the caller keeps it alive); nullptr goes back to
    // S's default. A service that is destroyed while installed leaves every context that holds
    // it, which then uses the default again.
    template <class S>
    void Provide(S* service) {
        SetService(SlotOf<S>(), static_cast<void*>(service));
    }

    // This context's table of type T, value-initialised on first use and destroyed with the
    // context (tables in the reverse order of their making).
    template <class T>
    T& Table() {
        const std::size_t slot = SlotOf<T>();
        if (slot < _tables.size() && _tables[slot]) return *static_cast<T*>(_tables[slot].get());
        return *static_cast<T*>(
            AddTable(slot, Owned(new T(), [](void* table) { delete static_cast<T*>(table); })));
    }

    // Called by a service's destructor: every context that holds it goes back to the default.
    static void Withdraw(const void* service);

  private:
    using Owned = std::unique_ptr<void, void (*)(void*)>;

    static std::size_t NextSlot();
    template <class T>
    static std::size_t SlotOf() {
        static const std::size_t slot = NextSlot();
        return slot;
    }
    void SetService(std::size_t slot, void* service);
    void* AddTable(std::size_t slot, Owned table);

    std::vector<void*> _services;
    std::vector<Owned> _tables;
    std::vector<std::size_t> _tableOrder;
};

}  // namespace bw
