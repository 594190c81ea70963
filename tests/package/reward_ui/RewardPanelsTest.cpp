// The diamond prize label, the shared panels, the counter and flight manager carried on scene
// objects, and the reward UI coming from scene data under its registered names.

#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "package/core/ScreenPropertiesImpl.h"
#include "package/reward_ui/DiamondFlightManagerImpl.h"
#include "package/reward_ui/DiamondFlightManagerMono.h"
#include "package/reward_ui/DiamondFlightSoundImpl.h"
#include "package/reward_ui/DiamondFlightSoundReferenceHolderMono.h"
#include "package/reward_ui/DiamondPrizeImpl.h"
#include "package/reward_ui/DiamondProviderMono.h"
#include "package/reward_ui/DiamondsFlightImpl.h"
#include "package/reward_ui/DynamicChangeableNumberMono.h"
#include "package/reward_ui/FlyingDiamond.h"
#include "package/reward_ui/RegisterRewardUiTypes.h"
#include "package/reward_ui/ReusableUIProviderMono.h"
#include "package/reward_ui/ReusableUIScreenImpl.h"
#include "platform/animation/AnimationTypes.h"
#include "platform/core/AssetLibrary.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Template.h"
#include "platform/storage/ObjectTreeJson.h"
#include "platform/ui/RegisterUiTypes.h"
#include "tests/package/core/support/PackageTestEnvironment.h"
#include "tests/package/reward_ui/RewardUiTestParts.h"

namespace {

using bwtest::rewardui::Clip;
using Packages::Scripts::Runtime::GameState::ScreenPropertiesImpl;
using namespace Packages::Scripts::Runtime::RewardUI;

// The label is looked for in hierarchy order, depth first. "Gem" has no text, and "Stand/Label"
// comes before "Other" although it lies one level deeper, because "Stand" was added to the prize
// earlier. A search level by level would pick "Other" and overwrite its "keep".
TEST(DiamondPrizeTest, SetRewardWritesTheDigitsOnTheFirstLabelOfThePrize) {
    bwtest::package::ScreenTestScene s;
    bw::SceneObject& prize = s.Scene().CreateObject("DiamondsPile");
    auto& diamondPrize = prize.AddComponent<DiamondPrizeImpl>();
    prize.CreateChild("Gem");
    bw::SceneObject& stand = prize.CreateChild("Stand");
    // The label may be hidden until the prize is revealed; it is found all the same.
    auto& label = bw::UiRect::Create(stand, "Label").Owner().AddComponent<bw::Text>();
    label.Owner().SetActive(false);
    auto& later = bw::UiRect::Create(prize, "Other").Owner().AddComponent<bw::Text>();
    later.text = "keep";
    EXPECT_EQ(diamondPrize.Reward(), 0);

    // The amount is neither clamped nor grouped: -5 is written as "-5" and the largest int as
    // "2147483647". The zero after 250 also shows that the label is rewritten and not cleared or
    // left at the old digits.
    for (int reward : {250, 0, -5, 2147483647}) {
        diamondPrize.SetReward(reward);
        EXPECT_EQ(diamondPrize.Reward(), reward);
        EXPECT_EQ(label.text, std::to_string(reward));
    }
    EXPECT_EQ(later.text, "keep");

    // Without a label the amount is still kept.
    auto& bare = s.Scene().CreateObject("Bare").AddComponent<DiamondPrizeImpl>();
    // The bare object has no text beneath it, so the missing label must not stop SetReward from
    // storing the 7 that the getter returns.
    bare.SetReward(7);
    EXPECT_EQ(bare.Reward(), 7);
}

// A template is filled in before it is copied, so both halves of the state have to travel: the
// stored number and the text already written on the label. If only the text were copied, the copy
// would show 120 while Reward() gave 0.
TEST(DiamondPrizeTest, TheRewardOnAProductModelTemplateGoesWithItsCopies) {
    bwtest::package::ScreenTestScene s;
    bw::Template model("DiamondsPile");
    DiamondPrize& prize = model.Root().AddComponent<DiamondPrizeImpl>();
    auto& label =
        bw::UiRect::Create(model.Root().CreateChild("Canvas"), "Amount").Owner().AddComponent<bw::Text>();
    prize.SetReward(120);
    EXPECT_EQ(label.text, "120");

    // The copy is parented to the canvas and queried through the DiamondPrize interface, the way
    // the other code here looks prizes up. Both values read below belong to the copy, not to the
    // model.
    bw::SceneObject& copy = bw::Instantiate(model, s.CanvasObject());
    auto* copied = copy.GetComponent<DiamondPrize>();
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->Reward(), 120);
    EXPECT_EQ(copy.GetComponentInChildren<bw::Text>()->text, "120");
}

