/*
 * Keeps shared assets under their names, at most one for each pair of key and exact type. Adding a
 * second of the same type replaces the first, while other types of that name stay beside it.
 */
#include "platform/core/AssetLibrary.h"

#include "platform/core/Platform.h"

namespace bw {

AssetLibrary& AssetLibrary::Current() {
    return Platform::Current().Table<AssetLibrary>();
}

void AssetLibrary::Add(std::shared_ptr<Asset> asset) {
    if (!asset) return;
    const Asset& added = *asset;
    auto range = _assets.equal_range(asset->Name());
    for (auto it = range.first; it != range.second; ++it) {
        const Asset& stored = *it->second;
        // Compares the objects' dynamic types, so a derived asset does not replace one of its base
        // type.
        if (typeid(stored) == typeid(added)) {
            it->second = std::move(asset);
            return;
        }
    }
    // The key is a copy of the name as it is now, so a later SetName does not move the asset.
    _assets.emplace(added.Name(), std::move(asset));
}

std::vector<std::shared_ptr<Asset>> AssetLibrary::Named(std::string_view name) const {
    std::vector<std::shared_ptr<Asset>> found;
    auto range = _assets.equal_range(name);
    for (auto it = range.first; it != range.second; ++it)
        found.push_back(it->second);
    return found;
}

std::shared_ptr<Asset> AssetLibrary::Find(std::string_view name, bool (*accepts)(const Asset*)) const {
    auto range = _assets.equal_range(name);
    for (auto it = range.first; it != range.second; ++it) {
        if (accepts(it->second.get())) return it->second;
    }
    return nullptr;
}

std::size_t AssetLibrary::Size() const {
    return _assets.size();
}

}  // namespace bw
