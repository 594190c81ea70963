/*
 * Builds the daily missions window in code: first a data object in the scene, then the screen with
 * its prize panel, task panels and clock, and last the preset that brings the frame of the window
 * in. One panel builder serves both kinds of panel and branches on its prize flag. The finished
 * pieces leave through context.set.dailyMissions: the screen part is filled on every build, the
 * data part only when the assets hold a missions table. The order of creation counts, because the
 * panels and their texts are found by their position among the children.
 */
#include "app/screens/layouts/DailyMissionsLayout.h"

#include "app/screens/EditorFields.h"
#include "app/screens/PresetBuilder.h"
#include "app/screens/ScreenColours.h"
#include "app/screens/ScreenContext.h"
#include "app/screens/ScreenKit.h"
#include "app/screens/ScreenSet.h"
#include "package/core/OrvaneScreensName.h"
#include "package/daily_missions/DailyL10n.h"
#include "package/daily_missions/DailyMissionScreenMono.h"
#include "package/daily_missions/DotProgressChanger.h"
#include "package/daily_missions/DotProgressPanel.h"
#include "package/daily_missions/MissionPanel.h"
#include "package/daily_missions/MissionPanelPrize.h"
#include "package/daily_missions/MissionPanelProgress.h"
#include "package/daily_missions/MissionScreenDisplayMono.h"
#include "package/daily_missions/MissionsContainerMono.h"
#include "package/daily_missions/TextAsset.h"
#include "package/daily_missions/TextProgressPanel.h"
#include "package/daily_missions/TimerDisplay.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"

