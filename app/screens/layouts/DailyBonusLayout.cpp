/*
 * Builds the daily bonus as two pages under one root: a window with the day tiles, today's reward
 * and the collect button, and a chest page for the last day. Both pages start switched off. The
 * controller sits on the window's panel and is given the tiles, the reward view, the crystal
 * amounts and the chest page, while the collect button calls it by method name. On the chest page,
 * switching on the "Collect" button is what starts the opening. References to both pages go into
 * the same entry of the screen set.
 */
#include "app/screens/layouts/DailyBonusLayout.h"

#include "app/screens/EditorFields.h"
#include "app/screens/ScreenAnimations.h"
#include "app/screens/ScreenColours.h"
#include "app/screens/ScreenContext.h"
#include "app/screens/ScreenKit.h"
#include "app/screens/ScreenSet.h"
#include "app/screens/ScreenSprites.h"
#include "app/screens/layouts/BonusChestOpening.h"
#include "art/icons/Icons.h"
#include "package/core/UIScreensLayer.h"
#include "package/daily_bonus/CompletedDaysSkin.h"
#include "package/daily_bonus/CustomChestBoxScreen.h"
#include "package/daily_bonus/DailyBonusController.h"
#include "package/daily_bonus/DailyBonusScreen.h"
#include "package/daily_bonus/DaysInfoView.h"
#include "package/daily_bonus/RewardTextView.h"
#include "package/reward_ui/DiamondFlightManagerMono.h"
#include "platform/animation/AnimationController.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace app::screens {

using ui::ButtonStyle;
using ui::UiNode;
namespace Palette = ui::Palette;
namespace TextSize = ui::TextSize;
namespace DB = Packages::Scripts::Runtime::DailyBonus;

