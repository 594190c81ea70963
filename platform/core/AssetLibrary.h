#pragma once
// Shared assets by name (materials, meshes, sprites, clips, templates, controllers), so that
// scene data can name the assets its fields use. Each platform context has a library of its
// own (`Current()`), which the game fills at start-up; a library made by hand serves a tool or
// a test on its own.

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "platform/core/Asset.h"

namespace bw {

class AssetLibrary {
  public:
    // The current platform context's library.
    static AssetLibrary& Current();

    // Adds (or replaces) an asset under its own name.
    void Add(std::shared_ptr<Asset> asset);
    template <class T>
    std::shared_ptr<T> Find(std::string_view name) const {
        for (const auto& asset : Named(name)) {
            if (auto typed = std::dynamic_pointer_cast<T>(asset)) return typed;
        }
        return nullptr;
    }
    // The asset of that name that `accepts` takes; nullptr when none.
    std::shared_ptr<Asset> Find(std::string_view name, bool (*accepts)(const Asset*)) const;
    void Clear() { _assets.clear(); }
    std::size_t Size() const;

  private:
    std::vector<std::shared_ptr<Asset>> Named(std::string_view name) const;
    // Several assets of different types may share a name ("Door" mesh and "Door" template).
    std::multimap<std::string, std::shared_ptr<Asset>, std::less<>> _assets;
};

}  // namespace bw
