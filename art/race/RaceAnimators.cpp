/*
 * Builds two animation controllers from looping clips made in code and puts them in the asset
 * library. Make turns the run height into a rest position, the clip helpers key their offsets from
 * it, and the builder wires the clips into states joined by triggers. Clips find their nodes by
 * name, and transitions find states and triggers by name, so a renamed string has to change on
 * both sides.
 */
#include "art/race/RaceAnimators.h"

#include "platform/animation/AnimationClip.h"
#include "platform/animation/AnimatorBuilder.h"

namespace art {
namespace {

using Clip = std::shared_ptr<bw::AnimationClip>;

// The last key repeats the first so that the loop closes without a jump; the other bobbing clips
// do the same.
Clip Idle(bw::Vec3 rest) {
    auto clip = std::make_shared<bw::AnimationClip>("CharacterIdle", 1.2f, true);
    clip->Position(RaceAnimators::CharacterBody)
        .Key(0.0f, rest)
        .Key(0.6f, rest + bw::Vec3{0, 0.15f, 0})
        .Key(1.2f, rest);
    return clip;
}

// Two hops fit one sideways rock: the height peaks at 0.09 s and 0.27 s, while the landings at 0 s
// and 0.18 s have the body tilted by -4 and 4 degrees, so steps alternate sides.
Clip Run(bw::Vec3 rest) {
    auto clip = std::make_shared<bw::AnimationClip>("CharacterRun", 0.36f, true);
    clip->Position(RaceAnimators::CharacterBody)
        .Key(0.0f, rest)
        .Key(0.09f, rest + bw::Vec3{0, 0.5f, 0})
        .Key(0.18f, rest)
        .Key(0.27f, rest + bw::Vec3{0, 0.5f, 0})
        .Key(0.36f, rest);
    clip->Rotation(RaceAnimators::CharacterBody)
        .Key(0.0f, bw::Vec3{6, 0, -4})
        .Key(0.18f, bw::Vec3{6, 0, 4})
        .Key(0.36f, bw::Vec3{6, 0, -4});
    return clip;
}

// Hovers between 0.6 and 1.0 above rest without touching it. The two equal rotation keys hold the
// -18 degree tilt through the whole loop.
Clip Fly(bw::Vec3 rest) {
    auto clip = std::make_shared<bw::AnimationClip>("CharacterFly", 0.8f, true);
    clip->Position(RaceAnimators::CharacterBody)
        .Key(0.0f, rest + bw::Vec3{0, 0.6f, 0})
        .Key(0.4f, rest + bw::Vec3{0, 1.0f, 0})
        .Key(0.8f, rest + bw::Vec3{0, 0.6f, 0});
    clip->Rotation(RaceAnimators::CharacterBody)
        .Key(0.0f, bw::Vec3{-18, 0, 0})
        .Key(0.8f, bw::Vec3{-18, 0, 0});
    return clip;
}

// Keys rotation alone, so it needs no rest position. 0 and 360 degrees are the same pose, which
// hides the seam of the loop; the angles have to be blended as plain numbers, since a
// shortest-path blend would not turn at all.
Clip Fall() {
    auto clip = std::make_shared<bw::AnimationClip>("CharacterFall", 1.0f, true);
    clip->Rotation(RaceAnimators::CharacterBody).Key(0.0f, bw::Vec3{0, 0, 0}).Key(1.0f, bw::Vec3{360, 0, 0});
    return clip;
}

// The jump and the full turn both last 0.8 s, so the body lands facing the way it started.
Clip Finish(bw::Vec3 rest) {
    auto clip = std::make_shared<bw::AnimationClip>("CharacterFinish", 0.8f, true);
    clip->Position(RaceAnimators::CharacterBody)
        .Key(0.0f, rest)
        .Key(0.4f, rest + bw::Vec3{0, 2.5f, 0})
        .Key(0.8f, rest);
    clip->Rotation(RaceAnimators::CharacterBody).Key(0.0f, bw::Vec3{0, 0, 0}).Key(0.8f, bw::Vec3{0, 360, 0});
    return clip;
}

Clip Spin() {
    auto clip = std::make_shared<bw::AnimationClip>("FoodSpinClip", 2.4f, true);
    // One track only: there is food all along a course, and every piece spins every frame.
    clip->Rotation(RaceAnimators::FoodVisual).Key(0.0f, bw::Vec3{0, 0, 0}).Key(2.4f, bw::Vec3{0, 360, 0});
    return clip;
}

}  // namespace

// With a `runHeight` of 2 the body rests at y = -2, idles up to -1.85 and tops out at 0.5 in the
// finish jump.
RaceAnimators RaceAnimators::Make(bw::AssetLibrary& library, float runHeight) {
    // The body rests with its feet on the road while the character's middle runs above it.
    const bw::Vec3 rest{0, -runHeight, 0};
    RaceAnimators animators;
    // OnTrigger and Fade belong to the transition named just before them, so the order of the
    // calls matters. JumpEnd leads to Run even when the jump began in Idle. No transition leads
    // from Fall or Finish back to Idle, Run or Fly.
    animators.character = bw::AnimatorBuilder(Character)
                              .Trigger("Start")
                              .Trigger("Jump")
                              .Trigger("JumpEnd")
                              .Trigger("Fall")
                              .Trigger("Finish")
                              .State("Idle", Idle(rest))
                              .State("Run", Run(rest))
                              .State("Fly", Fly(rest))
                              .State("Fall", Fall())
                              .State("Finish", Finish(rest))
                              .Transition("Idle", "Run")
                              .OnTrigger("Start")
                              .Fade(0.1f)
                              .Transition("Idle", "Fly")
                              .OnTrigger("Jump")
                              .Transition("Run", "Fly")
                              .OnTrigger("Jump")
                              .Fade(0.15f)
                              .Transition("Fly", "Run")
                              .OnTrigger("JumpEnd")
                              .Fade(0.15f)
                              .AnyTransition("Fall")
                              .OnTrigger("Fall")
                              .AnyTransition("Finish")
                              .OnTrigger("Finish")
                              .Fade(0.1f)
                              .Build();
    // Idle has no clip, so nothing turns until StartRotate; no transition leads back out of Spin.
    animators.foodSpin = bw::AnimatorBuilder(FoodSpin)
                             .Trigger("StartRotate")
                             .State("Idle")
                             .State("Spin", Spin())
                             .Transition("Idle", "Spin")
                             .OnTrigger("StartRotate")
                             .Build();
    library.Add(animators.character);
    library.Add(animators.foodSpin);
    return animators;
}

}  // namespace art
