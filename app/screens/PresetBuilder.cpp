/*
 * Fills ScreenStatePreset components from chained calls. PresetBuilder creates the object that
 * carries the reader and its presets, and each PresetVariant writes to one preset. Show, SlideIn,
 * Path and Hide all end in Add, which appends one entry to each of the preset's parallel lists.
 * Elements should be at their final place before they are listed, because Show and SlideIn read
 * their position at that moment.
 */
#include "app/screens/PresetBuilder.h"

#include <algorithm>
#include <stdexcept>

#include "package/core/ScreenStatePreset.h"
#include "package/core/ScreenStateReaderMono.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/UiRect.h"

namespace app::screens {

using Packages::Scripts::Runtime::ScreenPreset::MovementList;
using Packages::Scripts::Runtime::ScreenPreset::ScreenStatePreset;
using Packages::Scripts::Runtime::ScreenPreset::ScreenStateReaderMono;

namespace {

bw::UiRect& RectOf(bw::SceneObject& element) {
    bw::UiRect* rect = element.GetComponent<bw::UiRect>();
    if (!rect) throw std::invalid_argument("preset element " + element.Name() + " is not a UI element");
    return *rect;
}

}  // namespace

// Default speeds, which stand unless Easing replaces them.
PresetVariant::PresetVariant(ScreenStatePreset& preset) : _preset(&preset) {
    preset.MovementMinSpeed = MinSpeed;
    preset.MovementMaxSpeed = MaxSpeed;
    preset.MovementDeltaSpeed = DeltaSpeed;
}

PresetVariant& PresetVariant::Show(bw::SceneObject& element, float delay) {
    // Placed at its authored place, wherever a layout shown before left it.
    bw::UiRect& rect = RectOf(element);
    const bw::Vec2 rest = rect.AnchoredPosition();
    Add(rect, true, delay, &rest, {});
    return *this;
}

// The offset is added to the resting place to get the start: an element resting at (0, -60) with
// offset (0, 300) starts at (0, 240) and glides back.
PresetVariant& PresetVariant::SlideIn(bw::SceneObject& element, float delay, bw::Vec2 offset) {
    bw::UiRect& rect = RectOf(element);
    const bw::Vec2 rest = rect.AnchoredPosition();
    const bw::Vec2 from = rest + offset;
    // The glide begins as the element appears.
    Add(rect, true, delay, &from, {{delay, rest}});
    return *this;
}

// The step times run on the same clock as the delay, as SlideIn shows by using the delay as the
// time of its only step.
PresetVariant& PresetVariant::Path(bw::SceneObject& element, float delay, bw::Vec2 from,
                                   const std::vector<std::pair<float, bw::Vec2>>& steps) {
    Add(RectOf(element), true, delay, &from, steps);
    return *this;
}

// With no start position given, the element's place is left unedited.
PresetVariant& PresetVariant::Hide(bw::SceneObject& element) {
    Add(RectOf(element), false, 0.0f, nullptr, {});
    return *this;
}

PresetVariant& PresetVariant::HideRest(const std::vector<bw::SceneObject*>& elements) {
    for (bw::SceneObject* element : elements) {
        // Call this after the elements to be shown are listed. Null entries are passed over, and
        // so is a repeated element, since the first Hide has listed it.
        if (element && !Lists(*element)) Hide(*element);
    }
    return *this;
}

PresetVariant& PresetVariant::Easing(float minSpeed, float maxSpeed, float deltaSpeed) {
    _preset->MovementMinSpeed = minSpeed;
    _preset->MovementMaxSpeed = maxSpeed;
    _preset->MovementDeltaSpeed = deltaSpeed;
    return *this;
}

// Compares the UiRect itself, so an element without one counts as not listed, and hiding it then
// throws in RectOf.
bool PresetVariant::Lists(const bw::SceneObject& element) const {
    const bw::UiRect* rect = element.GetComponent<bw::UiRect>();
    return std::any_of(_preset->UiElements.begin(), _preset->UiElements.end(),
                       [&](const bw::Ref<bw::UiRect>& listed) { return rect && listed.Get() == rect; });
}

// Entry i of every list describes the same element, so each call must append to all of them, with
// placeholders where nothing applies. The duplicate check comes first, so a rejected element
// leaves the preset unchanged.
void PresetVariant::Add(bw::UiRect& element, bool active, float delay, const bw::Vec2* from,
                        const std::vector<std::pair<float, bw::Vec2>>& steps) {
    if (Lists(element.Owner()))
        throw std::invalid_argument("preset lists " + element.Owner().Name() + " twice");
    // A listed element starts off: the preset switches it on, and only an element that was off
    // plays its delay and glide.
    element.Owner().SetActive(false);
    ScreenStatePreset& p = *_preset;
    p.UiElements.emplace_back(element);
    p.IsActive.push_back(active);
    p.EditStartPosition.push_back(from != nullptr);
    p.NewStartPosition.push_back(from ? *from : bw::Vec2{0, 0});
    p.StartTime.push_back(delay);
    p.MoveAfterStart.push_back(!steps.empty());
    MovementList movement;
    for (const auto& [time, position] : steps) {
        movement.Time.push_back(time);
        movement.Pos.push_back(position);
    }
    // Added even when there are no steps, to keep the lists the same length.
    p.Movement.push_back(std::move(movement));
    // Holds the longest step count among the elements: entries with 1, 3 and 0 steps give 3.
    p.StepsNumber = std::max(p.StepsNumber, static_cast<int>(steps.size()));
}

// The object fills its screen and is left switched off, with the reader already on it before any
// variant is added.
PresetBuilder::PresetBuilder(bw::SceneObject& screen, const std::string& name) {
    bw::UiRect& rect = bw::UiRect::Create(screen, name);
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetSizeDelta({0, 0});
    rect.SetAnchoredPosition({0, 0});
    _object = &rect.Owner();
    _object->AddComponent<ScreenStateReaderMono>();
    _object->SetActive(false);
}

// Each call adds another preset to the same object, told apart by AdsExist.
PresetVariant PresetBuilder::Variant(bool adsExist) {
    auto& preset = _object->AddComponent<ScreenStatePreset>();
    preset.AdsExist = adsExist;
    return PresetVariant(preset);
}

ScreenStateReaderMono& PresetBuilder::Reader() const {
    // The constructor added the reader, so the lookup finds it as long as nobody removes it.
    return *_object->GetComponent<ScreenStateReaderMono>();
}

}  // namespace app::screens
