#pragma once
// Builds an AnimatorAsset in code. States, parameters and transitions may come in any order;
// condition, exit-time and fade calls apply to the transition added last. The first state is
// the default unless Default names another.
//
//     auto box = bw::AnimatorBuilder("Box")
//                      .Trigger("Open").Trigger("Move1")
//                      .State("Idle", idleClip).State("Open", openClip).State("Move1", moveClip)
//                      .Transition("Idle", "Open").OnTrigger("Open")
//                      .Transition("Idle", "Move1").OnTrigger("Move1").Fade(0.1f)
//                      .Transition("Move1", "Idle").ExitTime(1.0f)
//                      .AnyTransition("Idle").OnTrigger("Reset")
//                      .Build();

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/animation/AnimatorAsset.h"

namespace bw {

class AnimatorBuilder {
  public:
    explicit AnimatorBuilder(std::string name);

    AnimatorBuilder& Trigger(std::string name);
    AnimatorBuilder& Bool(std::string name, bool initial = false);
    AnimatorBuilder& Float(std::string name, float initial = 0.0f);
    AnimatorBuilder& Int(std::string name, int initial = 0);

    AnimatorBuilder& State(std::string name, std::shared_ptr<AnimationClip> clip = nullptr,
                           float speed = 1.0f);
    AnimatorBuilder& Default(std::string stateName);

    AnimatorBuilder& Transition(std::string from, std::string to);
    AnimatorBuilder& AnyTransition(std::string to, bool canTransitionToSelf = false);
    // Conditions and timing of the transition added last.
    AnimatorBuilder& OnTrigger(std::string parameter);
    AnimatorBuilder& When(std::string parameter, ConditionMode mode, float threshold = 0.0f);
    AnimatorBuilder& WhenBool(std::string parameter, bool value);
    AnimatorBuilder& ExitTime(float normalizedTime);
    AnimatorBuilder& Fade(float seconds);
    AnimatorBuilder& Offset(float normalizedTime);

    // Throws std::invalid_argument naming the first problem (see AnimatorAsset::Problems), or
    // std::logic_error when a condition was given before any transition.
    std::shared_ptr<AnimatorAsset> Build() const;

  private:
    struct PendingTransition {
        std::optional<std::string> from;  // none: from any state
        AnimatorTransition transition;
    };
    AnimatorTransition& Last();

    std::string _name;
    std::vector<AnimatorParameter> _parameters;
    std::vector<AnimatorState> _states;
    std::vector<PendingTransition> _transitions;
    std::string _default;
    bool _misplacedCondition = false;
};

}  // namespace bw