namespace {

// Taken from the controller so that the tiles and its day count agree. The last day is the chest;
// each day before it needs an entry in the crystals list, which is indexed without a check.
constexpr int Days = static_cast<int>(DB::DailyBonusController::ChestDayCount);

// One day tile: its picture changes to gold on today, a check covers it once collected.
DB::CompletedDaysSkin& DayTile(bw::SceneObject& row, int day, int crystals, bool chest,
                               const std::shared_ptr<bw::Sprite>& plain,
                               const std::shared_ptr<bw::Sprite>& today, bw::Object& flights) {
    // Subtracting 2 centres a row of five: day 0 is at -336, day 2 at 0 and day 4 at 336. With
    // tiles 156 wide the row spans 828, just inside its 840; another number of days needs another
    // centre.
    const float x = (static_cast<float>(day) - 2.0f) * 168.0f;
    UiNode tile =
        ScreenKit::Place(row, "Day" + std::to_string(day + 1), ScreenKit::Centre, {x, 0}, {156, 210});
    // White leaves the sprite's own colour as it is, so swapping the plain sprite for the gold one
    // is enough to mark today.
    tile.Image(bw::Color::White(), bw::UiShape::Rounded32);
    tile.GetImage()->sprite = plain;
    // Sliced keeps the rounded corners in shape when the sprite is stretched to the tile.
    tile.GetImage()->type = bw::Image::Type::Sliced;
    ScreenKit::Label(tile, "Title", "Day " + std::to_string(day + 1), TextSize::Small - 4, ScreenKit::Top,
                     {0, -28}, {150, 44}, Palette::Ink);
    UiNode icon = ScreenKit::Place(tile, "Icon", ScreenKit::Centre, {0, -6}, {90, 90});
    icon.Icon(chest ? art::Icons::Chest() : art::Icons::Gem());
    ScreenKit::Label(tile, "Amount", chest ? "Chest" : std::to_string(crystals), TextSize::Small - 2,
                     ScreenKit::Bottom, {0, 28}, {150, 44}, Palette::Ink);
    // Added after the title, icon and amount so that it covers them; being partly transparent, it
    // still lets the day be read.
    UiNode done = UiNode::Stretch(tile, "Completed");
    done.Image(Palette::PrimaryDark.WithAlpha(0.55f), bw::UiShape::Rounded32);
    ScreenKit::Place(done, "Check", ScreenKit::Centre, {0, 0}, {96, 96}).Icon(bw::UiShape::Check);
    done.Active(false);

    auto& skin = tile.Object().AddComponent<DB::CompletedDaysSkin>();
    skin.completedPanel = done.Object();
    skin.defaultDayBackground = plain;
    skin.currentDayBackground = today;
    // The field is picked by its name in a string, so the compiler will not notice if the member
    // is renamed.
    EditorFields::Set(skin, "diamondFlightManager", flights);
    // Diamonds fly from the tile's icon, so they seem to leave the picture of the gem.
    skin.startDiamondPos = icon.Object();
    return skin;
}

// The fifth day's chest: the prize stands at the prize point; the free or the advert layout
// holds the button that opens it. Paying the prize and leaving are the flow's.
bw::SceneObject& ChestScreen(ScreenContext& context, bw::SceneObject& bonus) {
    // This page hangs from the bonus root beside the window, not inside it, so closing the window
    // does not take the chest page with it.
    UiNode chestScreen = UiNode::Stretch(bonus, "DailyBonusChestBox");
    chestScreen.Active(false);
    bw::SceneObject& screen = chestScreen;
    // Upright the chest stands over its buttons; on its side the buttons stand on the right.
    const bool wide = context.landscape;
    const bw::Vec2 chestAnchor = wide ? bw::Vec2{0.32f, 0.5f} : ScreenKit::Centre;
    // The chest, the flash and the prize point share this anchor and offset, so the flash bursts
    // over the chest and the prize appears exactly where it stood.
    const bw::Vec2 chestAt{0, wide ? -60.0f : 80.0f};
    const bw::Vec2 buttonAnchor = wide ? bw::Vec2{0.72f, 0.5f} : ScreenKit::Centre;
    const float buttonY = wide ? 0.0f : -330.0f;
    UiNode background = ScreenKit::Background(screen, "Background", Colours::Night);
    ScreenKit::Rays(background, "Rays", ScreenKit::Centre,
                    wide ? bw::Vec2{-0.18f * context.room.x, -60} : bw::Vec2{0, 80}, 1500,
                    Palette::Gold.WithAlpha(0.5f));
    ScreenKit::Ribbon(screen, "Title", "Day 5 chest!", Palette::Gold, ScreenKit::Top,
                      {0, wide ? -120.0f : -300.0f}, 600);
    UiNode chest = ScreenKit::Place(screen, "Chest", chestAnchor, chestAt, {420, 420});
    chest.Icon(art::Icons::Chest());
    chest.Object().AddComponent<bw::AnimationController>().SetController(
        ScreenAnimations::Pulse(0.05f, 1.6f));
    UiNode flash = ScreenKit::Place(screen, "Flash", chestAnchor, chestAt, {520, 520});
    flash.Icon(bw::UiShape::Glow, Palette::Gold);
    flash.Active(false);
    // The prize waits inside the chest: its place shows once the chest has opened.
    UiNode prizePoint = ScreenKit::Place(screen, "PrizePoint", chestAnchor, chestAt, {360, 360});
    // The amount has a switch of its own inside the prize point, since the prize may be something
    // other than diamonds. It is seen only when both are on.
    UiNode diamonds = ScreenKit::Place(prizePoint, "DiamondPrizeText", ScreenKit::Centre, {0, 0}, {360, 140});
    diamonds.Label("0", TextSize::Title, Palette::Paper).Outline(Palette::Ink, 5);
    diamonds.Active(false);
    prizePoint.Active(false);

    // The two opening layouts: the code switches one of them on.
    UiNode forFree = UiNode::Stretch(screen, "OpenForFree");
    UiNode freeButton =
        ScreenKit::ActionButton(forFree, "ButtonOpenForFree", "Open", ButtonStyle::Primary, buttonAnchor,
                                {0, buttonY}, {600, 170}, true, art::Icons::Chest());
    forFree.Active(false);
    UiNode forAd = UiNode::Stretch(screen, "OpenForAd");
    UiNode getPrize =
        ScreenKit::ActionButton(forAd, "ButtonGetPrize", "Open", ButtonStyle::Accent, buttonAnchor,
                                {0, buttonY}, {600, 170}, true, art::Icons::Chest());
    ScreenKit::AdBadge(getPrize, "image_adsOn");
    // Two badges stand on the same button: the normal one, shown at first, and this muted one.
    // They are meant to be switched in turn, so this one starts off.
    UiNode adsOff = ScreenKit::AdBadge(getPrize, "image_adsOff");
    adsOff.GetImage()->color = Palette::Muted;
    adsOff.Active(false);
    forAd.Active(false);
    // An empty layout: the box is given it as its opened state, while the visible change is made
    // by BonusChestOpening on the collect button.
    UiNode opened = UiNode::Stretch(screen, "OpenClicked");
    opened.Active(false);
    // Once the chest is open only "Collect" is left, where "Open" was.
    UiNode next = ScreenKit::ActionButton(screen, "ButtonNext", "Collect", ButtonStyle::Primary, buttonAnchor,
                                          {0, buttonY}, {600, 170}, true, bw::UiShape::Check);
    // A child of the page and not of either opening layout, so it serves both, and so it also has
    // to be listed in hideOnOpen. It sits 170 below the buttons: at -500 upright and -170 on its
    // side.
    UiNode noThanks =
        ScreenKit::QuietButton(screen, "ButtonNoThanks", "No thanks", buttonAnchor, {0, buttonY - 170.0f});
    // The opening starts when this button is enabled, so it must be off beforehand. Left on, the
    // chest would begin to open as soon as the page was shown.
    next.Active(false);
    auto& opening = next.Object().AddComponent<BonusChestOpening>();
    opening.chest = chest.Object();
    opening.flash = flash.Object();
    opening.prizePoint = prizePoint.Object();
    opening.hideOnOpen = {bw::Ref<bw::SceneObject>(forFree.Object()),
                          bw::Ref<bw::SceneObject>(forAd.Object()),
                          bw::Ref<bw::SceneObject>(noThanks.Object())};

    screen.AddComponent<Packages::Scripts::Runtime::ScreenPreset::UIScreensLayer>();
    // The box's fields are filled by name, so these strings must match its members exactly. The
    // dotted names further down reach the two ends of one range.
    auto& box = screen.AddComponent<DB::CustomChestBoxScreen>();
    EditorFields::Set(box, "_openForFreePreset", forFree.Object());
    EditorFields::Set(box, "_openForAdPreset", forAd.Object());
    EditorFields::Set(box, "_openClickedPreset", opened.Object());
    EditorFields::Set(box, "_openForFreeButton", *freeButton.GetButton());
    EditorFields::Set(box, "_nextButton", *next.GetButton());
    EditorFields::Set(box, "_noThanksButton", *noThanks.GetButton());
    EditorFields::Set(box, "_getPrizeButton", *getPrize.GetButton());
    EditorFields::Set(box, "_prizePoint", prizePoint.Object());
    EditorFields::Set(box, "_diamondPrizeText", *diamonds.GetText());
    EditorFields::Set(box, "_diamondsRange.x", 100);
    EditorFields::Set(box, "_diamondsRange.y", 201);
    EditorFields::Set(box, "_useGroup", true);
    EditorFields::SetList(box, "_prizeGroupId", std::vector<std::string>{"SkinsPremium", "Blades", "Skins"});

    // This fills just the chest half of the entry; BuildDailyBonus fills the window half
    // afterwards and must not replace the whole entry.
    ScreenSet::DailyBonus& set = context.set.dailyBonus;
    set.chestRoot = screen;
    set.chestBox = box;
    set.chestOpenForFree = freeButton.GetButton();
    set.chestGetPrize = getPrize.GetButton();
    set.chestNext = next.GetButton();
    set.chestNoThanks = noThanks.GetButton();
    return screen;
}

}  // namespace

