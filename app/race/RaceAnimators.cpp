/*
 * Builds the keyframe clips in code and wires them into two state machines, one for characters and
 * one for spinning food. Each clip function returns a new clip whose tracks find their node by
 * name, so those names must match the nodes in the character and food templates. Make joins the
 * clips to states and triggers, then puts both controllers into the library.
 */
#include "app/race/RaceAnimators.h"

#include "app/race/RaceDesign.h"
#include "platform/animation/AnimationClip.h"
#include "platform/animation/AnimatorBuilder.h"

namespace app {
namespace {

using Clip = std::shared_ptr<bw::AnimationClip>;

// The body rests with its feet on the road while the character's middle runs above it.
const bw::Vec3 Rest{0, -RaceDesign::RunHeight, 0};

// A slow 0.15 unit bob. The last key repeats the first, so the pose joins up when the clip starts
// over.
Clip Idle() {
    auto clip = std::make_shared<bw::AnimationClip>("CharacterIdle", 1.2f, true);
    clip->Position(RaceAnimators::CharacterBody)
        .Key(0.0f, Rest)
        .Key(0.6f, Rest + bw::Vec3{0, 0.15f, 0})
        .Key(1.2f, Rest);
    return clip;
}

// Two hops per cycle, peaking at 0.09 and 0.27 seconds. The roll swings from -4 to 4 degrees and
// back over the same cycle, so it reaches its far side at 0.18, as the body touches down between
// hops.
Clip Run() {
    auto clip = std::make_shared<bw::AnimationClip>("CharacterRun", 0.36f, true);
    clip->Position(RaceAnimators::CharacterBody)
        .Key(0.0f, Rest)
        .Key(0.09f, Rest + bw::Vec3{0, 0.5f, 0})
        .Key(0.18f, Rest)
        .Key(0.27f, Rest + bw::Vec3{0, 0.5f, 0})
        .Key(0.36f, Rest);
    clip->Rotation(RaceAnimators::CharacterBody)
        .Key(0.0f, bw::Vec3{6, 0, -4})
        .Key(0.18f, bw::Vec3{6, 0, 4})
        .Key(0.36f, bw::Vec3{6, 0, -4});
    return clip;
}

// Hovers between 0.6 and 1.0 units above the resting height. The two equal rotation keys hold the
// body at a steady pitch of -18 degrees.
Clip Fly() {
    auto clip = std::make_shared<bw::AnimationClip>("CharacterFly", 0.8f, true);
    clip->Position(RaceAnimators::CharacterBody)
        .Key(0.0f, Rest + bw::Vec3{0, 0.6f, 0})
        .Key(0.4f, Rest + bw::Vec3{0, 1.0f, 0})
        .Key(0.8f, Rest + bw::Vec3{0, 0.6f, 0});
    clip->Rotation(RaceAnimators::CharacterBody)
        .Key(0.0f, bw::Vec3{-18, 0, 0})
        .Key(0.8f, bw::Vec3{-18, 0, 0});
    return clip;
}

// One full turn about x each second; 360 degrees is the same pose as 0, so repeats join without a
// jump. There is no position track here.
Clip Fall() {
    auto clip = std::make_shared<bw::AnimationClip>("CharacterFall", 1.0f, true);
    clip->Rotation(RaceAnimators::CharacterBody).Key(0.0f, bw::Vec3{0, 0, 0}).Key(1.0f, bw::Vec3{360, 0, 0});
    return clip;
}

// A 2.5 unit jump with one full turn about y, both ending at 0.8 seconds so that the body lands
// facing the way it started.
Clip Finish() {
    auto clip = std::make_shared<bw::AnimationClip>("CharacterFinish", 0.8f, true);
    clip->Position(RaceAnimators::CharacterBody)
        .Key(0.0f, Rest)
        .Key(0.4f, Rest + bw::Vec3{0, 2.5f, 0})
        .Key(0.8f, Rest);
    clip->Rotation(RaceAnimators::CharacterBody).Key(0.0f, bw::Vec3{0, 0, 0}).Key(0.8f, bw::Vec3{0, 360, 0});
    return clip;
}

// A turn in 2.4 seconds is 150 degrees per second.
Clip Spin() {
    auto clip = std::make_shared<bw::AnimationClip>("FoodSpinClip", 2.4f, true);
    // One track only: there is food all along a course, and every piece spins every frame.
    clip->Rotation(RaceAnimators::FoodVisual).Key(0.0f, bw::Vec3{0, 0, 0}).Key(2.4f, bw::Vec3{0, 360, 0});
    return clip;
}

}  // namespace

// The names given to Transition and OnTrigger must match the declared states and triggers. Fall
// and Finish can be entered from any state, and no transition leads from them back to Idle, Run or
// Fly. Jump works from Idle as well as Run, while JumpEnd only has an effect in Fly.
RaceAnimators RaceAnimators::Make(bw::AssetLibrary& library) {
    RaceAnimators animators;
    animators.character = bw::AnimatorBuilder(Character)
                              .Trigger("Start")
                              .Trigger("Jump")
                              .Trigger("JumpEnd")
                              .Trigger("Fall")
                              .Trigger("Finish")
                              .State("Idle", Idle())
                              .State("Run", Run())
                              .State("Fly", Fly())
                              .State("Fall", Fall())
                              .State("Finish", Finish())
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
    // Idle has no clip, so food stays still until StartRotate, and nothing leads out of Spin
    // again.
    animators.foodSpin = bw::AnimatorBuilder(FoodSpin)
                             .Trigger("StartRotate")
                             .State("Idle")
                             .State("Spin", Spin())
                             .Transition("Idle", "Spin")
                             .OnTrigger("StartRotate")
                             .Build();
    // The food templates need the spin controller to be in the library already, so this must run
    // before they are made.
    library.Add(animators.character);
    library.Add(animators.foodSpin);
    return animators;
}

}  // namespace app
