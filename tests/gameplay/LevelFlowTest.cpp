// Level choice, colour schemes, camera poses, the level label and the won level.

#include <string>
#include <vector>

#include "gameplay/ChangeCamPosAndRot.h"
#include "gameplay/ChangeColorSchemes.h"
#include "gameplay/LevelChanger.h"
#include "gameplay/UI/LevelNumber.h"
#include "platform/render/Camera.h"
#include "platform/ui/Text.h"
#include "tests/gameplay/RaceFixture.h"

namespace gameplay_test {
namespace {

// Every colour here is different: each scheme keeps to one channel and steps through 11, 22 and 33
// hex. A material's colour therefore shows both which scheme was applied and which field of it was
// used.
const std::vector<ColorScheme> ThreeSchemes = {
    {bw::Color::Hex(0x110000), bw::Color::Hex(0x220000), bw::Color::Hex(0x330000)},
    {bw::Color::Hex(0x001100), bw::Color::Hex(0x002200), bw::Color::Hex(0x003300)},
    {bw::Color::Hex(0x000011), bw::Color::Hex(0x000022), bw::Color::Hex(0x000033)},
};
// The three positions differ, so comparing the camera's position alone is enough to tell which
// pose is in use.
const std::vector<CamPos> ThreePoses = {
    {{0, 20, -30}, {20, 0, 0}}, {{0, 10, -20}, {10, 0, 0}}, {{0, 40, -10}, {60, 0, 0}}};

// Whatever a test puts in the store before LoadScenery is what the loaded components start from.
// The accessors below search the active scene on every call, because each load builds new
// components and a reference kept from an earlier scene would be stale.
class LevelFlowTest : public RaceTest {
  protected:
    // The scenery of a race: `templates` courses, the colour changer with its three materials,
    // the camera with its poses and the level label.
    void LoadScenery(int templates, const std::vector<ColorScheme>& schemes = ThreeSchemes,
                     const std::vector<CamPos>& poses = ThreePoses) {
        // Some tests load several times, so the list is emptied first; otherwise the courses would
        // pile up and "Course 2" would no longer sit at index 2.
        courses.clear();
        for (int i = 0; i < templates; ++i) {
            courses.push_back(std::make_shared<bw::Template>("Course " + std::to_string(i)));
        }
        // The builder keeps its own copies: a reload builds the scene again later.
        Load([this, schemes, poses](bw::Scene& s) {
            // Services brings the GameLoop object that the finish and reload tests reach through
            // Loop().
            Services(s);
            auto& colors = s.CreateObject("ColorSchemes").AddComponent<ChangeColorSchemes>();
            colors.colorSchemes = schemes;
            // The materials belong to the fixture, not the scene, so a test can read the applied
            // colours from them directly. Their order has to match the scheme's fields: first
            // road, second road, water.
            colors.materials = {road1, road2, water};
            auto& levels = s.CreateObject("LevelChanger").AddComponent<LevelChanger>();
            levels.level = courses;
            // This link lets the level changer move the scheme on when it picks the last template.
            levels.changeColorSchemes = colors;
            bw::SceneObject& camera = s.CreateObject("Main Camera");
            camera.SetTag(bw::Camera::MainCameraTag);
            camera.AddComponent<bw::Camera>();
            camera.AddComponent<ChangeCamPosAndRot>().camPoses = poses;
            bw::SceneObject& label = s.CreateObject("LevelLabel");
            // The text starts without a number, so a number read later must have come from the
            // label component.
            label.AddComponent<bw::Text>().text = "Level";
            label.AddComponent<UI::LevelNumber>();
        });
    }
    // These lookups dereference the result unchecked, so LoadScenery must have run first.
    LevelChanger& Levels() { return *Scene().FindObjectOf<LevelChanger>(); }
    ChangeColorSchemes& Colors() { return *Scene().FindObjectOf<ChangeColorSchemes>(); }
    ChangeCamPosAndRot& Poses() { return *Scene().FindObjectOf<ChangeCamPosAndRot>(); }
    bw::SceneNode& CameraNode() { return Scene().FindWithTag(bw::Camera::MainCameraTag)->Node(); }

