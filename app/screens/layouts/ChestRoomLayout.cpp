/*
 * Builds the chest room as one tree of nodes and leaves showing it to presets. The holder, sounds
 * and settings components go on the screen first, then the backdrop, stars, title, main prize,
 * chest grid and buttons, placed differently on a landscape screen. Three presets then say which
 * of these come in and when: keys left, keys spent, every chest open. Last, the holder and the
 * context's screen set are given references to what was built. The keys and diamond panels are
 * shared ones taken from the context, so they must exist before this runs.
 */
#include "app/screens/layouts/ChestRoomLayout.h"

#include <algorithm>

#include "app/screens/ChestModels.h"
#include "app/screens/PresetBuilder.h"
#include "app/screens/ScreenColours.h"
#include "app/screens/ScreenContext.h"
#include "app/screens/ScreenKit.h"
#include "app/screens/ScreenSet.h"
#include "art/icons/Icons.h"
#include "package/chest_room/ChestRoomAnimationEventsMono.h"
#include "package/chest_room/ChestRoomReferenceHolderMono.h"
#include "package/chest_room/ChestRoomSettingsMono.h"
#include "package/chest_room/ChestRoomSoundReferenceHolderMono.h"
#include "package/chest_room/SmallChestAnimator.h"
#include "package/chest_room/SmallChestReferenceHolderMono.h"
#include "package/core/OrvaneScreensName.h"
#include "platform/animation/AnimationController.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace app::screens {

using Packages::Scripts::Runtime::StaticFields::OrvaneScreensName;
using ui::ButtonStyle;
using ui::UiNode;
namespace Palette = ui::Palette;
namespace TextSize = ui::TextSize;
namespace ChestRoom = Packages::Scripts::Runtime::Screens::ChestRoom;

