#pragma once
// Sets a component's editor-set field by its scene-data name, the way loading scene data
// does, for the fields a package behaviour keeps private ("_shelfObject", "_baseColor",
// "_openForAdPreset"). The screens are authored in code, so this is how they fill in what a
// designer would set in the editor.
//
//     EditorFields::Set(factory, "_shelfObject", shelfTemplate);      // a reference
//     EditorFields::Set(marks, "_activeScale", bw::Vec2{1.4f, 1.4f});  // a plain value
//     EditorFields::SetList(texts, "_text", {&a, &b});                 // a list of references
//
// Each throws std::invalid_argument naming the field when the component has no field of that
// name and kind, so a renamed field breaks the build of the screens at once, not in play.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Asset.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace bw {
class Object;
}

namespace app::screens {

class EditorFields {
  public:
    EditorFields() = delete;

    static void Set(bw::Component& component, std::string_view name, bool value);
    static void Set(bw::Component& component, std::string_view name, int value);
    static void Set(bw::Component& component, std::string_view name, float value);
    static void Set(bw::Component& component, std::string_view name, const std::string& value);
    static void Set(bw::Component& component, std::string_view name, bw::Vec2 value);
    static void Set(bw::Component& component, std::string_view name, bw::Vec3 value);
    static void Set(bw::Component& component, std::string_view name, bw::Color value);
    // A reference field pointed at `target` (an object or one of its components).
    static void Set(bw::Component& component, std::string_view name, bw::Object& target);
    static void SetAsset(bw::Component& component, std::string_view name, std::shared_ptr<bw::Asset> asset);

    // List fields, replaced as a whole.
    static void SetList(bw::Component& component, std::string_view name,
                        const std::vector<bw::Object*>& targets);
    static void SetList(bw::Component& component, std::string_view name,
                        const std::vector<std::string>& values);
    static void SetList(bw::Component& component, std::string_view name, const std::vector<int>& values);
    static void SetAssetList(bw::Component& component, std::string_view name,
                             const std::vector<std::shared_ptr<bw::Asset>>& assets);
};

}  // namespace app::screens
