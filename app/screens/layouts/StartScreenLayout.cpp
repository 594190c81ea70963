#include "app/screens/layouts/StartScreenLayout.h"

#include "app/screens/PresetBuilder.h"
#include "app/screens/ScreenColours.h"
#include "app/screens/ScreenContext.h"
#include "app/screens/ScreenKit.h"
#include "app/screens/ScreenSet.h"
#include "art/icons/Icons.h"
#include "package/core/OrvaneScreensName.h"
#include "package/daily_missions/DailyMissionButton.h"
#include "package/native_shop/ShopStorageButtonSettings.h"
#include "package/screens/StartScreenReferenceHolderMono.h"
#include "package/store/SaleImageView.h"
#include "platform/ui/Button.h"

namespace app::screens {

using Packages::Scripts::Runtime::StaticFields::OrvaneScreensName;
using ui::ButtonStyle;
using ui::UiNode;
namespace Palette = ui::Palette;
namespace TextSize = ui::TextSize;
namespace StartScreen = Packages::Scripts::Runtime::Screens::StartScreen;

namespace {

// Rows of the side columns: upright from the screen's middle, on its side from the top (under
// the settings button).
constexpr float RowTop = 300.0f;
constexpr float WideRowTop = -300.0f;
// Three rows come out at 300, 300 - 215 = 85 and 300 - 2 * 215 = -130. Both columns use the same
// rows, so the tiles line up across the screen.
constexpr float RowStep = 215.0f;
// Measured inwards from the screen's edge: the left column uses it as it is and the right column
// negated.
constexpr float ColumnInset = 120.0f;

UiNode StartGuide(bw::SceneObject& screen, bw::Vec2 position, float width) {
    UiNode guide = ScreenKit::Place(screen, "StartGuide", ScreenKit::Bottom, position, {width, 120});
    guide.Image(Colours::Pill, bw::UiShape::Rounded64);
    UiNode left = ScreenKit::Place(guide, "ArrowLeft", {0, 0.5f}, {70, 0}, {70, 70});
    left.Icon(bw::UiShape::Arrow, Palette::Gold);
    left.Object().Node().SetLocalEulerAngles({0, 0, 180});
    ScreenKit::Place(guide, "ArrowRight", {1, 0.5f}, {-70, 0}, {70, 70})
        .Icon(bw::UiShape::Arrow, Palette::Gold);
    ScreenKit::Place(guide, "Text", ScreenKit::Centre, {0, 0}, {width - 200, 100})
        .Label("Drag to steer", TextSize::Body, Palette::Paper);
    return guide;
}

// The side columns of tiles: missions, skins and wardrobe on the left, VIP, offers and chests
// on the right.
struct StartTiles {
    UiNode missions;
    UiNode notice;
    UiNode shop;
    UiNode storage;
    UiNode vip;
    UiNode offers;
    UiNode chests;
};

StartTiles SideTiles(bw::SceneObject& screen, bool wide) {
    const struct {
        bw::Vec2 left, right;
        float top;
    } column{wide ? ScreenKit::TopLeft : ScreenKit::Left, wide ? ScreenKit::TopRight : ScreenKit::Right,
             wide ? WideRowTop : RowTop};
    UiNode missions = ScreenKit::TileButton(screen, "ButtonDailyMissions", bw::UiShape::Check, "Missions",
                                            Palette::Secondary, column.left, {ColumnInset, column.top});
    UiNode notice = ScreenKit::NoticeDot(missions);
    notice.Active(false);
    UiNode shop = ScreenKit::TileButton(screen, "ButtonShop", bw::UiShape::Star, "Skins", Colours::Violet,
                                        column.left, {ColumnInset, column.top - RowStep});
    UiNode sale = ScreenKit::Place(shop, "Sale", {1, 1}, {-18, -6}, {110, 54});
    sale.Image(Palette::Danger, bw::UiShape::Rounded32).Outline(Palette::Paper, 4);
    ScreenKit::Place(sale, "Text", ScreenKit::Centre, {0, 0}, {110, 54})
        .Label("SALE", TextSize::Small - 8, Palette::Paper);
    sale.Object().Node().SetLocalEulerAngles({0, 0, -12});
    sale.Active(false);
    auto& saleView = shop.Object().AddComponent<Packages::Scripts::Runtime::Store::SaleImageView>();
    saleView.saleImage = sale.Object();
    saleView.maxLevelCompleted = 3;
    UiNode storage =
        ScreenKit::TileButton(screen, "ButtonStorage", bw::UiShape::Heart, "Wardrobe", Colours::Pink,
                              column.left, {ColumnInset, column.top - 2 * RowStep});
    UiNode vip = ScreenKit::TileButton(screen, "ButtonVipShop", bw::UiShape::Shield, "VIP", Palette::Gold,
                                       column.right, {-ColumnInset, column.top});
    UiNode offers =
        ScreenKit::TileButton(screen, "ButtonNativeShop", art::Icons::Gem(), "Offers", Palette::Accent,
                              column.right, {-ColumnInset, column.top - RowStep});
    UiNode chests =
        ScreenKit::TileButton(screen, "ButtonChestRoom", art::Icons::Chest(), "Chests", Colours::Teal,
                              column.right, {-ColumnInset, column.top - 2 * RowStep});
    // The chest room opens for an advert: the tile says so, on its inner corner (the outer
    // one is at the screen's edge).
    ScreenKit::AdBadge(chests).Anchors({0, 1}, {0, 1}).At({4, -4});
    return {missions, notice, shop, storage, vip, offers, chests};
}

}  // namespace

void BuildStartScreen(ScreenContext& context) {
    bw::SceneObject& screen = context.AddScreen(std::string(OrvaneScreensName::StartScreen));
    auto& holder = screen.AddComponent<StartScreen::StartScreenReferenceHolderMono>();

    // The race stays visible behind the menu; a touch that misses the buttons reaches it.
    bw::SceneObject& backdrop = ScreenKit::Backdrop(screen, Palette::Backdrop, 0.3f, false);

    // On its side the logo, the guide and the play button share less height: each sits higher
    // or lower, and the side columns hang from the top.
    const bool wide = context.landscape;
    UiNode logo = ScreenKit::Heading(screen, "Logo", "BREEZEWAY", 132, ScreenKit::Top,
                                     {0, wide ? -250 : -360}, {940, 190}, Palette::Gold);
    ScreenKit::Place(logo, "Tagline", ScreenKit::Bottom, {0, -40}, {800, 70})
        .Label("Eat, fly, win!", TextSize::Body, Palette::Paper)
        .Outline(Palette::Ink, 3);

    UiNode settings = ScreenKit::RoundButton(screen, "ButtonSettings", bw::UiShape::Gear, ButtonStyle::Round,
                                             ScreenKit::TopLeft, {100, -95}, 116);

    const StartTiles tiles = SideTiles(screen, wide);

    // The player's blob stands a little below the middle of the picture: upright the guide
    // and the play button sit under it, on its side side by side along the bottom.
    UiNode guide = wide ? StartGuide(screen, {330, 150}, 540) : StartGuide(screen, {0, 560}, 640);
    UiNode play = ScreenKit::ActionButton(screen, "ButtonStartGame", "PLAY", ButtonStyle::Primary,
                                          ScreenKit::Bottom, {wide ? -290.0f : 0.0f, wide ? 150.0f : 330.0f},
                                          {620, 190}, true, bw::UiShape::Play);

    // The missions tile shows its badge until it is pressed, from the first level on.
    auto& missionsButton =
        tiles.missions.Object().AddComponent<Packages::Scripts::Runtime::DailyMissions::DailyMissionButton>();
    missionsButton.SetLevelWhichShowButton(0);
    missionsButton.SetNotification(&tiles.notice.Object());

    PresetBuilder preset(screen, "ScreenPresetStartScreen");
    preset.Variant(true)
        .Show(backdrop)
        .SlideIn(logo, 0.05f, {0, 420})
        .SlideIn(settings, 0.1f, {-260, 0})
        .SlideIn(tiles.missions, 0.1f, {-320, 0})
        .SlideIn(tiles.shop, 0.15f, {-320, 0})
        .SlideIn(tiles.storage, 0.2f, {-320, 0})
        .SlideIn(tiles.vip, 0.1f, {320, 0})
        .SlideIn(tiles.offers, 0.15f, {320, 0})
        .SlideIn(tiles.chests, 0.2f, {320, 0})
        .SlideIn(play, 0.15f, {0, -560})
        .SlideIn(guide, 0.25f, {0, -700})
        .SlideIn(*context.levelText, 0.05f, {0, 300})
        .SlideIn(*context.diamondPanel, 0.05f, {420, 0});

    holder.darkBackground = backdrop;
    holder.buttonStartGame = play.Object();
    holder.buttonDailyMissions = tiles.missions.Object();
    holder.buttonVipShop = tiles.vip.Object();
    holder.buttonSettings = settings.Object();
    holder.startGuide = guide.Object();
    holder.screenPresetStartScreen = preset.Object();

    ScreenSet::Start& set = context.set.start;
    set.root = screen;
    set.holder = holder;
    set.buttonShop = tiles.shop.GetButton();
    set.buttonNativeShop = tiles.offers.GetButton();
    set.buttonStorage = tiles.storage.GetButton();
    set.buttonChestRoom = tiles.chests.GetButton();
    set.sale = *tiles.shop.Object().GetComponent<Packages::Scripts::Runtime::Store::SaleImageView>();
    auto& storageLevel =
        tiles.storage.Object()
            .AddComponent<Packages::Scripts::Runtime::NativeShop::ShopStorageButtonSettings>();
    storageLevel.targetLevel = 2;
    set.storageLevel = storageLevel;
}

}  // namespace app::screens
