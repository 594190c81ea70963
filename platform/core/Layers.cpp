#include "platform/core/Layers.h"

#include <array>

namespace bw {
namespace {

std::array<std::string, Layers::Count> BuiltIn() {
    std::array<std::string, Layers::Count> names;
    names[0] = "Default";
    names[1] = "TransparentFX";
    names[2] = "Ignore Raycast";
    names[4] = "Water";
    names[5] = "UI";
    names[6] = "Characters";
    names[8] = "UIScreen";
    return names;
}

std::array<std::string, Layers::Count>& Table() {
    static std::array<std::string, Layers::Count> names = BuiltIn();
    return names;
}

}  // namespace

int Layers::NameToLayer(std::string_view name) {
    if (name.empty()) return -1;
    const auto& names = Table();
    for (int i = 0; i < Count; ++i) {
        if (names[i] == name) return i;
    }
    return -1;
}

std::string Layers::LayerToName(int layer) {
    return layer >= 0 && layer < Count ? Table()[layer] : std::string();
}

void Layers::SetName(int layer, std::string name) {
    if (layer >= 0 && layer < Count) Table()[layer] = std::move(name);
}

unsigned Layers::Mask(std::initializer_list<std::string_view> names) {
    unsigned mask = 0;
    for (std::string_view n : names) {
        const int layer = NameToLayer(n);
        if (layer >= 0) mask |= 1u << layer;
    }
    return mask;
}

void Layers::Reset() {
    Table() = BuiltIn();
}

}  // namespace bw
