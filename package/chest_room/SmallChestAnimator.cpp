/*
 * Builds the small chest's animation in code: five clips and the state machine that plays them.
 * The chest drops in, rests in idle, makes one of three moves when triggered, and can be opened
 * from any of those states, after which it ends in the opened state. The clips also carry named
 * events at fixed times, which tie sounds and the prize to the motion. Key times are partly
 * derived from shared constants, so changing a constant shifts several tracks together.
 */
#include "package/chest_room/SmallChestAnimator.h"

#include <string>

#include "package/chest_room/SmallChestViewImpl.h"
#include "platform/animation/AnimationClip.h"
#include "platform/animation/AnimatorBuilder.h"

namespace Packages::Scripts::Runtime::Screens::ChestRoom {

namespace {

using A = SmallChestAnimator;

// Paths of the animated nodes, which have to match the chest's hierarchy. These strings are
// initialised at program start, so the animator must not be built from another file's static
// initialiser.
const std::string Body(A::BodyPath);
const std::string Lid(A::LidPath);
const std::string Glow(A::GlowPath);
constexpr bw::Vec3 Rest{0, 0, 0};
constexpr bw::Vec3 One{1, 1, 1};

// Drops from above, lands with a squash and a small bounce.
std::shared_ptr<bw::AnimationClip> AppearClip() {
    auto clip = std::make_shared<bw::AnimationClip>("SmallChestAppear", A::AppearLength);
    clip->Position(Body)
        .Key(0.0f, bw::Vec3{0, A::DropHeight, 0})
        .Key(A::LandTime, Rest)
        .Key(A::LandTime + 0.12f, bw::Vec3{0, 0.3f, 0})
        .Key(A::LandTime + 0.22f, Rest);
    clip->Scale(Body)
        .Key(0.0f, bw::Vec3{0.9f, 1.1f, 0.9f})
        .Key(A::LandTime, One)
        .Key(A::LandTime + 0.04f, bw::Vec3{1.2f, 0.75f, 1.2f})
        .Key(A::LandTime + 0.16f, bw::Vec3{0.95f, 1.06f, 0.95f})
        .Key(A::LandTime + 0.28f, One);
    // Single keys at time 0 set a starting pose: body and lid unrotated and glow hidden, whatever
    // an earlier clip left behind.
    clip->Rotation(Body).Key(0.0f, Rest);
    clip->Rotation(Lid).Key(0.0f, Rest);
    clip->Active(Glow).Key(0.0f, false);
    // The fall event shares LandTime with the touchdown key, which keeps the sound on the impact.
    clip->AddEvent(0.0f, "PlayShowSmallChest").AddEvent(A::LandTime, "PlayChestFall");
    return clip;
}

// A rock from side to side.
std::shared_ptr<bw::AnimationClip> Move1Clip() {
    // The moves start and end in the rest pose because idle has no clip of its own to bring the
    // chest back.
    auto clip = std::make_shared<bw::AnimationClip>("SmallChestMove1", A::MoveLength);
    clip->Rotation(Body)
        .Key(0.0f, Rest)
        .Key(0.1f, bw::Vec3{0, 0, 8})
        .Key(0.22f, bw::Vec3{0, 0, -6})
        .Key(0.34f, bw::Vec3{0, 0, 3})
        .Key(A::MoveLength, Rest);
    return clip;
}

// A little hop.
std::shared_ptr<bw::AnimationClip> Move2Clip() {
    auto clip = std::make_shared<bw::AnimationClip>("SmallChestMove2", A::MoveLength);
    clip->Position(Body).Key(0.0f, Rest).Key(0.15f, bw::Vec3{0, 0.35f, 0}).Key(0.3f, Rest);
    // The squash falls at 0.3 s, exactly when the hop above returns to the ground.
    clip->Scale(Body)
        .Key(0.0f, One)
        .Key(0.3f, bw::Vec3{1.12f, 0.85f, 1.12f})
        .Key(0.38f, bw::Vec3{0.96f, 1.04f, 0.96f})
        .Key(A::MoveLength, One);
    return clip;
}

// The lid rattles while the box twists.
std::shared_ptr<bw::AnimationClip> Move3Clip() {
    auto clip = std::make_shared<bw::AnimationClip>("SmallChestMove3", A::MoveLength);
    // The lid is shut again at 0.4 s, so MoveLength must not be shorter than that.
    clip->Rotation(Lid)
        .Key(0.0f, Rest)
        .Key(0.1f, bw::Vec3{-14, 0, 0})
        .Key(0.2f, Rest)
        .Key(0.3f, bw::Vec3{-8, 0, 0})
        .Key(0.4f, Rest);
    clip->Rotation(Body)
        .Key(0.0f, Rest)
        .Key(0.15f, bw::Vec3{0, 6, 0})
        .Key(0.3f, bw::Vec3{0, -4, 0})
        .Key(A::MoveLength, Rest);
    return clip;
}

// The key turns (the box shakes), the lid lifts, and the prize flashes into view.
std::shared_ptr<bw::AnimationClip> OpenClip() {
    auto clip = std::make_shared<bw::AnimationClip>("SmallChestOpen", A::OpenLength);
    clip->Rotation(Body)
        .Key(0.0f, Rest)
        .Key(0.05f, bw::Vec3{0, 0, -4})
        .Key(0.1f, bw::Vec3{0, 0, 4})
        .Key(0.15f, bw::Vec3{0, 0, -3})
        .Key(0.2f, bw::Vec3{0, 0, 3})
        .Key(0.25f, Rest);
    clip->Position(Body)
        .Key(0.0f, Rest)
        .Key(A::LidTime - 0.05f, Rest)
        .Key(A::LidTime + 0.05f, bw::Vec3{0, 0.25f, 0})
        .Key(A::LidTime + 0.15f, Rest);
    // Opening can interrupt the drop or a hop in the middle of a squash, so the body's scale is
    // put back to normal.
    clip->Scale(Body).Key(0.0f, One);
    clip->Rotation(Lid)
        .Key(0.0f, Rest)
        .Key(A::LidTime, Rest)
        .Key(A::LidTime + 0.1f, bw::Vec3{A::LidOpenAngle * 0.3f, 0, 0})
        .Key(A::FlashTime, bw::Vec3{A::LidOpenAngle, 0, 0});
    clip->Active(Glow).Key(0.0f, false).Key(A::FlashTime, true);
    // The glow stays at 0.2 until it is switched on, swells to 1.6 within 0.15 s and shrinks to
    // full size by the end of the clip.
    clip->Scale(Glow)
        .Key(0.0f, bw::Vec3{0.2f, 0.2f, 0.2f})
        .Key(A::FlashTime, bw::Vec3{0.2f, 0.2f, 0.2f})
        .Key(A::FlashTime + 0.15f, bw::Vec3{1.6f, 1.6f, 1.6f})
        .Key(A::OpenLength, One);
    // The events use the same constants as the tracks, so the flash event coincides with the glow
    // appearing and the lid reaching its full angle.
    clip->AddEvent(A::KeyTime, "PlayKey")
        .AddEvent(A::LidTime, "PlayChestOpen")
        .AddEvent(A::FlashTime, "PlayFlash");
    return clip;
}

}  // namespace

std::shared_ptr<bw::AnimatorAsset> MakeSmallChestAnimator() {
    const std::string appear(A::AppearState), idle(A::IdleState), open(A::OpenState), opened(A::OpenedState);
    // The trigger names come from SmallChestViewImpl, so both sides share one spelling. The move
    // names serve as state names as well.
    const std::string move1(SmallChestViewImpl::MoveTrigger1), move2(SmallChestViewImpl::MoveTrigger2),
        move3(SmallChestViewImpl::MoveTrigger3), openTrigger(SmallChestViewImpl::OpenTrigger);
    bw::AnimatorBuilder builder("SmallChest");
    builder.Trigger(move1).Trigger(move2).Trigger(move3).Trigger(openTrigger);
    builder.State(appear, AppearClip())
        .State(idle)
        .State(move1, Move1Clip())
        .State(move2, Move2Clip())
        .State(move3, Move3Clip())
        .State(open, OpenClip())
        .State(opened)
        .Default(appear);
    // Opening wins over everything, even a chest still dropping in.
    builder.Transition(appear, open).OnTrigger(openTrigger);
    // An exit time of 1.0 means the drop plays to its end before the chest goes idle.
    builder.Transition(appear, idle).ExitTime(1.0f);
    builder.Transition(idle, open).OnTrigger(openTrigger);
    // A move is entered only from idle, since no transition links one move to another. It ends by
    // itself or is cut short by opening.
    for (const std::string& move : {move1, move2, move3}) {
        builder.Transition(idle, move).OnTrigger(move);
        builder.Transition(move, open).OnTrigger(openTrigger);
        builder.Transition(move, idle).ExitTime(1.0f);
    }
    // The opened state has no outgoing transition, so the chest stays there.
    builder.Transition(open, opened).ExitTime(1.0f);
    return builder.Build();
}

}  // namespace Packages::Scripts::Runtime::Screens::ChestRoom
