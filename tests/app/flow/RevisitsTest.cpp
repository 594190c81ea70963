// Screens visited again in the same load of the scene, and what they leave behind: every visit
// of the chest room is a fresh room, the wardrobe shows the character with its blade once,
// the shared diamond counter is still on the start screen after a window closed, and the
// rate-us window shows and lets the player go on.

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "app/flow/GameFlow.h"
#include "app/harness/Reach.h"
#include "package/native_shop/ShopStorageProductModel.h"
#include "package/store/Product.h"
#include "package/store/ProductsContainer.h"
#include "package/store/ShopWrapper.h"
#include "platform/core/Scene.h"
#include "platform/core/Template.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SkinnedMesh.h"
#include "tests/app/flow/GameLaunch.h"
#include "tests/support/TempFolder.h"

namespace flowtest {
namespace {

using app::GameFlow;
using State = GameFlow::State;
namespace Store = Packages::Scripts::Runtime::Store;

// The chests are numbered from 1 up to this count, so loops over them run from 1 to Chests
// inclusive.
constexpr int Chests = 9;

// Builds the path of one chest, so Chest(1) ends in "SmallChest1". Paths of things inside the
// chest are made by adding to the result, as with "/PanelProduct" below.
std::string Chest(int i) {
    return "ChestRoomScreen/PanelChests/SmallChest" + std::to_string(i);
}

// Opens every chest of the room (keys first, then adverts) and leaves through Continue.
void OpenEveryChestAndLeave(GameLaunch& launch) {
    // A failed ASSERT in this loop returns only from this helper. The calling test still goes on
    // to its own next check.
    for (int i = 1; i <= Chests; ++i) {
        SCOPED_TRACE(i);
        ASSERT_TRUE(launch.TapWhenReachable(Chest(i), 3.0)) << "a closed chest can be opened";
        launch.Run(1.0);
    }
    // This button is the exit once all the chests are open. A player who stops after three leaves
    // through ButtonNoThanks instead, as the rate-us test does.
    ASSERT_TRUE(launch.TapWhenReachable("ChestRoomScreen/ButtonNext", 5.0))
        << "the way out of a finished room";
    ASSERT_TRUE(launch.RunUntil([&] { return !launch.Showing("ChestRoomScreen"); }, 3.0));
}

// Both visits happen in one launch, and the first one opens all nine chests. The checks at the top
// of the second pass therefore fail if an opened chest or a shown prize is carried over.
TEST(RevisitsTest, TheChestRoomOpenedAgainFromItsTileIsAFreshRoom) {
    bwtest::TempFolder folder;
    GameLaunch launch(folder, GameLaunch::Setup{}.Returning().Level(1).Amount(0));
    launch.ToStartScreen();
    for (int visit = 0; visit < 2; ++visit) {
        SCOPED_TRACE(visit == 0 ? "first visit" : "second visit");
        ASSERT_TRUE(launch.TapWhenReachable("StartScreen/ButtonChestRoom", 3.0));
        // The checks in the loop below look once and do not wait, so the room has to be ready for
        // taps before they run.
        ASSERT_TRUE(launch.RunUntil([&] { return launch.Reachable(Chest(1)); }, 3.0));
        // A closed chest is one that can be tapped and shows no PanelProduct. EXPECT keeps the
        // loop going, so one run reports every chest that is wrong.
        for (int i = 1; i <= Chests; ++i) {
            EXPECT_TRUE(launch.Reachable(Chest(i))) << "chest " << i << " is closed and can be tapped";
            EXPECT_FALSE(launch.Showing(Chest(i) + "/PanelProduct")) << "chest " << i << " shows no prize";
        }
        OpenEveryChestAndLeave(launch);
        // The next pass starts by tapping this tile. On the last pass the wait still proves that
        // the player gets back to the start screen.
        ASSERT_TRUE(launch.RunUntil([&] { return launch.Reachable("StartScreen/ButtonChestRoom"); }, 3.0));
    }
}

// How many copies of the model of `product` are drawn under `root`.
int CopiesOf(const bw::SceneObject& root, const Store::Product& product) {
    // Meshes are compared by address, so a drawn renderer counts as part of the product only when
    // it shares a mesh object with the product's own model.
    std::set<const void*> meshes;
    int parts = 0;
    for (const bw::MeshRenderer* r :
         product.Object3D()->Root().GetComponentsInChildren<bw::MeshRenderer>(true)) {
        meshes.insert(r->mesh.get());
        // Renderers are counted here, not distinct meshes, so a model that uses one mesh twice has
        // two parts.
        ++parts;
    }
    int drawn = 0;
    for (const bw::MeshRenderer* r : root.GetComponentsInChildren<bw::MeshRenderer>()) {
        if (r->Owner().ActiveInHierarchy() && meshes.count(r->mesh.get())) ++drawn;
    }
    // Whole copies come from integer division: with 3 parts, 6 drawn renderers give 2 and 2 drawn
    // give 0. A model without renderers gives 0 instead of a division by zero.
    return parts ? drawn / parts : 0;
}

// Each active skinned mesh counts as one body, so the expected count of 1 holds only while the
// character is a single skinned mesh.
int BodiesDrawn(const bw::SceneObject& root) {
    int bodies = 0;
    for (const bw::SkinnedMesh* mesh : root.GetComponentsInChildren<bw::SkinnedMesh>()) {
        if (mesh->Owner().ActiveInHierarchy()) ++bodies;
    }
    return bodies;
}

// Returns the first "blade-default" product that the shop marks active, or null when there is
// none. The status is asked on each call, so a call after Use sees the new choice.
std::shared_ptr<Store::Product> EquippedBlade(bw::Scene& scene) {
    auto* catalogue = scene.FindObjectOf<Store::ProductsContainer>();
    for (const auto& product : catalogue->Products()) {
        if (product->TypeId() == "blade-default" &&
            Store::ShopWrapper::GetActiveStatus(product->TypeId(), product->Id()))
            return product;
    }
    return nullptr;
}

// Compares the preview with the blade equipped at this moment, so the same check serves before and
// after the choice changes.
void ExpectOneCharacterWithItsBlade(GameLaunch& launch) {
    const bw::SceneObject* preview = launch.Scene().Find("StorageCharacterPreview");
    ASSERT_NE(preview, nullptr);
    // This is an EXPECT so that the blade is still checked when the number of bodies is wrong.
    EXPECT_EQ(BodiesDrawn(*preview), 1) << "the character is shown once";
    const auto blade = EquippedBlade(launch.Scene());
    ASSERT_NE(blade, nullptr);
    EXPECT_EQ(CopiesOf(*preview, *blade), 1) << "the equipped blade " << blade->Name() << " is shown once";
}

// Two launches share one folder. The first ends with its block, before the second starts on what
// it stored.
TEST(RevisitsTest, TheWardrobeShowsTheCharacterWithItsBladeOnceOnEveryOpeningAndAfterUse) {
    bwtest::TempFolder folder;
    {
        // The first launch stores the catalogue's first-run defaults.
        GameLaunch first(folder, GameLaunch::Setup{}.Returning());
        first.ToStartScreen();
    }
    // The stored value makes blade 202 an owned one, which gives its cell the Use button needed
    // below.
    GameLaunch launch(folder, GameLaunch::Setup{}.Level(2).Int("Blades202Bought", 1));
    launch.ToStartScreen();
    ASSERT_TRUE(launch.TapWhenReachable("StartScreen/ButtonStorage"));
    launch.Run(1.0);
    {
        SCOPED_TRACE("first opening");
        ExpectOneCharacterWithItsBlade(launch);
    }
    // "Use" on the second blade.
    bw::SceneObject* use = nullptr;
    for (auto* cell :
         launch.Scene().FindObjectsOf<Packages::Scripts::Runtime::NativeShop::ShopStorageProductModel>()) {
        const auto& product = cell->CurrentProductInfo();
        // Cells that hold no product are passed over before the id is read.
        if (!product || product->Id() != 202) continue;
        if (bw::SceneNode* button = cell->Owner().Node().Find("Choose/ButtonChoose")) use = &button->Owner();
    }
    ASSERT_NE(use, nullptr) << "the owned blade's cell has its Use button";
    launch.Run(0.5);
    const auto point = app::Reach::PointOn(launch.Scene(), *use);
    ASSERT_TRUE(point) << "Use can be tapped";
    launch.TapAt(*point);
    launch.Run(0.5);
    // Without this check the next block would compare the preview with whichever blade is
    // equipped, and would pass even if the tap on Use had changed nothing.
    ASSERT_EQ(EquippedBlade(launch.Scene())->Id(), 202);
    {
        SCOPED_TRACE("after Use");
        ExpectOneCharacterWithItsBlade(launch);
    }
    ASSERT_TRUE(launch.TapWhenReachable("ShopScreenStorage/ButtonClose"));
    ASSERT_TRUE(launch.TapWhenReachable("StartScreen/ButtonStorage"));
    launch.Run(1.0);
    {
        SCOPED_TRACE("second opening");
        ExpectOneCharacterWithItsBlade(launch);
    }
}

// All the windows are opened in turn in one launch, so each starts from the state the earlier ones
// left.
TEST(RevisitsTest, TheDiamondCounterStaysOnTheStartScreenAfterAWindowCloses) {
    struct Window {
        // The tile is a name under StartScreen, while close is a full path. A null close marks a
        // window that gets no tap and has to go away without one.
        const char* tile;
        const char* screen;
        const char* close;
    };
    const Window windows[] = {
        {"ButtonDailyMissions", "DailyMissions", "DailyMissions/ButtonClose"},
        {"ButtonShop", "ShopScreen", "ShopScreen/ButtonClose"},
        {"ButtonNativeShop", "NativeShopScreen", "NativeShopScreen/ButtonClose"},
        {"ButtonStorage", "ShopScreenStorage", "ShopScreenStorage/ButtonClose"},
        {"ButtonVipShop", "NoAdsOffer", nullptr},
    };
    bwtest::TempFolder folder;
    GameLaunch launch(folder, GameLaunch::Setup{}.Returning().Level(2).Amount(10));
    launch.ToStartScreen();
    for (const Window& window : windows) {
        SCOPED_TRACE(window.screen);
        ASSERT_TRUE(launch.TapWhenReachable(std::string("StartScreen/") + window.tile));
        ASSERT_TRUE(launch.RunUntil([&] { return launch.Showing(window.screen); }, 2.0));
        launch.Run(1.0);
        if (window.close) {
            ASSERT_TRUE(launch.TapWhenReachable(window.close));
        }
        // This wait covers both kinds of window: those closed by the tap above and the one that
        // leaves unaided.
        ASSERT_TRUE(launch.RunUntil([&] { return !launch.Showing(window.screen); }, 5.0));
        EXPECT_TRUE(launch.RunUntil(
            [&] {
                // The panel is looked up afresh on each poll, and a lookup that finds nothing
                // counts as not shown yet.
                const bw::SceneObject* panel = launch.Scene().Find("PanelDiamondNumber");
                return panel && app::Reach::Shown(*panel);
            },
            2.0))
            << "the diamond counter is back on the start screen";
    }
}

// The launch starts at level 2, with levels 0 and 1 behind it, so a single win here is the third.
TEST(RevisitsTest, TheRateUsWindowAfterTheThirdWinIsDrawnAndLetsThePlayerGoOn) {
    bwtest::TempFolder folder;
    GameLaunch launch(folder, GameLaunch::Setup{}.Returning().Level(2).Amount(0));
    launch.ToStartScreen();
    launch.StartAndWin();
    ASSERT_TRUE(launch.TapWhenReachable("FinalScreen/ButtonNoThanks", 6.0));
    // The third win also opens the chest room: three chests with the keys, then leave.
    ASSERT_TRUE(launch.ReachNote("chest room", 5.0));
    for (int i = 1; i <= 3; ++i) {
        ASSERT_TRUE(launch.TapWhenReachable(Chest(i), 3.0));
        launch.Run(1.0);
    }
    ASSERT_TRUE(launch.TapWhenReachable("ChestRoomScreen/ButtonNoThanks", 5.0));
    // The day's missions may come first, on their first showing of the day.
    ASSERT_TRUE(launch.RunUntil(
        [&] { return launch.HasNote("rate us") || launch.Reachable("DailyMissions/ButtonClose"); }, 5.0));
    // The wait above ends on either the note or the missions window. Without the note it was the
    // missions window, which has to be closed before the flow can go on.
    if (!launch.HasNote("rate us")) {
        ASSERT_TRUE(launch.Tap("DailyMissions/ButtonClose"));
    }
    ASSERT_TRUE(launch.ReachNote("rate us", 5.0));
    // The tap needs the button to be reachable, so the note alone is not enough to pass. The next
    // check then proves that the flow moves on.
    ASSERT_TRUE(launch.TapWhenReachable("RateUs/PanelRateUsWindow/ButtonLater", 3.0))
        << "the window is drawn";
    EXPECT_TRUE(launch.ReachNote("next race", 3.0));
}

}  // namespace
}  // namespace flowtest