// Notes when its object switches on and off.
class Probe : public bw::Behaviour {
    BW_COMPONENT(Probe)
  public:
    // Borrowed from the test and null until assigned, which is why both handlers check it. The
    // probes share one vector, so its entries show the order of switches across several objects.
    std::vector<std::string>* log = nullptr;
    void OnEnabled() override {
        if (log) log->push_back(Owner().Name() + " on");
    }
    void OnDisabled() override {
        if (log) log->push_back(Owner().Name() + " off");
    }
};

// The screen object holds no panels of its own. It answers from the provider component, which
// lives in the scene and can be destroyed while the screen object is still in use.
TEST(ReusableUIScreenTest, ForwardsTheSharedPanelsAndSwitchesObjectsInArrayOrder) {
    bwtest::package::ScreenTestScene s;
    bw::SceneObject& reusable = s.AddStretched(s.CanvasObject(), "ReusableUI").Owner();
    auto& provider = reusable.AddComponent<ReusableUIProviderMono>();
    provider.panelDiamondNumber = &s.AddRect(reusable, "PanelDiamondNumber").Owner();
    provider.textLevelNumber = &s.AddText(reusable, "TextLevelNumber", "Level 3").Owner();
    provider.panelKeysGlobal = &s.AddRect(reusable, "PanelKeysGlobal").Owner();
    ReusableUIScreenImpl screen(provider);
    EXPECT_EQ(screen.PanelDiamondNumber(), provider.panelDiamondNumber.Get());
    EXPECT_EQ(screen.TextLevelNumber(), provider.textLevelNumber.Get());
    EXPECT_EQ(screen.PanelKeysGlobal(), provider.panelKeysGlobal.Get());

    std::vector<std::string> log;
    std::vector<bw::SceneObject*> objects;
    for (const char* name : {"A", "B", "C"}) {
        bw::SceneObject& object = s.AddRect(reusable, name).Owner();
        // The object is switched off before the probe is added. The log therefore starts empty,
        // and the later ShowObjects call is a real change from off to on that the probe can
        // record.
        object.SetActive(false);
        object.AddComponent<Probe>().log = &log;
        objects.push_back(&object);
    }
    // Empty lists are valid input and touch no object. The log would hold an entry if either call
    // switched one of the three probes.
    screen.ShowObjects({});
    screen.HideObjects({});
    EXPECT_TRUE(log.empty());
    // The null entry is skipped without ending the walk, since A and B after it are still switched
    // on. The order C, A, B differs from the creation order A, B, C, so only a walk in array order
    // gives the expected log.
    screen.ShowObjects({objects[2], nullptr, objects[0], objects[1]});
    screen.HideObjects({objects[1], objects[2]});
    EXPECT_EQ(log, (std::vector<std::string>{"C on", "A on", "B on", "B off", "C off"}));
    // A was left out of the HideObjects list, so it must stay on while B and C go off.
    EXPECT_TRUE(objects[0]->ActiveSelf());

    // Once the panel holder is gone the panels read as none.
    bw::DestroyImmediate(reusable);
    // The provider has been destroyed together with its object, so these calls must notice that it
    // is gone and return null instead of reading through it.
    EXPECT_EQ(screen.PanelDiamondNumber(), nullptr);
    EXPECT_EQ(screen.TextLevelNumber(), nullptr);
    EXPECT_EQ(screen.PanelKeysGlobal(), nullptr);
}

