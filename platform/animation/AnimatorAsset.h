#pragma once
// The data of an animation controller: parameters, states that play clips, and transitions
// between states on parameter conditions (or from any state). Shared by handle like every
// asset, so one door controller serves every door. Built in code with AnimatorBuilder, or
// read from the JSON that scene data carries:
//
//   {"name": "Door", "defaultState": "Idle",
//    "parameters": [{"name": "Open", "type": "trigger"}, {"name": "Speed", "type": "float", "default": 1}],
//    "clips": [ <AnimationClip JSON> ... ],
//    "states": [{"name": "Idle", "clip": "DoorIdle", "speed": 1,
//                "transitions": [{"to": "Open", "conditions": [{"parameter": "Open", "mode": "if"}]}]}],
//    "anyStateTransitions": [ ... ]}
//
// A transition: destination "to"; "conditions" (all must hold): mode "if" / "ifNot" (triggers
// and bools), "greater" / "less" / "equals" / "notEqual" against "threshold" (floats, ints);
// "hasExitTime" with "exitTime" (normalized time of the state); "duration" (seconds of
// cross-fade); "offset" (normalized start time in the destination); "canTransitionToSelf"
// (any-state transitions only).

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/animation/AnimationClip.h"
#include "platform/core/Asset.h"

namespace bw {

enum class ParameterType { Trigger, Bool, Float, Int };

struct AnimatorParameter {
    std::string name;
    ParameterType type = ParameterType::Trigger;
    // Starting value: bools read it as != 0, ints rounded.
    float defaultValue = 0.0f;
};

enum class ConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorCondition {
    std::string parameter;
    ConditionMode mode = ConditionMode::If;
    float threshold = 0.0f;
};

struct AnimatorTransition {
    std::string destination;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1.0f;
    float duration = 0.0f;
    float offset = 0.0f;
    bool canTransitionToSelf = false;
};

struct AnimatorState {
    std::string name;
    // May be empty: the state then holds the pose and counts time in seconds.
    std::shared_ptr<AnimationClip> clip;
    float speed = 1.0f;
    std::vector<AnimatorTransition> transitions;
};

class AnimatorAsset : public Asset {
  public:
    explicit AnimatorAsset(std::string name = "Animator") : Asset(std::move(name)) {}

    const std::vector<AnimatorParameter>& Parameters() const { return _parameters; }
    const std::vector<AnimatorState>& States() const { return _states; }
    const std::vector<AnimatorTransition>& AnyStateTransitions() const { return _anyState; }
    // The first state when none was named.
    const std::string& DefaultState() const;

    // Adding a parameter or state under a name already used replaces it.
    void AddParameter(AnimatorParameter parameter);
    void AddState(AnimatorState state);
    // False when there is no state `from`.
    bool AddTransition(std::string_view from, AnimatorTransition transition);
    void AddAnyStateTransition(AnimatorTransition transition);
    void SetDefaultState(std::string name);

    // Grows with every change; controllers playing the asset bind again.
    std::uint64_t Version() const { return _version; }

    const AnimatorState* FindState(std::string_view name) const;
    int StateIndex(std::string_view name) const;
    const AnimatorParameter* FindParameter(std::string_view name) const;
    const AnimatorParameter* FindParameter(int hash) const;
    // The distinct clips of all states, in state order.
    std::vector<std::shared_ptr<AnimationClip>> Clips() const;

    // What is wrong with the data (a transition to a missing state, a condition on a missing
    // parameter, a trigger compared with a number …); empty when it is sound.
    std::vector<std::string> Problems() const;

    nlohmann::json ToJson() const;
    std::string ToJsonText(int indent = 2) const;
    // Throws AnimatorFormatError when the data is not a valid controller.
    static std::shared_ptr<AnimatorAsset> FromJson(const nlohmann::json& data);
    static std::shared_ptr<AnimatorAsset> FromJsonText(std::string_view text);

  private:
    std::vector<AnimatorParameter> _parameters;
    std::vector<AnimatorState> _states;
    std::vector<AnimatorTransition> _anyState;
    std::string _defaultState;
    std::uint64_t _version = 1;
};

const char* ToString(ParameterType type);
const char* ToString(ConditionMode mode);

}  // namespace bw
