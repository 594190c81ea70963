#include "app/screens/BuildScreens.h"

#include "app/screens/ScreenContext.h"
#include "app/screens/layouts/ChestBoxLayout.h"
#include "app/screens/layouts/ChestRoomLayout.h"
#include "app/screens/layouts/ConsentLayout.h"
#include "app/screens/layouts/DailyBonusLayout.h"
#include "app/screens/layouts/DailyMissionsLayout.h"
#include "app/screens/layouts/FailScreenLayout.h"
#include "app/screens/layouts/FinalScreenLayout.h"
#include "app/screens/layouts/GameScreenLayout.h"
#include "app/screens/layouts/LoadingLayout.h"
#include "app/screens/layouts/NativeShopLayout.h"
#include "app/screens/layouts/PauseScreenLayout.h"
#include "app/screens/layouts/RateUsLayout.h"
#include "app/screens/layouts/ReusableUiLayout.h"
#include "app/screens/layouts/SettingsLayout.h"
#include "app/screens/layouts/ShopLayout.h"
#include "app/screens/layouts/StartScreenLayout.h"
#include "app/screens/layouts/StorageLayout.h"
#include "app/screens/layouts/VipLayout.h"
#include "app/ui/UiNode.h"
#include "platform/core/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Screen.h"

#include <algorithm>

namespace app {

namespace {

// What the safe area leaves out at the top and the bottom, and the size of the safe area, in
// the canvas's units.
void SafeInsets(const bw::Canvas& canvas, float& top, float& bottom, bw::Vec2& room) {
    const bw::Vec2 screen = bw::Screen::Size();
    const bw::Rectangle safe = bw::Screen::SafeArea();
    const float scale =
        bw::Canvas::ScaleForScreen(screen, canvas.referenceResolution, canvas.matchWidthOrHeight);
    if (scale <= 0) return;
    top = std::max(0.0f, screen.y - (safe.Min().y + safe.Size().y)) / scale;
    bottom = std::max(0.0f, safe.Min().y) / scale;
    room = safe.Size() / scale;
}

}  // namespace

ScreenSet BuildScreens(bw::Scene& scene, const ScreenAssets& assets, const ScreenBuildOptions& options) {
    bw::SceneBuild build(scene);
    ScreenSet set;

    bw::SceneObject& canvasObject = ui::MakeCanvas(scene, "ScreensCanvas", options.sortingOrder);
    set.canvas = canvasObject;

    ui::UiNode root = ui::UiNode::Stretch(canvasObject, "Screens");
    set.provider = root.Object().AddComponent<Packages::Scripts::Runtime::Providers::ScreenProviderImpl>();
    set.layer = root.Object().AddComponent<Packages::Scripts::Runtime::ScreenPreset::UIScreensLayer>();
    set.pending = root.Object().AddComponent<Packages::Scripts::Runtime::ScreenUtils::PendingMono>();

    screens::ScreenContext context{scene, assets, set, root.Object()};
    SafeInsets(*canvasObject.GetComponent<bw::Canvas>(), context.safeTop, context.safeBottom, context.room);
    context.landscape = context.room.x > context.room.y;

    // "ReusableUI" is built first, for the presets that show its panels, and moved to the end
    // of the provider's children last, so that it draws over every screen.
    screens::BuildReusableUi(context);

    // Children draw in order: the full screens first, then the pop-ups over them.
    screens::BuildGameScreen(context);
    screens::BuildStartScreen(context);
    screens::BuildFailScreen(context);
    screens::BuildFinalScreen(context);
    screens::BuildChestRoom(context);
    screens::BuildChestBox(context);
    screens::BuildShop(context);
    screens::BuildNativeShop(context);
    screens::BuildStorage(context);
    screens::BuildDailyMissions(context);
    screens::BuildVip(context);
    screens::BuildPauseScreen(context);
    screens::BuildSettings(context);
    screens::BuildRateUs(context);
    screens::BuildConsent(context);
    screens::BuildDailyBonus(context);
    screens::BuildLoading(context);

    set.reusable.root->Node().SetAsLastSibling();
    set.toast = screens::Toast::Create(canvasObject);
    // The screens that serve one visit, kept as built before anything touched them.
    if (bw::SceneObject* room = set.chestRoom.root.Get()) set.chestRoom.fresh = screens::FreshScreen(*room);
    if (bw::SceneObject* box = set.chestBox.root.Get()) set.chestBox.fresh = screens::FreshScreen(*box);
    if (bw::SceneObject* shop = set.nativeShop.root.Get()) set.nativeShop.fresh = screens::FreshScreen(*shop);
    return set;
}

}  // namespace app
