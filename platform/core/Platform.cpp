#include "platform/core/Platform.h"

#include <algorithm>
#include <atomic>

namespace bw {
namespace {

Platform* g_currentPlatform = nullptr;

// Every context alive, so that a service going away can leave all of them. Never destroyed:
// services held in statics may go at exit after everything else.
std::vector<Platform*>& LivePlatforms() {
    static auto* live = new std::vector<Platform*>();
    return *live;
}

}  // namespace

Platform::Platform() {
    LivePlatforms().push_back(this);
}

Platform::~Platform() {
    auto& live = LivePlatforms();
    live.erase(std::remove(live.begin(), live.end(), this), live.end());
    if (g_currentPlatform == this) g_currentPlatform = nullptr;
    // Later tables may be made from earlier ones: the last made goes first.
    for (auto it = _tableOrder.rbegin(); it != _tableOrder.rend(); ++it)
        _tables[*it].reset();
}

Platform& Platform::Current() {
    if (Platform* current = g_currentPlatform) return *current;
    return Default();
}

Platform& Platform::Default() {
    static auto* fallback = new Platform();
    return *fallback;
}

Platform::Scope::Scope(Platform& platform) : _previous(g_currentPlatform), _platform(&platform) {
    g_currentPlatform = &platform;
}

Platform::Scope::~Scope() {
    // A context destroyed inside the scope has already stepped down; so has the one before it
    // if that went meanwhile.
    const auto& live = LivePlatforms();
    const bool previousLives = std::find(live.begin(), live.end(), _previous) != live.end();
    if (g_currentPlatform == _platform || g_currentPlatform == nullptr)
        g_currentPlatform = previousLives ? _previous : nullptr;
}

void Platform::Withdraw(const void* service) {
    if (!service) return;
    for (Platform* platform : LivePlatforms()) {
        for (void*& held : platform->_services) {
            if (held == service) held = nullptr;
        }
    }
}

std::size_t Platform::NextSlot() {
    // Types may ask for their slot from more than one thread at once.
    static std::atomic<std::size_t> next{0};
    return next++;
}

void Platform::SetService(std::size_t slot, void* service) {
    if (slot >= _services.size()) _services.resize(slot + 1, nullptr);
    _services[slot] = service;
}

void* Platform::AddTable(std::size_t slot, Owned table) {
    while (_tables.size() <= slot)
        _tables.emplace_back(nullptr, [](void*) {});
    _tables[slot] = std::move(table);
    _tableOrder.push_back(slot);
    return _tables[slot].get();
}

}  // namespace bw