// Both carriers implement the interface they are found by and pass calls on to an object handed to
// them later. That lets scene code look up a component by interface while the real counter or
// manager is built elsewhere.
TEST(RewardUiCarrierTest, BehavioursFindTheCounterOnTheTaggedObjectAndTheManagerAsAComponent) {
    bwtest::package::PackageTestEnvironment env;
    bwtest::package::ScreenTestScene s;
    bwtest::rewardui::CounterPanel panel(s);
    // The balance is written through a temporary, so it outlives the object that set it. It has to
    // be stored before Build, because the counter takes its starting number from it and not from
    // the "0" in the panel's text.
    ScreenPropertiesImpl().SetAmount(10);
    panel.panel->SetTag(std::string(DynamicChangeableNumberMono::GlobalDiamondsTag));
    auto& carrier = panel.panel->AddComponent<DynamicChangeableNumberMono>();
    // Until SetDynamicChangeableNumber has been called there is nothing to forward to, and the
    // carrier reports that with an exception instead of ignoring the call.
    EXPECT_THROW(carrier.SetDeltaNumber(0, 1, 5, false), bw::MissingReferenceError);
    auto counter = panel.Build(s);
    carrier.SetDynamicChangeableNumber(counter);

    bw::SceneObject* tagged = s.Scene().FindWithTag("GlobalDiamonds");
    ASSERT_NE(tagged, nullptr);
    DynamicChangeableNumber* found = tagged->GetComponent<DynamicChangeableNumber>();
    // The lookup by interface has to return the carrier itself. The next checks compare its
    // answers with those of the counter behind it; equal transform addresses show that it forwards
    // and keeps no copy.
    ASSERT_EQ(found, &carrier);
    EXPECT_EQ(found->LocalParentPosition(), counter->LocalParentPosition());
    EXPECT_EQ(&found->ThisTransform(), &counter->ThisTransform());
    // The change is negative: the stored 10 less 4 gives the "6" expected below. The half second
    // that follows is longer than the 0.2 passed here, so the count has ended when the text is
    // read.
    found->SetDeltaNumber(0, 0.2f, -4, false);
    s.RunFor(0.5);
    EXPECT_EQ(panel.text->text, "6");

    bw::SceneObject& popup = s.AddRect(s.CanvasObject(), "NoAdsPopUp").Owner();
    auto& managerCarrier = popup.AddComponent<DiamondFlightManagerMono>();
    // The manager carrier follows the same rule as the counter carrier and throws while no manager
    // has been set.
    EXPECT_THROW(managerCarrier.CreateDiamondFlight(3, popup.Node()), bw::MissingReferenceError);
    auto& diamonds = popup.AddComponent<DiamondProviderMono>();
    diamonds.diamondSprite = bwtest::rewardui::DiamondSprite();
    auto& sounds = popup.AddComponent<DiamondFlightSoundReferenceHolderMono>();
    sounds.crumbled = Clip("Crumbled");
    sounds.fly = Clip("Fly");
    // The manager is put together from components on the popup itself, the picture provider and
    // the sound holder, and only then handed to the carrier that sits beside them.
    managerCarrier.SetDiamondFlightManager(std::make_shared<DiamondFlightManagerImpl>(
        diamonds, std::make_shared<DiamondFlightSoundImpl>(sounds), bwtest::rewardui::UiAudio(s)));
    // The flight is requested through the interface, then cast to its concrete type just to look
    // into the pool: three diamonds asked for must give three in the pool.
    auto flight = popup.GetComponent<DiamondFlightManager>()->CreateDiamondFlight(3, popup.Node());
    EXPECT_EQ(std::dynamic_pointer_cast<DiamondsFlightImpl>(flight)->PoolDiamonds().size(), 3u);
}

