/*
 * Fills a pool with switched-off diamonds at one point and later sets them moving, either to
 * random points around them or to one shared target. Both moves keep the same order: play the
 * sound, switch the diamond on, put it on the requested z plane, then give its FlyingDiamond the
 * target and timing. The pool holds handles to scene objects that may vanish meanwhile, so each
 * handle is checked before use.
 */
#include "package/reward_ui/DiamondsFlightImpl.h"

#include <cmath>
#include <numbers>

#include "package/reward_ui/FlyingDiamond.h"
#include "platform/core/Random.h"
#include "platform/core/SceneNode.h"

namespace Packages::Scripts::Runtime::RewardUI {
namespace {

constexpr float DegreesToRadians = std::numbers::pi_v<float> / 180.0f;

// A whole number of degrees, 0 .. 359, in radians.
float RandomWholeAngle() {
    return static_cast<float>(bw::Random::Range(0, 360)) * DegreesToRadians;
}

// Keeps x and y, so a diamond enters the flight plane without a sideways jump.
void SetLocalZ(bw::SceneNode& node, float z) {
    bw::Vec3 local = node.LocalPosition();
    local.z = z;
    node.SetLocalPosition(local);
}

}  // namespace

DiamondsFlightImpl::DiamondsFlightImpl(int diamondsNumber, bw::SceneNode& parent,
                                       DiamondCreator& diamondCreator,
                                       std::shared_ptr<DiamondFlightSound> diamondFlightSound,
                                       std::shared_ptr<Runtime::Sound::AudioPlayer> audioPlayer)
    : _diamondFlightSound(std::move(diamondFlightSound)), _audioPlayer(std::move(audioPlayer)) {
    CreateDiamonds(diamondsNumber, parent, diamondCreator);
}

void DiamondsFlightImpl::CreateDiamonds(int diamondsNumber, bw::SceneNode& parent,
                                        DiamondCreator& diamondCreator) {
    for (int i = 0; i < diamondsNumber; ++i) {
        bw::SceneObject& diamond = diamondCreator.CreateDiamond(parent);
        bw::SceneNode& node = diamond.Node();
        // The creator may attach the diamond under a node other than `parent`, so the world
        // position is copied, not the local one.
        node.SetPosition(parent.Position());
        node.SetLocalScale(bw::Vectors::One);
        // The components are w first, so this is the identity rotation.
        node.SetRotation(bw::Quat{1, 0, 0, 0});
        // Comes last because the creator hands the diamond over switched on, which its
        // FlyingDiamond needs to get set up.
        diamond.SetActive(false);
        _poolDiamonds.emplace_back(diamond);
    }
}

bw::Vec3 DiamondsFlightImpl::GetRandomPointOnCircle(float radius, float zPos) {
    const float angle = RandomWholeAngle();
    return {radius * std::cos(angle), radius * std::sin(angle), zPos};
}

void DiamondsFlightImpl::ScatterDiamonds(float speed, float gap, float minRadius, float maxRadius,
                                         float zPos) {
    PlaySound(DiamondFlightSound::Sound::Crumbled);
    for (const bw::Ref<bw::SceneObject>& handle : _poolDiamonds) {
        bw::SceneObject* diamond = handle.Get();
        if (!diamond) continue;
        diamond->SetActive(true);
        bw::SceneNode& node = diamond->Node();
        SetLocalZ(node, zPos);
        const float radius = bw::Random::Range(minRadius, maxRadius);
        const float angle = RandomWholeAngle();
        const bw::Vec3 local = node.LocalPosition();
        // The offset starts from the diamond's own local position: from (10, 20) with radius 50
        // and angle 90 degrees the target is about (10, 70, zPos).
        const bw::Vec3 target{local.x + radius * std::cos(angle), local.y + radius * std::sin(angle), zPos};
        if (auto* flying = diamond->GetComponent<FlyingDiamond>())
            flying->SetInMotion(gap, false, target, speed, zPos);
    }
}

void DiamondsFlightImpl::RunDiamondsFromPoint(bw::Vec3 target, float speed, float gap, bool destroyAfter,
                                              float zPos) {
    PlaySound(DiamondFlightSound::Sound::Fly);
    // The z of `target` is ignored; `zPos` replaces it for the whole pool.
    const bw::Vec3 onPlane{target.x, target.y, zPos};
    for (const bw::Ref<bw::SceneObject>& handle : _poolDiamonds) {
        bw::SceneObject* diamond = handle.Get();
        if (!diamond) continue;
        diamond->SetActive(true);
        SetLocalZ(diamond->Node(), zPos);
        if (auto* flying = diamond->GetComponent<FlyingDiamond>()) {
            flying->SetInMotion(gap, destroyAfter, onPlane, speed, zPos);
        }
    }
    // Drops the handles, not the objects, which are still flying. A later scatter or run on this
    // pool plays its sound but moves nothing.
    if (destroyAfter) _poolDiamonds.clear();
}

void DiamondsFlightImpl::PlaySound(DiamondFlightSound::Sound sound) {
    // With no sounds or no player the flight simply runs silently.
    if (!_diamondFlightSound || !_audioPlayer) return;
    _audioPlayer->PlaySound(_diamondFlightSound->GetAudioClip(sound), 1.0f, false);
}

}  // namespace Packages::Scripts::Runtime::RewardUI
