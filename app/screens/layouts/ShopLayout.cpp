/*
 * Builds the store screen: a clipped strip of shelves, page marks, a random unlock button, an
 * advert button and a title. Helpers make each part, and two of them make hidden templates, a
 * shelf and a product cell, that are handed to the shop factory. The factory sits on the strip's
 * content beside the scrolling component, and builds the shelves only when the scene has a product
 * catalogue. Buttons and title come before the shelf template, which refers to them, and the
 * factory's fields are filled before it builds. The preset and the screen set come last.
 */
#include "app/screens/layouts/ShopLayout.h"

#include <algorithm>

#include "app/screens/EditorFields.h"
#include "app/screens/PresetBuilder.h"
#include "app/screens/ScreenAnimations.h"
#include "app/screens/ScreenColours.h"
#include "app/screens/ScreenContext.h"
#include "app/screens/ScreenKit.h"
#include "app/screens/ScreenSet.h"
#include "art/icons/Icons.h"
#include "package/core/OrvaneScreensName.h"
#include "package/store/GetDiamondsButton.h"
#include "package/store/MissingArgumentError.h"
#include "package/store/PrizeDiamondsController.h"
#include "package/store/ProductInit.h"
#include "package/store/ProductsContainer.h"
#include "package/store/RewardedAdvertMono.h"
#include "package/store/ShelfClass.h"
#include "package/store/ShelfMark.h"
#include "package/store/ShopFactory.h"
#include "platform/animation/AnimationController.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/Outline.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/ScrollView.h"

