#pragma once
// Authors a screen's layout presets in code: a preset object under the screen with its
// reader, and one variant per advert state, each listing elements with their delay, start
// place and glide. Elements are laid out first; their authored place is where they come to
// rest, so a variant only says where each one comes from:
//
//     PresetBuilder main(screen, "ScreenPresetFinalMain");
//     main.Variant(true)
//         .Show(backdrop)
//         .SlideIn(heading, 0.05f, {0, 400})      // drops in from 400 units above
//         .SlideIn(buttonGetX, 0.2f, {0, -500})   // rises from below
//         .Hide(buttonNextLevel);                 // listed, kept off
//
// Glides are short and snappy: about 0.4 s over a few hundred units.

#include <string>
#include <utility>
#include <vector>

#include "platform/core/Math.h"

namespace bw {
class SceneObject;
class UiRect;
}  // namespace bw

namespace Packages::Scripts::Runtime::ScreenPreset {
class ScreenStatePreset;
class ScreenStateReaderMono;
}  // namespace Packages::Scripts::Runtime::ScreenPreset

namespace app::screens {

// One variant (a ScreenStatePreset) of a preset object.
class PresetVariant {
  public:
    // The easing every variant starts with: from 8 % of the way left per physics step up to 25 %.
    static constexpr float MinSpeed = 0.08f;
    static constexpr float MaxSpeed = 0.25f;
    static constexpr float DeltaSpeed = 0.04f;

    explicit PresetVariant(Packages::Scripts::Runtime::ScreenPreset::ScreenStatePreset& preset);

    // Visible; switches on `delay` seconds after the preset is shown, at its authored place.
    PresetVariant& Show(bw::SceneObject& element, float delay = 0.0f);
    // Visible; switches on after `delay` at its authored place moved by `offset`, then glides
    // back to the authored place.
    PresetVariant& SlideIn(bw::SceneObject& element, float delay, bw::Vec2 offset);
    // Visible; switches on at `from` (an anchored position) after `delay` and glides along
    // `steps`: (seconds after the previous step began, target anchored position).
    PresetVariant& Path(bw::SceneObject& element, float delay, bw::Vec2 from,
                        const std::vector<std::pair<float, bw::Vec2>>& steps);
    // Listed but off: showing this variant switches it off.
    PresetVariant& Hide(bw::SceneObject& element);
    // Hides every element of `elements` this variant does not list yet.
    PresetVariant& HideRest(const std::vector<bw::SceneObject*>& elements);
    PresetVariant& Easing(float minSpeed, float maxSpeed, float deltaSpeed);

    // Whether the variant lists `element`.
    bool Lists(const bw::SceneObject& element) const;
    Packages::Scripts::Runtime::ScreenPreset::ScreenStatePreset& Preset() const { return *_preset; }

  private:
    void Add(bw::UiRect& element, bool active, float delay, const bw::Vec2* from,
             const std::vector<std::pair<float, bw::Vec2>>& steps);

    Packages::Scripts::Runtime::ScreenPreset::ScreenStatePreset* _preset;
};

// A preset object: a full-screen child of the screen, switched off until its screen shows it.
class PresetBuilder {
  public:
    PresetBuilder(bw::SceneObject& screen, const std::string& name);

    // A new variant; `adsExist` is the advert state it is played for (a preset with a single
    // variant plays it in either state).
    PresetVariant Variant(bool adsExist = true);

    bw::SceneObject& Object() const { return *_object; }
    Packages::Scripts::Runtime::ScreenPreset::ScreenStateReaderMono& Reader() const;

  private:
    bw::SceneObject* _object;
};

}  // namespace app::screens
