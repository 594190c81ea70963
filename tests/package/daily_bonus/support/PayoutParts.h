#pragma once
// The reward UI a paying screen needs, built as a composition root builds it: the scene's
// diamond counter on an object tagged "GlobalDiamonds" (panel with provider and reference
// holder, number text with its "Tick" animation, tick sound) and a flight manager with its
// diamond picture and sounds. Call Build() once the scene's creation steps have run.
//
//     bwtest::payout::DiamondCounter counter(canvas, audioObject);
//     ... scene loaded ...
//     counter.Build();
//     popup.AddComponent<RewardUI::DiamondFlightManagerMono>()
//         .SetDiamondFlightManager(bwtest::payout::FlightManager(flightParts, audioObject));

#include <memory>
#include <string>
#include <vector>

#include "package/core/AudioPlayerImpl.h"
#include "package/core/AudioSourceGetterImpl.h"
#include "package/reward_ui/DiamondCreatorImpl.h"
#include "package/reward_ui/DiamondFlightManagerImpl.h"
#include "package/reward_ui/DiamondFlightSoundImpl.h"
#include "package/reward_ui/DiamondFlightSoundReferenceHolderMono.h"
#include "package/reward_ui/DiamondProviderMono.h"
#include "package/reward_ui/DynamicChangeableNumberImpl.h"
#include "package/reward_ui/DynamicChangeableNumberMono.h"
#include "package/reward_ui/DynamicChangeableNumberProviderMono.h"
#include "package/reward_ui/DynamicChangeableNumberReferenceHolderMono.h"
#include "package/reward_ui/DynamicChangeableNumberSoundImpl.h"
#include "package/reward_ui/DynamicChangeableNumberSoundReferenceHolderMono.h"
#include "platform/animation/AnimationController.h"
#include "platform/animation/AnimatorBuilder.h"
#include "platform/audio/SoundClip.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRect.h"

namespace bwtest::payout {

namespace RewardUI = Packages::Scripts::Runtime::RewardUI;
namespace Sound = Packages::Scripts::Runtime::Sound;

inline std::shared_ptr<bw::SoundClip> Clip(const std::string& name) {
    return std::make_shared<bw::SoundClip>(name, std::vector<float>(50, 0.0f), 1000);
}

inline std::shared_ptr<Sound::AudioPlayerImpl> UiAudio(bw::SceneObject& audioObject) {
    return std::make_shared<Sound::AudioPlayerImpl>(
        std::make_shared<Sound::AudioSourceGetterImpl>(audioObject));
}

// A UI rectangle under `parent`.
inline bw::UiRect& Rect(bw::SceneObject& parent, const std::string& name, bw::Vec2 position = {0, 0},
                        bw::Vec2 size = {100, 100}) {
    bw::UiRect& rect = bw::UiRect::Create(parent, name);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    return rect;
}

// The counter's scene objects under `parent`; the counter itself comes with Build().
struct DiamondCounter {
    DiamondCounter(bw::SceneObject& parent, bw::SceneObject& audio) : audioObject(&audio) {
        panel = &Rect(parent, "PanelDiamondNumber", {300, 850}, {300, 100}).Owner();
        panel->SetTag(std::string(RewardUI::DynamicChangeableNumberMono::GlobalDiamondsTag));
        text = &Rect(*panel, "TextDiamondsNumber", {40, 0}, {200, 80}).Owner().AddComponent<bw::Text>();
        auto& animator = text->Owner().AddComponent<bw::AnimationController>();
        animator.SetController(bw::AnimatorBuilder("DiamondsNumber").Bool("Tick").State("Idle").Build());
        holder = &panel->AddComponent<RewardUI::DynamicChangeableNumberReferenceHolderMono>();
        holder->textDiamondsNumber = &text->Owner();
        provider = &panel->AddComponent<RewardUI::DynamicChangeableNumberProviderMono>();
        sounds = &panel->AddComponent<RewardUI::DynamicChangeableNumberSoundReferenceHolderMono>();
        sounds->oneCrystalCounting = Clip("OneCrystalCounting");
        carrier = &panel->AddComponent<RewardUI::DynamicChangeableNumberMono>();
    }

    // Builds the counter from the stored balance and puts it on the tagged object.
    void Build() {
        counter = std::make_shared<RewardUI::DynamicChangeableNumberImpl>(
            *provider, std::make_shared<RewardUI::DynamicChangeableNumberSoundImpl>(*sounds),
            UiAudio(*audioObject));
        carrier->SetDynamicChangeableNumber(counter);
    }

    bw::SceneObject* audioObject;
    bw::SceneObject* panel = nullptr;
    bw::Text* text = nullptr;
    RewardUI::DynamicChangeableNumberReferenceHolderMono* holder = nullptr;
    RewardUI::DynamicChangeableNumberProviderMono* provider = nullptr;
    RewardUI::DynamicChangeableNumberSoundReferenceHolderMono* sounds = nullptr;
    RewardUI::DynamicChangeableNumberMono* carrier = nullptr;
    std::shared_ptr<RewardUI::DynamicChangeableNumberImpl> counter;
};

// The flight manager's editor parts (diamond picture, sounds) on one object.
struct FlightParts {
    explicit FlightParts(bw::SceneObject& object) {
        provider = &object.AddComponent<RewardUI::DiamondProviderMono>();
        provider->diamondSprite =
            std::make_shared<bw::Sprite>("Diamond", std::make_shared<bw::Texture>("Diamond", 32, 24));
        sounds = &object.AddComponent<RewardUI::DiamondFlightSoundReferenceHolderMono>();
        sounds->crumbled = Clip("Crumbled");
        sounds->fly = Clip("Fly");
    }

    std::shared_ptr<RewardUI::DiamondFlightManagerImpl> Build(bw::SceneObject& audioObject) const {
        return std::make_shared<RewardUI::DiamondFlightManagerImpl>(
            *provider, std::make_shared<RewardUI::DiamondFlightSoundImpl>(*sounds), UiAudio(audioObject));
    }

    RewardUI::DiamondProviderMono* provider = nullptr;
    RewardUI::DiamondFlightSoundReferenceHolderMono* sounds = nullptr;
};

// The flying diamonds now in the scene below `root`.
inline int DiamondsBelow(const bw::SceneObject& root) {
    int count = 0;
    const bw::SceneNode& node = root.Node();
    for (std::size_t i = 0; i < node.ChildCount(); ++i) {
        const bw::SceneObject& child = node.Child(i).Owner();
        if (child.Name() == RewardUI::DiamondCreatorImpl::DiamondName) ++count;
        count += DiamondsBelow(child);
    }
    return count;
}

}  // namespace bwtest::payout
