#pragma once
// A live scene for tests of the package's screens: a screen-space canvas on the "UIScreen"
// layer (ScreenLayer, named in the current context) holding the screen provider ("Screens"), a
// services object with the scheduler and the object the UI sound players go on. Screens, their
// elements and their presets are made with short calls:
//
//     bwtest::package::ScreenTestScene s;
//     bw::SceneObject& screen = s.AddScreen("StartScreen");
//     bw::Button& start = s.AddButton(screen, "ButtonStartGame");
//     s.AddPreset(screen, "ScreenPresetStartScreen")
//         .Variant(true)
//         .Element(start.Owner(), ElementSetup().StartAfter(0.5f).Step(0.2f, {0, 0}));
//     s.Frame();
//
// Frames are stepped by hand; pointer input goes through the real queue and event system.

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "package/core/PendingMono.h"
#include "package/core/ScreenProviderImpl.h"
#include "package/core/ScreenStatePreset.h"
#include "package/core/ScreenStateReaderMono.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRect.h"

namespace bwtest::package {

// How one element takes part in a preset variant, built by chaining:
//     ElementSetup().StartAfter(0.5f).StartAt({0, -300}).Step(0.2f, {0, 0})
struct ElementSetup {
    // Visible in this variant.
    bool active = true;
    // Seconds after Show before it switches on.
    float startTime = 0.0f;
    // Placed here (anchored position) before it switches on.
    std::optional<bw::Vec2> startPosition;
    // Glide steps: (seconds after the previous step began, target anchored position).
    std::vector<std::pair<float, bw::Vec2>> path;

    // Listed but off in this variant.
    ElementSetup& Off() {
        active = false;
        return *this;
    }
    ElementSetup& StartAfter(float seconds) {
        startTime = seconds;
        return *this;
    }
    ElementSetup& StartAt(bw::Vec2 position) {
        startPosition = position;
        return *this;
    }
    ElementSetup& Step(float seconds, bw::Vec2 target) {
        path.emplace_back(seconds, target);
        return *this;
    }
};

// Adds elements to one ScreenStatePreset.
class VariantBuilder {
  public:
    explicit VariantBuilder(Packages::Scripts::Runtime::ScreenPreset::ScreenStatePreset& preset)
        : _preset(&preset) {}

    // The element's object must carry a UiRect.
    VariantBuilder& Element(bw::SceneObject& element, const ElementSetup& setup = {});
    VariantBuilder& Element(bw::UiRect& element, const ElementSetup& setup = {});
    // The element of a component on it (a button, an image, a text).
    VariantBuilder& Element(bw::Component& onElement, const ElementSetup& setup = {}) {
        return Element(onElement.Owner(), setup);
    }
    // Sets the glide's easing.
    VariantBuilder& Speeds(float minSpeed, float maxSpeed, float deltaSpeed);

    Packages::Scripts::Runtime::ScreenPreset::ScreenStatePreset& Preset() const { return *_preset; }

  private:
    Packages::Scripts::Runtime::ScreenPreset::ScreenStatePreset* _preset;
};

// A preset object (a ScreenStateReaderMono) to which variants are added.
class PresetBuilder {
  public:
    explicit PresetBuilder(bw::SceneObject& object) : _object(&object) {}

    // Adds a ScreenStatePreset with this AdsExist value.
    VariantBuilder Variant(bool adsExist = true);

    bw::SceneObject& Object() const { return *_object; }
    Packages::Scripts::Runtime::ScreenPreset::ScreenStateReaderMono& Reader() const;

  private:
    bw::SceneObject* _object;
};

class ScreenTestScene {
  public:
    // Resets the screen to its defaults (1080 x 1920, no safe area) and clears the input queue.
    ScreenTestScene();
    ~ScreenTestScene();
    ScreenTestScene(const ScreenTestScene&) = delete;
    ScreenTestScene& operator=(const ScreenTestScene&) = delete;

    bw::Engine& Engine() { return _engine; }
    bw::Scene& Scene() { return *_engine.ActiveScene(); }
    bw::SceneObject& CanvasObject() { return *_canvas; }
    Packages::Scripts::Runtime::Providers::ScreenProviderImpl& Provider() { return *_provider; }
    Packages::Scripts::Runtime::ScreenUtils::PendingMono& Pending() { return *_pending; }
    // The object the UI sound players are created on.
    bw::SceneObject& AudioController() { return *_audioController; }

    // A full-screen screen object under the provider.
    bw::SceneObject& AddScreen(const std::string& name);
    // A centred rectangle under `parent`.
    bw::UiRect& AddRect(bw::SceneObject& parent, const std::string& name, bw::Vec2 position = {0, 0},
                        bw::Vec2 size = {100, 100});
    // A rectangle that fills its parent.
    bw::UiRect& AddStretched(bw::SceneObject& parent, const std::string& name);
    bw::Image& AddImage(bw::SceneObject& parent, const std::string& name, bw::Vec2 position = {0, 0},
                        bw::Vec2 size = {100, 100});
    bw::Text& AddText(bw::SceneObject& parent, const std::string& name, const std::string& text = {},
                      bw::Vec2 position = {0, 0}, bw::Vec2 size = {300, 80});
    // An image with a button on it.
    bw::Button& AddButton(bw::SceneObject& parent, const std::string& name, bw::Vec2 position = {0, 0},
                          bw::Vec2 size = {200, 100});
    // A preset object (full-screen, with a ScreenStateReaderMono) under `screen`; add its
    // variants with Variant().
    PresetBuilder AddPreset(bw::SceneObject& screen, const std::string& name);

    // Steps frames of `dt` seconds (1/60 s by default).
    void Frame(int count = 1, float dt = bw::Engine::DefaultStep) { _engine.RunFrames(count, dt); }
    // Steps frames of `dt` until `seconds` of game time have passed.
    void RunFor(double seconds, float dt = bw::Engine::DefaultStep) { _engine.RunFor(seconds, dt); }
    // A press and release at a screen point (pixels from the lower left), then one frame.
    void Tap(bw::Vec2 screenPoint);
    // The centre of an element on the screen, in pixels.
    static bw::Vec2 CentreOf(const bw::UiRect& rect);

  private:
    bw::Engine _engine;
    bw::SceneObject* _canvas = nullptr;
    Packages::Scripts::Runtime::Providers::ScreenProviderImpl* _provider = nullptr;
    Packages::Scripts::Runtime::ScreenUtils::PendingMono* _pending = nullptr;
    bw::SceneObject* _audioController = nullptr;
};

}  // namespace bwtest::package
