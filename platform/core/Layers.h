#pragma once
// The 32 layers of the game, by index and name. Layers sort objects for rendering, ray casts
// and collisions.

#include <initializer_list>
#include <string>
#include <string_view>

namespace bw {

class Layers {
  public:
    static constexpr int Count = 32;
    static constexpr int Default = 0;
    static constexpr int IgnoreRaycast = 2;
    static constexpr int UI = 5;
    static constexpr int Characters = 6;
    static constexpr int UIScreen = 8;

    // -1 when no layer has that name.
    static int NameToLayer(std::string_view name);
    // Empty for a layer without a name.
    static std::string LayerToName(int layer);
    static void SetName(int layer, std::string name);
    // Bit mask of the named layers (unknown names add nothing).
    static unsigned Mask(std::initializer_list<std::string_view> names);
    static constexpr unsigned Everything = 0xFFFFFFFFu;
    // Restores the built-in table.
    static void Reset();
};

}  // namespace bw
