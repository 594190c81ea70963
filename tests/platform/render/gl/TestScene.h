#pragma once
// The renderer's development scene: a stretch of course on a meadow (road with stripes, water
// gap, a few lit shapes), two blob characters with their fat, fart puffs, sparkles, a fat
// gauge over the player, light fog, and a UI canvas with a level pill, a progress bar, a
// diamond counter, a product card showing a 3D model and a clipped strip of tiles. Tests and
// the frame benchmark draw it; its handles point at the parts tests look at.

#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleEffect.h"
#include "platform/render/SkinnedMesh.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRect.h"

namespace bw {
class Scene;
}

namespace bwtest {

class TestScene {
  public:
    static constexpr unsigned SkyTop = 0x4FB3FF;
    static constexpr unsigned SkyBottom = 0xD4F1FF;
    static constexpr unsigned Road = 0xFFB36B;
    static constexpr unsigned Grass = 0x7ED957;
    static constexpr unsigned Water = 0x3EC6FF;
    static constexpr unsigned RedBox = 0xFF4D4D;
    static constexpr unsigned Player = 0xA98BFF;
    // The blobs' layer, the one whose objects cast blob shadows.
    static constexpr int BlobLayer = 6;

    // Builds the scene into `scene` (inside a build of its own).
    static TestScene Build(bw::Scene& scene);

    bw::Ref<bw::Camera> camera;
    bw::Ref<bw::SceneObject> redBox;
    bw::Ref<bw::SkinnedMesh> player;
    bw::Ref<bw::SkinnedMesh> bot;
    bw::Ref<bw::SceneObject> water;
    bw::Ref<bw::ParticleEffect> puffs;
    bw::Ref<bw::SceneObject> canvas;
    bw::Ref<bw::Text> title;
    bw::Ref<bw::UiRect> titlePill;
    bw::Ref<bw::UiRect> modelCard;
    bw::Ref<bw::SceneObject> cardModel;
    bw::Ref<bw::UiRect> strip;
    bw::Ref<bw::Image> progressFill;
};

}  // namespace bwtest
