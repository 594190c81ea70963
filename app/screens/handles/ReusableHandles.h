#pragma once
// "ReusableUI": the diamond counter, the level label and the keys panel every screen
// shares, and the reward services.

#include "platform/core/Ref.h"

namespace bw {
class SceneObject;
class Text;
}  // namespace bw

namespace Packages::Scripts::Runtime::RewardUI {
class DiamondFlightManagerMono;
class DiamondFlightSoundReferenceHolderMono;
class DiamondProviderMono;
class DynamicChangeableNumberMono;
class DynamicChangeableNumberProviderMono;
class DynamicChangeableNumberReferenceHolderMono;
class DynamicChangeableNumberSoundReferenceHolderMono;
class ReusableUIProviderMono;
}  // namespace Packages::Scripts::Runtime::RewardUI

namespace Packages::Scripts::Runtime::Store {
class DiamondWalletMono;
}  // namespace Packages::Scripts::Runtime::Store

namespace app::screen_handles {

struct Reusable {
    bw::Ref<bw::SceneObject> root;
    bw::Ref<Packages::Scripts::Runtime::RewardUI::ReusableUIProviderMono> provider;
    // The counter panel ("PanelDiamondNumber") with what the counter is built on.
    bw::Ref<Packages::Scripts::Runtime::RewardUI::DynamicChangeableNumberProviderMono> counterProvider;
    bw::Ref<Packages::Scripts::Runtime::RewardUI::DynamicChangeableNumberReferenceHolderMono> counterHolder;
    bw::Ref<Packages::Scripts::Runtime::RewardUI::DynamicChangeableNumberSoundReferenceHolderMono>
        counterSound;
    bw::Ref<bw::Text> counterText;
    // "TextLevelNumber": the flow writes the level into it ("LEVEL 3").
    bw::Ref<bw::Text> levelText;
    // The object tagged "GlobalDiamonds" (always on): carries the counter for the
    // behaviours that find it there (give it the counter with SetDynamicChangeableNumber)
    // and the diamond wallet that pays through it.
    bw::Ref<bw::SceneObject> globalDiamonds;
    bw::Ref<Packages::Scripts::Runtime::RewardUI::DynamicChangeableNumberMono> counterCarrier;
    bw::Ref<Packages::Scripts::Runtime::Store::DiamondWalletMono> wallet;
    // "RewardServices": the flying diamonds' picture and sounds, the flight manager carrier
    // (give it the manager with SetDiamondFlightManager), and the object the UI sound
    // players are created on.
    bw::Ref<Packages::Scripts::Runtime::RewardUI::DiamondProviderMono> diamondProvider;
    bw::Ref<Packages::Scripts::Runtime::RewardUI::DiamondFlightSoundReferenceHolderMono> flightSound;
    bw::Ref<Packages::Scripts::Runtime::RewardUI::DiamondFlightManagerMono> flightManager;
    bw::Ref<bw::SceneObject> audioController;
};

}  // namespace app::screen_handles
