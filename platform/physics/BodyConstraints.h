#pragma once
// Axes along which a body may not move or about which it may not turn (world axes). The values
// are the ones scene data stores as an int.

namespace bw {

enum class BodyConstraints : int {
    None = 0,
    FreezePositionX = 1 << 1,
    FreezePositionY = 1 << 2,
    FreezePositionZ = 1 << 3,
    FreezeRotationX = 1 << 4,
    FreezeRotationY = 1 << 5,
    FreezeRotationZ = 1 << 6,
    FreezePosition = FreezePositionX | FreezePositionY | FreezePositionZ,
    FreezeRotation = FreezeRotationX | FreezeRotationY | FreezeRotationZ,
    FreezeAll = FreezePosition | FreezeRotation,
};

constexpr BodyConstraints operator|(BodyConstraints a, BodyConstraints b) {
    return static_cast<BodyConstraints>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr BodyConstraints operator&(BodyConstraints a, BodyConstraints b) {
    return static_cast<BodyConstraints>(static_cast<int>(a) & static_cast<int>(b));
}
constexpr BodyConstraints operator~(BodyConstraints a) {
    return static_cast<BodyConstraints>(~static_cast<int>(a) & static_cast<int>(BodyConstraints::FreezeAll));
}
constexpr BodyConstraints& operator|=(BodyConstraints& a, BodyConstraints b) {
    return a = a | b;
}
constexpr BodyConstraints& operator&=(BodyConstraints& a, BodyConstraints b) {
    return a = a & b;
}
// Whether `set` holds any of `flags`.
constexpr bool HasAny(BodyConstraints set, BodyConstraints flags) {
    return (set & flags) != BodyConstraints::None;
}

}  // namespace bw
