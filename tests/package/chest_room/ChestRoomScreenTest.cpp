// The chest room in a live scene: keys, the chests' appearance, taps, adverts, layouts and the
// prize of each chest at its flash.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "package/chest_room/ChestRoomPresenterImpl.h"
#include "package/chest_room/ChestRoomSoundImpl.h"
#include "package/chest_room/SmallChestAnimator.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "tests/package/chest_room/ChestRoomTestScene.h"

namespace {

using namespace chestroomtest;

// Length of one frame at 60 per second. The timing checks express their tolerances in it, so it
// has to match the step the scene takes per frame.
constexpr double FrameSeconds = 1.0 / 60.0;
// Colour of a spent key. It is compared for exact equality, so the panel has to write these very
// values.
const bw::Color Dimmed{0.3f, 0.3f, 0.3f, 1};

// Names of the clips started on the silent device, in order.
std::vector<std::string> Played(RoomScene& r) {
    // The device's list grows until ClearStarts is called, so a test that wants the sounds of one
    // action clears it just before.
    std::vector<std::string> names;
    for (const auto& start : r.env.Audio().Starts())
        names.push_back(start.clip);
    return names;
}

std::size_t CountOf(const std::vector<std::string>& names, const std::string& name) {
    return static_cast<std::size_t>(std::count(names.begin(), names.end(), name));
}

// A later visit whose main prize hides behind opening 6, 7 or 8: the first reveals are diamonds.
void PrizeLate(RoomScene& r) {
    // Call this before Build, so that the room is made with the flag and both chances already in
    // place.
    r.properties->SetChestRoomFirstLaunch(true);
    r.settings->firstChance = 0;
    r.settings->secondChance = 0;
}

TEST(ChestRoom, EveryShowLightsThreeKeysWhateverWasStored) {
    for (int stored : {-2, 0, 1, 3, 7}) {
        SCOPED_TRACE(testing::Message() << "stored " << stored);
        RoomScene r;
        // Stored before Build because the first check reads the panel before Show has run: -2
        // lights no key, 7 lights three.
        GameState::ScreenPropertiesImpl().SetChestRoomKeysAmount(stored);
        r.Build();
        EXPECT_EQ(r.LitKeys(), static_cast<std::size_t>(std::clamp(stored, 0, 3)))
            << "the panel shows the store";
        // Show overwrites the store as well as the panel, so even a stored 7 reads back as 3.
        r.room->Show();
        EXPECT_EQ(r.LitKeys(), 3u);
        EXPECT_EQ(r.StoredKeys(), 3);
        r.Frame();
        EXPECT_EQ(r.ActiveLayout(), r.presetMain);
        EXPECT_TRUE(r.presetMain->ActiveSelf());
        EXPECT_FALSE(r.presetNoKeys->ActiveSelf());
    }
}

TEST(ChestRoom, TheFirstShowMarksTheRoomAsShownAndTheNextVisitDrawsByTheChances) {
    RoomScene r;
    // Chances of 0 are in force from the start, which shows that the first visit does not follow
    // them: its main prize still comes early.
    r.settings->firstChance = 0;
    r.settings->secondChance = 0;
    r.Build();
    EXPECT_FALSE(r.properties->ChestRoomFirstLaunch());
    // The first visit ever: the main prize is among the first three reveals.
    std::vector<bool> first;
    first.reserve(3);
    // The presenter is asked directly, with no chest opened. Each call takes the next reveal, so
    // the three calls stand for the first three openings.
    for (int reveal = 0; reveal < 3; ++reveal)
        first.push_back(r.room->Presenter().GetProduct() == r.room->Presenter().MainPrize());
    EXPECT_EQ(std::count(first.begin(), first.end(), true), 1);
    r.room->Show();
    EXPECT_TRUE(r.properties->ChestRoomFirstLaunch());
    // Read back through a separate accessor, so the flag must have reached the store and not just
    // the object the room was given.
    EXPECT_EQ(GameState::ScreenPropertiesImpl().ChestRoomFirstLaunch(), true) << "stored";

    // The next visit's room draws by the chances: 0 and 0 put the main prize at 6, 7 or 8.
    r.Build();
    // Reveals are counted from zero here: 0 to 5 are the six that come before the earliest
    // possible place, 6.
    for (int reveal = 0; reveal < 6; ++reveal)
        EXPECT_EQ(r.room->Presenter().GetProduct(), r.catalogue.Find(DiamondChestId)) << "reveal " << reveal;
}

TEST(ChestRoom, ChestsAppearOneAfterAnotherATenthOfASecondApartInChildOrder) {
    RoomScene r;
    // The clips are counted at the end, so sound is turned on in the store before the room is
    // built.
    GameState::ScreenPropertiesImpl().SetIsSound(true);
    r.Build();
    r.Frame();
    // Drops whatever building the room and its first frame started, leaving the sounds that follow
    // Show.
    r.env.Audio().ClearStarts();
    r.room->Show();
    const double shown = bw::Time::Now();
    // -1 marks a chest not seen yet. The loop fills each entry once, at the first frame that finds
    // the chest active.
    std::vector<double> appeared(r.chests.size(), -1);
    // 90 frames are 1.5 s, enough for nine chests: the last is due 0.8 s after the first.
    for (int frame = 0; frame < 90; ++frame) {
        r.Frame();
        for (std::size_t i = 0; i < r.chests.size(); ++i) {
            if (appeared[i] < 0 && r.chests[i].chestObject->ActiveSelf())
                appeared[i] = bw::Time::Now() - shown;
        }
    }
    for (std::size_t i = 0; i < r.chests.size(); ++i) {
        ASSERT_GE(appeared[i], 0) << "chest " << i;
        // Appearances are noticed at frame ends, so a gap can be off by one frame; the extra
        // hundredth absorbs rounding. Chest 3, for example, is due 0.3 s after chest 0, give or
        // take about 0.017 s.
        EXPECT_NEAR(appeared[i] - appeared[0], 0.1 * static_cast<double>(i), 1.01 * FrameSeconds)
            << "chest " << i;
    }
    EXPECT_LE(appeared[0], 1.01 * FrameSeconds);
    // Each chest was heard appearing and landing, once.
    r.RunFor(1.0);
    const auto played = Played(r);
    EXPECT_EQ(CountOf(played, "ShowChest"), r.chests.size());
    EXPECT_EQ(CountOf(played, "FallChest"), r.chests.size());
}

TEST(ChestRoom, ChestsIdleWithRandomMovesOnceShown) {
    RoomScene r(3);
    r.Build();
    r.ShowAndSettle();
    std::set<std::string> states;
    // Ten seconds of frames give the random choice time to reach every move. The set merges the
    // states of the three chests, so a move counts if any one of them made it.
    for (int frame = 0; frame < 600; ++frame) {
        r.Frame();
        for (const ChestParts& chest : r.chests)
            states.insert(chest.animator->CurrentStateName());
    }
    for (const char* move : {"Move1", "Move2", "Move3", "Idle"})
        EXPECT_TRUE(states.count(move)) << move;
}

TEST(ChestRoom, TheKeysPanelFollowsKeysSetThroughTheCallersAccessorOnly) {
    RoomScene r;
    r.Build();
    r.room->Show();
    ASSERT_EQ(r.LitKeys(), 3u);
    // Another accessor writes the same stored key but does not announce it to the panel.
    GameState::ScreenPropertiesImpl().SetChestRoomKeysAmount(1);
    EXPECT_EQ(r.StoredKeys(), 1);
    EXPECT_EQ(r.LitKeys(), 3u);
    // This accessor is the one Build handed to the room, so the panel follows at once: the third
    // key dims and the first two stay lit.
    r.properties->SetChestRoomKeysAmount(2);
    EXPECT_EQ(r.LitKeys(), 2u);
    EXPECT_TRUE(r.KeyLit(1));
    EXPECT_EQ(r.keys[2]->color, Dimmed);
}

TEST(ChestRoom, SpendingAKeyDimsTheLastLitKeyOnly) {
    RoomScene r;
    r.Build();
    r.ShowAndSettle();
    r.TapChest(0);
    // Lit keys stay a run from the left. Going from 3 to 2 dims index 2, and the next tap, from 2
    // to 1, dims index 1.
    EXPECT_EQ(r.StoredKeys(), 2);
    EXPECT_TRUE(r.KeyLit(0));
    EXPECT_TRUE(r.KeyLit(1));
    EXPECT_EQ(r.keys[2]->color, Dimmed);
    r.TapChest(4);
    EXPECT_EQ(r.StoredKeys(), 1);
    EXPECT_TRUE(r.KeyLit(0));
    EXPECT_EQ(r.keys[1]->color, Dimmed);
    EXPECT_EQ(r.keys[2]->color, Dimmed);
    // An opened chest no longer takes taps: no key is spent on it.
    r.TapChest(4);
    EXPECT_EQ(r.StoredKeys(), 1);
    EXPECT_EQ(r.LitKeys(), 1u);
    // The repeated tap did not fall through to an advert either.
    EXPECT_EQ(r.ads->shownCount, 0);
}

TEST(ChestRoom, TheThirdTapSwitchesToTheNoKeysLayoutAndBadgesTheClosedChests) {
    RoomScene r;
    r.Build();
    r.ShowAndSettle();
    r.TapChest(0);
    r.TapChest(1);
    // Two taps leave one key, so the default layout stays and no chest carries a badge yet.
    EXPECT_EQ(r.ActiveLayout(), r.presetMain);
    for (const ChestParts& chest : r.chests)
        EXPECT_FALSE(chest.adsImage->ActiveSelf());
    r.TapChest(2);
    EXPECT_EQ(r.ActiveLayout(), r.presetNoKeys);
    EXPECT_TRUE(r.presetNoKeys->ActiveSelf());
    EXPECT_FALSE(r.presetMain->ActiveSelf());
    // Chests 0 to 2 were opened with keys, so the badge belongs on index 3 and above.
    for (std::size_t i = 0; i < r.chests.size(); ++i)
        EXPECT_EQ(r.chests[i].adsImage->ActiveSelf(), i >= 3) << "chest " << i;
    EXPECT_EQ(r.LitKeys(), 0u);

    // No advert ready: a tap does nothing and reports nothing.
    r.TapChest(5);
    EXPECT_FALSE(r.chests[5].Opened());
    EXPECT_EQ(r.ads->shownCount, 0);
    // With one ready the chest opens only once the advert has paid out.
    r.ads->SetRewardLoaded(true);
    r.TapChest(5);
    EXPECT_EQ(r.ads->shownCount, 1);
    // Time alone must not open the chest while the advert is still running, hence the idle frames
    // before the check.
    r.Frame(5);
    EXPECT_FALSE(r.chests[5].Opened());
    r.ads->CompleteReward();
    // No frame passes after the reward, so the chest has to be marked opened inside the reward
    // callback itself.
    EXPECT_TRUE(r.chests[5].Opened());
    EXPECT_FALSE(r.chests[5].adsImage->ActiveSelf());
    EXPECT_TRUE(r.chests[6].adsImage->ActiveSelf());
    // An opening paid for by an advert takes no key: the store stays at 0 and does not go below
    // it. Closed chests remain, so the layout does not change.
    EXPECT_EQ(r.StoredKeys(), 0);
    EXPECT_EQ(r.ActiveLayout(), r.presetNoKeys);

    // A skipped advert leaves the chest closed and the layout as it was.
    r.ads->SetRewardLoaded(true);
    // The tap does show an advert, since one was made ready again; skipping it is what keeps the
    // chest closed.
    r.TapChest(7);
    r.ads->SkipReward();
    r.Frame();
    EXPECT_FALSE(r.chests[7].Opened());
    EXPECT_EQ(r.ActiveLayout(), r.presetNoKeys);
    EXPECT_TRUE(r.analytics->events.empty());
}

TEST(ChestRoom, TheKeysAdvertBringsBackTheKeysTheDefaultLayoutAndRemovesTheBadges) {
    RoomScene r;
    r.Build();
    r.ShowAndSettle();
    for (std::size_t i : {0u, 1u, 2u})
        r.TapChest(i);
    // Gives the no-keys layout a few frames to put its button on screen before the button is
    // checked and tapped.
    r.Frame(5);
    ASSERT_TRUE(r.getKeys->Owner().ActiveInHierarchy()) << "offered in the no-keys layout";
    r.TapGetKeys();
    // The click is reported at the tap and the receipt after the reward, so at this point the list
    // holds one event.
    EXPECT_EQ(r.analytics->events, (std::vector<std::string>{"GetMoreKeysClicked"}));
    EXPECT_EQ(r.ads->shownCount, 1);
    EXPECT_EQ(r.ActiveLayout(), r.presetNoKeys) << "nothing before the reward";
    r.ads->CompleteReward();
    EXPECT_EQ(r.analytics->events, (std::vector<std::string>{"GetMoreKeysClicked", "GetMoreKeysReceived"}));
    EXPECT_EQ(r.ActiveLayout(), r.presetMain);
    EXPECT_TRUE(r.presetMain->ActiveSelf());
    EXPECT_FALSE(r.presetNoKeys->ActiveSelf());
    EXPECT_EQ(r.LitKeys(), 3u);
    EXPECT_EQ(r.StoredKeys(), 3);
    for (const ChestParts& chest : r.chests)
        EXPECT_FALSE(chest.adsImage->ActiveSelf());

    // The new keys open chests again, one key each.
    r.TapChest(8);
    // With the store back at 3, chest 8 opens by key and without an advert, leaving 2.
    EXPECT_TRUE(r.chests[8].Opened());
    EXPECT_EQ(r.StoredKeys(), 2);
    EXPECT_EQ(r.LitKeys(), 2u);
}

TEST(ChestRoom, AnOpenedChestIgnoresASecondAdvertCallback) {
    RoomScene r;
    PrizeLate(r);
    r.Build();
    r.ShowAndSettle();
    // Uses up the three keys and waits for each flash, so those payments are finished before the
    // amount is noted. With PrizeLate the fourth opening is diamonds too.
    for (std::size_t i : {0u, 1u, 2u})
        r.OpenAndReveal(i);
    const int before = r.Amount();
    r.ads->SetRewardLoaded(true);
    // The first advert has not paid out when the second tap comes, so chest 5 is still closed and
    // accepts it. Two adverts are then shown for one chest.
    r.TapChest(5);
    r.ads->SetRewardLoaded(true);
    r.TapChest(5);
    EXPECT_EQ(r.ads->shownCount, 2);
    r.ads->CompleteReward();
    r.RunFor(1.0);
    EXPECT_TRUE(r.chests[5].Opened());
    int models = 0;
    // Counted by hand because PrizeModel stops at its first match and would hide a second copy.
    for (std::size_t i = 0; i < r.chests[5].holder->Node().ChildCount(); ++i)
        models += r.chests[5].holder->Node().Child(i).Owner().Name() == "DiamondsChestModel" ? 1 : 0;
    EXPECT_EQ(models, 1);
    const int paid = r.Amount() - before;
    // One payment lies between 20 and 100, since the upper end of the settings' range, 101, is
    // excluded.
    EXPECT_GE(paid, 20);
    EXPECT_LT(paid, 101);
}

TEST(ChestRoom, OpeningTheLastClosedChestAlwaysEndsOnTheAllOpenedLayout) {
    // The two flags choose how chests after the third are opened: with keys refilled once by the
    // keys advert, or with one advert per chest. Three chests need neither.
    struct Case {
        const char* name;
        int chests;
        bool restoreAfterThree;
        bool advertForTheRest;
    };
    const Case cases[] = {
        {"three chests, the last key opens the last chest", 3, false, false},
        {"four chests, the fourth after the keys advert", 4, true, false},
        {"four chests, the fourth for an advert", 4, false, true},
        {"nine chests, six for adverts", 9, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RoomScene r(c.chests);
        r.Build();
        r.ShowAndSettle();
        for (std::size_t i = 0; i < r.chests.size(); ++i) {
            // By index 3 the three starting keys are spent. The frames let the no-keys layout show
            // the button that is tapped next.
            if (i == 3 && c.restoreAfterThree) {
                r.Frame(3);
                r.TapGetKeys();
                r.ads->CompleteReward();
            }
            // The order matters: an advert must be ready before the tap, or the tap does nothing,
            // and must be completed after it, or the chest stays closed.
            if (i >= 3 && c.advertForTheRest) r.ads->SetRewardLoaded(true);
            r.TapChest(i);
            if (i >= 3 && c.advertForTheRest) r.ads->CompleteReward();
            // While a chest is still closed the final layout must not show. The last chest is left
            // out because it is the one that brings it.
            if (i + 1 < r.chests.size()) {
                EXPECT_NE(r.ActiveLayout(), r.presetAllOpened) << "after chest " << i;
            }
        }
        for (const ChestParts& chest : r.chests)
            EXPECT_TRUE(chest.Opened());
        // With three chests the same tap spends the last key and opens the last chest, so both the
        // no-keys and the all-opened layouts would apply. The latter has to win.
        EXPECT_EQ(r.ActiveLayout(), r.presetAllOpened);
        r.Frame();
        EXPECT_TRUE(r.presetAllOpened->ActiveSelf());
        EXPECT_FALSE(r.presetNoKeys->ActiveSelf());
        EXPECT_FALSE(r.presetMain->ActiveSelf());
    }
}

TEST(ChestRoom, AChestsPrizeAppearsAndIsPaidAtItsFlashNotAtTheTap) {
    RoomScene r;
    // Makes the first opening a diamond prize, so that it has an amount to pay.
    PrizeLate(r);
    GameState::ScreenPropertiesImpl().SetIsSound(true);
    GameState::ScreenPropertiesImpl().SetAmount(500);
    r.Build();
    r.ShowAndSettle();
    r.env.Audio().ClearStarts();
    ChestParts& chest = r.chests[3];
    r.TapChest(3);
    const double tapped = bw::Time::Now();
    // Stops two frames short of the flash, leaving room for frame rounding. On every frame until
    // then the chest is opened but shows no prize and pays nothing.
    while (bw::Time::Now() - tapped < CR::SmallChestAnimator::FlashTime - 2 * FrameSeconds) {
        EXPECT_TRUE(chest.Opened());
        EXPECT_FALSE(chest.panelProduct->ActiveSelf());
        EXPECT_EQ(chest.PrizeModel(), nullptr);
        EXPECT_EQ(r.Amount(), 500);
        r.Frame();
    }
    EXPECT_EQ(CountOf(Played(r), "Flash"), 0u);
    // Four frames carry the time from about two frames before the flash to about two after it.
    r.RunFor(4 * FrameSeconds);
    EXPECT_TRUE(chest.panelProduct->ActiveSelf());
    bw::SceneObject* model = chest.PrizeModel();
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->Name(), "DiamondsChestModel");
    const int paid = r.Amount() - 500;
    EXPECT_GE(paid, 20);
    EXPECT_LT(paid, 101);
    // The copy's label shows the amount paid.
    EXPECT_EQ(model->GetComponentInChildren<bw::Text>(true)->text, std::to_string(paid));
    // Placed as the settings say: scale x 2, the product's angles, offset from the chest.
    EXPECT_NEAR(glm::length(model->Node().LocalScale() - bw::Vec3(2, 2, 2)), 0.0f, 1e-4f);
    // A quaternion and its negative are the same rotation, so the sign is dropped; a value near 1
    // means equal angles.
    EXPECT_GT(std::abs(glm::dot(model->Node().Rotation(), bw::EulerToQuat({0, 30, 0}))), 0.9999f);
    // The product's position (0, 0.5, 0) plus the settings' offset (0, 0, -10).
    EXPECT_NEAR(glm::length(model->Node().LocalPosition() - bw::Vec3(0, 0.5f, -10)), 0.0f, 1e-3f);
    const auto played = Played(r);
    EXPECT_EQ(CountOf(played, "Key"), 1u);
    EXPECT_EQ(CountOf(played, "OpenSmallChest"), 1u);
    EXPECT_EQ(CountOf(played, "Flash"), 1u);
    EXPECT_EQ(CountOf(played, "OpenChest"), 0u) << "the holder's OpenChest clip is not the room's";
    EXPECT_EQ(CountOf(played, "ShowPanel"), 0u);
    // The diamonds fly to the counter, which counts them onto what it showed (built at 0).
    r.RunFor(2.0);
    // The stored amount began at 500 but the counter's text at 0. If 60 is paid, the store holds
    // 560 and the counter reads 60.
    EXPECT_EQ(r.rewardUi.counterText->text, std::to_string(paid));
}

TEST(ChestRoom, TheFirstVisitEverFindsTheMainPrizeWithItsThreeKeys) {
    // The draw is random, so several seeds are tried. Seeding before the scene is made keeps each
    // run repeatable.
    for (std::uint64_t seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        bw::Random::Seed(seed);
        RoomScene r;
        r.Build();
        // The main prize is the first unbought listed product, shown above the chests.
        EXPECT_EQ(r.room->Presenter().MainPrize(), r.catalogue.Find(HatId));
        // Build alone has put the model there, before Show. The count must be exactly one for
        // Child(0) below to be the right object.
        ASSERT_EQ(r.objectPlace->Node().ChildCount(), 1u);
        const bw::SceneNode& shown = r.objectPlace->Node().Child(0);
        EXPECT_EQ(shown.Owner().Name(), "HatModel");
        EXPECT_NEAR(glm::length(shown.LocalScale() - bw::Vec3(50, 50, 50)), 0.0f, 1e-3f);
        EXPECT_NEAR(glm::length(shown.LocalPosition() - bw::Vec3(0, 0.5f, -70)), 0.0f, 1e-3f);

        r.ShowAndSettle();
        EXPECT_TRUE(r.objectPlace->ActiveSelf());
        // Opened in an order unlike their places on screen.
        for (std::size_t i : {7u, 2u, 4u})
            r.OpenAndReveal(i);
        EXPECT_FALSE(r.objectPlace->ActiveSelf()) << "the won main prize no longer waits above the chests";
        // Which of the three openings holds the hat depends on the seed, so the names are counted
        // and not compared in order.
        std::vector<std::string> prizes;
        for (std::size_t i : {7u, 2u, 4u})
            prizes.push_back(r.chests[i].PrizeModel()->Name());
        EXPECT_EQ(std::count(prizes.begin(), prizes.end(), "HatModel"), 1);
        EXPECT_EQ(std::count(prizes.begin(), prizes.end(), "DiamondsChestModel"), 2);
        // Winning the product both unlocks it in its group, Skins, and puts it on as the active
        // one of its type, skin.
        EXPECT_TRUE(r.catalogue.container->IsProductAvailable("Skins", HatId));
        EXPECT_TRUE(r.catalogue.container->IsProductActive("skin", HatId));
        EXPECT_EQ(
            std::count(r.analytics->events.begin(), r.analytics->events.end(), "NewItemApplied:HatModel"), 1);
    }
}

TEST(ChestRoom, EveryRevealAfterTheMainPrizeIsADiamondChest) {
    RoomScene r;
    r.properties->SetChestRoomFirstLaunch(true);
    // The checks on chests 3 and up rely on the main prize having come within the first three
    // openings.
    r.settings->firstChance = 100;
    // With the upper end excluded, this range yields exactly 40 each time, so six chests must pay
    // 240.
    r.settings->rangeOfCrystals = {40, 41};
    r.Build();
    r.ShowAndSettle();
    for (std::size_t i = 0; i < 3; ++i)
        r.OpenAndReveal(i);
    r.ads->SetRewardLoaded(true);
    const int before = r.Amount();
    for (std::size_t i = 3; i < r.chests.size(); ++i) {
        r.ads->SetRewardLoaded(true);
        r.TapChest(i);
        r.ads->CompleteReward();
    }
    // The six chests were opened with no wait between them, so one second after the last covers
    // all their flashes.
    r.RunFor(1.0);
    for (std::size_t i = 3; i < r.chests.size(); ++i)
        EXPECT_EQ(r.chests[i].PrizeModel()->Name(), "DiamondsChestModel") << "chest " << i;
    EXPECT_EQ(r.Amount() - before, 6 * 40);
}

TEST(ChestRoomSound, EachSoundTakesItsClipFromTheHolder) {
    CR::ChestRoomSoundReferenceHolderMono holder;
    // Each clip is a separate object, so comparing pointers tells exactly which field a sound was
    // taken from.
    holder.key = Clip("Key");
    holder.openChest = Clip("OpenChest");
    holder.openSmallChest = Clip("OpenSmallChest");
    holder.showPanel = Clip("ShowPanel");
    holder.flash = Clip("Flash");
    holder.showChest = Clip("ShowChest");
    holder.fallChest = Clip("FallChest");
    const CR::ChestRoomSoundImpl sounds(holder);
    // The names do not match one to one: the OpenChest sound takes the openSmallChest clip, and
    // the holder's openChest clip answers none of these sounds.
    const std::pair<CR::Sound, std::shared_ptr<bw::SoundClip>> table[] = {
        {CR::Sound::Key, holder.key},
        {CR::Sound::OpenChest, holder.openSmallChest},
        {CR::Sound::ShowPanel, holder.showPanel},
        {CR::Sound::Flash, holder.flash},
        {CR::Sound::ShowChest, holder.showChest},
        {CR::Sound::FallChest, holder.fallChest},
    };
    // The sound's name is added to a failure, since two differing pointers would not tell which
    // row broke.
    for (const auto& [sound, clip] : table)
        EXPECT_EQ(sounds.GetAudioClip(sound), clip) << CR::SoundName(sound);
}

}  // namespace

