// Eating food, taking the finish, and the two authoring commands.

#include "gameplay/EatSpawn.h"
#include "gameplay/FoodIndex.h"
#include "platform/core/Log.h"
#include "platform/physics/CapsuleCollider.h"
#include "tests/gameplay/RaceFixture.h"

namespace gameplay_test {
namespace {

// Checks what happens when characters meet food or the finish, that the food index agrees with a
// walk of the scene, and that the authoring commands clear a level. RunIntoFood prepares a run
// that ends in a meal: it loads the scene, lets one frame pass, raises the gauge, forgets the
// sounds so far and presses, leaving the caller to advance time. Effects are then read from the
// gauge, the recorded sounds, the stored level and the objects still found by name. The index and
// authoring tests change the scene directly and compare without running frames in between.
class EatingFinishTest : public RaceTest {
  protected:
    // A character running at the food 20 ahead of it over road.
    Racer RunIntoFood(bool isPlayer, int startFat = 20) {
        Racer racer;
        Load([&](bw::Scene& s) {
            Services(s);
            Road(s, {0, -2, 0}, {400, 4, 4000});
            racer = Character(s, {isPlayer ? "Player" : "Bot", isPlayer});
            // With its steering off the bot keeps its facing and gains no fat of its own, so it
            // runs straight at the food and the gauge shows the meal alone.
            if (!isPlayer) racer.bot->SetEnabled(false);
            Food(s, {0, 3.1f, 20});
        });
        Frames(1);
        // Steps of one land exactly on startFat. A step of 30 would not: from 41 or more it fills
        // the gauge to 100. With the default of 20 the loop has nothing to do.
        while (racer.fat->CurrentFat() < startFat)
            racer.fat->SetFat(1);
        audio.ClearStarts();
        Press();
        return racer;
    }
};

TEST_F(EatingFinishTest, ThePlayerEatsWithASoundAndTheFoodGoesWithItsEffect) {
    Racer player = RunIntoFood(true, 50);
    int meals = 0;
    player.farting->Ate.Subscribe([&] { ++meals; });
    // The food is 20 ahead, at most 0.4 s at 50 a second, so the meal falls inside this half
    // second and its effect is still showing. The further second below takes the clock past the
    // effect's end.
    RunFor(0.5);
    EXPECT_EQ(meals, 1);
    EXPECT_EQ(player.fat->CurrentFat(), 100) << "80 + 30 is above 100";
    EXPECT_EQ(PlayedCount("eat_1") + PlayedCount("eat_2"), 1);
    EXPECT_EQ(Scene().Find("Donut"), nullptr) << "the food is gone";
    ASSERT_NE(Scene().Find("EatBurst"), nullptr) << "its effect shows where it was";
    EXPECT_NEAR(Scene().Find("EatBurst")->Node().Position().z, 20.0f, 1e-3f);
    RunFor(1.0);
    EXPECT_EQ(Scene().Find("EatBurst"), nullptr) << "for a second";
}

TEST_F(EatingFinishTest, ABotEatsSilently) {
    Racer bot = RunIntoFood(false);
    RunFor(0.5);
    // From 20 a meal of 30 gives 50; another 30 would make 80, not above 100, so the gauge does
    // not jump to full.
    EXPECT_EQ(bot.fat->CurrentFat(), 50);
    EXPECT_EQ(Scene().Find("Donut"), nullptr);
    EXPECT_EQ(PlayedCount("eat_1") + PlayedCount("eat_2"), 0);
}

TEST_F(EatingFinishTest, OnlyCharactersEat) {
    struct Case {
        const char* what;
        int layer;
        bool withFarting;
    };
    // Each case lacks one of the two things an eater needs: the first has the propulsion component
    // but the wrong layer, the second the layer but no propulsion.
    for (const Case c :
         {Case{"an object on another layer", 0, true}, Case{"a character without propulsion", 6, false}}) {
        SCOPED_TRACE(c.what);
        bw::SceneObject* runner = nullptr;
        Load([&](bw::Scene& s) {
            Services(s);
            Food(s, {0, 3.1f, 20});
            runner = &s.CreateObject("Player");
            runner->SetLayer(c.layer);
            runner->Node().SetPosition({0, 3.1f, 0});
            runner->AddComponent<bw::Body>().SetUseGravity(false);
            runner->AddComponent<bw::CapsuleCollider>();
            if (c.withFarting) runner->AddComponent<Runtime::Farting>().SetEnabled(false);
        });
        Frames(1);
        runner->GetComponent<bw::Body>()->SetVelocity({0, 0, 50});
        RunFor(1.0);
        // Passing z = 30 proves the runner crossed the food at 20. Without this check, food that
        // was simply never reached would pass the test too.
        EXPECT_GT(runner->Node().Position().z, 30.0f) << "it went through the food";
        EXPECT_NE(Scene().Find("Donut"), nullptr);
        EXPECT_EQ(PlayedCount("eat_1") + PlayedCount("eat_2"), 0);
    }
}

TEST_F(EatingFinishTest, FoodStartsSpinningAfterARandomPause) {
    Runtime::Eat* food = nullptr;
    Load([&](bw::Scene& s) {
        Services(s);
        food = &Food(s, {0, 3, 0});
    });
    auto* animator = food->GetComponent<bw::AnimationController>();
    Frames(1);
    // The -1 survives if the trigger is not seen within 2 seconds, and the first check below then
    // fails instead of the upper limit passing by accident.
    double fired = -1;
    while (bw::Time::Now() < 2.0 && fired < 0) {
        Frames(1);
        if (animator->GetTrigger("StartRotate")) fired = bw::Time::Now();
    }
    EXPECT_GE(fired, 0.0);
    EXPECT_LE(fired, 1.55);
}

TEST_F(EatingFinishTest, ThePlayerTakesTheFinishOnceAndWins) {
    Racer player;
    Racer bot;
    Load([&](bw::Scene& s) {
        Services(s);
        Road(s, {0, -2, 0}, {400, 4, 4000});
        player = Character(s, {});
        bot = Character(s, {"Bot", false, {30, 3.1f, 20}});
        bot.bot->SetEnabled(false);
        Finish(s, {0, 3.1f, 60});
    });
    // A starting level of 3 tells adding one apart from storing a fixed 1.
    store->SetInt("Level", 3);
    int finished = 0;
    Loop(Scene()).OnFinish.AddListener([&] { ++finished; });
    Frames(1);
    Press();
    RunFor(0.5);
    EXPECT_EQ(finished, 0) << "the bot went through first and nothing happened";
    EXPECT_NE(Scene().Find("Finish"), nullptr);
    // The player covers the 60 to the finish in at most 1.2 s, so it is still short after 0.5 s
    // and has arrived by 1.5 s. The bot starts 20 nearer and runs as fast, so it gets there first.
    RunFor(1.0);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(store->GetInt("Level"), 4) << "exactly one more";
    EXPECT_TRUE(player.body->IsKinematic());
    EXPECT_TRUE(player.animator->GetTrigger("Finish"));
    EXPECT_EQ(PlayedCount("eat_1") + PlayedCount("eat_2"), 1);
    EXPECT_EQ(Scene().Find("Finish"), nullptr);
    const float z = player.object->Node().Position().z;
    RunFor(1.0);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(store->GetInt("Level"), 4);
    EXPECT_NEAR(player.object->Node().Position().z, z, 1e-3f) << "physics no longer moves it";
}

TEST_F(EatingFinishTest, TheFinishWinsOnceEvenWhenThePlayerMeetsItTwiceBeforeItGoes) {
    Racer player;
    EatFinish* finish = nullptr;
    Load([&](bw::Scene& s) {
        Services(s);
        player = Character(s, {});
        finish = &Finish(s, {0, 3.1f, 0});
    });
    Frames(1);
    bw::Collider& body = *player.object->GetComponent<bw::Collider>();
    // Both calls come with no frame between them, so the finish has not been removed yet when the
    // second arrives. The finish has to remember that it was taken; its removal comes too late to
    // prevent a second win.
    finish->OnTriggerEnter(body);
    finish->OnTriggerEnter(body);
    EXPECT_EQ(store->GetInt("Level"), 1);
    EXPECT_TRUE(finish->Taken());
}

TEST_F(EatingFinishTest, TheFoodIndexGivesWhatAWalkOfTheSceneFindsInItsOrder) {
    bw::SceneObject* rows[2] = {nullptr, nullptr};
    bw::SceneObject* box = nullptr;
    Load([&](bw::Scene& s) {
        Services(s);
        rows[0] = &s.CreateObject("Row0");
        rows[1] = &s.CreateObject("Row1");
        // Created out of hierarchy order: the later row's food first.
        for (int row : {1, 0}) {
            for (int i = 0; i < 4; ++i) {
                Runtime::Eat& food = Food(s, {static_cast<float>(i), 0, static_cast<float>(row)},
                                          "Food" + std::to_string(row) + std::to_string(i));
                food.Owner().Node().SetParent(&rows[row]->Node());
            }
        }
        box = &s.CreateObject("Box");
        box->SetActive(false);
        Food(s, {9, 0, 9}, "Boxed").Owner().Node().SetParent(&box->Node());
    });
    Frames(1);
    Runtime::FoodIndex& index = Scene().System<Runtime::FoodIndex>();
    std::vector<Runtime::Eat*> indexed;
    // Snapshot refills the shared vector, so the size checks outside the lambda read the latest
    // snapshot. Comparing whole vectors checks order as well as content. No frame runs between a
    // change and its check, so the index has to be current at once.
    const auto expectSameAsWalk = [&](const char* after) {
        SCOPED_TRACE(after);
        index.Snapshot(indexed);
        EXPECT_EQ(indexed, Scene().FindObjectsOf<Runtime::Eat>());
    };
    expectSameAsWalk("the load");
    EXPECT_EQ(indexed.size(), 8u) << "the boxed food is on an inactive object";

    bw::DestroyImmediate(*Scene().Find("Food12"));
    Scene().Find("Food01")->SetActive(false);
    expectSameAsWalk("one eaten and one switched off");
    box->SetActive(true);
    expectSameAsWalk("the box opened");
    // Moving a row changes the order of its food although no food object itself was touched.
    rows[1]->Node().SetAsFirstSibling();
    expectSameAsWalk("the rows swapped");
    Scene().Find("Food13")->Node().SetParent(&rows[0]->Node());
    Scene().Find("Food00")->Node().SetAsLastSibling();
    expectSameAsWalk("food moved between rows");
    Food(Scene(), {5, 0, 5}, "Late").Owner().Node().SetParent(&rows[1]->Node());
    expectSameAsWalk("food added late");
    // The count runs 8 after the load, 6 with Food12 destroyed and Food01 off, 7 with the box open
    // and 8 with the late one.
    EXPECT_EQ(indexed.size(), 8u) << "one gone, one off, the boxed one and the late one in";
}

TEST_F(EatingFinishTest, TheAuthoringCommandsClearFoodAndPathMarkers) {
    Runtime::EatSpawn* spawn = nullptr;
    Load([&](bw::Scene& s) {
        spawn = &s.CreateObject("Track").AddComponent<Runtime::EatSpawn>();
        bw::SceneObject& marker = s.CreateObject("Arrow");
        marker.SetTag("PathPoint");
    });
    bw::LogCapture log;
    spawn->DeletedProduct();
    EXPECT_NE(Scene().Find("Arrow"), nullptr) << "a level without food: nothing to do";

    Runtime::Eat& outer = Food(Scene(), {0, 3, 0}, "Apple");
    Runtime::Eat& inner = Food(Scene(), {0, 3, 10}, "Seed");
    // Nested food goes with its parent, which is why three food components are logged as 2 deleted
    // objects: Apple with Seed inside it, and Pear. The references outer and inner must not be
    // used after the command.
    inner.Node().SetParent(&outer.Node());
    Food(Scene(), {0, 3, 20}, "Pear");
    spawn->DeletedProduct();
    EXPECT_EQ(Scene().FindObjectsOf<Runtime::Eat>().size(), 0u) << "at once, nested food too";
    EXPECT_TRUE(log.Contains("Deleted 2 food objects"));
    EXPECT_NE(Scene().Find("Arrow"), nullptr);

    spawn->DeletedPathPoint();
    EXPECT_EQ(Scene().Find("Arrow"), nullptr);
    EXPECT_NE(Scene().Find("Track"), nullptr);
}

}  // namespace
}  // namespace gameplay_test
