#pragma once
// What lasts a whole run of the program and every load of the game scene shares: the assets,
// the catalogue, the advert provider, the analytics sink and the flow's memory.

#include <functional>
#include <memory>

#include "app/ads/AdvertProvider.h"
#include "app/ads/PackageScreenAds.h"
#include "app/analytics/JsonLinesAnalytics.h"
#include "app/catalogue/Catalogue.h"
#include "app/flow/FlowMemory.h"
#include "app/flow/FlowRecorder.h"
#include "app/race/RaceAssets.h"
#include "app/screens/ScreenAssets.h"

namespace app {

struct GameContext {
    RaceAssets race;
    ScreenAssets screens;
    Catalogue catalogue;
    std::unique_ptr<AdvertProvider> ads;
    // Rewarded adverts for the advert components of the store, the native shop and the reward
    // cases, which find them through the scene's RewardedAdvertService.
    std::unique_ptr<PackageScreenAds> sceneAds;
    std::unique_ptr<JsonLinesAnalytics> analytics;
    FlowMemory memory;
    FlowRecorder recorder;
    // A short rumble of the device (strength 0..1, milliseconds); empty where there is none.
    std::function<void(float, int)> rumble;
};

}  // namespace app