// The shared diamond flight manager must already be in context.set.reusable, because it is
// dereferenced for each day tile.
void BuildDailyBonus(ScreenContext& context) {
    bw::SceneObject& root = context.AddScreen("DailyBonus");
    // The window the day check shows; everything of the bonus is inside it.
    UiNode window = UiNode::Stretch(root, "DailyBonusWindow");
    window.Active(false);
    UiNode background = ScreenKit::Background(window, "Background", Palette::Backdrop.WithAlpha(0.7f));
    // Upright one column: the days, today's reward, the collect button. On its side the panel
    // is wide: the days on top, the reward beside the button under them. The panel's own
    // scale is animated, so the window around it shrinks when the screen is small.
    const bool wide = context.landscape;
    const bw::Vec2 panelSize = wide ? bw::Vec2{1400, 800} : bw::Vec2{900, 1060};
    context.FitAround(window, panelSize);
    UiNode panel = ScreenKit::Window(window, "Panel", ScreenKit::Centre, {0, 0}, panelSize);
    ScreenKit::Ribbon(panel, "Title", "Daily bonus", Palette::Primary, ScreenKit::Top, {0, 0}, 560);
    ScreenKit::Label(panel, "Subtitle", "Come back every day for more!", TextSize::Body, ScreenKit::Top,
                     {0, wide ? -115.0f : -130.0f}, {800, 70}, Palette::InkSoft);

    // Amounts for days 1 to 4. The tiles and the controller are fed from this one list, so what a
    // tile promises and what the controller works with stay equal.
    const std::vector<int> crystals{20, 40, 60, 80};
    // Both backgrounds are made once and shared by all the tiles.
    const auto plain = ScreenSprites::Tinted(bw::UiShape::Rounded32, bw::Color::Hex(0xEFE6D4), "DayPlain");
    const auto today = ScreenSprites::Tinted(bw::UiShape::Rounded32, Palette::Gold, "DayToday");
    UiNode row = ScreenKit::Place(panel, "Days", ScreenKit::Centre, {0, wide ? 125.0f : 220.0f}, {840, 220});
    auto& days = row.Object().AddComponent<DB::DaysInfoView>();
    for (int day = 0; day < Days; ++day) {
        // With five days this is day index 4. It gets 0 crystals, which is never displayed since a
        // chest tile is labelled "Chest", and the test also keeps the index inside the four
        // amounts.
        const bool chest = day == Days - 1;
        DB::CompletedDaysSkin& tile = DayTile(row, day, chest ? 0 : crystals[static_cast<std::size_t>(day)],
                                              chest, plain, today, *context.set.reusable.flightManager);
        // Added in day order, so the position in the list is the day's index.
        days.daysSprites.emplace_back(tile.Owner());
    }

    UiNode reward = ScreenKit::Place(panel, "Reward", ScreenKit::Centre,
                                     wide ? bw::Vec2{-310, -190} : bw::Vec2{0, -90}, {600, 300});
    ScreenKit::Place(reward, "Light", ScreenKit::Centre, {0, 0}, {520, 520})
        .Icon(bw::UiShape::Glow, Palette::Gold.WithAlpha(0.6f));
    // The crystals panel and the final reward panel below lie in the same place and both start
    // off; the reward view holds the two so that one can be shown at a time.
    UiNode crystalsPanel = ScreenKit::Place(reward, "CurrentDayPanel", ScreenKit::Centre, {0, 0}, {600, 260});
    ScreenKit::Place(crystalsPanel, "Gem", ScreenKit::Centre, {-120, 0}, {200, 200}).Icon(art::Icons::Gem());
    UiNode amount = ScreenKit::Label(crystalsPanel, "Amount", "+20", TextSize::Title, ScreenKit::Centre,
                                     {110, 0}, {300, 140}, Palette::Ink);
    crystalsPanel.Active(false);
    UiNode finalPanel = ScreenKit::Place(reward, "FinalRewardPanel", ScreenKit::Centre, {0, 0}, {600, 260});
    ScreenKit::Place(finalPanel, "Chest", ScreenKit::Centre, {0, 20}, {230, 230}).Icon(art::Icons::Chest());
    ScreenKit::Label(finalPanel, "Text", "A bonus chest!", TextSize::Body, ScreenKit::Bottom, {0, -10},
                     {560, 70}, Palette::Ink);
    finalPanel.Active(false);
    auto& rewardView = reward.Object().AddComponent<DB::RewardTextView>();
    rewardView.rewardCrystalsCount = amount.GetText();
    rewardView.defaultRewardPanel = crystalsPanel.Object();
    rewardView.finalRewardPanel = finalPanel.Object();

    UiNode collect =
        wide ? ScreenKit::ActionButton(panel, "ButtonCollect", "Collect", ButtonStyle::Primary,
                                       ScreenKit::Centre, {330, -190}, {560, 170}, true, bw::UiShape::Check)
             : ScreenKit::ActionButton(panel, "ButtonCollect", "Collect", ButtonStyle::Primary,
                                       ScreenKit::Bottom, {0, 150}, {600, 170}, true, bw::UiShape::Check);

    // The fifth day's chest is the bonus's own second page.
    bw::SceneObject& chestScreen = ChestScreen(context, root);
    // The controller goes on the panel because the collect button's call, and the panel's own
    // animation, are aimed at that object.
    auto& controller = panel.Object().AddComponent<DB::DailyBonusController>();
    controller.crystalsAmount = crystals;
    controller.dailyScreen = window.Object();
    controller.dailyChestBoxScreen = chestScreen;
    controller.currentDayPanel = crystalsPanel.Object();
    controller.rewardTextView = rewardView;
    controller.daysInfoView = days;
    // The panel grows in when the bonus shows and shrinks away when it hides, which closes it.
    panel.Object().AddComponent<bw::AnimationController>().SetController(ScreenAnimations::PopPanel(
        "DailyBonusPanel", "ShowDailyBonusTrigger", "HideDailyBonusTrigger", "DisableObject"));
    // The call is bound by object and method name: moving the controller off the panel or renaming
    // the method would break the button without a compile error.
    collect.GetButton()->onClick.AddCall(panel.Object(), "GiveOutBonus");

    // The screen component sits on the root, which stays on, because the window is off until the
    // bonus is due.
    auto& screen = root.AddComponent<DB::DailyBonusScreen>();
    screen.checkTimeEveryDay = true;
    screen.daysForWaiting = 1;
    screen.backgroundPanel = background.GetImage();
    screen.dailyBonusController = controller;
    screen.daysInfoView = days;

    // The same entry that ChestScreen has already written its part of, so fields are set one by
    // one.
    ScreenSet::DailyBonus& set = context.set.dailyBonus;
    set.root = root;
    set.screen = screen;
    set.controller = controller;
    set.window = window.Object();
    set.buttonCollect = collect.GetButton();
}

}  // namespace app::screens