namespace app::screens {

using Packages::Scripts::Runtime::StaticFields::OrvaneScreensName;
using ui::ButtonStyle;
using ui::UiNode;
namespace Palette = ui::Palette;
namespace TextSize = ui::TextSize;
namespace Store = Packages::Scripts::Runtime::Store;

namespace {

// The width is the factory's own constant, so the template, the viewport and the factory agree on
// the size of one page.
constexpr float ShelfWidth = Store::ShopFactory::WidthOfOneShelf;
constexpr float ShelfHeight = 960.0f;
// Three cells across with two gaps take 3 * 240 + 2 * 24 = 768 units, and three down take 3 * 290
// + 2 * 26 = 922, which fits the shelf height of 960. A larger cell or gap has to be checked
// against both shelf sizes.
constexpr bw::Vec2 Cell{240, 290};
constexpr bw::Vec2 CellGap{24, 26};

// The cell every product gets: a card with the product's model (the "3dObject" holder) or,
// while locked, a padlock ("LockedSprite"); the outline marks the equipped product.
UiNode CellTemplate(bw::SceneObject& templates) {
    UiNode cell = ScreenKit::Place(templates, "ProductCell", ScreenKit::Centre, {0, 0}, Cell);
    cell.Image(Palette::PanelFill, bw::UiShape::Rounded32, true).Shadow(bw::Color(0, 0, 0, 0.2f), {0, -8});
    auto& outline = cell.Object().AddComponent<bw::Outline>();
    outline.effectColor = Palette::Primary;
    outline.effectDistance = {9, -9};
    // The outline is configured but starts off, so a fresh copy of the cell does not look
    // equipped.
    outline.SetEnabled(false);
    auto& button = cell.Object().AddComponent<bw::Button>();
    button.targetGraphic = cell.GetImage();
    cell.Object().AddComponent<bw::AnimationController>().SetController(ScreenAnimations::CellHighlight());

    // The glow is 60 units larger than the cell both ways, 300 by 350, so it shows around the
    // card's edge. It starts switched off.
    UiNode glow = ScreenKit::Place(cell, "Glow", ScreenKit::Centre, {0, 0}, {Cell.x + 60, Cell.y + 60});
    glow.Icon(bw::UiShape::Glow, Palette::Gold);
    glow.Active(false);
    // The names of this child and of the padlock panel come from ProductInit's constants. Typing
    // them out here would let them drift from the names that class defines.
    UiNode model = ScreenKit::Place(cell, std::string(Store::ProductInit::ProductObjectName),
                                    ScreenKit::Centre, {0, 8}, {210, 250});
    model.Object().AddComponent<bw::AnimationController>().SetController(ScreenAnimations::ModelSelect());
    UiNode locked = ScreenKit::Place(cell, std::string(Store::ProductInit::LockedImageName),
                                     ScreenKit::Centre, {0, 0}, {Cell.x - 30, Cell.y - 30});
    locked.Image(bw::Color::Hex(0xE4DCF5), bw::UiShape::Rounded32);
    ScreenKit::Place(locked, "Lock", ScreenKit::Centre, {0, 10}, {130, 130}).Icon(art::Icons::Lock());

    cell.Object().AddComponent<Store::ProductInit>();
    return cell;
}

UiNode RandomButton(bw::SceneObject& screen, bw::Vec2 anchor, bw::Vec2 position) {
    UiNode button = ScreenKit::ActionButton(screen, "ButtonUnlockRandom", "Random", ButtonStyle::Primary,
                                            anchor, position, {400, 180});
    // The caption is moved into the upper half of the button: 400 - 24 = 376 wide and 90 - 8 = 82
    // high. The lower half is then free for the gem and the price at -36. A button without a child
    // named "Text" skips this step.
    if (bw::SceneNode* caption = button.Object().Node().Find("Text")) {
        UiNode::Wrap(caption->Owner()).Anchors({0, 0.5f}, {1, 1}).Size({-24, -8}).At({0, -4});
    }
    UiNode price = ScreenKit::Place(button, "Gem", ScreenKit::Centre, {-65, -36}, {62, 62});
    price.Icon(art::Icons::Gem());
    ScreenKit::Place(button, std::string(Store::ShelfClass::CostTextName), ScreenKit::Centre, {30, -36},
                     {180, 70})
        .Label("500", TextSize::Button, Palette::Paper);
    return button;
}

// The advert button: "+100" diamonds; the film badge while adverts can be had, a grey badge
// while the network is gone.
UiNode GetDiamondsButton(bw::SceneObject& screen, bw::Vec2 anchor, bw::Vec2 position) {
    UiNode button = ScreenKit::Place(screen, "ButtonGetDiamonds", anchor, position, {400, 180});
    button.Image(Palette::Accent, bw::UiShape::Rounded64, true)
        .Outline(bw::Color::Hex(0xBF6931), 5)
        .Shadow(bw::Color(0, 0, 0, 0.22f), {0, -10});
    auto& clickable = button.Object().AddComponent<bw::Button>();
    clickable.targetGraphic = button.GetImage();
    ScreenKit::Place(button, "Gem", ScreenKit::Centre, {-105, 0}, {100, 100}).Icon(art::Icons::Gem());
    ScreenKit::Place(button, std::string(Store::GetDiamondsButton::TextName), ScreenKit::Centre, {50, 0},
                     {240, 100})
        .Label("+100", TextSize::Button, Palette::Paper);
    ScreenKit::AdBadge(button, std::string(Store::GetDiamondsButton::AdsOnImageName));
    // The advert badge made just above and this grey one carry the names that GetDiamondsButton
    // defines for its two states. The grey one is switched off below, so the button starts in its
    // available look.
    UiNode off = ScreenKit::Place(button, std::string(Store::GetDiamondsButton::AdsOffImageName), {1, 1},
                                  {-4, -4}, {72, 72});
    off.Image(Palette::Muted, bw::UiShape::Circle).Outline(Palette::Paper, 5);
    ScreenKit::Place(off, "Cross", ScreenKit::Centre, {0, 0}, {36, 36})
        .Icon(bw::UiShape::Cross, Palette::Ink);
    off.Active(false);

    auto& store = button.Object().AddComponent<Store::GetDiamondsButton>();
    store.textNumberActive = Palette::Paper;
    store.textNumberNotActive = bw::Color(1, 1, 1, 0.5f);
    // The prize table sits on the button's own object, which is why that same object is passed as
    // the controller below.
    auto& table = button.Object().AddComponent<Store::PrizeDiamondsController>();
    table.costs = {100, 150, 200, 300, 500};
    EditorFields::Set(store, "_diamondsToGetController", button.Object());
    // The starting amount agrees with the "+100" caption and with the first entry of the table.
    // Changing one of them calls for changing all three.
    EditorFields::Set(store, "_diamondNumberToGet", 100);
    auto& advert = button.Object().AddComponent<Store::RewardedAdvertMono>();
    // The method to call is given as text, so the compiler does not check it. Renaming it in the
    // store class means changing this string too.
    advert.onRewarded.AddCall(button.Object(), "RewardedShown");
    return button;
}

struct ShelfStrip {
    UiNode viewport;
    UiNode content;
};

// The strip: a clipped viewport whose content holds the shelves side by side. The paging
// is the shelves' own; the scroll view only follows the finger.
ShelfStrip MakeShelfStrip(bw::SceneObject& screen, bw::Vec2 at, float scale) {
    // The viewport is 20 units wider than one shelf, 10 on either side, and clips whatever lies
    // beyond that.
    UiNode strip =
        ScreenKit::Place(screen, "ShelfStrip", ScreenKit::Centre, at, {ShelfWidth + 20, ShelfHeight});
    strip.Object().Node().SetLocalScale({scale, scale, 1.0f});
    strip.Image(bw::Color::Clear(), bw::UiShape::Rect, true);
    strip.Object().AddComponent<bw::RectMask>();
    UiNode content(strip, "ShelfContent");
    // The content is held by its left edge, half a shelf left of the strip's middle, so the first
    // shelf appears centred. When the content gets wider it grows to the right and the first shelf
    // stays where it is.
    content.Anchors({0.5f, 0.5f}, {0.5f, 0.5f})
        .Pivot({0, 0.5f})
        .Size({ShelfWidth, ShelfHeight})
        .At({-ShelfWidth * 0.5f, 0});
    auto& scroll = strip.Object().AddComponent<bw::ScrollView>();
    scroll.content = content.Rect();
    scroll.horizontal = true;
    scroll.vertical = false;
    // Unrestricted movement does not pull the content back at its ends, and without inertia it
    // stops when the finger lifts. Otherwise the scroll view would move the content at the same
    // time as the paging does.
    scroll.movementType = bw::ScrollView::MovementType::Unrestricted;
    scroll.inertia = false;
    return {strip, content};
}

// The page marks under the strip: one mark in a row, copied by the marks for every shelf.
UiNode ShelfMarks(bw::SceneObject& screen, bw::Vec2 at) {
    UiNode marks = ScreenKit::Place(screen, "ShelfMarks", ScreenKit::Centre, at, {700, 44});
    auto& row = marks.Object().AddComponent<bw::HorizontalLayoutGroup>();
    row.spacing = 26;
    row.childAlignment = bw::TextAnchor::MiddleCenter;
    // Without forced expansion the marks stay together in the middle instead of spreading over the
    // row. Twelve marks take 12 * 30 + 11 * 26 = 646 of the 700 units; a thirteenth would need
    // 702.
    row.childForceExpandWidth = false;
    row.childForceExpandHeight = false;
    ScreenKit::Place(marks, "Mark", ScreenKit::Centre, {0, 0}, {30, 30}).Icon(bw::UiShape::Circle);
    return marks;
}

// The current shelf's mark grows and turns gold.
Store::ShelfMark& ShelfMarkLooks(const UiNode& marks) {
    auto& shelfMark = marks.Object().AddComponent<Store::ShelfMark>();
    // The fields are addressed by name, so these strings have to follow the field names in
    // ShelfMark. The active mark grows from 30 to 45 units, 7.5 more on each side, which still
    // fits into the spacing of 26.
    EditorFields::Set(shelfMark, "_baseScale", bw::Vec2{1, 1});
    EditorFields::Set(shelfMark, "_activeScale", bw::Vec2{1.5f, 1.5f});
    EditorFields::Set(shelfMark, "_baseColor", bw::Color(1, 1, 1, 0.5f));
    EditorFields::Set(shelfMark, "_activeColor", Palette::Gold);
    return shelfMark;
}

// The shelf template: a 3 x 3 grid of cells, placed at the content's left edge so that the
// content can grow to the right as the builder adds shelves.
UiNode ShelfTemplate(bw::SceneObject& content, bw::Button& random, bw::Button& close, bw::Text& title) {
    UiNode shelf(content, "ShelfTemplate");
    // The shelf hangs on the content's left edge but is positioned by its middle, so half a width
    // to the right brings the two left edges together.
    shelf.Anchors({0, 0.5f}, {0, 0.5f})
        .Pivot({0.5f, 0.5f})
        .Size({ShelfWidth, ShelfHeight})
        .At({ShelfWidth * 0.5f, 0});
    auto& grid = shelf.Object().AddComponent<bw::GridLayoutGroup>();
    grid.cellSize = Cell;
    grid.spacing = CellGap;
    // The column count is fixed and the rows follow from the number of cells: a fourth cell begins
    // the second row, and a tenth would begin a fourth row, beyond the height the shelf is sized
    // for.
    grid.constraint = bw::GridLayoutGroup::Constraint::FixedColumnCount;
    grid.constraintCount = 3;
    grid.childAlignment = bw::TextAnchor::MiddleCenter;
    auto& shelfClass = shelf.Object().AddComponent<Store::ShelfClass>();
    EditorFields::Set(shelfClass, "_getRandomButton", random);
    EditorFields::Set(shelfClass, "_closeButton", close);
    EditorFields::Set(shelfClass, "_groupTitleText", title);
    shelf.Active(false);
    return shelf;
}

}  // namespace

void BuildShop(ScreenContext& context) {
    bw::SceneObject& screen = context.AddScreen(std::string(OrvaneScreensName::Shop));

    UiNode background = ScreenKit::Background(screen, "Background", bw::Color::Hex(0x8C7AE6));
    ScreenKit::Place(background, "Floor", ScreenKit::Bottom, {0, 900}, {3000, 1400})
        .Image(bw::Color::Hex(0x7463D1), bw::UiShape::Rounded64);

    UiNode close = ScreenKit::RoundButton(screen, "ButtonClose", bw::UiShape::Cross, ButtonStyle::Danger,
                                          ScreenKit::TopLeft, {100, -95}, 112);
    // Upright the shelves fill the middle with the two buttons below them; on its side the
    // shelves shrink to the height there is and the buttons stand on the right.
    const bool wide = context.landscape;
    // Upright on a short tablet the shelves shrink too, to stay between the title and the
    // page marks over the buttons.
    const float stripScale =
        wide ? ScreenContext::Fit({ShelfWidth + 20, ShelfHeight + 90}, {context.room.x, context.room.y - 240})
             : std::min(1.0f, (context.room.y - 800.0f) / (ShelfHeight + 20.0f));
    // On its side the strip moves left by a tenth of the room's width, 200 units in a room of
    // 2000, to make way for the buttons at 0.83 of the width.
    const bw::Vec2 stripAt = wide ? bw::Vec2{-0.1f * context.room.x, -80} : bw::Vec2{0, 30};
    UiNode title = ScreenKit::Ribbon(screen, "Title", "Skins", Colours::Pink, ScreenKit::Top,
                                     {0, wide ? -110.0f : -250.0f}, 620);
    bw::Text* titleText = title.Object().Node().Find("Text")->Owner().GetComponent<bw::Text>();

    // Upright the scale reaches 1 at a room height of 1780, since (1780 - 800) / 980 = 1, and
    // stays there for taller rooms. A height of 1290 gives 490 / 980 = 0.5.
    const ShelfStrip strip = MakeShelfStrip(screen, stripAt, stripScale);

    // The marks are not children of the strip, so its scale has to be worked into their position.
    // Upright at full scale they land at 30 - 480 - 30 = -480; at half scale at 30 - 240 - 30 =
    // -240.
    UiNode marks =
        ShelfMarks(screen, {stripAt.x, stripAt.y - stripScale * ShelfHeight * 0.5f - (wide ? 40.0f : 30.0f)});

    // On its side the two buttons share an anchor and stand 220 units apart, which leaves 40
    // between them at a height of 180. Upright they are 430 apart, which leaves 30 at a width of
    // 400.
    UiNode random = wide ? RandomButton(screen, {0.83f, 0.5f}, {0, 40})
                         : RandomButton(screen, ScreenKit::Bottom, {-215, 290});
    UiNode getDiamonds = wide ? GetDiamondsButton(screen, {0.83f, 0.5f}, {0, -180})
                              : GetDiamondsButton(screen, ScreenKit::Bottom, {215, 290});

    // The template stores references to both buttons and the title text, so all three have to
    // exist by now.
    UiNode shelf = ShelfTemplate(strip.content, *random.GetButton(), *close.GetButton(), *titleText);

    UiNode templates = ScreenKit::Place(screen, "Templates", ScreenKit::Centre, {0, 0}, {0, 0});
    // The cell is hidden through this parent and stays switched on itself, unlike the shelf
    // template, which is switched off directly.
    templates.Active(false);
    UiNode cell = CellTemplate(templates);

    auto& factory = strip.content.Object().AddComponent<Store::ShopFactory>();
    // Both templates have to be set before BuildShop is called below, because the factory works
    // from them.
    EditorFields::Set(factory, "_shelfObject", shelf.Object());
    EditorFields::Set(factory, "_productObject", cell.Object());
    auto& scrolling = strip.content.Object().AddComponent<Store::ShopScrolling>();
    scrolling.MinsignificantDeltaX = 90.0f;
    EditorFields::Set(scrolling, "_snapSpeed", 12.0f);
    Store::ShelfMark& shelfMark = ShelfMarkLooks(marks);

    // "Build Shop", as the designer runs it in the editor.
    if (context.scene.FindObjectOf<Store::ProductsContainer>()) {
        factory.BuildShop();
    } else {
        // Without a catalogue the rest of the screen is still built and registered, so the close
        // button and the other buttons exist while the strip has no built shelves.
        bw::Log::Error("The store's shelves are not built: the scene has no product catalogue yet");
    }

    // The strip and the marks are not in the layout: they find each other in the scene when
    // the store opens, so they must be on from its first frame.
    std::vector<bw::SceneObject*> elements{&background.Object(), &close.Object(), &title.Object(),
                                           &random.Object(), &getDiamonds.Object()};
    PresetBuilder preset(screen, "ScreenPresetShop");
    // The diamond counter belongs to the shared panels and not to this screen. The preset slides
    // it in through the context's pointer, so BuildReusableUi has to run first, and the counter is
    // not in this screen's own element list.
    preset.Variant(true)
        .Show(background)
        .SlideIn(close, 0.05f, {-260, 0})
        .SlideIn(title, 0.05f, {0, 500})
        .SlideIn(random, 0.15f, {0, -600})
        .SlideIn(getDiamonds, 0.2f, {0, -600})
        .SlideIn(*context.diamondPanel, 0.05f, {420, 0})
        .HideRest(elements);

    ScreenSet::Shop& set = context.set.shop;
    set.root = screen;
    set.preset = preset.Object();
    set.buttonClose = close.GetButton();
    set.factory = factory;
    set.scrolling = scrolling;
    set.marks = shelfMark;
    // The helper returns the node, so the store component is fetched from it again. It is present
    // because the helper adds it to the button's object.
    set.getDiamonds = *getDiamonds.Object().GetComponent<Store::GetDiamondsButton>();
    set.randomButton = random.GetButton();
}

}  // namespace app::screens