namespace {

constexpr int Columns = 3;
// The grid is filled row by row, so this should stay a multiple of Columns; the row formula in
// SmallChest centres exactly three rows.
constexpr int Chests = 9;
constexpr float Tile = 220.0f;
// Measured from centre to centre, so tiles of 220 stand 20 apart. Three of them span 2 * 240 + 220
// = 700, which fits the 740 of PanelChests.
constexpr float Spacing = 240.0f;

// The woods of the chests, in turn, so the grid is not one brown block.
const bw::Color Woods[] = {bw::Color::Hex(0xB86B34), bw::Color::Hex(0x8E5A3C), bw::Color::Hex(0xC9803F)};

// One small chest: the tile is the button and, through its own picture, the outline that
// lights up when the chest opens; inside it the chest model, the advert badge and the prize
// card that covers the chest when its prize comes out.
UiNode SmallChest(bw::SceneObject& panel, int index, const std::shared_ptr<bw::AnimatorAsset>& animator) {
    // Index 5, for example, gives column 2 and row 1, so the tile lands at x = 240, y = 0: the
    // right end of the middle row.
    const int column = index % Columns;
    const int row = index / Columns;
    const float x = (static_cast<float>(column) - 1.0f) * Spacing;
    // Y grows upwards, so the row is subtracted: row 0 is at +240, the top, and row 2 at -240.
    const float y = (1.0f - static_cast<float>(row)) * Spacing;
    UiNode tile = ScreenKit::Place(panel, "SmallChest" + std::to_string(index + 1), ScreenKit::Centre, {x, y},
                                   {Tile, Tile});
    tile.Image(Palette::Paper, bw::UiShape::RoundedFrame32, true);
    auto& button = tile.Object().AddComponent<bw::Button>();
    button.targetGraphic = tile.GetImage();
    // The tile's picture doubles as the opening outline, so the button must not recolour it by
    // itself when pressed.
    button.transition = bw::Selectable::Transition::None;

    UiNode back = UiNode::Stretch(tile, "Back");
    back.Fill(10).Image(bw::Color::Hex(0x3B4080), bw::UiShape::Rounded32);

    UiNode place = UiNode::Stretch(tile, "ChestPlace");
    place.Fill(18);
    // With three columns, index % 3 is also the column, so chests 1, 4 and 7 share a wood. The 3
    // has to match the length of Woods.
    bw::SceneObject& chest = ChestModels::Build(place, "ChestObject", Woods[index % 3]);
    chest.AddComponent<bw::AnimationController>().SetController(animator);
    chest.AddComponent<ChestRoom::ChestRoomAnimationEventsMono>();
    // The chest, the product card and the advert badge are all left switched off, so a newly built
    // tile shows just its outline and its back.
    chest.SetActive(false);

    UiNode product = UiNode::Stretch(tile, "PanelProduct");
    product.Fill(10).Image(Palette::PanelFill, bw::UiShape::Rounded32);
    ScreenKit::Place(product, "Glow", ScreenKit::Centre, {0, 0}, {Tile, Tile})
        .Icon(bw::UiShape::Glow, Palette::Gold.WithAlpha(0.7f));
    product.Active(false);

    UiNode ads = ScreenKit::AdBadge(tile, "AdsImage");
    ads.Active(false);

    // The holder sits on the tile itself, next to the button, and carries the three parts that are
    // switched on and off during play.
    auto& holder = tile.Object().AddComponent<ChestRoom::SmallChestReferenceHolderMono>();
    holder.panelProduct = product.Object();
    holder.adsImage = ads.Object();
    holder.chestObject = chest;
    return tile;
}

// Scatters twelve stars at fixed places, so the sky looks the same on every build. The places are
// written for an upright screen; on its side x is doubled and y halved, which takes {-420, 780} to
// {-840, 390}.
UiNode Stars(bw::SceneObject& screen, bool wide) {
    UiNode stars = UiNode::Stretch(screen, "BackGroundStars");
    const bw::Vec2 places[] = {{-420, 780},  {380, 700},  {-250, 520},  {440, 330}, {-460, 120}, {300, -60},
                               {-380, -380}, {450, -560}, {-150, -820}, {220, 860}, {-30, 640},  {460, 60}};
    float size = 36;
    for (std::size_t i = 0; i < std::size(places); ++i) {
        // On its side the sky is wide and low.
        const bw::Vec2 at = wide ? bw::Vec2{places[i].x * 2.0f, places[i].y * 0.5f} : places[i];
        ScreenKit::Place(stars, "Star" + std::to_string(i + 1), ScreenKit::Centre, at, {size, size})
            .Icon(bw::UiShape::Star, Palette::Gold.WithAlpha(0.55f));
        // Sizes run 36, 46, 56, 66, then repeat 30, 40, 50, 60, so neighbours in the list differ
        // without any random numbers.
        size = size >= 60 ? 30 : size + 10;
    }
    return stars;
}

}  // namespace

