/*
 * Gathers parameters, states and transitions in plain lists and turns them into an asset only in
 * Build. The chained calls check no names as they run, so a transition may mention a state that is
 * added later. Condition and timing calls reach their target through Last, which hands out the
 * newest transition or notes the misplaced call for Build to report. Build then fills a new asset
 * in the order the asset needs and lets it judge the result.
 */
#include "platform/animation/AnimatorBuilder.h"

#include <stdexcept>

namespace bw {

AnimatorBuilder::AnimatorBuilder(std::string name) : _name(std::move(name)) {}

AnimatorBuilder& AnimatorBuilder::Trigger(std::string name) {
    _parameters.push_back({std::move(name), ParameterType::Trigger, 0.0f});
    return *this;
}

AnimatorBuilder& AnimatorBuilder::Bool(std::string name, bool initial) {
    _parameters.push_back({std::move(name), ParameterType::Bool, initial ? 1.0f : 0.0f});
    return *this;
}

AnimatorBuilder& AnimatorBuilder::Float(std::string name, float initial) {
    _parameters.push_back({std::move(name), ParameterType::Float, initial});
    return *this;
}

AnimatorBuilder& AnimatorBuilder::Int(std::string name, int initial) {
    // Starting values of all types share one float field, so whole numbers are exact only up to
    // 16777216 in magnitude.
    _parameters.push_back({std::move(name), ParameterType::Int, static_cast<float>(initial)});
    return *this;
}

AnimatorBuilder& AnimatorBuilder::State(std::string name, std::shared_ptr<AnimationClip> clip, float speed) {
    // The state's own transition list stays empty here; transitions wait in _transitions until
    // Build.
    _states.push_back({std::move(name), std::move(clip), speed, {}});
    return *this;
}

AnimatorBuilder& AnimatorBuilder::Default(std::string stateName) {
    _default = std::move(stateName);
    return *this;
}

AnimatorBuilder& AnimatorBuilder::Transition(std::string from, std::string to) {
    PendingTransition pending{std::move(from), {}};
    pending.transition.destination = std::move(to);
    _transitions.push_back(std::move(pending));
    return *this;
}

AnimatorBuilder& AnimatorBuilder::AnyTransition(std::string to, bool canTransitionToSelf) {
    // Having no source state is what sends this transition to the any-state list in Build.
    PendingTransition pending{std::nullopt, {}};
    pending.transition.destination = std::move(to);
    pending.transition.canTransitionToSelf = canTransitionToSelf;
    _transitions.push_back(std::move(pending));
    return *this;
}

// Use the reference at once: adding another transition may move the vector's items.
AnimatorTransition& AnimatorBuilder::Last() {
    if (_transitions.empty()) {
        // The flag is never cleared, so Build throws even if transitions follow. The scratch
        // object only gives the caller something to write to, and is reset so that conditions do
        // not pile up in it.
        _misplacedCondition = true;
        static AnimatorTransition discarded;
        discarded = {};
        return discarded;
    }
    return _transitions.back().transition;
}

AnimatorBuilder& AnimatorBuilder::OnTrigger(std::string parameter) {
    Last().conditions.push_back({std::move(parameter), ConditionMode::If, 0.0f});
    return *this;
}

AnimatorBuilder& AnimatorBuilder::When(std::string parameter, ConditionMode mode, float threshold) {
    Last().conditions.push_back({std::move(parameter), mode, threshold});
    return *this;
}

AnimatorBuilder& AnimatorBuilder::WhenBool(std::string parameter, bool value) {
    return When(std::move(parameter), value ? ConditionMode::If : ConditionMode::IfNot);
}

AnimatorBuilder& AnimatorBuilder::ExitTime(float normalizedTime) {
    AnimatorTransition& t = Last();
    t.hasExitTime = true;
    t.exitTime = normalizedTime;
    return *this;
}

AnimatorBuilder& AnimatorBuilder::Fade(float seconds) {
    Last().duration = seconds;
    return *this;
}

AnimatorBuilder& AnimatorBuilder::Offset(float normalizedTime) {
    Last().offset = normalizedTime;
    return *this;
}

std::shared_ptr<AnimatorAsset> AnimatorBuilder::Build() const {
    if (_misplacedCondition)
        throw std::logic_error("Animator " + _name + ": a condition came before any transition");
    auto asset = std::make_shared<AnimatorAsset>(_name);
    // The lists are copied, not moved, so Build can be called again for another asset; both then
    // share the same clips.
    for (const AnimatorParameter& p : _parameters)
        asset->AddParameter(p);
    for (const AnimatorState& s : _states)
        asset->AddState(s);
    asset->SetDefaultState(_default);
    // States must already be in, because AddTransition fails without its source state.
    for (const PendingTransition& pending : _transitions) {
        if (!pending.from) {
            asset->AddAnyStateTransition(pending.transition);
        } else if (!asset->AddTransition(*pending.from, pending.transition)) {
            throw std::invalid_argument("Animator " + _name + ": transition from missing state \"" +
                                        *pending.from + "\"");
        }
    }
    const auto problems = asset->Problems();
    if (!problems.empty()) throw std::invalid_argument("Animator " + _name + ": " + problems.front());
    return asset;
}

}  // namespace bw
