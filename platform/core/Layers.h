#pragma once
// The 32 layers objects sort into for rendering, ray casts and collisions, by index and name.
// The engine names its built-in layers; a game names its own at start (`SetName`), and scene
// data may then name them. Each platform context keeps its own names.

#include <initializer_list>
#include <string>
#include <string_view>

namespace bw {

class Layers {
  public:
    static constexpr int Count = 32;
    // The built-in layers.
    static constexpr int Default = 0;
    static constexpr int TransparentFX = 1;
    static constexpr int IgnoreRaycast = 2;
    static constexpr int Water = 4;
    static constexpr int UI = 5;

    // -1 when no layer has that name.
    static int NameToLayer(std::string_view name);
    // Empty for a layer without a name.
    static std::string LayerToName(int layer);
    // Names a layer of the current context (an empty name takes it away); layers outside
    // 0..31 are ignored.
    static void SetName(int layer, std::string name);
    // Bit mask of the named layers (unknown names add nothing).
    static unsigned Mask(std::initializer_list<std::string_view> names);
    static constexpr unsigned Everything = 0xFFFFFFFFu;
    // Only the built-in layers have names again.
    static void Reset();
};

}  // namespace bw