// Scene data names components by these strings, so they are part of the saved format. Renaming or
// moving a class must not change its registered name, or existing data would no longer find it.
TEST(RewardUiTypesTest, EveryBehaviourIsRegisteredUnderItsFullName) {
    bw::ComponentRegistry registry;
    RegisterRewardUiTypes(registry);
    const std::vector<std::string> names = {
        "Packages.Scripts.Runtime.RewardUI.DiamondProviderMono",
        "Packages.Scripts.Runtime.RewardUI.DiamondPrizeImpl",
        "Packages.Scripts.Runtime.RewardUI.ReusableUIProviderMono",
        "Packages.Scripts.Runtime.RewardUI.DynamicChangeableNumberProviderMono",
        "Packages.Scripts.Runtime.RewardUI.DynamicChangeableNumberReferenceHolderMono",
        "Packages.Scripts.Runtime.RewardUI.DynamicChangeableNumberSoundReferenceHolderMono",
        "Packages.Scripts.Runtime.RewardUI.FlyingDiamond",
        "Packages.Scripts.Runtime.RewardUI.DiamondFlightSoundReferenceHolderMono",
        "Packages.Scripts.Runtime.RewardUI.DynamicChangeableNumberMono",
        "Packages.Scripts.Runtime.RewardUI.DiamondFlightManagerMono",
    };
    // Each name is checked in both directions. Create is what loading needs, and NameOf is what
    // saving needs to write the same string back.
    for (const std::string& name : names) {
        std::unique_ptr<bw::Component> made = registry.Create(name);
        ASSERT_NE(made, nullptr) << name;
        EXPECT_EQ(registry.NameOf(*made), name);
    }
    // The created component is owned by a temporary that lives until the end of this statement, so
    // the raw pointer is valid for the cast.
    EXPECT_NE(dynamic_cast<DiamondPrize*>(
                  registry.Create("Packages.Scripts.Runtime.RewardUI.DiamondPrizeImpl").get()),
              nullptr);
}

// A reward panel as scene data: the counter with its text, animation and tick sound, the
// diamond picture and flight sounds, and the shared panel holder.
const char* const RewardUiJson = R"({
  "name": "ReusableUI",
  "components": [
    {"type": "UiRect", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}},
    {"type": "Packages.Scripts.Runtime.RewardUI.ReusableUIProviderMono", "fields": {
      "panelDiamondNumber": "PanelDiamondNumber", "textLevelNumber": "TextLevelNumber",
      "panelKeysGlobal": "PanelKeysGlobal", "textDiamondsNumber": "PanelDiamondNumber/TextDiamondsNumber"}},
    {"type": "Packages.Scripts.Runtime.RewardUI.DiamondProviderMono", "fields": {"diamondSprite": "Diamond"}},
    {"type": "Packages.Scripts.Runtime.RewardUI.DiamondFlightSoundReferenceHolderMono",
     "fields": {"crumbled": "Crumbled", "fly": "Fly"}}
  ],
  "children": [
    {"name": "PanelDiamondNumber", "tag": "GlobalDiamonds",
     "components": [
       {"type": "UiRect", "fields": {"anchoredPosition": [300, 850], "sizeDelta": [300, 100]}},
       {"type": "Packages.Scripts.Runtime.RewardUI.DynamicChangeableNumberReferenceHolderMono",
        "fields": {"image": "PanelDiamondNumber/Image", "textDiamondsNumber": "PanelDiamondNumber/TextDiamondsNumber"}},
       {"type": "Packages.Scripts.Runtime.RewardUI.DynamicChangeableNumberProviderMono"},
       {"type": "Packages.Scripts.Runtime.RewardUI.DynamicChangeableNumberSoundReferenceHolderMono",
        "fields": {"oneCrystalCounting": "OneCrystalCounting"}}
     ],
     "children": [
       {"name": "Image", "components": [{"type": "UiRect"}, {"type": "Image"}]},
       {"name": "TextDiamondsNumber", "components": [
         {"type": "UiRect"}, {"type": "Text", "fields": {"text": "0"}},
         {"type": "AnimationController", "fields": {"controller": "DiamondsNumber"}}]}
     ]},
    {"name": "TextLevelNumber", "components": [{"type": "UiRect"}, {"type": "Text"}]},
    {"name": "PanelKeysGlobal", "components": [{"type": "UiRect"}]},
    {"name": "Prize", "components": [
      {"type": "UiRect"}, {"type": "Packages.Scripts.Runtime.RewardUI.DiamondPrizeImpl"},
      {"type": "Packages.Scripts.Runtime.RewardUI.FlyingDiamond", "fields": {"startSize": [0.5, 0.75]}}],
     "children": [{"name": "Amount", "components": [{"type": "UiRect"}, {"type": "Text"}]}]}
  ]
})";

