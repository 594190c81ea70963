/*
 * Builds a live screen scene and fills presets for tests. The constructor resets the shared screen
 * and input queue, loads an empty scene and hangs the canvas, provider and services in it. The Add
 * calls then create elements under a given parent, and AddPreset returns a builder whose variants
 * record how those elements behave. The builders and the references returned point into the scene,
 * so they must not be used after the ScreenTestScene is destroyed.
 */
#include "tests/package/core/support/ScreenTestScene.h"

#include "platform/ui/InputQueue.h"
#include "platform/ui/Screen.h"
#include "tests/package/core/support/ScreenLayer.h"

namespace bwtest::package {

using Packages::Scripts::Runtime::Providers::ScreenProviderImpl;
using Packages::Scripts::Runtime::ScreenPreset::ScreenStatePreset;
using Packages::Scripts::Runtime::ScreenPreset::ScreenStateReaderMono;
using Packages::Scripts::Runtime::ScreenUtils::PendingMono;

// An object without a UiRect gets one here, so a bare object can be listed too.
VariantBuilder& VariantBuilder::Element(bw::SceneObject& element, const ElementSetup& setup) {
    bw::UiRect* rect = element.GetComponent<bw::UiRect>();
    if (!rect) rect = &element.AddComponent<bw::UiRect>();
    return Element(*rect, setup);
}

VariantBuilder& VariantBuilder::Element(bw::UiRect& element, const ElementSetup& setup) {
    ScreenStatePreset& p = *_preset;
    // The preset keeps parallel lists: one element's settings share one index across them. Every
    // call therefore pushes to each list, with {0, 0} standing in when no start position was
    // given; skipping a push would shift the settings of later elements.
    p.UiElements.emplace_back(element);
    p.IsActive.push_back(setup.active);
    p.EditStartPosition.push_back(setup.startPosition.has_value());
    p.NewStartPosition.push_back(setup.startPosition.value_or(bw::Vec2{0, 0}));
    p.StartTime.push_back(setup.startTime);
    p.MoveAfterStart.push_back(!setup.path.empty());
    Packages::Scripts::Runtime::ScreenPreset::MovementList movement;
    for (const auto& [time, position] : setup.path) {
        movement.Time.push_back(time);
        movement.Pos.push_back(position);
    }
    p.Movement.push_back(std::move(movement));
    // Holds the longest path of the variant: elements with 1, 3 and 2 steps leave it at 3.
    p.StepsNumber = std::max(p.StepsNumber, static_cast<int>(setup.path.size()));
    return *this;
}

VariantBuilder& VariantBuilder::Speeds(float minSpeed, float maxSpeed, float deltaSpeed) {
    _preset->MovementMinSpeed = minSpeed;
    _preset->MovementMaxSpeed = maxSpeed;
    _preset->MovementDeltaSpeed = deltaSpeed;
    return *this;
}

// Each call adds a further preset component to the same object, so one object can carry several
// variants.
VariantBuilder PresetBuilder::Variant(bool adsExist) {
    auto& preset = _object->AddComponent<ScreenStatePreset>();
    preset.AdsExist = adsExist;
    return VariantBuilder(preset);
}

// The object must already have its reader, as those from AddPreset do; the result is dereferenced
// unchecked.
ScreenStateReaderMono& PresetBuilder::Reader() const {
    return *_object->GetComponent<ScreenStateReaderMono>();
}

ScreenTestScene::ScreenTestScene() {
    bw::Screen::Reset();
    bw::InputQueue::Main().Clear();
    NameScreenLayer();
    _engine.Scenes().Register("Screens", [](bw::Scene&) {});
    // Loading comes before Scene(), which dereferences the active scene.
    _engine.Scenes().LoadNow("Screens");
    bw::Scene& scene = Scene();
    _canvas = &scene.CreateObject("Canvas");
    _canvas->SetLayer(ScreenLayer);
    _canvas->AddComponent<bw::UiRect>();
    _canvas->AddComponent<bw::Canvas>();
    bw::UiRect& screens = AddStretched(*_canvas, "Screens");
    _provider = &screens.Owner().AddComponent<ScreenProviderImpl>();
    bw::SceneObject& services = scene.CreateObject("Services");
    _pending = &services.AddComponent<PendingMono>();
    _audioController = &services.CreateChild("AudioController");
}

ScreenTestScene::~ScreenTestScene() {
    // Unloads while the engine member is still alive, then clears the shared queue and screen so
    // that nothing carries over to the next test.
    _engine.Scenes().Unload();
    bw::InputQueue::Main().Clear();
    bw::Screen::Reset();
}

bw::SceneObject& ScreenTestScene::AddScreen(const std::string& name) {
    return AddStretched(_provider->Owner(), name).Owner();
}

bw::UiRect& ScreenTestScene::AddRect(bw::SceneObject& parent, const std::string& name, bw::Vec2 position,
                                     bw::Vec2 size) {
    bw::UiRect& rect = bw::UiRect::Create(parent, name);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    return rect;
}

bw::UiRect& ScreenTestScene::AddStretched(bw::SceneObject& parent, const std::string& name) {
    bw::UiRect& rect = bw::UiRect::Create(parent, name);
    // With the anchors on the parent's opposite corners, a zero size delta means exactly the
    // parent's size: 1080 x 1920 in a parent of that size.
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetSizeDelta({0, 0});
    rect.SetAnchoredPosition({0, 0});
    return rect;
}

bw::Image& ScreenTestScene::AddImage(bw::SceneObject& parent, const std::string& name, bw::Vec2 position,
                                     bw::Vec2 size) {
    return AddRect(parent, name, position, size).Owner().AddComponent<bw::Image>();
}

bw::Text& ScreenTestScene::AddText(bw::SceneObject& parent, const std::string& name, const std::string& text,
                                   bw::Vec2 position, bw::Vec2 size) {
    bw::Text& label = AddRect(parent, name, position, size).Owner().AddComponent<bw::Text>();
    label.text = text;
    return label;
}

bw::Button& ScreenTestScene::AddButton(bw::SceneObject& parent, const std::string& name, bw::Vec2 position,
                                       bw::Vec2 size) {
    bw::Image& image = AddImage(parent, name, position, size);
    return image.Owner().AddComponent<bw::Button>();
}

PresetBuilder ScreenTestScene::AddPreset(bw::SceneObject& screen, const std::string& name) {
    bw::SceneObject& object = AddStretched(screen, name).Owner();
    object.AddComponent<ScreenStateReaderMono>();
    return PresetBuilder(object);
}

void ScreenTestScene::Tap(bw::Vec2 screenPoint) {
    // Press and release are both queued before the single frame runs. The point is in screen
    // pixels, not an anchored position, so take it from CentreOf, afresh if the element has moved.
    bw::InputQueue::Main().PointerDown(screenPoint);
    bw::InputQueue::Main().PointerUp(screenPoint);
    Frame();
}

bw::Vec2 ScreenTestScene::CentreOf(const bw::UiRect& rect) {
    return rect.ScreenRect().Center();
}

}  // namespace bwtest::package