void BuildChestRoom(ScreenContext& context) {
    bw::SceneObject& screen = context.AddScreen(std::string(OrvaneScreensName::ChestRoomScreen));
    auto& holder = screen.AddComponent<ChestRoom::ChestRoomReferenceHolderMono>();
    auto& sounds = screen.AddComponent<ChestRoom::ChestRoomSoundReferenceHolderMono>();
    sounds.key = ScreenContext::Clip(context.assets.key, "key");
    sounds.openChest = ScreenContext::Clip(context.assets.chestOpen, "chest_open");
    sounds.openSmallChest = ScreenContext::Clip(context.assets.chestOpenSmall, "chest_open_small");
    sounds.showPanel = ScreenContext::Clip(context.assets.panelShow, "panel_show");
    sounds.flash = ScreenContext::Clip(context.assets.flash, "flash");
    sounds.showChest = ScreenContext::Clip(context.assets.chestShow, "chest_show");
    sounds.fallChest = ScreenContext::Clip(context.assets.chestFall, "chest_fall");
    auto& settings = screen.AddComponent<ChestRoom::ChestRoomSettingsMono>();
    settings.multiplierScale = 1;
    // The default prize uses the same id and amount as the chest box screen, so changing those
    // assets changes both screens. The diamond product below has an id of its own.
    settings.defaultPrizeId = context.assets.chestBoxDiamondsId;
    settings.reward = context.assets.chestBoxDiamonds;
    settings.specifiedGroupId = {"SkinsPremium", "Skins", "Blades"};
    settings.firstChance = 50;
    settings.secondChance = 80;
    settings.thirdChance = 20;
    settings.idDiamondProduct = context.assets.chestRoomDiamondsId;
    settings.rewardForDiamondProduct = 50;
    settings.rangeOfCrystals = {20, 101};

    bw::SceneObject& backdrop = ScreenKit::Backdrop(screen, Colours::Night, 0.92f);
    UiNode stars = Stars(screen, context.landscape);
    // Upright: the title, the main prize, the chests and the buttons in one column. On its side
    // the main prize stands left of the chests and the hint and buttons right of them, the
    // chests shrunk to the height there is.
    const bool wide = context.landscape;
    // Upright on a short tablet the chests shrink to stay between the main prize and the
    // buttons.
    const float gridScale =
        wide ? ScreenContext::Fit({780, 780}, {0.4f * context.room.x, context.room.y - 230.0f})
             : std::clamp((0.5f * context.room.y - 520.0f) / 390.0f, 0.5f, 1.0f);
    // On its side the hint and the buttons hang from a point near the right edge, and the buttons
    // narrow from 620 to 400 to fit beside the grid.
    const bw::Vec2 side = wide ? bw::Vec2{0.85f, 0.5f} : ScreenKit::Centre;
    const float buttonWidth = wide ? 400.0f : 620.0f;
    UiNode title = ScreenKit::Ribbon(screen, "PanelTitle", "Chest room", Colours::Teal, ScreenKit::Top,
                                     {0, wide ? -110.0f : -250.0f}, 600);

    // The main prize stands on a lit pedestal; the room puts its model under ObjectPlace.
    UiNode pedestal = wide ? ScreenKit::Place(screen, "MainPrize", {0.15f, 0.5f}, {0, -40}, {300, 260})
                           : ScreenKit::Place(screen, "MainPrize", ScreenKit::Top, {0, -450}, {300, 260});
    // The light and the label belong to the prize's place: the room takes it down, prize and
    // label, once a chest gives the main prize away; the empty pedestal stays.
    ScreenKit::Place(pedestal, "Base", ScreenKit::Bottom, {0, 10}, {240, 50})
        .Image(Colours::Violet, bw::UiShape::Rounded32);
    // What is placed under ObjectPlace disappears with it, while children of the pedestal stay.
    // That decides the parent of anything added here.
    UiNode objectPlace = ScreenKit::Place(pedestal, "ObjectPlace", ScreenKit::Centre, {0, 20}, {220, 220});
    ScreenKit::Place(objectPlace, "Light", ScreenKit::Centre, {0, -10}, {380, 380})
        .Icon(bw::UiShape::Glow, Palette::Gold.WithAlpha(0.8f));
    UiNode prizeLabel = ScreenKit::Place(objectPlace, "Label", ScreenKit::Bottom, {0, -32}, {240, 44});
    prizeLabel.Label("Main prize", TextSize::Small - 6, Palette::Paper);

    // One position for both the frame and the chests. They are siblings, not parent and child, so
    // the presets can handle them separately, but they must be moved together.
    const bw::Vec2 gridAt{0, -80};
    UiNode handler = ScreenKit::Place(screen, "ChestRoomHandler", ScreenKit::Centre, gridAt, {780, 780});
    handler.Image(bw::Color::Hex(0x4A4F96), bw::UiShape::Rounded64).Outline(Palette::Gold.WithAlpha(0.6f), 4);
    UiNode panelChests = ScreenKit::Place(screen, "PanelChests", ScreenKit::Centre, gridAt, {740, 740});
    // Both get the same scale about the same centre, or the chests would slip out of their frame.
    // Upright, a room 1600 high gives (800 - 520) / 390, about 0.72; from 1820 up the scale stays
    // at 1, and from 1430 down at 0.5.
    for (UiNode* grid : {&handler, &panelChests})
        grid->Object().Node().SetLocalScale({gridScale, gridScale, 1.0f});
    // One animator asset serves all nine chests, while each chest has its own controller to play
    // it.
    const std::shared_ptr<bw::AnimatorAsset> animator = ChestRoom::MakeSmallChestAnimator();
    for (int i = 0; i < Chests; ++i)
        SmallChest(panelChests, i, animator);

    // "Get 3 keys", the hint and "Continue" take nearly the same spot, so no preset variant may
    // show more than one of them.
    UiNode getKeys =
        ScreenKit::ActionButton(screen, "ButtonGetKeys", "Get 3 keys", ButtonStyle::Accent, side,
                                {0, wide ? -40.0f : -570.0f}, {buttonWidth, 170}, true, art::Icons::Key());
    ScreenKit::AdBadge(getKeys);
    UiNode noThanks =
        ScreenKit::QuietButton(screen, "ButtonNoThanks", "No thanks", side, {0, wide ? -200.0f : -730.0f});
    if (wide) noThanks.Size({400, 110});
    UiNode hint = ScreenKit::Label(screen, "Hint", "Tap a chest to open it with a key", TextSize::Body, side,
                                   {0, wide ? -40.0f : -560.0f},
                                   wide ? bw::Vec2{400, 160} : bw::Vec2{860, 90}, Palette::Paper);
    UiNode next =
        ScreenKit::ActionButton(screen, "ButtonNext", "Continue", ButtonStyle::Primary, side,
                                {0, wide ? -40.0f : -570.0f}, {buttonWidth, 170}, true, bw::UiShape::Play);

    // The elements this screen owns, handed to HideRest at the end of every variant. A new element
    // that only some layouts show belongs in this list too, or it is not covered there. The shared
    // keys and diamond panels are left out because they are not this screen's own.
    std::vector<bw::SceneObject*> elements{&backdrop,          &stars.Object(),    &title.Object(),
                                           &pedestal.Object(), &handler.Object(),  &panelChests.Object(),
                                           &getKeys.Object(),  &noThanks.Object(), &next.Object(),
                                           &hint.Object()};
    // The part common to all the variants: scenery, title, main prize, grid and the two shared
    // panels. The variant is returned so that the caller can go on chaining its own hint or
    // buttons, and HideRest comes last, once everything to be shown has been named.
    auto room = [&](PresetVariant variant) -> PresetVariant {
        variant.Show(backdrop)
            .Show(stars, 0.05f)
            .SlideIn(title, 0.05f, {0, 500})
            .SlideIn(pedestal, 0.1f, {0, 700})
            .Show(handler, 0.1f)
            .Show(panelChests, 0.1f)
            .SlideIn(*context.keysPanel, 0.05f, {-420, 0})
            .SlideIn(*context.diamondPanel, 0.05f, {420, 0});
        return variant;
    };

    PresetBuilder withKeys(screen, "ScreenPresetChestRoom");
    room(withKeys.Variant(true)).Show(hint, 0.6f).HideRest(elements);

    // Keys spent: three new keys for an advert, or leave; without an advert only leaving.
    PresetBuilder noKeys(screen, "ScreenPresetChestRoomNoKeys");
    // With an advert to offer, "No thanks" comes at 1.0, well after the keys button; without one
    // it is the only choice and comes at 0.2.
    room(noKeys.Variant(true)).SlideIn(getKeys, 0.1f, {0, -500}).Show(noThanks, 1.0f).HideRest(elements);
    room(noKeys.Variant(false)).Show(noThanks, 0.2f).HideRest(elements);

    PresetBuilder allOpened(screen, "ScreenPresetChestRoomAllOpened");
    room(allOpened.Variant(true)).SlideIn(next, 0.6f, {0, -500}).HideRest(elements);

    holder.darkBackground = backdrop;
    holder.backGroundStars = stars.Object();
    holder.panelTitle = title.Object();
    holder.chestRoomHandler = handler.Object();
    holder.buttonGetKeys = getKeys.Object();
    holder.buttonNoThanks = noThanks.Object();
    holder.buttonNext = next.Object();
    holder.screenPresetChestRoom = withKeys.Object();
    holder.screenPresetChestRoomNoKeys = noKeys.Object();
    holder.screenPresetChestRoomAllOpened = allOpened.Object();
    // The inner place is handed over, not the pedestal, so that clearing the prize leaves the base
    // standing.
    holder.objectPlace = objectPlace.Object();
    holder.keys = *context.keysPanel;
    holder.panelChests = panelChests.Object();

    // The screen set keeps the root and the components, so later wiring need not search the tree
    // for them.
    ScreenSet::ChestRoom& set = context.set.chestRoom;
    set.root = screen;
    set.holder = holder;
    set.sounds = sounds;
    set.settings = settings;
}

}  // namespace app::screens
