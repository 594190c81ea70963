// Running on road, flying over everything else, the sounds that go with it, the fart effects
// and water.

#include "platform/render/SpriteRenderer.h"
#include "tests/gameplay/RaceFixture.h"

namespace gameplay_test {
namespace {

// Checks flight over water and running on road together with what depends on them: fat burned,
// sounds, effects, the gauge sprite and falling in. A periodic check, every 0.1 s, looks for road
// ahead; it takes off, burns or lands the character, and an empty gauge turns flight into a fall.
// Stand loads a character that stays in place until Press, so burning can be measured without
// movement. Tests that need a long flight call Fill after the first frame, while the water tests
// start the fall themselves.
class FartingWaterTest : public RaceTest {
  protected:
    // A character standing still over road (`overWater` false) or over open water.
    Racer Stand(bool isPlayer, bool overWater) {
        Racer racer;
        Load([&](bw::Scene& s) {
            Services(s);
            if (overWater) {
                WaterVolume(s, {0, -2, 0}, {400, 50, 400});
            } else {
                Road(s, {0, -2, 0}, {400, 4, 400});
            }
            racer = Character(s, {isPlayer ? "Player" : "Bot", isPlayer});
            // Steering would add fat to a bot, so it is switched off and the burn alone changes
            // the gauge.
            if (!isPlayer) racer.bot->SetEnabled(false);
        });
        return racer;
    }
    // Needs fewer than four meals: from 20 the first gives 50, and the second goes straight to 100
    // because 80 + 30 is above it. Further meals leave it at 100.
    static void Fill(Runtime::Fat& fat) {
        for (int i = 0; i < 4; ++i)
            fat.SetFat(30);
    }
};

TEST_F(FartingWaterTest, OverRoadNothingBurns) {
    Racer player = Stand(true, false);
    RunFor(2.0);
    EXPECT_FALSE(player.farting->IsJump());
    EXPECT_EQ(player.fat->CurrentFat(), 20);
    for (bw::SceneObject* effect : player.effects)
        EXPECT_FALSE(effect->ActiveSelf());
}

TEST_F(FartingWaterTest, OverWaterACharacterFliesAndBurnsFourEveryTenthOfASecond) {
    Racer player = Stand(true, true);
    Frames(1);
    Fill(*player.fat);
    ASSERT_EQ(player.fat->CurrentFat(), 100);
    EXPECT_TRUE(player.farting->IsJump()) << "took off at the first check";
    EXPECT_TRUE(player.animator->GetTrigger("Jump"));
    EXPECT_TRUE(player.effects[0]->ActiveSelf()) << "the chosen effect shows";
    // Ten checks pass in this second and each burns 4, taking 100 down to 60.
    RunFor(1.0);
    EXPECT_EQ(player.fat->CurrentFat(), 60) << "40 a second";
}

TEST_F(FartingWaterTest, ThePlayerWithTwentyFatDropsAboutHalfASecondAfterTakeOff) {
    Racer player = Stand(true, true);
    double tookOff = -1, ranOut = -1;
    Frames(1);
    tookOff = bw::Time::Now();
    player.fat->OnOutOfFat.Subscribe([&] { ranOut = bw::Time::Now(); });
    RunFor(1.0);
    ASSERT_GE(ranOut, 0.0);
    // Five burns empty the gauge: 20, 16, 12, 8, 4, 0. The step from 8 stops at 4 because 4 - 4 is
    // not below 0. At one burn each 0.1 s that makes half a second.
    EXPECT_NEAR(ranOut - tookOff, 0.5, 0.02);
    EXPECT_EQ(player.fat->CurrentFat(), 0);
    EXPECT_TRUE(player.animator->GetTrigger("Fall"));
    EXPECT_FALSE(player.effects[0]->ActiveSelf());
    EXPECT_EQ(player.body->Constraints(), bw::BodyConstraints::None);
    EXPECT_TRUE(player.farting->IsJump()) << "the flag stays as it was";
}

TEST_F(FartingWaterTest, ACharacterLandsWhereTheRoadStartsAhead) {
    Racer player;
    Load([&](bw::Scene& s) {
        Services(s);
        WaterVolume(s, {0, -2, 0}, {400, 50, 400});
        Road(s, {0, -2, 230}, {400, 4, 400});
        player = Character(s, {});
    });
    float landedAt = -1;
    player.farting->Landed.Subscribe([&] { landedAt = player.object->Node().Position().z; });
    Frames(1);
    // Twenty fat lasts about 0.5 s, or 25 units, and would run out short of the landing at 27. A
    // full gauge lasts 2.5 s, so only the road ends this flight.
    Fill(*player.fat);
    Press();
    // At 50 a second the character is near z = 20 after 0.4 s, still too far to see the road, and
    // near 40 after 0.8 s, well past its start.
    RunFor(0.4);
    EXPECT_TRUE(player.farting->IsJump());
    RunFor(0.4);
    EXPECT_FALSE(player.farting->IsJump());
    EXPECT_TRUE(player.animator->GetTrigger("JumpEnd"));
    EXPECT_FALSE(player.effects[0]->ActiveSelf());
    // The road begins at 30; the check looks 3 ahead, every 0.1 s (5 units at this speed).
    EXPECT_GE(landedAt, 27.0f - 0.5f);
    EXPECT_LT(landedAt, 27.0f + 5.0f);
    EXPECT_FALSE(SoundController::Init->Player().IsPlaying()) << "landing cuts the fart";
}

// The check that finds the road ahead lands the character before anything burns: a gauge that
// would run out on that check leaves the character running on the road, never dropped onto
// it with its push stopped (it would stand there for good, the race never ending).
TEST_F(FartingWaterTest, ACharacterThatReachesTheRoadWithItsLastFatRunsOn) {
    // With no Fill the fat runs out near z = 25, where the check sees road up to about 28. Checks
    // lie about 5 units apart, so starts 1 unit apart include roads first seen by the very check
    // that would empty the gauge. Whether a given start ends in a fall or a landing is left open;
    // each outcome has its own conditions.
    for (const float roadStart : {21.0f, 22.0f, 23.0f, 24.0f, 25.0f, 26.0f}) {
        SCOPED_TRACE("road from z = " + std::to_string(roadStart));
        Racer player;
        Load([&](bw::Scene& s) {
            Services(s);
            WaterVolume(s, {0, -80, 0}, {400, 50, 400});
            Road(s, {0, -2, roadStart + 200}, {400, 4, 400});
            player = Character(s, {});
        });
        bool fell = false;
        player.fat->OnOutOfFat.Subscribe([&] { fell = true; });
        Frames(1);
        Press();
        RunFor(1.5);
        const float z = player.object->Node().Position().z;
        if (fell) {
            // Dropped over the water: it is below the road, not on it.
            EXPECT_LT(player.object->Node().Position().y, -1.0f) << "dropped onto the road at z = " << z;
        } else {
            EXPECT_FALSE(player.farting->IsJump());
            // An unbroken run covers about 75 units in 1.5 s, while one stopped at the road's edge
            // would stay near 25.
            EXPECT_GT(z, 60.0f) << "it runs on";
        }
    }
}

TEST_F(FartingWaterTest, FootstepsAndFartsAreThePlayersOnly) {
    {
        Racer player = Stand(true, false);
        RunFor(1.0);
        // The clip lasts 0.25 s and starts again at most 0.1 s after it ends.
        EXPECT_GE(PlayedCount("step"), 3);
        EXPECT_LE(PlayedCount("step"), 5);
        EXPECT_EQ(PlayedCount("fart_1") + PlayedCount("fart_2"), 0);
    }
    audio.ClearStarts();
    {
        Racer player = Stand(true, true);
        Frames(1);
        EXPECT_EQ(PlayedCount("fart_1") + PlayedCount("fart_2"), 1) << "one fart at take-off";
        // The latest start is the take-off fart. The reference is used up before RunFor, which can
        // add to the list it points into.
        const auto& fart = audio.Starts().back();
        EXPECT_FLOAT_EQ(fart.volume, 1.0f);
        EXPECT_GE(fart.pitch, 0.9f);
        EXPECT_LE(fart.pitch, 1.1f);
        RunFor(0.15);
        EXPECT_FALSE(StepSound::Init->Player().IsPlaying()) << "no footsteps in flight";
    }
    audio.ClearStarts();
    {
        Racer bot = Stand(false, true);
        RunFor(1.0);
        EXPECT_EQ(Played(), std::vector<std::string>{"step"}) << "only the footstep call of its start";
    }
}

TEST_F(FartingWaterTest, TheGaugeSpriteFollowsTheFat) {
    Racer player = Stand(true, true);
    Frames(1);
    Fill(*player.fat);
    RunFor(0.25);
    auto* sprite = player.object->Node().Find("Gauge")->Owner().GetComponent<bw::SpriteRenderer>();
    // Two checks fit in 0.25 s, so 100 loses 8. The sprite must show 92 too, about 2.48 wide;
    // drawn before the burn it would still show 96.
    EXPECT_EQ(player.fat->CurrentFat(), 92);
    EXPECT_NEAR(sprite->Size().x, 0.027f * 92.0f, 1e-4f) << "set at each check, after its burn";
    EXPECT_FLOAT_EQ(sprite->Size().y, 0.3f);
}

TEST_F(FartingWaterTest, ChangingTheEffectCyclesStoresPerParentAndSwitchesAllOff) {
    struct Case {
        int stored;
        int next;
    };
    // The cases cover the wrap from the last effect to the first, two plain steps and a stored
    // number out of range. That 5 flies effect 0, and the change then gives 0 again, not 1.
    for (const Case c : {Case{2, 0}, Case{0, 1}, Case{1, 2}, Case{5, 0}}) {
        SCOPED_TRACE(c.stored);
        store->DeleteAll();
        // Stored before the scene is loaded, so that the character finds the choice when it
        // starts.
        store->SetInt("ParticleNumerCharacters", c.stored);
        Racer player = Stand(true, true);
        Frames(1);
        const int chosen = c.stored < 3 ? c.stored : 0;
        EXPECT_TRUE(player.effects[static_cast<std::size_t>(chosen)]->ActiveSelf())
            << "the stored effect flies";
        Runtime::SwipeControl::Init->ChangeParticle();
        EXPECT_EQ(store->GetInt("ParticleNumerCharacters"), c.next);
        EXPECT_EQ(player.farting->ParticleNumber(), c.next);
        EXPECT_EQ(player.farting->CurrentParticleSystem(), player.effects[static_cast<std::size_t>(c.next)]);
        // Changing the effect in flight hides the newly chosen one as well.
        for (bw::SceneObject* effect : player.effects)
            EXPECT_FALSE(effect->ActiveSelf());
    }

    // Characters under another parent keep their own choice.
    store->DeleteAll();
    Racer other;
    Load([&](bw::Scene& s) {
        Services(s);
        Road(s, {0, -2, 0}, {400, 4, 400});
        Character(s, {});
        // The last value names the parent, and the storage key ends in that name. Both characters
        // begin without a stored choice, so one change takes each key to 1.
        other = Character(s, {"Bot", false, {30, 3.1f, 0}, 50, 0, "Rivals"});
    });
    Frames(1);
    Runtime::SwipeControl::Init->ChangeParticle();
    EXPECT_EQ(store->GetInt("ParticleNumerCharacters"), 1);
    EXPECT_EQ(store->GetInt("ParticleNumerRivals"), 1);
    EXPECT_TRUE(store->HasKey("ParticleNumerRivals"));
}

TEST_F(FartingWaterTest, ThePlayerInWaterEndsTheRaceOncePerVolume) {
    Racer player;
    Water* top = nullptr;
    Load([&](bw::Scene& s) {
        Services(s);
        Road(s, {0, -2, 0}, {400, 4, 400}, "Road");
        top = &WaterVolume(s, {0, -10, 0}, {400, 20, 400}, "Upper");
        WaterVolume(s, {0, -60, 0}, {400, 200, 400}, "Lower");
        player = Character(s, {});
    });
    int died = 0;
    // All volumes share one counter, so it shows both that each volume reports the player and that
    // none does so twice.
    for (Water* water : Scene().FindObjectsOf<Water>())
        water->OnPlayerDie.AddListener([&] { ++died; });
    Frames(1);
    // Out of fat over the road's edge: the fall goes through both volumes.
    Scene().Find("Road")->SetActive(false);
    player.move->StartFall();
    RunFor(0.5);
    EXPECT_EQ(died, 1) << "the first volume";
    RunFor(1.0);
    EXPECT_EQ(died, 2) << "and the one below it";
    EXPECT_EQ(PlayedCount("splash"), 2);
    for (const auto& start : audio.Starts()) {
        if (start.clip == "splash") {
            EXPECT_FLOAT_EQ(start.volume, 1.0f);
        }
    }
    EXPECT_NE(Scene().Find("Player"), nullptr) << "the player stays";
    EXPECT_NE(Scene().Find("Splash"), nullptr) << "a splash where it fell in";
    (void)top;
}

TEST_F(FartingWaterTest, ABotInWaterSplashesSilentlyAndIsRemovedASecondLater) {
    Racer bot;
    Load([&](bw::Scene& s) {
        Services(s);
        WaterVolume(s, {0, -2, 0}, {400, 200, 400});
        bot = Character(s, {"Bot", false});
        bot.bot->SetEnabled(false);
    });
    int died = 0;
    Scene().FindObjectOf<Water>()->OnPlayerDie.AddListener([&] { ++died; });
    Frames(1);
    bot.move->StartFall();
    double entered = -1;
    // The bot is destroyed during this test. The handle then turns false, where the plain pointer
    // in bot.object would be left dangling.
    const bw::Ref<bw::SceneObject> handle(*bot.object);
    while (bw::Time::Now() < 3.0 && !Scene().Find("Splash"))
        Frames(1);
    entered = bw::Time::Now();
    ASSERT_LT(entered, 3.0) << "it reached the water";
    const bw::Vec3 splash = Scene().Find("Splash")->Node().Position();
    // The splash appears 2 + 5 = 7 above an upright bot. Asking for more than 6 leaves a margin,
    // and any further fall only widens the gap.
    EXPECT_GT(splash.y, handle->Node().Position().y + 6.0f) << "2 along the bot's up and 5 up from it";
    // The waits of 0.9 and 0.2 s put one look before the removal at 1 s and one after it. With the
    // 2 s below they reach 3.1 s, just past the splash's 3.
    RunFor(0.9);
    EXPECT_TRUE(handle) << "still there before a second";
    RunFor(0.2);
    EXPECT_FALSE(handle) << "removed a second after falling in";
    EXPECT_EQ(died, 0);
    EXPECT_EQ(PlayedCount("splash"), 0);
    RunFor(2.0);
    EXPECT_EQ(Scene().Find("Splash"), nullptr) << "the splash lasts 3 seconds";
}

}  // namespace
}  // namespace gameplay_test
