#pragma once
// Checks a product model (an object tree in JSON) before it is built: only the node keys and
// value kinds the tree format knows, numbers a float can hold, bounded nesting and size, and
// only the component types a shown model may carry. Components of the package types that a
// model carries once their module registers them are dropped while they are unregistered.

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace bw {
class ComponentRegistry;
}  // namespace bw

namespace app {

class ModelTreeCheck {
  public:
    static constexpr int MaxDepth = 24;
    static constexpr int MaxObjects = 2048;
    // The reward-UI label that shows a diamond prize's amount on the model.
    static constexpr std::string_view DiamondPrizeType = "Packages.Scripts.Runtime.RewardUI.DiamondPrizeImpl";
    // The storage's placement of a blade in the character preview.
    static constexpr std::string_view BladeTransformType =
        "Packages.Scripts.Runtime.NativeShop.ShopStorageBladeTransform";

    // Component types a model may carry.
    static const std::vector<std::string_view>& AllowedTypes();
    // Of those, the ones dropped while unregistered.
    static const std::vector<std::string_view>& OptionalTypes();

    // The tree as it can be built with `registry`; throws CatalogueError naming `where` and
    // the place in the tree. Adds the optional types it dropped to `dropped` (each once).
    static nlohmann::json Checked(const nlohmann::json& tree, const bw::ComponentRegistry& registry,
                                  const std::string& where, std::vector<std::string>& dropped);

    // Throws CatalogueError when `value` holds a number a float cannot hold or nests deeper
    // than MaxDepth.
    static void CheckNumbers(const nlohmann::json& value, const std::string& where, int depth = 0);
};

}  // namespace app
