#pragma once
// Registers the screens framework's behaviours under their names for scene data.

namespace bw {
class ComponentRegistry;
}

namespace Packages::Scripts::Runtime {

void RegisterPackageCoreTypes(bw::ComponentRegistry& registry);

}  // namespace Packages::Scripts::Runtime
