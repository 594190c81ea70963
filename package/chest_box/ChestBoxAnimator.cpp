/*
 * Builds the chest's animation controller in code from two keyframed clips. IdleClip loops the
 * closed chest, and OpenClip plays the whole opening once and fires the named events along the
 * way. MakeChestBoxAnimator joins them into a one-way path from idle through open to opened,
 * started by a single trigger. The clips address parts by path, so the model's tree must use the
 * same names.
 */
#include "package/chest_box/ChestBoxAnimator.h"

#include <string>

#include "package/chest_box/ChestViewImpl.h"
#include "platform/animation/AnimationClip.h"
#include "platform/animation/AnimatorBuilder.h"

namespace Packages::Scripts::Runtime::Screens::ChestBox {

namespace {

using A = ChestBoxAnimator;

// Filled during static initialisation, so MakeChestBoxAnimator must not be called from another
// file's static initialiser.
const std::string Body(A::BodyPath);
const std::string Lid(A::LidPath);
const std::string Lock(A::LockPath);
const std::string Glow(A::GlowPath);
// Rest serves as both the zero offset and the zero rotation; One is the normal scale.
constexpr bw::Vec3 Rest{0, 0, 0};
constexpr bw::Vec3 One{1, 1, 1};

// The closed chest floats gently with a slight sway. It also puts every part back in its
// closed pose, so a chest shown again starts closed.
std::shared_ptr<bw::AnimationClip> IdleClip() {
    // The last keys equal the first, so the loop has no jump: the box is 0.06 up at 1 s and back
    // down at 2 s.
    auto clip = std::make_shared<bw::AnimationClip>("ChestBoxIdle", A::IdleLength, true);
    clip->Position(Body)
        .Key(0.0f, Rest)
        .Key(A::IdleLength * 0.5f, bw::Vec3{0, A::IdleFloat, 0})
        .Key(A::IdleLength, Rest);
    clip->Rotation(Body)
        .Key(0.0f, Rest)
        .Key(A::IdleLength * 0.25f, bw::Vec3{0, 0, 2})
        .Key(A::IdleLength * 0.75f, bw::Vec3{0, 0, -2})
        .Key(A::IdleLength, Rest);
    // One key is enough to hold a closed value. The glow's scale has none, since the glow is off
    // here and OpenClip sets that scale from its own first key.
    clip->Scale(Body).Key(0.0f, One);
    clip->Rotation(Lid).Key(0.0f, Rest);
    clip->Active(Lock).Key(0.0f, true);
    clip->Rotation(Lock).Key(0.0f, Rest);
    clip->Scale(Lock).Key(0.0f, One);
    clip->Active(Glow).Key(0.0f, false);
    return clip;
}

// The key turns and the lock pops off; the box crouches, jumps and lands with a squash; the
// lid flies open past its rest angle and settles; the glow bursts out and settles.
std::shared_ptr<bw::AnimationClip> OpenClip() {
    auto clip = std::make_shared<bw::AnimationClip>("ChestBoxOpen", A::OpenLength);

    clip->Active(Lock).Key(0.0f, true).Key(A::LockGoneTime, false);
    clip->Rotation(Lock)
        .Key(0.0f, Rest)
        .Key(A::KeyTime, Rest)
        .Key(A::KeyTurnedTime, bw::Vec3{0, 0, A::KeyTurnAngle});
    // The lock swells to 1.3 at 0.41 s and has shrunk to almost nothing by 0.5 s, just as it is
    // switched off, so it doesn't vanish at full size.
    clip->Scale(Lock)
        .Key(0.0f, One)
        .Key(A::KeyTurnedTime, One)
        .Key(A::KeyTurnedTime + 0.06f, bw::Vec3{1.3f, 1.3f, 1.3f})
        .Key(A::LockGoneTime, bw::Vec3{0.01f, 0.01f, 0.01f});

    clip->Position(Body)
        .Key(0.0f, Rest)
        .Key(A::JumpTime, Rest)
        .Key(A::JumpPeakTime, bw::Vec3{0, A::JumpHeight, 0})
        .Key(A::FallTime, Rest);
    // The crouch starts at 0.32 s, ahead of the jump, and is deepest at 0.4 s as the box leaves
    // the ground. The landing squash peaks at 0.74 s and is gone by 0.86 s.
    clip->Scale(Body)
        .Key(0.0f, One)
        .Key(A::JumpTime - 0.08f, One)
        .Key(A::JumpTime, bw::Vec3{1.12f, 0.85f, 1.12f})
        .Key(A::JumpTime + 0.06f, bw::Vec3{0.92f, 1.1f, 0.92f})
        .Key(A::FallTime, One)
        .Key(A::FallTime + 0.04f, bw::Vec3{1.18f, 0.8f, 1.18f})
        .Key(A::FallTime + 0.16f, One);
    // A short shake of 3 degrees each way while the key turns, over by 0.28 s, before the crouch
    // begins.
    clip->Rotation(Body)
        .Key(0.0f, Rest)
        .Key(A::KeyTime, Rest)
        .Key(A::KeyTime + 0.06f, bw::Vec3{0, 0, -3})
        .Key(A::KeyTime + 0.12f, bw::Vec3{0, 0, 3})
        .Key(A::KeyTime + 0.18f, Rest);

    // The lid swings to -125 degrees at 0.95 s, then falls back to -110 at 1.1 s.
    clip->Rotation(Lid)
        .Key(0.0f, Rest)
        .Key(A::LidTime, Rest)
        .Key(A::LidTime + 0.15f, bw::Vec3{A::LidOvershootAngle, 0, 0})
        .Key(A::LidTime + 0.3f, bw::Vec3{A::LidOpenAngle, 0, 0});

    clip->Active(Glow).Key(0.0f, false).Key(A::FlashTime, true);
    // Kept at 0.2 until the glow is switched on, so it bursts from small to 1.8 at 1.1 s and
    // settles to 1 at 1.4 s.
    clip->Scale(Glow)
        .Key(0.0f, bw::Vec3{0.2f, 0.2f, 0.2f})
        .Key(A::FlashTime, bw::Vec3{0.2f, 0.2f, 0.2f})
        .Key(A::FlashTime + 0.15f, bw::Vec3{A::FlashScale, A::FlashScale, A::FlashScale})
        .Key(A::OpenLength - 0.2f, One);

    // The events use the same constants as the keys, so retiming a movement moves its event along
    // with it.
    clip->AddEvent(A::KeyTime, "PlayKey")
        .AddEvent(A::FallTime, "PlayChestFall")
        .AddEvent(A::LidTime, "PlayChestOpen")
        .AddEvent(A::FlashTime, "PlayFlash");
    return clip;
}

}  // namespace

std::shared_ptr<bw::AnimatorAsset> MakeChestBoxAnimator() {
    const std::string idle(A::IdleState), open(A::OpenState), opened(A::OpenedState);
    // Taken from ChestViewImpl so that the trigger has one definition.
    const std::string openTrigger(ChestViewImpl::OpenTrigger);
    bw::AnimatorBuilder builder("ChestBox");
    builder.Trigger(openTrigger);
    // Opened has no clip of its own and no transition out of it.
    builder.State(idle, IdleClip()).State(open, OpenClip()).State(opened).Default(idle);
    builder.Transition(idle, open).OnTrigger(openTrigger);
    builder.Transition(open, opened).ExitTime(1.0f);
    return builder.Build();
}

}  // namespace Packages::Scripts::Runtime::Screens::ChestBox
