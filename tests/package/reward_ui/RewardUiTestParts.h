#pragma once
// Pieces the reward UI tests build their scenes from: short silent clips, a diamond picture,
// the counter's animation with its "Tick" bool, and the diamond counter panel as a composition
// root builds it (panel with provider and reference holder, number text child with its
// controller, tick sound holder, UI audio player on the scene's audio object).

#include <memory>
#include <string>
#include <vector>

#include "package/core/AudioPlayerImpl.h"
#include "package/core/AudioSourceGetterImpl.h"
#include "package/reward_ui/DynamicChangeableNumberImpl.h"
#include "package/reward_ui/DynamicChangeableNumberProviderMono.h"
#include "package/reward_ui/DynamicChangeableNumberReferenceHolderMono.h"
#include "package/reward_ui/DynamicChangeableNumberSoundImpl.h"
#include "package/reward_ui/DynamicChangeableNumberSoundReferenceHolderMono.h"
#include "platform/animation/AnimationController.h"
#include "platform/animation/AnimatorBuilder.h"
#include "platform/audio/SoundClip.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture.h"
#include "tests/package/core/support/ScreenTestScene.h"

namespace bwtest::rewardui {

namespace RewardUI = Packages::Scripts::Runtime::RewardUI;

// `seconds` of silence at 1000 samples a second.
inline std::shared_ptr<bw::SoundClip> Clip(const std::string& name, double seconds = 0.05) {
    return std::make_shared<bw::SoundClip>(
        name, std::vector<float>(static_cast<std::size_t>(seconds * 1000), 0.0f), 1000);
}

inline std::shared_ptr<bw::Sprite> DiamondSprite() {
    return std::make_shared<bw::Sprite>("Diamond", std::make_shared<bw::Texture>("Diamond", 32, 24));
}

// One idle state and the bool the counter drives.
inline std::shared_ptr<bw::AnimatorAsset> TickAnimator() {
    return bw::AnimatorBuilder("DiamondsNumber").Bool("Tick").State("Idle").Build();
}

// The UI audio player of a scene, playing on its audio object.
inline std::shared_ptr<Packages::Scripts::Runtime::Sound::AudioPlayerImpl> UiAudio(
    bwtest::package::ScreenTestScene& s) {
    return std::make_shared<Packages::Scripts::Runtime::Sound::AudioPlayerImpl>(
        std::make_shared<Packages::Scripts::Runtime::Sound::AudioSourceGetterImpl>(s.AudioController()));
}

// The scene side of a diamond counter: the panel "PanelDiamondNumber" under the canvas with
// the provider and the reference holder, its child "TextDiamondsNumber" with the number text
// and the animation controller, and the tick sound holder on the panel.
struct CounterPanel {
    explicit CounterPanel(bwtest::package::ScreenTestScene& s, bw::Vec2 position = {300, 850}) {
        panel = &s.AddRect(s.CanvasObject(), "PanelDiamondNumber", position, {300, 100}).Owner();
        text = &s.AddText(*panel, "TextDiamondsNumber", "0", {40, 0}, {200, 80});
        animator = &text->Owner().AddComponent<bw::AnimationController>();
        animator->SetController(TickAnimator());
        holder = &panel->AddComponent<RewardUI::DynamicChangeableNumberReferenceHolderMono>();
        holder->textDiamondsNumber = &text->Owner();
        holder->image = &s.AddImage(*panel, "Image", {-100, 0}, {80, 80}).Owner();
        provider = &panel->AddComponent<RewardUI::DynamicChangeableNumberProviderMono>();
        sounds = &panel->AddComponent<RewardUI::DynamicChangeableNumberSoundReferenceHolderMono>();
        sounds->oneCrystalCounting = Clip("OneCrystalCounting");
    }

    // The counter as the composition root builds it.
    std::shared_ptr<RewardUI::DynamicChangeableNumberImpl> Build(bwtest::package::ScreenTestScene& s) const {
        return std::make_shared<RewardUI::DynamicChangeableNumberImpl>(
            *provider, std::make_shared<RewardUI::DynamicChangeableNumberSoundImpl>(*sounds), UiAudio(s));
    }

    bw::SceneObject* panel = nullptr;
    bw::Text* text = nullptr;
    bw::AnimationController* animator = nullptr;
    RewardUI::DynamicChangeableNumberReferenceHolderMono* holder = nullptr;
    RewardUI::DynamicChangeableNumberProviderMono* provider = nullptr;
    RewardUI::DynamicChangeableNumberSoundReferenceHolderMono* sounds = nullptr;
};

}  // namespace bwtest::rewardui
