// The chest box's smaller parts and its configuration: the sound lookup and its fatal
// message, the fire-once animation events, what the screen refuses at construction, the fatal
// errors reached through a live screen, and the screen's behaviours read from scene data.

#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

#include "package/chest_box/AdsButtonImpl.h"
#include "package/chest_box/ChestBoxAnimator.h"
#include "package/chest_box/ChestBoxSoundImpl.h"
#include "package/chest_box/RegisterChestBoxTypes.h"
#include "package/core/SampleScreenAdsImpl.h"
#include "platform/animation/AnimationTypes.h"
#include "platform/core/Log.h"
#include "platform/core/Template.h"
#include "platform/storage/ObjectTreeJson.h"
#include "platform/ui/RegisterUiTypes.h"
#include "tests/package/chest_box/ChestBoxTestScene.h"

namespace {

using namespace chestboxtest;
using CB::Sound;
using nlohmann::json;

using ClipGetter = std::shared_ptr<bw::SoundClip> CB::ChestBoxSoundReferenceHolderMono::*;

// Ties one sound to the name it must report and to the holder field that supplies its clip. The
// field is a pointer to member, so the same row can set, clear or read that field on whichever
// holder a test creates.
struct SoundCase {
    Sound sound;
    const char* name;
    ClipGetter clip;
};

// The name has two uses: it names the clip placed in the holder, and it is the text expected from
// SoundName and inside the fatal message. A new sound needs a row here, or neither test below
// covers it.
const SoundCase SoundCases[] = {
    {Sound::Key, "Key", &CB::ChestBoxSoundReferenceHolderMono::key},
    {Sound::OpenChest, "OpenChest", &CB::ChestBoxSoundReferenceHolderMono::openChest},
    {Sound::FallChest, "FallChest", &CB::ChestBoxSoundReferenceHolderMono::fallChest},
    {Sound::Flash, "Flash", &CB::ChestBoxSoundReferenceHolderMono::flash},
};

TEST(ChestBoxSound, EachSoundIsTheHoldersClipOfTheSameName) {
    CB::ChestBoxSoundReferenceHolderMono holder;
    // Every field gets its own clip before the lookup is tested. With four different clips, a
    // lookup that swapped two sounds, say FallChest for OpenChest, would return the wrong pointer
    // and fail.
    for (const SoundCase& c : SoundCases)
        holder.*c.clip = Clip(c.name);
    CB::ChestBoxSoundImpl sounds(holder);
    for (const SoundCase& c : SoundCases) {
        // Compares shared pointers, so the lookup has to return the very clip the holder owns; a
        // different clip with an equal name would not pass.
        EXPECT_EQ(sounds.GetAudioClip(c.sound), holder.*c.clip) << c.name;
        EXPECT_STREQ(CB::SoundName(c.sound), c.name);
    }
}

// Takes away one clip per round and leaves the other three in place, so the failure must come from
// the sound asked for and not from a holder that is empty altogether.
TEST(ChestBoxSound, ASoundWithoutAClipIsFatal) {
    for (const SoundCase& missing : SoundCases) {
        SCOPED_TRACE(missing.name);
        CB::ChestBoxSoundReferenceHolderMono holder;
        for (const SoundCase& c : SoundCases)
            holder.*c.clip = Clip(c.name);
        // Cleared after the loop has filled all four fields. In the other order the loop would put
        // the clip back.
        holder.*missing.clip = nullptr;
        CB::ChestBoxSoundImpl sounds(holder);
        // A death test runs the call in a child process, so the loop carries on with the next
        // sound after the abort. The pattern is a regular expression matched against the error
        // output, which is why the square brackets are escaped.
        EXPECT_DEATH(sounds.GetAudioClip(missing.sound),
                     "\\[error\\] Audio clip with name " + std::string(missing.name) + " does not exists");
    }
    // Without a holder every sound is missing.
    CB::ChestBoxSoundImpl none(nullptr);
    EXPECT_DEATH(none.GetAudioClip(Sound::Key), "\\[error\\] Audio clip with name Key does not exists");
}

// Subscribes to all four events, fires one by its operation name and checks who heard it. This
// catches both an operation wired to the wrong event and one that raises more than one event.
TEST(ChestBoxAnimationEvents, EachOperationReachesItsOwnEventsSubscribersOnce) {
    using EventOf = std::function<bw::Event<>&(CB::ChestBoxAnimationEvents&)>;
    // Pairs the operation name, as a string, with a function that picks the matching event from a
    // given instance. The lambdas in the table spell out their return type because a deduced one
    // would drop the reference and yield a copy of the event.
    struct Entry {
        std::string operation;
        EventOf event;
    };
    const std::vector<Entry> table = {
        {"PlayKey", [](CB::ChestBoxAnimationEvents& e) -> bw::Event<>& { return e.OnKeyOpened(); }},
        {"PlayChestFall", [](CB::ChestBoxAnimationEvents& e) -> bw::Event<>& { return e.OnChestFall(); }},
        {"PlayChestOpen", [](CB::ChestBoxAnimationEvents& e) -> bw::Event<>& { return e.OnChestOpened(); }},
        {"PlayFlash", [](CB::ChestBoxAnimationEvents& e) -> bw::Event<>& { return e.OnFlashShowed(); }},
    };
    for (std::size_t i = 0; i < table.size(); ++i) {
        SCOPED_TRACE(table[i].operation);
        // A fresh component per round, since firing uses up the subscriptions and an earlier round
        // would otherwise affect the next.
        CB::ChestBoxAnimationEventsMono events;
        std::vector<std::size_t> heard;
        // Each subscriber records its own table index: j is captured by value, the list by
        // reference. For PlayChestOpen, at index 2, the list must end up as exactly {2}.
        for (std::size_t j = 0; j < table.size(); ++j)
            table[j].event(events).Subscribe([&heard, j] { heard.push_back(j); });
        EXPECT_TRUE(events.CallOperation(table[i].operation));
        EXPECT_EQ(heard, std::vector<std::size_t>{i});
        // The second call still returns true, because the operation exists whether or not someone
        // is listening. The list keeps its single entry.
        EXPECT_TRUE(events.CallOperation(table[i].operation));
        EXPECT_EQ(heard, std::vector<std::size_t>{i}) << "a replay reaches nobody";
        // One subscribed afterwards hears the next call only.
        int late = 0;
        // Firing drops the subscribers but does not close the event. This one joins after two
        // calls, hears the third and misses the fourth, so the count ends at 1 and not 0 or 2.
        table[i].event(events).Subscribe([&late] { ++late; });
        events.CallOperation(table[i].operation);
        events.CallOperation(table[i].operation);
        EXPECT_EQ(late, 1);
    }
}

// Breaks one part of a sound scene before the screen is built and expects construction to throw
// std::invalid_argument with a message that names the part.
TEST(ChestBoxConfiguration, TheScreenRefusesAChestOrButtonsItCannotWorkWith) {
    struct Case {
        const char* what;
        // Runs on the finished scene before Build, so it can either clear a reference in the
        // holder or destroy a component that the reference leads to.
        std::function<void(ChestBoxScene&)> spoil;
        const char* message;
    };
    const Case cases[] = {
        {"no chest object", [](ChestBoxScene& c) { c.holder->chestObject = nullptr; },
         "ChestObject is not set"},
        {"a chest without an animation controller",
         [](ChestBoxScene& c) { c.s.Scene().DestroyImmediate(*c.animator); },
         "chest object ChestObject has no AnimationController"},
        {"a chest without its animation events",
         [](ChestBoxScene& c) { c.s.Scene().DestroyImmediate(*c.events); },
         "chest object ChestObject has no ChestBoxAnimationEvents"},
        {"an advert button without its loading picture",
         [](ChestBoxScene& c) { c.s.Scene().DestroyImmediate(*c.adsLoadImage); },
         "advert button ButtonAdsOpen has no child ImageAdsLoad"},
        {"a free button that is no button",
         [](ChestBoxScene& c) { c.holder->buttonFreeOpen = c.chestObject; }, "ButtonFreeOpen has no button"},
        {"no pick-up button", [](ChestBoxScene& c) { c.holder->buttonPickUp = nullptr; },
         "ButtonPickUp has no button"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        // A new scene for each case keeps the faults apart; the destroyed components could not be
        // restored for the next one.
        ChestBoxScene c;
        k.spoil(c);
        try {
            c.Build();
            // Reached only when construction succeeds. An exception of another type is not caught
            // here and fails the test through the framework.
            ADD_FAILURE() << "built";
        } catch (const std::invalid_argument& e) {
            // Looks for the text anywhere in the message, so wording around it may change without
            // breaking the case.
            EXPECT_NE(std::string(e.what()).find(k.message), std::string::npos) << e.what();
        }
        // A screen built without a ready advert normally leaves one subscription on the provider.
        // After a failed construction there must be none, or a later advert would call into a
        // button wrapper that was never completed.
        EXPECT_EQ(c.ads->SubscriberCount(), 0u) << "nothing is left listening";
    }
}

TEST(ChestBoxConfiguration, TheLoadingPictureMustBeADirectChildOfTheButton) {
    ChestBoxScene c;
    // Moves the picture one level down, under a new Frame inside the button. It is still a
    // descendant with the right name, so a search through all levels would find it, while a lookup
    // among direct children does not.
    c.adsLoadImage->Node().SetParent(&c.s.AddRect(c.adsOpen->Owner(), "Frame").Node());
    EXPECT_THROW(CB::AdsButtonImpl(*c.adsOpen, c.ads), std::invalid_argument);
    EXPECT_THROW(CB::AdsButtonImpl(*c.adsOpen, nullptr), std::invalid_argument);
}

TEST(ChestBoxConfiguration, AMissingClipEndsTheGameWhenTheChestReachesThatMoment) {
    ChestBoxScene c;
    // Cleared before Build, which still succeeds: a clip is looked up when its moment plays, not
    // when the screen is made.
    c.sounds->flash = nullptr;
    c.Build();
    c.Frame();
    c.Tap(*c.freeOpen);
    // Stops a tenth of a second short of the flash, which proves that the three earlier sounds
    // work and that nothing has ended the game so far.
    c.RunFor(CB::ChestBoxAnimator::FlashTime - 0.1);
    EXPECT_EQ(c.Sounds(), (std::vector<std::string>{"Key", "FallChest", "OpenChest"}));
    // The further 0.3 s carries the animation about 0.2 s past the flash. The time passes in the
    // death test's child process, so the scene in this process stays where it was.
    EXPECT_DEATH(c.RunFor(0.3), "\\[error\\] Audio clip with name Flash does not exists");
}

TEST(ChestBoxConfiguration, AChestBoxWithoutItsSoundHolderIsReportedAndEndsTheGameAtItsFirstSound) {
    ChestBoxScene c;
    c.s.Scene().DestroyImmediate(*c.sounds);
    // The capture has to exist before Build, because the report is written while the screen is
    // being built.
    bw::LogCapture log;
    c.Build();
    EXPECT_TRUE(log.Contains("The chest box has no ChestBoxSoundReferenceHolder on its root object",
                             bw::LogLevel::Error));
    c.Frame();
    c.Tap(*c.freeOpen);
    // The whole holder is gone, so the first sound of the opening, Key, is the one named. Half a
    // second is enough to reach it.
    EXPECT_DEATH(c.RunFor(0.5), "\\[error\\] Audio clip with name Key does not exists");
}

TEST(ChestBoxConfiguration, WithNothingLeftToWinAndNoDefaultPrizeBuildingIsFatal) {
    ChestBoxScene c;
    c.catalogue.BuyAll();
    // With everything bought the choice falls back to the default prize, and id 999 belongs to
    // none of the three catalogue products. The prize is settled during Build, so the error comes
    // there and not at the opening.
    c.settings->defaultPrizeId = 999;
    EXPECT_DEATH(c.Build(), "\\[error\\] Product with id 999 does not exists");
}

TEST(ChestBoxConfiguration, ThePackagesSampleAdvertProviderEnablesTheButtonAtOnce) {
    ChestBoxScene c;
    auto sample = std::make_shared<Ads::SampleScreenAdsImpl>();
    // Wraps the scene's button directly, without a chest box screen around it, so that nothing
    // else changes its state during the test.
    CB::AdsButtonImpl button(*c.adsOpen, sample);
    EXPECT_TRUE(c.adsOpen->interactable);
    EXPECT_FALSE(c.adsLoadImage->ActiveSelf());
    // Disabled by hand, a later advert no longer reaches it: it unsubscribed.
    button.SetDisable();
    sample->RewardLoaded();
    EXPECT_FALSE(c.adsOpen->interactable);
    EXPECT_TRUE(c.adsLoadImage->ActiveSelf());
    button.SetEnable();
    EXPECT_TRUE(c.adsOpen->interactable);
}

// ---- scene data ----

TEST(ChestBoxSceneData, TheScreensBehavioursAreReadFromSceneDataAndWorkTogether) {
    // Here the scene object supplies only the services: catalogue, audio, canvas and settings. Its
    // own screen is never built; the screen under test is a second one, loaded from the JSON
    // below.
    ChestBoxScene c;
    bw::ComponentRegistry& registry = c.catalogue.registry;
    // All three groups of types must be registered before LoadInto, since the tree names its
    // components by type string.
    CB::RegisterChestBoxTypes(registry);
    bw::RegisterUiTypes(registry);
    bw::RegisterAnimationTypes(registry);
    for (const char* name :
         {"Packages.Scripts.Runtime.Screens.ChestBox.ChestBoxReferenceHolderMono",
          "Packages.Scripts.Runtime.Screens.ChestBox.ChestBoxSoundReferenceHolderMono",
          "Packages.Scripts.Runtime.Screens.ChestBox.ChestBoxAnimationEventsMono",
          "Packages.Scripts.Runtime.Screens.ChestBox.ChestBoxSettingsMono",
          "Packages.Scripts.Runtime.Screens.ChestBox.ChestBoxProgressPanelReferenceHolderMono"})
        EXPECT_TRUE(registry.Has(name)) << name;

    bw::AssetLibrary& library = c.catalogue.library;
    // The controller and the clips go into the library before loading, because the tree refers to
    // them by name, such as "ChestBox" and "ChestKey".
    auto animator = CB::MakeChestBoxAnimator();
    library.Add(animator);
    // These names differ from the clips of the code-built scene (Key, OpenChest and so on), so the
    // sounds listed at the end can only come from the loaded holder.
    for (const char* clip : {"ChestKey", "ChestOpen", "ChestFall", "ChestFlash"})
        library.Add(Clip(clip));

    // Makes a button object with a rectangle, an image and a button component. The explicit
    // json::array calls matter: a braced list made only of pairs that start with a string becomes
    // an object instead of an array.
    auto button = [](const std::string& name, json children = json::array()) {
        return json{{"name", name},
                    {"components", json::array({{{"type", "UiRect"}, {"fields", {{"sizeDelta", {300, 120}}}}},
                                                {{"type", "Image"}},
                                                {{"type", "Button"}}})},
                    {"children", std::move(children)}};
    };
    // References to objects are written as paths from the screen's root, so the nested layouts
    // need the "Presets/" prefix while the direct children need just their name.
    const json tree = {
        {"name", "ChestBoxScreen"},
        {"components", json::array({{{"type", "UiRect"}},
                                    {{"type", CB::ChestBoxReferenceHolderMono::TypeName},
                                     {"fields",
                                      {{"background", "Background"},
                                       {"panelTitle", "PanelTitle"},
                                       {"chestObject", "ChestObject"},
                                       {"buttonAdsOpen", "ButtonAdsOpen"},
                                       {"buttonNoThanks", "ButtonNoThanks"},
                                       {"buttonFreeOpen", "ButtonFreeOpen"},
                                       {"buttonPickUp", "ButtonPickUp"},
                                       {"screenPresetChestBox", "Presets/ScreenPresetChestBox"},
                                       {"screenPresetOpenClicked", "Presets/ScreenPresetOpenClicked"},
                                       {"screenPresetOpenForFree", "Presets/ScreenPresetOpenForFree"}}}},
                                    {{"type", CB::ChestBoxSoundReferenceHolderMono::TypeName},
                                     {"fields",
                                      {{"key", "ChestKey"},
                                       {"openChest", "ChestOpen"},
                                       {"fallChest", "ChestFall"},
                                       {"flash", "ChestFlash"}}}}})},
        {"children",
         json::array(
             {{{"name", "Background"}},
              {{"name", "PanelTitle"}},
              {{"name", "ChestObject"},
               {"components",
                json::array({{{"type", "AnimationController"}, {"fields", {{"controller", "ChestBox"}}}},
                             {{"type", CB::ChestBoxAnimationEventsMono::TypeName}}})},
               {"children", json::array({{{"name", "Body"},
                                          {"children", json::array({{{"name", "Lid"}}, {{"name", "Lock"}}})}},
                                         {{"name", "Glow"}, {"active", false}}})}},
              button("ButtonAdsOpen", json::array({{{"name", "ImageAdsLoad"}}})),
              button("ButtonNoThanks"),
              button("ButtonFreeOpen"),
              button("ButtonPickUp"),
              {{"name", "Presets"},
               {"children", json::array({{{"name", "ScreenPresetChestBox"}},
                                         {{"name", "ScreenPresetOpenClicked"}},
                                         {{"name", "ScreenPresetOpenForFree"}}})}}})},
    };
    // Loaded under the canvas object of the test scene.
    bw::SceneObject& root =
        bw::ObjectTreeJson::LoadInto(c.s.Scene(), tree, &c.s.Provider().Owner(), {&registry, &library});
    auto* holder = root.GetComponent<CB::ChestBoxReferenceHolderMono>();
    auto* sounds = root.GetComponent<CB::ChestBoxSoundReferenceHolderMono>();
    // These are assertions because both pointers are dereferenced below; carrying on with a null
    // one would crash the test program.
    ASSERT_NE(holder, nullptr);
    ASSERT_NE(sounds, nullptr);
    const std::pair<bw::SceneObject*, const char*> references[] = {
        {holder->Background(), "Background"},
        {holder->PanelTitle(), "PanelTitle"},
        {holder->ChestObject(), "ChestObject"},
        {holder->ButtonAdsOpen(), "ButtonAdsOpen"},
        {holder->ButtonNoThanks(), "ButtonNoThanks"},
        {holder->ButtonFreeOpen(), "ButtonFreeOpen"},
        {holder->ButtonPickUp(), "ButtonPickUp"},
        {holder->ScreenPresetChestBox(), "Presets/ScreenPresetChestBox"},
        {holder->ScreenPresetOpenClicked(), "Presets/ScreenPresetOpenClicked"},
        {holder->ScreenPresetOpenForFree(), "Presets/ScreenPresetOpenForFree"},
    };
    // Finds the object again by the same path from the root and compares addresses, so a reference
    // to another object of the same name would fail.
    for (const auto& [object, path] : references)
        EXPECT_EQ(object, &root.Node().Find(path)->Owner()) << path;
    EXPECT_EQ(holder->ThisTransform(), &root.Node());
    EXPECT_EQ(sounds->Key()->Name(), "ChestKey");
    EXPECT_EQ(sounds->OpenChest()->Name(), "ChestOpen");
    EXPECT_EQ(sounds->FallChest()->Name(), "ChestFall");
    EXPECT_EQ(sounds->Flash()->Name(), "ChestFlash");

    // Saved and read back, the references keep their paths.
    const json saved = bw::ObjectTreeJson::Save(root, {&registry, &library});
    // Index 1 is the reference holder, after the UiRect at index 0. A nested reference is the
    // telling one: saving just the object's name would lose "Presets/".
    EXPECT_EQ(saved["components"][1]["fields"]["screenPresetOpenClicked"], "Presets/ScreenPresetOpenClicked");

    // The chest box built on it opens its chest with its own sounds.
    CB::ChestBoxImpl box(*holder, *c.catalogue.container, *c.settings, c.s.Pending(), c.rewardUi.audioPlayer,
                         c.rewardUi.flights, c.rewardUi.counter, c.ads, c.analytics);
    c.Frame();
    c.env.Audio().ClearStarts();
    // Presses the button by code, so the result does not depend on where the loaded buttons lie on
    // the canvas.
    box.ButtonFreeOpen()->Press();
    c.RunFor(1.5);
    // The list is read from the shared audio environment, which records this box's sounds because
    // it was given the scene's audio player.
    EXPECT_EQ(c.Sounds(), (std::vector<std::string>{"ChestKey", "ChestFall", "ChestOpen", "ChestFlash"}));
    EXPECT_NE(holder->ChestObject()->Node().Find("HatModel"), nullptr);
}

}  // namespace