// Runs the whole path from JSON to a finished payout and back to JSON. The order matters: settings
// first, then registry and assets, then the loaded tree, and last the counter and manager built
// from components found in it.
TEST(RewardUiSceneDataTest, ACompositionRootBuildsTheCounterAndTheFlightsFromLoadedPanels) {
    bwtest::package::PackageTestEnvironment env;
    bwtest::package::ScreenTestScene s;
    // Sound is switched on here because the list of played clips is checked at the end. The amount
    // is set before the counter exists, as the counter reads it when it is built.
    ScreenPropertiesImpl().SetIsSound(true);
    ScreenPropertiesImpl().SetAmount(75);
    bw::ComponentRegistry registry;
    // The tree mixes UI, animation and reward UI components, so all three sets must be registered
    // before LoadInto looks up their names.
    bw::RegisterUiTypes(registry);
    bw::RegisterAnimationTypes(registry);
    RegisterRewardUiTypes(registry);
    bw::AssetLibrary assets;
    // The JSON refers to assets by name, such as "Diamond" for the picture and "DiamondsNumber"
    // for the controller. They have to be in the library before loading so that those fields can
    // be filled.
    assets.Add(bwtest::rewardui::DiamondSprite());
    assets.Add(bwtest::rewardui::TickAnimator());
    for (const char* clip : {"OneCrystalCounting", "Crumbled", "Fly"})
        assets.Add(Clip(clip));

    // Object paths in the data start at the loaded root, not at the component that holds them. The
    // reference holder on "PanelDiamondNumber" therefore still writes "PanelDiamondNumber/Image"
    // for its own child.
    bw::SceneObject& root = bw::ObjectTreeJson::LoadInto(s.Scene(), nlohmann::json::parse(RewardUiJson),
                                                         &s.CanvasObject(), {&registry, &assets});
    bw::SceneObject& counterObject = *s.Scene().FindWithTag("GlobalDiamonds");

    // What the composition root does: one counter per balance display, one flight manager.
    auto audio = bwtest::rewardui::UiAudio(s);
    auto counter = std::make_shared<DynamicChangeableNumberImpl>(
        *counterObject.GetComponent<DynamicChangeableNumberProvider>(),
        std::make_shared<DynamicChangeableNumberSoundImpl>(
            *counterObject.GetComponent<DynamicChangeableNumberSoundReferenceHolder>()),
        audio);
    // The picture and the flight sounds come from the root object, whereas the counter's parts
    // came from the tagged panel. Both objects share one audio player.
    auto manager = std::make_shared<DiamondFlightManagerImpl>(
        *root.GetComponent<DiamondProvider>(),
        std::make_shared<DiamondFlightSoundImpl>(*root.GetComponent<DiamondFlightSoundReferenceHolder>()),
        audio);
    ReusableUIScreenImpl panels(*root.GetComponent<ReusableUIProvider>());

    bw::Text& number =
        *root.Node().Find("PanelDiamondNumber/TextDiamondsNumber")->Owner().GetComponent<bw::Text>();
    // No frame has run yet, so building the counter alone has replaced the "0" from the data with
    // the stored 75.
    EXPECT_EQ(number.text, "75");
    // The counter exposes two different places: its own transform is the number text, while the
    // parent position is that of the panel around it. The flight below is aimed at the panel
    // position.
    EXPECT_EQ(&counter->ThisTransform(), &number.Owner().Node());
    EXPECT_EQ(counter->LocalParentPosition(), counterObject.Node().LocalPosition());
    EXPECT_EQ(panels.PanelDiamondNumber(), &counterObject);
    ASSERT_NE(panels.TextLevelNumber(), nullptr);
    EXPECT_EQ(panels.TextLevelNumber()->Name(), "TextLevelNumber");

    // A payout as a paying screen makes it: scatter, then run to the counter while it counts.
    bw::SceneObject& prizeObject = root.Node().Find("Prize")->Owner();
    prizeObject.GetComponent<DiamondPrize>()->SetReward(30);
    EXPECT_EQ(root.Node().Find("Prize/Amount")->Owner().GetComponent<bw::Text>()->text, "30");
    EXPECT_EQ(prizeObject.GetComponent<FlyingDiamond>()->startSize, (bw::Vec2{0.5f, 0.75f}));
    auto flight = manager->CreateDiamondFlight(3, prizeObject.Node());
    flight->ScatterDiamonds(0.8f, 0.3f, 50, 100, -600);
    s.RunFor(0.5);
    // No time passes between this call and the next, so the flight and the count run side by side
    // within the two seconds that follow.
    flight->RunDiamondsFromPoint(counter->LocalParentPosition(), 0.3f, 0.3f, true, -600);
    counter->SetDeltaNumber(0.1f, 0.7f, 30, false);
    s.RunFor(2.0);
    // The stored 75 plus the payout of 30 gives 105.
    EXPECT_EQ(number.text, "105");
    std::vector<std::string> played;
    for (const auto& start : env.Audio().Starts())
        played.push_back(start.clip);
    // Scattering plays "Crumbled", the run plays "Fly", and the rest are counting ticks. Seven
    // ticks for a change of 30 show that there is not one tick per diamond counted.
    EXPECT_EQ(played,
              (std::vector<std::string>{"Crumbled", "Fly", "OneCrystalCounting", "OneCrystalCounting",
                                        "OneCrystalCounting", "OneCrystalCounting", "OneCrystalCounting",
                                        "OneCrystalCounting", "OneCrystalCounting"}));
    std::size_t diamondsLeft = 0;
    // Looks at the direct children of the topmost node above the loaded tree. A finished flight
    // must leave no object named "Diamond" there, or each payout would add to the scene.
    for (std::size_t i = 0; i < root.Node().Root().ChildCount(); ++i) {
        if (root.Node().Root().Child(i).Owner().Name() == "Diamond") ++diamondsLeft;
    }
    EXPECT_EQ(diamondsLeft, 0u);

    // Saved again, the tree keeps the reward UI's type and field names.
    const nlohmann::json saved = bw::ObjectTreeJson::Save(root, {&registry, &assets});
    // The indices follow the order in the JSON above, so reordering components or children there
    // means changing them here. Component 1 of the root comes right after its UiRect.
    EXPECT_EQ(saved["components"][1]["type"], "Packages.Scripts.Runtime.RewardUI.ReusableUIProviderMono");
    EXPECT_EQ(saved["components"][1]["fields"]["textDiamondsNumber"],
              "PanelDiamondNumber/TextDiamondsNumber");
    EXPECT_EQ(saved["children"][0]["components"][3]["fields"]["oneCrystalCounting"], "OneCrystalCounting");
    // Child 3 is "Prize" and its component 2 is the FlyingDiamond. Both 0.5 and 0.75 are exact in
    // binary, so going through float loses nothing and plain equality works.
    EXPECT_EQ(saved["children"][3]["components"][2]["fields"]["startSize"],
              nlohmann::json::array({0.5, 0.75}));
}

}  // namespace
