/*
 * Builds small race scenes in code and drives them with simulated input, while the silent audio
 * device records what played. SetUp opens a store in the temporary folder and gives it to the
 * platform, so it is ready before Load builds a scene. Inside the builder passed to Load, a test
 * calls the static helpers, which add objects with their components and return references or
 * pointers into that scene; those last only as long as the scene does. Press, Drag and Lift share
 * one pointer position and are meant to be called in that order.
 */
#include "tests/gameplay/RaceFixture.h"

#include "art/GameLayers.h"
#include "platform/animation/AnimationController.h"
#include "platform/animation/AnimatorBuilder.h"
#include "platform/core/Layers.h"
#include "platform/core/Random.h"
#include "platform/curves/BezierCurve.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/SkinnedMesh.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputQueue.h"
#include "platform/ui/UiRect.h"

namespace gameplay_test {
namespace {

// The length comes from the number of samples: 0.25 s at 8000 samples a second makes 2000 of them.
// Tests that time sounds depend on this.
std::shared_ptr<bw::SoundClip> Clip(const std::string& name, double seconds) {
    constexpr int Rate = 8000;
    return std::make_shared<bw::SoundClip>(
        name, std::vector<float>(static_cast<std::size_t>(seconds * Rate), 0.1f), Rate);
}

// Every trigger the race fires, and one state without transitions, so fired triggers stay set
// for the tests to read.
std::shared_ptr<bw::AnimatorAsset> TriggerBoard() {
    // Built on the first call and then shared by the characters, the food and the finish.
    static const auto asset = bw::AnimatorBuilder("Triggers")
                                  .Trigger("Start")
                                  .Trigger("Jump")
                                  .Trigger("JumpEnd")
                                  .Trigger("Fall")
                                  .Trigger("Finish")
                                  .Trigger("StartRotate")
                                  .State("Idle")
                                  .Build();
    return asset;
}

// A mesh with one blend shape, like the characters' body.
std::shared_ptr<bw::Mesh> BodyMesh() {
    static const auto mesh = [] {
        auto made = bw::MeshBuilder::Box({2, 6, 2});
        // A blend shape needs one entry per vertex, so both lists take their size from the
        // finished box. Moving each vertex by 0.01 along x gives the shape a visible effect to
        // weigh.
        bw::BlendShape fat{"Fat", std::vector<bw::Vec3>(made->VertexCount(), bw::Vec3{0.01f, 0, 0}),
                           std::vector<bw::Vec3>(made->VertexCount(), bw::Vec3{0, 0, 0})};
        made->AddBlendShape(std::move(fat));
        return made;
    }();
    return mesh;
}

}  // namespace

// The fixed seed makes random choices, such as whether a meal is followed by a burp, come out the
// same on every run.
void RaceTest::SetUp() {
    bw::Random::Seed(7);
    store = std::make_unique<bw::SettingsStore>(folder / "settings.sqlite3");
    platform.UseStore(*store);
}

// TearDown runs before any fixture member is destroyed, so the scene goes away while the store,
// the platform and a derived fixture's materials still exist.
void RaceTest::TearDown() {
    engine.Scenes().Unload();
}

// A test may call this repeatedly; each call registers its builder under the same name and loads
// it at once. A later reload runs the builder again, so anything it captured by reference must
// still be alive then.
bw::Scene& RaceTest::Load(const std::function<void(bw::Scene&)>& build) {
    engine.Scenes().Register("Race", build);
    engine.Scenes().LoadNow("Race");
    return Scene();
}

void RaceTest::Services(bw::Scene& scene) {
    scene.CreateObject(GameLoop::SceneObjectName).AddComponent<GameLoop>();

    bw::SceneObject& sounds = scene.CreateObject("GameSounds");
    sounds.AddComponent<bw::SoundPlayer>();
    auto& controller = sounds.AddComponent<SoundController>();
    // The order must match SoundController::Sound, since PlaySound picks from this list: Splash
    // plays the first clip and Burp the second.
    controller.sounds = {Clip("splash", 0.8), Clip("burp", 0.5)};
    controller.burp = {Clip("burp_1", 0.5), Clip("burp_2", 0.6)};
    // Both eat clips have the same length, so a test can tell when a burp is due without knowing
    // which clip was chosen.
    controller.eat = {Clip("eat_1", EatLength), Clip("eat_2", EatLength)};
    controller.fart = {Clip("fart_1", 0.4), Clip("fart_2", 0.5)};
    // Steps get an object and a sound player of their own, apart from the one used for eating and
    // burping.
    bw::SceneObject& steps = scene.CreateObject("StepSounds");
    steps.AddComponent<bw::SoundPlayer>();
    steps.AddComponent<StepSound>().step = Clip("step", StepLength);

    bw::SceneObject& canvas = scene.CreateObject("InputCanvas");
    canvas.SetLayer(bw::Layers::UI);
    canvas.AddComponent<bw::UiRect>();
    canvas.AddComponent<bw::Canvas>();
    bw::UiRect& surface = bw::UiRect::Create(canvas, "SwipeSurface");
    // Anchors at opposite corners with no extra size stretch the surface over the whole canvas, so
    // a press anywhere on it lands on the swipe control.
    surface.SetAnchors({0, 0}, {1, 1});
    surface.SetSizeDelta({0, 0});
    surface.Owner().AddComponent<bw::Image>().color = bw::Color::Clear();
    surface.Owner().AddComponent<Runtime::SwipeControl>();
}

// Neither lookup is checked, so the scene must have been built with Services.
GameLoop& RaceTest::Loop(bw::Scene& scene) {
    return *scene.Find(GameLoop::SceneObjectName)->GetComponent<GameLoop>();
}

// The collider stays solid, and the node sits at its middle: a road of height 2 has its surface 1
// above `centre`.
bw::SceneObject& RaceTest::Road(bw::Scene& scene, bw::Vec3 centre, bw::Vec3 size, const std::string& name) {
    bw::SceneObject& road = scene.CreateObject(name);
    road.SetTag("Road");
    road.Node().SetPosition(centre);
    road.AddComponent<bw::BoxCollider>().SetSize(size);
    return road;
}

Water& RaceTest::WaterVolume(bw::Scene& scene, bw::Vec3 centreTop, bw::Vec3 size, const std::string& name) {
    bw::SceneObject& water = scene.CreateObject(name);
    water.Node().SetPosition(centreTop);
    auto& box = water.AddComponent<bw::BoxCollider>();
    box.SetIsTrigger(true);
    box.SetSize(size);
    // Shifting the box down by half its height puts its top at the node. With a height of 10 the
    // centre is at -5 and the water reaches from 0 down to -10.
    box.SetCenter({0, -0.5f * size.y, 0});
    auto& volume = water.AddComponent<Water>();
    volume.splash = Effect("Splash");
    return volume;
}

// The path is added to the object that holds the curve, and only after the curve has all its
// points.
Runtime::Path& RaceTest::Track(bw::Scene& scene, const std::vector<bw::Vec3>& points) {
    bw::SceneObject& track = scene.CreateObject("Track");
    auto& curve = track.AddComponent<bw::BezierCurve>();
    for (const bw::Vec3& p : points)
        curve.AddAnchorPoint(p);
    return track.AddComponent<Runtime::Path>();
}

// Builds a complete racer, either player or bot, and returns pointers to the parts that tests
// read. The scene owns those parts, so a Racer must not be used after another load.
Racer RaceTest::Character(bw::Scene& scene, const CharacterSetup& setup) {
    bw::SceneObject* parent = nullptr;
    if (!setup.parent.empty()) {
        parent = scene.Find(setup.parent);
        // The parent is created only when it is missing, so racers that name the same parent end
        // up side by side under one object.
        if (!parent) parent = &scene.CreateObject(setup.parent);
    }
    bw::SceneObject& root = scene.CreateObject(setup.name, parent);
    root.SetLayer(art::GameLayers::Characters);
    root.Node().SetPosition(setup.position);

    Racer racer;
    racer.object = &root;
    racer.body = &root.AddComponent<bw::Body>();
    // With its height and rotation frozen the body slides in the horizontal plane only, so a racer
    // needs no road beneath it to stay up.
    racer.body->SetConstraints(bw::BodyConstraints::FreezePositionY | bw::BodyConstraints::FreezeRotation);
    auto& capsule = root.AddComponent<bw::CapsuleCollider>();
    capsule.SetRadius(1.5f);
    capsule.SetHeight(6.0f);
    racer.animator = &root.AddComponent<bw::AnimationController>();
    racer.animator->controller = TriggerBoard();

    bw::SceneObject& model = root.CreateChild("Model");
    // This cancels the default start height: a root at y 3.1 puts the model's origin at 0.
    model.Node().SetLocalPosition({0, -3.1f, 0});
    auto& mesh = model.CreateChild("Blob").AddComponent<bw::SkinnedMesh>();
    mesh.mesh = BodyMesh();

    std::vector<bw::Ref<bw::SceneObject>> effects;
    for (int i = 0; i < 3; ++i) {
        bw::SceneObject& effect = root.CreateChild("Fart " + std::to_string(i));
        // The effects start switched off, so one found active later was switched on by the race
        // code. Both lists are filled in the same order, so an index means the same effect in
        // each.
        effect.SetActive(false);
        effects.emplace_back(effect);
        racer.effects.push_back(&effect);
    }
    bw::SceneObject& gauge = root.CreateChild("Gauge");
    auto& sprite = gauge.AddComponent<bw::SpriteRenderer>();
    sprite.size = {2.7f, 0.3f};
    auto& bar = gauge.AddComponent<Runtime::ProgressBar>();
    bar.sprite = sprite;

    racer.move = &root.AddComponent<Runtime::CharacterMove>();
    racer.move->force = setup.force;
    racer.move->botNumber = setup.botNumber;
    // Exactly one of `player` and `bot` gets set; the other stays null, and tests can rely on
    // that.
    if (setup.isPlayer) {
        racer.player = &root.AddComponent<Runtime::PlayerController>();
        racer.player->speedRotation = 0.5f;
    } else {
        racer.bot = &root.AddComponent<Runtime::BotController>();
        racer.bot->meshRenderer = mesh;
    }
    racer.fat = &root.AddComponent<Runtime::Fat>();
    racer.fat->bodyMesh = mesh;
    racer.farting = &root.AddComponent<Runtime::Farting>();
    racer.farting->_particleSystemGo = effects;
    racer.farting->progressBar = bar;
    racer.farting->isPlayer = setup.isPlayer;
    return racer;
}

// The food is a trigger with a radius of 3, so racers pass through it instead of bumping into it.
Runtime::Eat& RaceTest::Food(bw::Scene& scene, bw::Vec3 position, const std::string& name) {
    bw::SceneObject& food = scene.CreateObject(name);
    food.SetLayer(bw::Layers::IgnoreRaycast);
    food.Node().SetPosition(position);
    auto& trigger = food.AddComponent<bw::SphereCollider>();
    trigger.SetIsTrigger(true);
    trigger.SetRadius(3.0f);
    food.AddComponent<bw::AnimationController>().controller = TriggerBoard();
    auto& eat = food.AddComponent<Runtime::Eat>();
    eat.particle = Effect("EatBurst");
    return eat;
}

EatFinish& RaceTest::Finish(bw::Scene& scene, bw::Vec3 position) {
    bw::SceneObject& finish = scene.CreateObject("Finish");
    finish.SetLayer(bw::Layers::IgnoreRaycast);
    finish.Node().SetPosition(position);
    auto& trigger = finish.AddComponent<bw::BoxCollider>();
    trigger.SetIsTrigger(true);
    // The box is centred on `position`, so the trigger reaches 65 to either side and begins 3
    // before that point along z.
    trigger.SetSize({130, 24, 6});
    finish.AddComponent<bw::AnimationController>().controller = TriggerBoard();
    auto& eat = finish.AddComponent<EatFinish>();
    eat.particle = Effect("FinishBurst");
    return eat;
}

std::shared_ptr<bw::Template> RaceTest::Effect(const std::string& name) {
    return std::make_shared<bw::Template>(name);
}

void RaceTest::Press() {
    bw::InputQueue::Main().PointerDown(pointer);
}

// Distances are relative and add up: from the starting x of 540, two drags of 50 end at 640.
void RaceTest::Drag(float dx, float dy) {
    pointer += bw::Vec2{dx, dy};
    bw::InputQueue::Main().PointerMove(pointer);
}

// The pointer stays where the last drag left it, so the next Press starts from there and not from
// the initial point.
void RaceTest::Lift() {
    bw::InputQueue::Main().PointerUp(pointer);
}

// Lists the clips in the order they started, counting from the last ClearStarts if there was one.
std::vector<std::string> RaceTest::Played() const {
    std::vector<std::string> clips;
    for (const auto& start : audio.Starts())
        clips.push_back(start.clip);
    return clips;
}

// The whole name has to match: asking for "eat_1" does not count "eat_2".
int RaceTest::PlayedCount(const std::string& clip) const {
    int count = 0;
    for (const auto& start : audio.Starts())
        count += start.clip == clip ? 1 : 0;
    return count;
}

}  // namespace gameplay_test
