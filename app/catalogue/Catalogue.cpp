/*
 * Walks the catalogue's entries in their order, either to gather the products or to find one by id
 * or name; the searches dereference every product they pass, so no entry may hold null.
 */
#include "app/catalogue/Catalogue.h"

namespace app {

using Packages::Scripts::Runtime::Store::Product;

std::vector<std::shared_ptr<Product>> Catalogue::Products() const {
    std::vector<std::shared_ptr<Product>> products;
    products.reserve(entries.size());
    for (const CatalogueEntry& entry : entries)
        products.push_back(entry.product);
    return products;
}

std::shared_ptr<Product> Catalogue::FindById(std::int32_t id) const {
    for (const CatalogueEntry& entry : entries) {
        if (entry.product->Id() == id) return entry.product;
    }
    return nullptr;
}

// Names must match exactly, including case; nullptr when none does.
std::shared_ptr<Product> Catalogue::FindByName(const std::string& name) const {
    for (const CatalogueEntry& entry : entries) {
        if (entry.product->Name() == name) return entry.product;
    }
    return nullptr;
}

}  // namespace app
