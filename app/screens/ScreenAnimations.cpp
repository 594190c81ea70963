/*
 * Writes keyframe clips out in code and wires them into small state machines, one animator asset
 * per call. Each function makes fresh clips, lists the parameters, states and transitions on a
 * builder and returns the built asset, so two calls share no clip. Strings are the contract:
 * parameter names must match what callers set, "Flash" and "Glow" name parts of the animated
 * object, and event names must match the operations that listen. A one-shot clip ends in the pose
 * its following state holds, so the change of state does not show as a jump. Times are in seconds
 * and angles in degrees.
 */
#include "app/screens/ScreenAnimations.h"

#include <algorithm>

#include "platform/animation/AnimationClip.h"
#include "platform/animation/AnimatorBuilder.h"

namespace app::screens {

namespace {

using Clip = std::shared_ptr<bw::AnimationClip>;

Clip MakeClip(const char* name, float length, bool looping = false) {
    return std::make_shared<bw::AnimationClip>(name, length, looping);
}

bw::Vec3 Uniform(float s) {
    return {s, s, s};
}

// The pose a clip-less state holds: scale 1.
Clip RestClip(const char* name) {
    Clip clip = MakeClip(name, 0.1f);
    // A single key makes the pose constant. Holding scale 1 outright, rather than leaving the
    // state empty, brings the object back to full size when a pulse is cut off halfway. Rotation
    // and child parts are not keyed, so a clip that changes those has to put them back itself.
    clip->Scale("").Key(0.0f, Uniform(1.0f));
    return clip;
}

}  // namespace

// The looping pulse lasts 0.2 s, so the number beats five times a second for as long as "Tick"
// stays true. A bool is used rather than a trigger because the counting has no fixed length: the
// same parameter starts the loop and ends it.
std::shared_ptr<bw::AnimatorAsset> ScreenAnimations::CounterTick() {
    Clip pulse = MakeClip("CounterPulse", 0.2f, true);
    pulse->Scale("").Key(0.0f, Uniform(1.0f)).Key(0.08f, Uniform(1.16f)).Key(0.2f, Uniform(1.0f));
    return bw::AnimatorBuilder("DiamondsNumber")
        .Bool("Tick")
        .State("Idle", RestClip("CounterIdle"))
        .State("Counting", pulse)
        .Transition("Idle", "Counting")
        .WhenBool("Tick", true)
        .Transition("Counting", "Idle")
        .WhenBool("Tick", false)
        .Build();
}

std::shared_ptr<bw::AnimatorAsset> ScreenAnimations::CellHighlight() {
    Clip flash = MakeClip("CellHighlight", 0.18f);
    flash->Scale("").Key(0.0f, Uniform(1.0f)).Key(0.07f, Uniform(1.14f)).Key(0.18f, Uniform(1.0f));
    // The glow goes off at 0.17 s, just before the clip ends at 0.18 s. The "Idle" clip keys only
    // the scale, so a glow still on when this state is left would have nothing to switch it off.
    flash->Active("Glow").Key(0.0f, true).Key(0.17f, false);
    return bw::AnimatorBuilder("ShopCell")
        .Trigger("Highlight")
        .State("Idle", RestClip("CellIdle"))
        .State("Highlight", flash)
        .AnyTransition("Highlight", true)
        .OnTrigger("Highlight")
        .Transition("Highlight", "Idle")
        .ExitTime(1.0f)
        .Build();
}

std::shared_ptr<bw::AnimatorAsset> ScreenAnimations::ModelSelect() {
    Clip bounce = MakeClip("ModelSelect", 0.35f);
    // Overshoots to 1.18, dips under full size to 0.95 and settles at 1, which reads as a bounce.
    // The last key sits exactly at the clip's length; change the two together or the settling is
    // cut short.
    bounce->Scale("")
        .Key(0.0f, Uniform(1.0f))
        .Key(0.12f, Uniform(1.18f))
        .Key(0.24f, Uniform(0.95f))
        .Key(0.35f, Uniform(1.0f));
    return bw::AnimatorBuilder("ShopModel")
        .Trigger("Select")
        .State("Idle", RestClip("ModelIdle"))
        .State("Select", bounce)
        .AnyTransition("Select", true)
        .OnTrigger("Select")
        .Transition("Select", "Idle")
        .ExitTime(1.0f)
        .Build();
}

// No transition leads to "Appear", so it can only play as the starting state. "Open" is accepted
// from "Appear", "Idle" and the three moves, so a chest can be opened before an earlier animation
// has finished. The moves start from "Idle" alone and fall back to it. Nothing leaves "Opened":
// within this controller an opened chest stays open.
std::shared_ptr<bw::AnimatorAsset> ScreenAnimations::SmallChest() {
    Clip appear = MakeClip("ChestAppear", 0.45f);
    appear->Scale("").Key(0.0f, Uniform(0.2f)).Key(0.25f, Uniform(1.15f)).Key(0.45f, Uniform(1.0f));
    // The fall sound's event shares its time, 0.25 s, with the peak of the growth at scale 1.15.
    // Retiming the scale keys means moving the event as well.
    appear->AddEvent(0.02f, "PlayShowSmallChest").AddEvent(0.25f, "PlayChestFall");

    Clip idle = MakeClip("ChestIdle", 0.5f);
    idle->Scale("").Key(0.0f, Uniform(1.0f));
    idle->Rotation("").Key(0.0f, bw::Vec3{0, 0, 0});

    // Swings to `angle`, across to the opposite side and back to upright, while the scale rises to
    // `lift` and returns to 1. A negative angle only swaps which side comes first: Move2 with -5
    // goes to -5 and then to 5. Over the three moves the swing narrows from 7 to 3 degrees while
    // the lift grows from 1.04 to 1.12.
    auto wiggle = [](const char* name, float angle, float lift) {
        Clip clip = MakeClip(name, 0.4f);
        clip->Rotation("")
            .Key(0.0f, bw::Vec3{0, 0, 0})
            .Key(0.1f, bw::Vec3{0, 0, angle})
            .Key(0.2f, bw::Vec3{0, 0, -angle})
            .Key(0.4f, bw::Vec3{0, 0, 0});
        clip->Scale("").Key(0.0f, Uniform(1.0f)).Key(0.15f, Uniform(lift)).Key(0.4f, Uniform(1.0f));
        return clip;
    };

    Clip open = MakeClip("ChestOpen", 0.9f);
    open->Rotation("")
        .Key(0.0f, bw::Vec3{0, 0, 0})
        .Key(0.1f, bw::Vec3{0, 0, 8})
        .Key(0.2f, bw::Vec3{0, 0, -8})
        .Key(0.3f, bw::Vec3{0, 0, 0});
    open->Scale("")
        .Key(0.0f, Uniform(1.0f))
        .Key(0.3f, Uniform(1.2f))
        .Key(0.55f, Uniform(0.9f))
        .Key(0.9f, Uniform(1.0f));
    // The flash is active from 0.55 s to 0.85 s, and its scale keys span the same window, growing
    // it from 0.4 to 1.6 while it can be seen. The key at 0 keeps it off during the shaking before
    // that.
    open->Active("Flash").Key(0.0f, false).Key(0.55f, true).Key(0.85f, false);
    open->Scale("Flash").Key(0.55f, Uniform(0.4f)).Key(0.85f, Uniform(1.6f));
    open->AddEvent(0.15f, "PlayKey").AddEvent(0.4f, "PlayChestOpen").AddEvent(0.6f, "PlayFlash");

    // Holds the end pose of the opening, upright at scale 1. Both tracks are keyed so that nothing
    // of the shake or the squash can remain.
    Clip opened = MakeClip("ChestOpened", 0.5f);
    opened->Scale("").Key(0.0f, Uniform(1.0f));
    opened->Rotation("").Key(0.0f, bw::Vec3{0, 0, 0});

    return bw::AnimatorBuilder("SmallChest")
        .Trigger("Move1")
        .Trigger("Move2")
        .Trigger("Move3")
        .Trigger("Open")
        .State("Appear", appear)
        .State("Idle", idle)
        .State("Move1", wiggle("ChestMove1", 7.0f, 1.04f))
        .State("Move2", wiggle("ChestMove2", -5.0f, 1.08f))
        .State("Move3", wiggle("ChestMove3", 3.0f, 1.12f))
        .State("Open", open)
        .State("Opened", opened)
        .Transition("Appear", "Idle")
        .ExitTime(1.0f)
        .Transition("Appear", "Open")
        .OnTrigger("Open")
        .Transition("Idle", "Open")
        .OnTrigger("Open")
        .Transition("Idle", "Move1")
        .OnTrigger("Move1")
        .Transition("Idle", "Move2")
        .OnTrigger("Move2")
        .Transition("Idle", "Move3")
        .OnTrigger("Move3")
        .Transition("Move1", "Open")
        .OnTrigger("Open")
        .Transition("Move2", "Open")
        .OnTrigger("Open")
        .Transition("Move3", "Open")
        .OnTrigger("Open")
        .Transition("Move1", "Idle")
        .ExitTime(1.0f)
        .Transition("Move2", "Idle")
        .ExitTime(1.0f)
        .Transition("Move3", "Idle")
        .ExitTime(1.0f)
        .Transition("Open", "Opened")
        .ExitTime(1.0f)
        .Build();
}

// Unlike the small chest this one has no entrance and no moves: it breathes between scale 1 and
// 1.04 every 1.6 s until "Open" arrives, then stays in "Opened" for good.
std::shared_ptr<bw::AnimatorAsset> ScreenAnimations::ChestBoxChest() {
    Clip idle = MakeClip("ChestBoxIdle", 1.6f, true);
    idle->Scale("").Key(0.0f, Uniform(1.0f)).Key(0.8f, Uniform(1.04f)).Key(1.6f, Uniform(1.0f));
    idle->Rotation("").Key(0.0f, bw::Vec3{0, 0, 0});

    Clip open = MakeClip("ChestBoxOpen", 1.3f);
    open->Rotation("")
        .Key(0.0f, bw::Vec3{0, 0, 0})
        .Key(0.15f, bw::Vec3{0, 0, 9})
        .Key(0.3f, bw::Vec3{0, 0, -9})
        .Key(0.45f, bw::Vec3{0, 0, 6})
        .Key(0.6f, bw::Vec3{0, 0, 0});
    open->Scale("")
        .Key(0.0f, Uniform(1.0f))
        .Key(0.45f, Uniform(1.12f))
        .Key(0.6f, Uniform(0.86f))
        .Key(0.8f, Uniform(1.1f))
        .Key(1.3f, Uniform(1.0f));
    open->Active("Flash").Key(0.0f, false).Key(0.95f, true).Key(1.3f, false);
    open->Scale("Flash").Key(0.95f, Uniform(0.3f)).Key(1.3f, Uniform(2.0f));
    // The events follow the key frames: the fall comes with the squash to 0.86 at 0.6 s, the
    // opening with the rebound to 1.1 at 0.8 s, and the flash sound 0.05 s after the flash itself
    // appears at 0.95 s.
    open->AddEvent(0.1f, "PlayKey")
        .AddEvent(0.6f, "PlayChestFall")
        .AddEvent(0.8f, "PlayChestOpen")
        .AddEvent(1.0f, "PlayFlash");

    Clip opened = MakeClip("ChestBoxOpened", 0.5f);
    opened->Scale("").Key(0.0f, Uniform(1.0f));
    opened->Rotation("").Key(0.0f, bw::Vec3{0, 0, 0});

    return bw::AnimatorBuilder("ChestBox")
        .Trigger("Open")
        .State("Idle", idle)
        .State("Open", open)
        .State("Opened", opened)
        .Transition("Idle", "Open")
        .OnTrigger("Open")
        .Transition("Open", "Opened")
        .ExitTime(1.0f)
        .Build();
}

// Both triggers work from any state, so a panel can be hidden while it is still growing and shown
// again from "Hidden". Growth starts at 0.6 rather than 0, which makes the panel pop up instead of
// swelling from a point. The hidden state is only scale 0: the animation does not switch the
// object off, so a caller that needs this can do it in `hideOperation`.
std::shared_ptr<bw::AnimatorAsset> ScreenAnimations::PopPanel(const char* name, const char* showTrigger,
                                                              const char* hideTrigger,
                                                              const char* hideOperation) {
    Clip show = MakeClip("PanelShow", 0.3f);
    show->Scale("").Key(0.0f, Uniform(0.6f)).Key(0.18f, Uniform(1.06f)).Key(0.3f, Uniform(1.0f));
    Clip hide = MakeClip("PanelHide", 0.25f);
    hide->Scale("").Key(0.0f, Uniform(1.0f)).Key(0.08f, Uniform(1.05f)).Key(0.25f, Uniform(0.0f));
    // The event sits on the clip's last moment, when the scale has reached 0, so the operation
    // does not run while the panel can still be seen. With a null name no event is added and the
    // panel just shrinks.
    if (hideOperation) hide->AddEvent(0.25f, hideOperation);
    Clip hidden = MakeClip("PanelHidden", 0.1f);
    hidden->Scale("").Key(0.0f, Uniform(0.0f));
    return bw::AnimatorBuilder(name)
        .Trigger(showTrigger)
        .Trigger(hideTrigger)
        .State("Shown", RestClip("PanelRest"))
        .State("Show", show)
        .State("Hide", hide)
        .State("Hidden", hidden)
        .AnyTransition("Show", true)
        .OnTrigger(showTrigger)
        .AnyTransition("Hide")
        .OnTrigger(hideTrigger)
        .Transition("Show", "Shown")
        .ExitTime(1.0f)
        .Transition("Hide", "Hidden")
        .ExitTime(1.0f)
        .Build();
}

// The panel grows in by itself as "Appear", a state no transition leads to, and needs no trigger
// for that. `closeTrigger` is taken from any state, so closing also works during the growth.
// "Closed" holds scale 0 and there is no trigger to reopen; a panel that must come back needs
// PopPanel instead.
std::shared_ptr<bw::AnimatorAsset> ScreenAnimations::ClosingPanel(const char* name, const char* closeTrigger,
                                                                  const char* closedOperation) {
    Clip close = MakeClip("PanelClose", 0.25f);
    close->Scale("").Key(0.0f, Uniform(1.0f)).Key(0.08f, Uniform(1.05f)).Key(0.25f, Uniform(0.0f));
    if (closedOperation) close->AddEvent(0.25f, closedOperation);
    Clip closed = MakeClip("PanelClosed", 0.1f);
    closed->Scale("").Key(0.0f, Uniform(0.0f));
    Clip appear = MakeClip("PanelAppear", 0.3f);
    appear->Scale("").Key(0.0f, Uniform(0.6f)).Key(0.18f, Uniform(1.06f)).Key(0.3f, Uniform(1.0f));
    return bw::AnimatorBuilder(name)
        .Trigger(closeTrigger)
        .State("Appear", appear)
        .State("Open", RestClip("PanelOpen"))
        .State("Close", close)
        .State("Closed", closed)
        .Transition("Appear", "Open")
        .ExitTime(1.0f)
        .AnyTransition("Close")
        .OnTrigger(closeTrigger)
        .Transition("Close", "Closed")
        .ExitTime(1.0f)
        .Build();
}

// At rest the panel is already at full size; the trigger replays the growth from 0.5 and returns
// to rest. There is no closing state, so hiding the panel is left to the caller.
std::shared_ptr<bw::AnimatorAsset> ScreenAnimations::OpeningPanel(const char* name, const char* openTrigger) {
    Clip open = MakeClip("PanelOpen", 0.3f);
    open->Scale("").Key(0.0f, Uniform(0.5f)).Key(0.18f, Uniform(1.06f)).Key(0.3f, Uniform(1.0f));
    return bw::AnimatorBuilder(name)
        .Trigger(openTrigger)
        .State("Rest", RestClip("PanelRest"))
        .State("Open", open)
        .AnyTransition("Open", true)
        .OnTrigger(openTrigger)
        .Transition("Open", "Rest")
        .ExitTime(1.0f)
        .Build();
}

// Opening is possible from "Idle" and from the middle of a hop, but a hop starts only from "Idle".
// "Opened" answers the position trigger by entering itself again, so an opened case neither hops
// nor falls back to the closed states.
std::shared_ptr<bw::AnimatorAsset> ScreenAnimations::RewardCase() {
    Clip open = MakeClip("CaseOpen", 0.8f);
    open->Scale("")
        .Key(0.0f, Uniform(1.0f))
        .Key(0.25f, Uniform(1.2f))
        .Key(0.45f, Uniform(0.9f))
        .Key(0.8f, Uniform(1.0f));
    open->Rotation("")
        .Key(0.0f, bw::Vec3{0, 0, 0})
        .Key(0.12f, bw::Vec3{0, 0, 10})
        .Key(0.24f, bw::Vec3{0, 0, -10})
        .Key(0.36f, bw::Vec3{0, 0, 0});
    open->Active("Flash").Key(0.0f, false).Key(0.45f, true).Key(0.78f, false);
    // Placed at 0.8 s, the clip's full length, so the listener is called once the case has settled
    // at scale 1. The flash is already off by then, at 0.78 s, which matters because "Opened" does
    // not key it.
    open->AddEvent(0.8f, "CaseOpenFinalEvent");
    Clip hop = MakeClip("CaseHop", 0.3f);
    hop->Scale("").Key(0.0f, Uniform(1.0f)).Key(0.12f, Uniform(1.1f)).Key(0.3f, Uniform(1.0f));
    return bw::AnimatorBuilder("RewardCase")
        .Trigger("OpenCaseTrigger")
        .Trigger("UpdateCasePositionTrigger")
        .State("Idle", RestClip("CaseIdle"))
        .State("Open", open)
        .State("Opened", RestClip("CaseOpened"))
        .State("Hop", hop)
        .Transition("Idle", "Open")
        .OnTrigger("OpenCaseTrigger")
        .Transition("Hop", "Open")
        .OnTrigger("OpenCaseTrigger")
        .Transition("Open", "Opened")
        .ExitTime(1.0f)
        .Transition("Idle", "Hop")
        .OnTrigger("UpdateCasePositionTrigger")
        .Transition("Opened", "Opened")
        .OnTrigger("UpdateCasePositionTrigger")
        .Transition("Hop", "Idle")
        .ExitTime(1.0f)
        .Build();
}

// One looping state without parameters, so it needs no trigger. The defaults grow to 1.06 at 0.6 s
// and are back at 1 after 1.2 s. `period` must be above zero, or the three keys fall together at
// time 0. A negative `amount` makes it shrink first.
std::shared_ptr<bw::AnimatorAsset> ScreenAnimations::Pulse(float amount, float period) {
    Clip pulse = MakeClip("Pulse", period, true);
    pulse->Scale("")
        .Key(0.0f, Uniform(1.0f))
        .Key(period * 0.5f, Uniform(1.0f + amount))
        .Key(period, Uniform(1.0f));
    return bw::AnimatorBuilder("Pulse").State("Pulse", pulse).Build();
}

std::shared_ptr<bw::AnimatorAsset> ScreenAnimations::Spin(float degreesPerSecond) {
    // Time for a full turn: 40 degrees per second gives 9 s. The lower bound of 1 avoids dividing
    // by zero, so zero or a negative speed becomes one slow turn in 360 s, never a standstill or a
    // backward turn.
    const float period = 360.0f / std::max(1.0f, degreesPerSecond);
    Clip spin = MakeClip("Spin", period, true);
    // The first and last keys are the same orientation, so the loop closes without a jump. The two
    // keys between them split the turn into legs of 120 degrees, each under half a turn, which
    // leaves no doubt about the direction.
    spin->Rotation("")
        .Key(0.0f, bw::Vec3{0, 0, 0})
        .Key(period / 3, bw::Vec3{0, 0, 120})
        .Key(period * 2 / 3, bw::Vec3{0, 0, 240})
        .Key(period, bw::Vec3{0, 0, 360});
    return bw::AnimatorBuilder("Spin").State("Spin", spin).Build();
}

std::shared_ptr<bw::AnimatorAsset> ScreenAnimations::PortalEffect() {
    Clip burst = MakeClip("PortalBurst", 0.7f);
    // Only the glow is animated, not the object that carries the controller. It grows from 0.2 to
    // 2 and goes off at 0.69 s, just before the clip ends; "Rest" also keys it off, which keeps it
    // dark before the first trigger.
    burst->Active("Glow").Key(0.0f, true).Key(0.69f, false);
    burst->Scale("Glow").Key(0.0f, Uniform(0.2f)).Key(0.35f, Uniform(1.4f)).Key(0.69f, Uniform(2.0f));
    Clip rest = MakeClip("PortalRest", 0.1f);
    rest->Active("Glow").Key(0.0f, false);
    return bw::AnimatorBuilder("PortalEffect")
        .Trigger("StartPortalEffect")
        .State("Rest", rest)
        .State("Burst", burst)
        .AnyTransition("Burst", true)
        .OnTrigger("StartPortalEffect")
        .Transition("Burst", "Rest")
        .ExitTime(1.0f)
        .Build();
}

}  // namespace app::screens
