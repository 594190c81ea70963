/*
 * Translates between layer names and indices through a table of 32 strings owned by the current
 * platform context. The lookups, SetName and Reset all fetch that table afresh on each call, so
 * switching context switches the names. Mask builds on NameToLayer.
 */
#include "platform/core/Layers.h"

#include <array>

#include "platform/core/Platform.h"

namespace bw {
namespace {

struct LayerNames {
    std::array<std::string, Layers::Count> names;

    LayerNames() { NameBuiltIns(); }
    void NameBuiltIns() {
        // Clearing first drops names a game has set, which Reset relies on.
        names = {};
        names[Layers::Default] = "Default";
        names[Layers::TransparentFX] = "TransparentFX";
        names[Layers::IgnoreRaycast] = "Ignore Raycast";
        names[Layers::Water] = "Water";
        names[Layers::UI] = "UI";
    }
};

// Each platform context keeps its own names.
std::array<std::string, Layers::Count>& CurrentLayerNames() {
    return Platform::Current().Table<LayerNames>().names;
}

}  // namespace

int Layers::NameToLayer(std::string_view name) {
    // Unnamed slots hold empty strings, so an empty name would otherwise match one, index 3 when
    // only the built-ins are named.
    if (name.empty()) return -1;
    const auto& names = CurrentLayerNames();
    for (int i = 0; i < Count; ++i) {
        if (names[static_cast<std::size_t>(i)] == name) return i;
    }
    return -1;
}

std::string Layers::LayerToName(int layer) {
    return layer >= 0 && layer < Count ? CurrentLayerNames()[static_cast<std::size_t>(layer)] : std::string();
}

void Layers::SetName(int layer, std::string name) {
    if (layer >= 0 && layer < Count) CurrentLayerNames()[static_cast<std::size_t>(layer)] = std::move(name);
}

unsigned Layers::Mask(std::initializer_list<std::string_view> names) {
    unsigned mask = 0;
    for (std::string_view n : names) {
        const int layer = NameToLayer(n);
        // Shifting by -1 would be undefined. Default and UI together give 1 | 32 = 33.
        if (layer >= 0) mask |= 1u << layer;
    }
    return mask;
}

void Layers::Reset() {
    Platform::Current().Table<LayerNames>().NameBuiltIns();
}

}  // namespace bw
