#pragma once
// The game's product catalogue as read from its file: the product assets in display order
// with their first-run defaults, and the groups with prices and titles in the order the
// products first name them.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "package/store/Product.h"

namespace app {

struct CatalogueGroup {
    std::string id;
    // Absent: the group has no title text and is shown as "Unknown group".
    std::optional<std::string> title;
    int startCost = 0;
    int costStep = 0;
    int maxCost = 0;
};

struct CatalogueEntry {
    std::shared_ptr<Packages::Scripts::Runtime::Store::Product> product;
    // First-run defaults.
    bool bought = false;
    bool active = false;
};

struct Catalogue {
    std::vector<CatalogueGroup> groups;
    std::vector<CatalogueEntry> entries;

    std::vector<std::shared_ptr<Packages::Scripts::Runtime::Store::Product>> Products() const;
    // nullptr when no product has that id.
    std::shared_ptr<Packages::Scripts::Runtime::Store::Product> FindById(std::int32_t id) const;
    std::shared_ptr<Packages::Scripts::Runtime::Store::Product> FindByName(const std::string& name) const;
};

}  // namespace app
