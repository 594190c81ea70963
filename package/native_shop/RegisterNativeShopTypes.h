#pragma once
// Registers the native shop's behaviours under their full names for scene data
// ("Packages.Scripts.Runtime.NativeShop.NativeShopScreen" and so on).

namespace bw {
class ComponentRegistry;
}  // namespace bw

namespace Packages::Scripts::Runtime::NativeShop {

void RegisterNativeShopTypes(bw::ComponentRegistry& registry);

}  // namespace Packages::Scripts::Runtime::NativeShop
