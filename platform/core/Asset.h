#pragma once
// Base of shared assets (materials, meshes, sound clips, sprites, templates, controllers).
// Assets are shared by handle (`std::shared_ptr`); a change to one is seen by every user.

#include <string>

namespace bw {

class Asset {
  public:
    explicit Asset(std::string name = {}) : _name(std::move(name)) {}
    virtual ~Asset() = default;
    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

  private:
    std::string _name;
};

}  // namespace bw
