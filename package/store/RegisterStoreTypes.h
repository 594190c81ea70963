#pragma once
// Registers the store's components under their type names for scene data.

namespace bw {
class ComponentRegistry;
}  // namespace bw

namespace Packages::Scripts::Runtime::Store {

void RegisterStoreTypes(bw::ComponentRegistry& registry);

}  // namespace Packages::Scripts::Runtime::Store
