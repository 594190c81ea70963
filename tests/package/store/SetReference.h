#pragma once
// Points an editor-set reference or asset field of a component at a target by the field's
// scene-data name, as loading scene data would, for fields a component keeps private
// ("_shelfObject", "_getRandomButton", "_product").
//
//     shoptest::SetReference(factory, "_shelfObject", shelfTemplate);

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/FieldVisitor.h"

namespace shoptest {

class ReferenceAssigner final : public bw::FieldVisitor {
  public:
    ReferenceAssigner(std::string_view wanted, bw::Object* target, std::shared_ptr<bw::Asset> asset)
        : _wanted(wanted), _target(target), _asset(std::move(asset)) {}

    void Reference(std::string_view name, bw::RefBase& field) override {
        if (name == _wanted && !_asset) _found = field.SetObject(_target) || _found;
    }
    void AssetField(std::string_view name, bw::AssetSlot& slot) override {
        if (name != _wanted || !_asset || !slot.accepts(_asset.get())) return;
        slot.value = _asset;
        _found = true;
    }
    bool BeginList(std::string_view, std::size_t&) override { return false; }
    bool BeginRecord(std::string_view) override { return false; }

    bool Found() const { return _found; }

  private:
    std::string_view _wanted;
    bw::Object* _target;
    std::shared_ptr<bw::Asset> _asset;
    bool _found = false;
};

// Throws std::invalid_argument when the component has no such reference that takes `target`.
inline void SetReference(bw::Component& component, std::string_view name, bw::Object& target) {
    ReferenceAssigner assigner(name, &target, nullptr);
    component.Fields(assigner);
    if (!assigner.Found())
        throw std::invalid_argument("no reference field " + std::string(name) + " for that target");
}

inline void SetAsset(bw::Component& component, std::string_view name, std::shared_ptr<bw::Asset> asset) {
    ReferenceAssigner assigner(name, nullptr, std::move(asset));
    component.Fields(assigner);
    if (!assigner.Found())
        throw std::invalid_argument("no asset field " + std::string(name) + " for that asset");
}

}  // namespace shoptest