namespace {

using namespace chestroomtest;

// Each block builds its own scene, because the first one leaves its scene unloaded and unusable.
TEST(ChestRoomLifetime, TheRoomAndItsSceneMayEndInEitherOrderMidOpening) {
    {
        RoomScene r;
        r.Build();
        r.ShowAndSettle();
        r.TapChest(0);
        r.RunFor(0.3);
        // The scene goes first (a reload), the room's classes afterwards.
        r.s.Engine().Scenes().Unload();
        // The chests and holders the room was given are gone by now, so its destructor must not
        // reach into them. The scene pointers kept in r are dead too.
        r.room.reset();
    }
    {
        RoomScene r;
        r.Build();
        r.ShowAndSettle();
        r.TapChest(0);
        r.RunFor(0.3);
        // Noted before the flash, so chest 0 has paid nothing yet and a late payment would show up
        // as a difference.
        const int before = r.Amount();
        // The room's classes go first; the chest's animation runs on to its flash.
        r.room.reset();
        r.RunFor(1.0);
        // The button is still on the canvas, but with the room gone a tap must neither open the
        // chest nor pay.
        r.TapChest(1);
        r.RunFor(1.0);
        EXPECT_EQ(r.Amount(), before);
        EXPECT_FALSE(r.chests[1].Opened());
    }
}

}  // namespace
