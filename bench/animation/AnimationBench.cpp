// Cost of a frame of many animation controllers, each playing a looping clip with node
// tracks, a field track (a blend-shape weight) and an event, as a room of idle chests does.

#include <benchmark/benchmark.h>

#include "platform/animation/AnimationController.h"
#include "platform/animation/AnimatorBuilder.h"
#include "platform/core/Behaviour.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/render/RenderTypes.h"
#include "platform/render/SkinnedMesh.h"

namespace {

// Receives the clip's event: the name given to the visitor must match the one Wobble passes to
// AddEvent. The handler only counts, so it adds almost nothing to the frame.
class Listener : public bw::Behaviour {
    BW_COMPONENT(Listener)
  public:
    int calls = 0;
    void Operations(bw::OperationVisitor& v) override {
        v("PlayKey", [this] { ++calls; });
    }
};

// The rotation and scale tracks end on their first value, so the loop has no jump. Nothing in this
// benchmark fires the Open trigger, so the controllers stay in Idle.
std::shared_ptr<bw::AnimatorAsset> Wobble(bool withField) {
    auto idle = std::make_shared<bw::AnimationClip>("Idle", 0.5f, true);
    idle->Rotation("Lid")
        .Key(0.0f, bw::Vec3{0, 0, 0})
        .Key(0.25f, bw::Vec3{0, 0, 8})
        .Key(0.5f, bw::Vec3{0, 0, 0});
    idle->Scale("")
        .Key(0.0f, bw::Vec3{1, 1, 1})
        .Key(0.25f, bw::Vec3{1.05f, 0.95f, 1.05f})
        .Key(0.5f, bw::Vec3{1, 1, 1});
    if (withField)
        idle->Field("Body", "SkinnedMesh", "blendShapeWeights[0]").Key(0.0f, 0.0f).Key(0.5f, 100.0f);
    idle->AddEvent(0.25f, "PlayKey");
    return bw::AnimatorBuilder("Chest")
        .Trigger("Open")
        .State("Idle", idle)
        .State("Open")
        .Transition("Idle", "Open")
        .OnTrigger("Open")
        .Build();
}

void ControllerFrame(benchmark::State& state) {
    // The field track names its component and field by string, so the render types are registered
    // before any clip plays.
    bw::RegisterRenderTypes(bw::ComponentRegistry::Global());
    const int count = static_cast<int>(state.range(0));
    const bool withField = state.range(1) != 0;
    const auto asset = Wobble(withField);
    auto mesh = std::make_shared<bw::Mesh>("Blob");
    mesh->SetData({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, std::vector<bw::Vec3>(3, bw::Vec3{0, 0, -1}), {},
                  {0, 1, 2});
    // Gives the mesh the one blend shape that weight 0 of the field track drives.
    mesh->AddBlendShape({"Fat", std::vector<bw::Vec3>(3, bw::Vec3{1, 0, 0}), {}});
    bw::Engine engine;
    engine.Scenes().Register("S", [&](bw::Scene& s) {
        for (int i = 0; i < count; ++i) {
            auto& chest = s.CreateObject("Chest");
            chest.CreateChild("Lid");
            // The child names must match the paths of the clip's tracks, Lid and Body.
            chest.CreateChild("Body").AddComponent<bw::SkinnedMesh>().mesh = mesh;
            chest.AddComponent<Listener>();
            chest.AddComponent<bw::AnimationController>().controller = asset;
        }
    });
    engine.Scenes().LoadNow("S");
    // Runs the first frames after the load untimed.
    engine.RunFrames(2);
    // At 1/60 s a frame, the half-second clip loops about every 30 frames, so its event is spread
    // thinly over the timed ones.
    for (auto _ : state)
        engine.Frame(1.0f / 60);
    state.SetItemsProcessed(state.iterations() * count);
}

}  // namespace

// The two runs with 100 controllers differ only in the field track, so the gap between them is its
// cost.
BENCHMARK(ControllerFrame)->Args({9, 1})->Args({100, 0})->Args({100, 1})->Unit(benchmark::kMicrosecond);
