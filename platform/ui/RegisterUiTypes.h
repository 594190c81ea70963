#pragma once
// Registers the UI's component types under their names for scene data.

namespace bw {

class ComponentRegistry;

void RegisterUiTypes(ComponentRegistry& registry);

}  // namespace bw