namespace app::screens {

using Packages::Scripts::Runtime::StaticFields::OrvaneScreensName;
using ui::ButtonStyle;
using ui::UiNode;
namespace Palette = ui::Palette;
namespace TextSize = ui::TextSize;
namespace DM = Packages::Scripts::Runtime::DailyMissions;

namespace {

// Sets both the number of task panels and the number of dots on the prize panel, so the two stay
// equal. The wide layout has room for exactly this many: a fourth task would be panel 4 and get
// the same place as panel 2.
constexpr int Tasks = 3;
constexpr float PanelHeight = 230.0f;
constexpr float PrizeHeight = 270.0f;

// The task names, as texts the missions screen reads (kept hidden).
DM::DailyL10n& Names(bw::SceneObject& screen) {
    UiNode names = ScreenKit::Place(screen, "MissionNames", ScreenKit::Centre, {0, 0}, {0, 0});
    auto& l10n = names.Object().AddComponent<DM::DailyL10n>();
    std::vector<bw::Ref<bw::Text>> texts;
    // One text per entry of EnglishNames, added in the same order, so text i holds name i.
    for (std::size_t i = 0; i < DM::DailyL10n::EnglishNames.size(); ++i) {
        UiNode text =
            ScreenKit::Place(names, "Kind" + std::to_string(i), ScreenKit::Centre, {0, 0}, {10, 10});
        text.Label(std::string(DM::DailyL10n::EnglishNames[i]));
        texts.emplace_back(text.GetText());
    }
    l10n.SetTexts(std::move(texts));
    // Switching off the parent hides all the name texts at once; they serve as data and are not
    // meant to be seen.
    names.Active(false);
    return l10n;
}

// One panel: the card ("BackGround"), the task's name (the panel's first text), and the
// progress part with the prize model, the progress, the claim button and the done mark.
UiNode Panel(bw::SceneObject& screen, const std::string& name, bw::Vec2 at, float scale, bool prize) {
    UiNode panel =
        ScreenKit::Place(screen, name, ScreenKit::Centre, at, {900, prize ? PrizeHeight : PanelHeight});
    // The scale sits on the panel's own node, so it shrinks everything inside and the sizes below
    // stay the same for both orientations.
    panel.Object().Node().SetLocalScale({scale, scale, 1.0f});
    UiNode back = UiNode::Stretch(panel, "BackGround");
    back.Image(prize ? Palette::Gold : Palette::PanelFill, bw::UiShape::Rounded32)
        .Outline(prize ? bw::Color::Hex(0xD9A400) : Palette::PanelEdge, 5)
        .Shadow(bw::Color(0, 0, 0, 0.2f), {0, -8});
    // Created before the progress part, whose captions are texts too; that keeps the task's name
    // the first text of the panel.
    UiNode task =
        ScreenKit::Label(panel, "TextTask", "", TextSize::Body, {0, 1}, {470, -58}, {480, 70}, Palette::Ink);
    task.GetText()->alignment = bw::TextAnchor::MiddleLeft;

    UiNode part = UiNode::Stretch(panel, "ProgressPart");
    UiNode model = ScreenKit::Place(part, "PrizePanel", {0, 0.5f}, {120, 0}, {190, 190});
    UiNode progress = ScreenKit::Place(part, "Progress", {0, 0.5f}, {430, -30}, {400, 84});
    if (prize) {
        UiNode dots = ScreenKit::Place(progress, "Dots", ScreenKit::Centre, {0, 0}, {400, 84});
        dots.Object().AddComponent<DM::DotProgressPanel>();
        // The dots stand 100 apart from 45: their x is 45, 145 and 245, which leaves 30 between
        // dots 70 wide.
        for (int d = 0; d < Tasks; ++d) {
            UiNode dot = ScreenKit::Place(dots, "Dot" + std::to_string(d + 1), {0, 0.5f},
                                          {45.0f + 100.0f * static_cast<float>(d), 0}, {70, 70});
            dot.Image(bw::Color(1, 1, 1, 0.7f), bw::UiShape::Circle).Outline(bw::Color::Hex(0xD9A400), 4);
            UiNode mark = ScreenKit::Place(dot, "Mark", ScreenKit::Centre, {0, 0}, {44, 44});
            mark.Icon(bw::UiShape::Check);
            mark.Active(false);
            // The field is addressed by its name as a string, so renaming it in DotProgressChanger
            // means changing this line as well.
            EditorFields::Set(dot.Object().AddComponent<DM::DotProgressChanger>(), "_completeColor",
                              Palette::Primary);
        }
    } else {
        progress.Image(Colours::Track, bw::UiShape::Rounded32);
        progress.Object().AddComponent<DM::TextProgressPanel>();
        ScreenKit::Label(progress, "Label", "0/1", TextSize::Body, ScreenKit::Centre, {0, 0}, {380, 76},
                         Palette::Paper)
            .Outline(Palette::Ink, 3);
    }
    // The claim button and the "Passed" mark share one anchor, offset and size. Both start
    // switched off, and no more than one of them should be on at a time, or they cover each other.
    UiNode claim = ScreenKit::ActionButton(part, "ClaimButton", "Claim", ButtonStyle::Primary, {1, 0.5f},
                                           {-130, -30}, {220, 100});
    claim.Active(false);
    UiNode passed = ScreenKit::Place(part, "Passed", {1, 0.5f}, {-130, -30}, {220, 100});
    passed.Image(Palette::PrimaryDark.WithAlpha(0.2f), bw::UiShape::Rounded64);
    ScreenKit::Place(passed, "Check", {0, 0.5f}, {50, 0}, {70, 70})
        .Icon(bw::UiShape::Check, Palette::PrimaryDark);
    ScreenKit::Label(passed, "Text", "Done", TextSize::Body, ScreenKit::Centre, {30, 0}, {130, 80},
                     Palette::PrimaryDark);
    passed.Active(false);

    part.Object().AddComponent<DM::MissionPanelProgress>().prizePanel = model.Object();
    if (prize) {
        panel.Object().AddComponent<DM::MissionPanelPrize>();
    } else {
        panel.Object().AddComponent<DM::MissionPanel>();
    }
    return panel;
}

// The object the missions screen and the game reach the cycle through.
void MissionsData(ScreenContext& context) {
    // Without a table no data object is made, and data, container, timer and display in the set
    // keep the values they had. Code that reads them has to allow for that.
    if (!context.assets.missionsTable) return;
    bw::SceneObject& data = context.scene.CreateObject("DailyMissionsData");
    data.SetTag(std::string(DM::MissionsContainerMono::Tag));
    auto& timer = data.AddComponent<DM::TimerDailyMissionsMono>();
    auto& container = data.AddComponent<DM::MissionsContainerMono>();
    container.table = context.assets.missionsTable;
    // Parsing comes after the table is assigned, since the table is what it has to read.
    container.ParseMission();
    auto& display = data.AddComponent<DM::MissionScreenDisplayMono>();
    display.SetLevelNumberDisplayScreen(2);
    context.set.dailyMissions.data = data;
    context.set.dailyMissions.container = container;
    context.set.dailyMissions.timer = timer;
    context.set.dailyMissions.display = display;
}

}  // namespace

// The data object is made before the screen and stands in the scene rather than under the screen,
// so it does not depend on the window being switched on. The rest runs from the backdrop to the
// panels, then the screen component, the preset and the hand-over to the set.
void BuildDailyMissions(ScreenContext& context) {
    MissionsData(context);

    bw::SceneObject& screen = context.AddScreen(std::string(OrvaneScreensName::DailyMissions));
    bw::SceneObject& backdrop = ScreenKit::Backdrop(screen, Colours::Night, 0.8f);
    // Upright the day's prize and the three tasks stand in one column; on its side in two rows
    // of two, a little smaller.
    const bool wide = context.landscape;
    const float scale = wide ? 0.88f : 1.0f;
    // Panel 0 is the prize, 1 to 3 are the tasks. Upright the tasks get y 15, -235 and -485, a
    // step of 250 for panels 230 high. Wide, even numbers go left and the first two go on top:
    // panel 2 lands at (-410, -230). Columns 820 apart leave 28 between panels of 900 * 0.88 =
    // 792.
    auto placeOf = [&](int panel) -> bw::Vec2 {
        if (!wide) return {0, panel == 0 ? 290.0f : 15.0f - 250.0f * static_cast<float>(panel - 1)};
        return {panel % 2 == 0 ? -410.0f : 410.0f, panel < 2 ? 40.0f : -230.0f};
    };
    UiNode title = ScreenKit::Ribbon(screen, "Title", "Daily missions", Palette::Secondary, ScreenKit::Top,
                                     {0, wide ? -110.0f : -250.0f}, 660);
    UiNode prize = Panel(screen, "PanelPrize", placeOf(0), scale, true);
    // The clock to the next day, under the title.
    UiNode clock =
        ScreenKit::Place(screen, "Clock", ScreenKit::Top, {0, wide ? -215.0f : -365.0f}, {300, 70});
    clock.Image(Colours::Pill, bw::UiShape::Rounded64);
    ScreenKit::Place(clock, "Icon", {0, 0.5f}, {42, 0}, {44, 44}).Icon(bw::UiShape::Ring, Palette::Paper);
    UiNode clockText = ScreenKit::Label(clock, "Text", "00:00:00", TextSize::Small, ScreenKit::Centre,
                                        {28, 0}, {220, 60}, Palette::Paper);
    clock.Object().AddComponent<DM::TimerDisplay>().SetText(clockText.GetText());
    UiNode close = ScreenKit::RoundButton(screen, "ButtonClose", bw::UiShape::Cross, ButtonStyle::Danger,
                                          ScreenKit::TopLeft, {100, -95}, 112);

    // The panels are the screen's direct children, in order: the day's prize, then the tasks.
    // They stay out of the layout: the screen starts them with itself.
    std::vector<bw::SceneObject*> panels{&prize.Object()};
    for (int t = 0; t < Tasks; ++t) {
        // The list keeps the address of the scene object, not of the local UiNode, which ends with
        // each pass of the loop.
        UiNode task = Panel(screen, "PanelTask" + std::to_string(t + 1), placeOf(t + 1), scale, false);
        panels.push_back(&task.Object());
    }

    auto& missions = screen.AddComponent<DM::DailyMissionScreenMono>();
    missions.SetLocalizationObject(&Names(screen).Owner());

    // The panels and the clock are left out of this list and of the preset, so the preset neither
    // moves nor hides them.
    std::vector<bw::SceneObject*> elements{&backdrop, &title.Object(), &close.Object()};
    PresetBuilder preset(screen, "ScreenPresetDailyMissions");
    preset.Variant(true)
        .Show(backdrop)
        .SlideIn(title, 0.05f, {0, 500})
        .SlideIn(close, 0.05f, {-260, 0})
        .SlideIn(*context.diamondPanel, 0.05f, {420, 0})
        .HideRest(elements);

    ScreenSet::DailyMissions& set = context.set.dailyMissions;
    set.root = screen;
    set.screen = missions;
    set.preset = preset.Object();
    set.buttonClose = close.GetButton();
    // Index 0 of the set is the prize panel and 1 to 3 are the tasks, the same numbering placeOf
    // uses.
    for (bw::SceneObject* panel : panels)
        set.panels.emplace_back(*panel);
}

}  // namespace app::screens
