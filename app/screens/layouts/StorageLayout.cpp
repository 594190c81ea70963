/*
 * Builds the wardrobe screen: a large preview of the character, a sideways strip for the blade
 * cards and a preset that brings the screen in. No product gets its card here. The strip and a
 * single card are made as templates under a switched-off holder, and the grid component receives
 * them together with the scroll panel. The parts needed elsewhere then go into
 * context.set.storage. The context's room, orientation and diamond panel must be set beforehand,
 * because the build reads them to choose positions and to fill the preset.
 */
#include "app/screens/layouts/StorageLayout.h"

#include "app/screens/PresetBuilder.h"
#include "app/screens/PreviewStage.h"
#include "app/screens/ScreenColours.h"
#include "app/screens/ScreenContext.h"
#include "app/screens/ScreenKit.h"
#include "app/screens/ScreenSet.h"
#include "app/screens/ScreenSprites.h"
#include "package/native_shop/ShopStorageCharacterView.h"
#include "package/native_shop/ShopStorageProductChoose.h"
#include "package/native_shop/ShopStorageProductModel.h"
#include "package/native_shop/ShopStorageProductsInitial.h"
#include "platform/ui/Button.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/ScrollView.h"

namespace app::screens {

using ui::ButtonStyle;
using ui::UiNode;
namespace Palette = ui::Palette;
namespace TextSize = ui::TextSize;
namespace NativeShop = Packages::Scripts::Runtime::NativeShop;

namespace {

// The grid starts at this anchored x (the storage sets it on every new content): the strip
// is this wide and hangs from its right edge, so it starts flush with the view's left edge.
constexpr float StripWidth = NativeShop::ShopStorageProductsInitial::OptimalRectPositionX;
// The height also decides the strip's: 270 + 10 = 280, which leaves 10 free above and below inside
// the scroll panel of 300.
constexpr bw::Vec2 Card{200, 270};

// Makes one card in its locked state and hands its parts to the product model, which holds the
// sprites for all three states. Look must stay the first thing created under the cell, since it is
// found by its place among the children.
UiNode StorageCellTemplate(bw::SceneObject& templates) {
    UiNode cell = ScreenKit::Place(templates, "StorageCell", ScreenKit::Centre, {0, 0}, Card);
    // The first child shows the look: locked, owned or equipped.
    UiNode look = UiNode::Stretch(cell, "Look");
    // The image is plain white because each state's colour is already in its tinted sprite.
    look.Image(bw::Color::White(), bw::UiShape::Rounded32).Shadow(bw::Color(0, 0, 0, 0.2f), {0, -6});
    look.GetImage()->type = bw::Image::Type::Sliced;
    UiNode spawn = ScreenKit::Place(cell, "ModelSpawn", ScreenKit::Centre, {0, 30}, {170, 180});
    // The choose button sits two levels below the cell.
    UiNode choose = ScreenKit::Place(cell, "Choose", ScreenKit::Bottom, {0, 40}, {170, 66});
    UiNode button = ScreenKit::ActionButton(choose, "ButtonChoose", "Use", ButtonStyle::Primary,
                                            ScreenKit::Centre, {0, 0}, {170, 66});
    // The component sits on the very object the click call is sent to. The call gives the method's
    // name as a string, so renaming the method means changing the string too.
    button.Object().AddComponent<NativeShop::ShopStorageProductChoose>();
    button.GetButton()->onClick.AddCall(button.Object(), "ChooseCurrentProductCallback");
    // Switching off the holder hides the button with it, to match the locked sprite the card
    // starts with.
    choose.Active(false);

    auto& model = cell.Object().AddComponent<NativeShop::ShopStorageProductModel>();
    model.productModelSpawnPoint = spawn.Object();
    model.chooseProductButton = choose.Object();
    model.closedProductIcon = ScreenSprites::Tinted(bw::UiShape::Rounded32, Palette::Muted, "StorageLocked");
    model.availableProductSprite =
        ScreenSprites::Tinted(bw::UiShape::Rounded32, Palette::PanelFill, "StorageOwned");
    model.activeProductIcon = ScreenSprites::Tinted(bw::UiShape::Rounded32, Palette::Gold, "StorageEquipped");
    look.GetImage()->sprite = model.closedProductIcon;
    return cell;
}

}  // namespace

void BuildStorage(ScreenContext& context) {
    bw::SceneObject& screen =
        context.AddScreen(std::string(NativeShop::ShopStorageProductsInitial::ObjectName));

    UiNode background = ScreenKit::Background(screen, "Background", bw::Color::Hex(0x4FB3BF));
    // On its side the rays follow the preview, which is anchored at 0.25 of the width, a quarter
    // left of the centre: with room.x at 2000 the offset is -500. The -70 is the preview's own
    // height offset.
    ScreenKit::Rays(background, "Rays", ScreenKit::Centre,
                    context.landscape ? bw::Vec2{-0.25f * context.room.x, -70} : bw::Vec2{0, 260}, 1500,
                    Palette::Paper.WithAlpha(0.5f));
    UiNode close = ScreenKit::RoundButton(screen, "ButtonClose", bw::UiShape::Cross, ButtonStyle::Danger,
                                          ScreenKit::TopLeft, {100, -95}, 112);
    // Upright the character stands over the strip of blades; on its side beside it.
    const bool wide = context.landscape;
    UiNode title = ScreenKit::Ribbon(screen, "Title", "Wardrobe", Colours::Teal, ScreenKit::Top,
                                     {0, wide ? -110.0f : -250.0f}, 560);

    UiNode preview = ScreenKit::Place(screen, std::string(NativeShop::ShopStorageCharacterView::ObjectName),
                                      wide ? bw::Vec2{0.25f, 0.5f} : ScreenKit::Centre,
                                      {0, wide ? -70.0f : 200.0f}, {640, 760});
    if (wide) {
        // The preview is scaled as a whole, so the floor glow and the character keep their places
        // in it. 250 of the height is held back from the fit: a room 1000 high offers 750 to a box
        // of 760.
        const float scale = ScreenContext::Fit({640, 760}, {context.room.x, context.room.y - 250.0f});
        preview.Object().Node().SetLocalScale({scale, scale, 1.0f});
    }
    ScreenKit::Place(preview, "Floor", ScreenKit::Bottom, {0, 40}, {460, 120})
        .Image(bw::Color(0, 0, 0, 0.3f), bw::UiShape::Glow);
    UiNode spawn = ScreenKit::Place(preview, "CharacterSpawn", ScreenKit::Centre, {0, 20}, {600, 700});
    // The character is built on a stage that keeps only it: it holds the equipped blade itself.
    bw::SceneObject& stage = spawn.Object().CreateChild("Stage");
    stage.AddComponent<PreviewStage>();
    auto& character = preview.Object().AddComponent<NativeShop::ShopStorageCharacterView>();
    character.characterModelTag = "Player";
    // The view gets the stage as its spawn point, not the CharacterSpawn node around it, so that
    // the model comes under PreviewStage.
    character.characterModelSpawnPoint = stage;

    UiNode scroll =
        ScreenKit::Place(screen, "StorageScroll", wide ? bw::Vec2{0.71f, 0.5f} : ScreenKit::Centre,
                         {0, wide ? -70.0f : -430.0f}, {wide ? 860.0f : 960.0f, 300});
    // The panel is a raycast target so that a drag starting between two cards still has something
    // to hit.
    scroll.Image(bw::Color(1, 1, 1, 0.2f), bw::UiShape::Rounded32, true);
    scroll.Object().AddComponent<bw::RectMask>();
    auto& view = scroll.Object().AddComponent<bw::ScrollView>();
    view.horizontal = true;
    view.vertical = false;
    view.movementType = bw::ScrollView::MovementType::Elastic;

    UiNode templates = ScreenKit::Place(screen, "Templates", ScreenKit::Centre, {0, 0}, {0, 0});
    // Only the holder is switched off. The strip and the card stay active in themselves, so a copy
    // under an active parent shows without being switched on.
    templates.Active(false);
    UiNode content(templates, "StorageContent");
    content.Anchors({0, 0.5f}, {0, 0.5f})
        .Pivot({1, 0.5f})
        .Size({StripWidth, Card.y + 10})
        .At({StripWidth, 0});
    auto& row = content.Object().AddComponent<bw::HorizontalLayoutGroup>();
    // With cards of 200, card n starts at 14 + 212n, counted from zero. The fourth therefore ends
    // at 850, just inside the 860 wide view used on its side.
    row.spacing = 12;
    row.padding.left = 14;
    row.padding.right = 14;
    row.childAlignment = bw::TextAnchor::MiddleLeft;
    // Expansion would share the strip's spare width among the cards and spread them apart when
    // there are few.
    row.childForceExpandWidth = false;
    row.childForceExpandHeight = false;
    UiNode cell = StorageCellTemplate(templates);

    auto& grid = screen.AddComponent<NativeShop::ShopStorageProductsInitial>();
    grid.targetTypeId = "blade-default";
    grid.scrollPanel = scroll.Object();
    grid.contentView = content.Object();
    grid.productView = cell.Object();

    // These are the screen's own pieces that the preset moves or shows. The diamond panel is left
    // out because it comes from the context and is used by other screens as well.
    std::vector<bw::SceneObject*> elements{&background.Object(), &close.Object(), &title.Object()};
    PresetBuilder preset(screen, "ScreenPresetStorage");
    preset.Variant(true)
        .Show(background)
        .SlideIn(close, 0.05f, {-260, 0})
        .SlideIn(title, 0.05f, {0, 500})
        .SlideIn(*context.diamondPanel, 0.05f, {420, 0})
        .HideRest(elements);

    ScreenSet::Storage& set = context.set.storage;
    set.root = screen;
    set.grid = grid;
    set.character = character;
    set.preset = preset.Object();
    set.buttonClose = close.GetButton();
}

}  // namespace app::screens