    std::vector<std::shared_ptr<bw::Template>> courses;
    std::shared_ptr<bw::Material> road1 = std::make_shared<bw::Material>("Road1");
    std::shared_ptr<bw::Material> road2 = std::make_shared<bw::Material>("Road2");
    std::shared_ptr<bw::Material> water = std::make_shared<bw::Material>("Water", bw::ShadingKind::Water);
};

// The level wraps around the number of templates: 7 % 3 gives template 1 and leaves scheme 0
// alone. 8 % 3 gives 2, the last template, so the scheme goes from 0 to 1. 5 % 3 is also 2, and
// scheme 2 wraps to 0. Level -4 picks template 0 and keeps scheme 1.
TEST_F(LevelFlowTest, TheStoredLevelChoosesTheCourseAndTheLastOneAdvancesTheScheme) {
    struct Case {
        const char* what;
        int level;  // -1: nothing stored
        int scheme;
        int expectedTemplate;
        int expectedScheme;
    };
    const Case cases[] = {
        {"first start", -1, -1, 0, 0},
        {"7 of 3 templates", 7, 0, 1, 0},
        {"8 of 3: the last template, the scheme moves on first", 8, 0, 2, 1},
        {"the last template with the last scheme wraps to the first", 5, 2, 2, 0},
        {"a negative level counts as the first", -4, 1, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Without this, a row that stores nothing would see the values of the row before it.
        store->DeleteAll();
        // Only -1 means "store nothing"; -4 is really stored. Both values must be in place before
        // the load, since the course is chosen during it: no frame runs before the checks.
        if (c.level != -1) store->SetInt("Level", c.level);
        if (c.scheme >= 0) store->SetInt("CurrentScheme", c.scheme);
        LoadScenery(3);
        EXPECT_EQ(Levels().CreatedIndex(), c.expectedTemplate);
        ASSERT_NE(Levels().CreatedLevel(), nullptr);
        EXPECT_EQ(Levels().CreatedLevel()->Name(), "Course " + std::to_string(c.expectedTemplate));
        EXPECT_EQ(Levels().CreatedLevel()->Parent(), nullptr) << "at the top of the scene";
        EXPECT_EQ(Colors().CurrentCount(), c.expectedScheme);
        const ColorScheme& applied = ThreeSchemes[static_cast<std::size_t>(c.expectedScheme)];
        EXPECT_EQ(road1->MainColor(), applied.Road1);
        EXPECT_EQ(road2->MainColor(), applied.Road2);
        EXPECT_EQ(water->GetColor("_Color"), applied.Water1);
    }
}

TEST_F(LevelFlowTest, AFirstStartUsesTheFirstOfEverythingAndTheLabelShowsZero) {
    LoadScenery(3);
    EXPECT_EQ(Levels().CreatedIndex(), 0);
    EXPECT_EQ(Colors().CurrentCount(), 0);
    EXPECT_EQ(Poses().CurrentCount(), 0);
    EXPECT_EQ(CameraNode().LocalPosition(), ThreePoses[0].Position);
    const bw::Quat expected = bw::EulerToQuat(ThreePoses[0].Rotation);
    // Two equal unit quaternions have a dot product of 1, so this compares the rotations while
    // allowing for rounding.
    EXPECT_NEAR(glm::dot(CameraNode().LocalRotation(), expected), 1.0f, 1e-5f);
    EXPECT_EQ(Scene().Find("LevelLabel")->GetComponent<bw::Text>()->text, "Level 0");

    store->SetInt("Level", 12);
    LoadScenery(3);
    EXPECT_EQ(Scene().Find("LevelLabel")->GetComponent<bw::Text>()->text, "Level 12") << "no offset";
}

// With a single template, index 0 is also the last one, so each load moves the scheme on. The
// store is deliberately not cleared between loads: the count goes from 0 to 1, then 2, then wraps
// to 0 and reaches 1 again.
TEST_F(LevelFlowTest, WithOneTemplateEveryLoadAdvancesTheScheme) {
    std::vector<int> schemes;
    for (int load = 0; load < 4; ++load) {
        LoadScenery(1);
        EXPECT_EQ(Levels().CreatedIndex(), 0);
        schemes.push_back(Colors().CurrentCount());
    }
    EXPECT_EQ(schemes, (std::vector<int>{1, 2, 0, 1}));
}

// With no templates the changer reports index -1 and a null course, and the load still completes.
TEST_F(LevelFlowTest, AnEmptyListCreatesNoCourse) {
    LoadScenery(0);
    EXPECT_EQ(Levels().CreatedIndex(), -1);
    EXPECT_EQ(Levels().CreatedLevel(), nullptr);
}

TEST_F(LevelFlowTest, SchemesAndPosesAdvanceCyclically) {
    struct Case {
        std::size_t length;
        int stored;
        int next;
    };
    // The rows cover a wrap at the end (1 to 0 of 2), plain steps (0 to 1 of 2, 1 to 2 of 3) and a
    // list of one, whose next entry is itself.
    for (const Case c : {Case{2, 1, 0}, Case{2, 0, 1}, Case{1, 0, 0}, Case{3, 1, 2}}) {
        SCOPED_TRACE("length " + std::to_string(c.length) + ", stored " + std::to_string(c.stored));
        store->DeleteAll();
        // Both lists are cut to their first `length` entries, so an index means the same entry
        // here as in the full lists used by the checks below.
        LoadScenery(2, {ThreeSchemes.begin(), ThreeSchemes.begin() + static_cast<long>(c.length)},
                    {ThreePoses.begin(), ThreePoses.begin() + static_cast<long>(c.length)});
        // The counts are set after the load, so the step below starts from the row's value
        // whatever the load chose.
        Colors().SetCurrentCount(c.stored);
        Poses().SetCurrentCount(c.stored);
        Colors().ChangeColor();
        // The method has the same name as the one on the colour changer, but here it moves the
        // camera to the next pose.
        Poses().ChangeColor();
        EXPECT_EQ(store->GetInt("CurrentScheme"), c.next);
        EXPECT_EQ(store->GetInt("CurrentPos"), c.next);
        EXPECT_EQ(road1->MainColor(), ThreeSchemes[static_cast<std::size_t>(c.next)].Road1);
        EXPECT_EQ(CameraNode().LocalPosition(), ThreePoses[static_cast<std::size_t>(c.next)].Position);
    }
}

// No level is stored, so template 0 is chosen and the load does not advance the scheme; the 9
// stays in the store. The change afterwards stores 0, which is not the plain wrap (9 + 1) % 3 = 1:
// an index outside the list restarts at the first entry.
TEST_F(LevelFlowTest, AStoredIndexBeyondTheListFallsBackToTheFirstEntryWithoutCrashing) {
    store->SetInt("CurrentScheme", 9);
    store->SetInt("CurrentPos", 7);
    LoadScenery(3);
    EXPECT_EQ(road1->MainColor(), ThreeSchemes[0].Road1);
    EXPECT_EQ(CameraNode().LocalPosition(), ThreePoses[0].Position);
    EXPECT_EQ(store->GetInt("CurrentScheme"), 9) << "loading stores nothing";
    Colors().ChangeColor();
    EXPECT_EQ(store->GetInt("CurrentScheme"), 0) << "the next change stores an index inside the list";
}

TEST_F(LevelFlowTest, PlayerFinishAdvancesTheLevelWithOrWithoutHandlers) {
    LoadScenery(3);
    // The level is stored after the load, so PlayerFinish has to work from the store's value at
    // the moment it is called. This first call has no listener and must still count 4 up to 5.
    store->SetInt("Level", 4);
    Loop(Scene()).PlayerFinish();
    EXPECT_EQ(store->GetInt("Level"), 5);

    int finished = 0;
    Loop(Scene()).OnFinish.AddListener([&] {
        ++finished;
        EXPECT_EQ(store->GetInt("Level"), 6) << "the level is stored before the event";
    });
    Loop(Scene()).PlayerFinish();
    EXPECT_EQ(finished, 1);
}

TEST_F(LevelFlowTest, ReloadSceneBuildsTheSameSceneAgainAtTheEndOfTheFrame) {
    LoadScenery(3);
    const int loads = engine.Scenes().LoadCount();
    // The old scene's address is kept only for comparison and must not be dereferenced once the
    // reload has happened.
    bw::Scene* before = &Scene();
    Loop(Scene()).ReloadScene();
    EXPECT_EQ(&Scene(), before) << "nothing happens before the frame ends";
    Frames(1);
    EXPECT_EQ(engine.Scenes().LoadCount(), loads + 1);
    EXPECT_EQ(engine.Scenes().ActiveName(), "Race");
    EXPECT_NE(Scene().FindObjectOf<LevelChanger>(), nullptr);
}

}  // namespace
}  // namespace gameplay_test
