#pragma once
// What the play and layout tests share: the screens to open (the name table's and the game's
// own), and reading a shown layout back: the variant a screen plays and where its elements
// come to rest.

#include <string>
#include <vector>

#include "package/core/ScreenPresetsChangerImpl.h"
#include "package/core/ScreenStatePreset.h"
#include "package/core/ScreenStateReaderMono.h"
#include "platform/core/Math.h"
#include "platform/ui/UiRect.h"
#include "tests/app/screens/ScreensRig.h"

namespace screenstest {

// Every screen the rig opens through a layout of its own.
inline const std::vector<std::string>& ShownScreens() {
    static const std::vector<std::string> names = {"StartScreen",
                                                   "GameScreen",
                                                   "PauseScreen",
                                                   "FailScreen",
                                                   "FinalScreen",
                                                   "Settings",
                                                   "GDPR",
                                                   "LoadingScreen",
                                                   "RateUs",
                                                   "ChestBoxScreen",
                                                   "ChestRoomScreen",
                                                   "ShopScreen",
                                                   "NativeShopScreen",
                                                   "ShopScreenStorage",
                                                   "DailyMissions",
                                                   "VipLevelScreen",
                                                   "NoAdsOffer"};
    return names;
}

// The variant the screen's active layout plays now.
inline Packages::Scripts::Runtime::ScreenPreset::ScreenStatePreset* PlayedVariant(ScreensRig& rig,
                                                                                  const std::string& name) {
    auto* changer = rig.Changer(name);
    if (!changer || !changer->ActivePresetGo()) return nullptr;
    auto* reader = changer->ActivePresetGo()
                       ->GetComponent<Packages::Scripts::Runtime::ScreenPreset::ScreenStateReaderMono>();
    return reader ? reader->ActivePreset() : nullptr;
}

struct ShownElement {
    bw::UiRect* rect;
    bool visible;
    // Where it comes to rest (its last glide target, else where it was placed).
    bool hasRest;
    bw::Vec2 rest;
};

inline std::vector<ShownElement> Elements(
    const Packages::Scripts::Runtime::ScreenPreset::ScreenStatePreset& preset) {
    std::vector<ShownElement> out;
    for (std::size_t i = 0; i < preset.UiElements.size(); ++i) {
        ShownElement e{preset.UiElements[i].Get(), preset.IsActiveAt(i), false, {0, 0}};
        const auto* movement = preset.MovementAt(i);
        if (preset.MoveAfterStartAt(i) && movement && !movement->Pos.empty()) {
            e.hasRest = true;
            e.rest = movement->Pos.back();
        } else if (preset.EditStartPositionAt(i)) {
            e.hasRest = true;
            e.rest = preset.NewStartPositionAt(i);
        }
        out.push_back(e);
    }
    return out;
}

}  // namespace screenstest
