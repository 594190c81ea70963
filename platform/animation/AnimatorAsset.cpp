/*
 * Holds an animator's parameters, states and transitions, checks that they fit together and
 * converts them to and from JSON. States and transitions refer to each other by name, so the
 * editing methods accept references to things not added yet, and Problems finds the ones that stay
 * unresolved. Each edit that changes the asset raises _version. FromJson builds through these same
 * methods and returns the asset only if Problems reports nothing. Clips belong to the asset only
 * through the states that play them, and in JSON they are listed once and named by the states.
 */
#include "platform/animation/AnimatorAsset.h"

#include <algorithm>
#include <cmath>
#include <map>

#include <nlohmann/json.hpp>

#include "platform/animation/AnimationController.h"
#include "platform/animation/AnimatorFormatError.h"

namespace bw {
namespace {

// Parse knows only the values in these two tables, so a new enumerator needs an entry here and a
// name in ToString before it can be read.
constexpr ParameterType AllTypes[] = {ParameterType::Trigger, ParameterType::Bool, ParameterType::Float,
                                      ParameterType::Int};
constexpr ConditionMode AllModes[] = {ConditionMode::If,   ConditionMode::IfNot,  ConditionMode::Greater,
                                      ConditionMode::Less, ConditionMode::Equals, ConditionMode::NotEqual};

// Compares the text with the ToString name of each listed value, so reading and writing share one
// spelling. On false, out is left as it was.
template <class T, std::size_t N>
bool Parse(const std::string& text, const T (&all)[N], T& out) {
    for (T value : all) {
        if (text == ToString(value)) {
            out = value;
            return true;
        }
    }
    return false;
}

nlohmann::json TransitionToJson(const AnimatorTransition& t) {
    nlohmann::json conditions = nlohmann::json::array();
    for (const AnimatorCondition& c : t.conditions) {
        nlohmann::json condition{{"parameter", c.parameter}, {"mode", ToString(c.mode)}};
        // The flag modes are written without a threshold, and TransitionFromJson reads a missing
        // one as 0.
        if (c.mode != ConditionMode::If && c.mode != ConditionMode::IfNot)
            condition["threshold"] = c.threshold;
        conditions.push_back(std::move(condition));
    }
    // nlohmann turns a braced list of pairs that each begin with a string into an object, not an
    // array.
    return {{"to", t.destination},
            {"conditions", std::move(conditions)},
            {"hasExitTime", t.hasExitTime},
            {"exitTime", t.exitTime},
            {"duration", t.duration},
            {"offset", t.offset},
            {"canTransitionToSelf", t.canTransitionToSelf}};
}

// Only "to" is required; other fields fall back to defaults. Whether the destination and the
// parameters exist is not checked here, because the destination may be a state further down the
// list. FromJson leaves that to Problems once everything is loaded.
AnimatorTransition TransitionFromJson(const nlohmann::json& data, const std::string& where) {
    if (!data.is_object()) throw AnimatorFormatError(where + ": a transition must be an object");
    AnimatorTransition t;
    t.destination = data.value("to", std::string());
    if (t.destination.empty()) throw AnimatorFormatError(where + ": a transition needs \"to\"");
    t.hasExitTime = data.value("hasExitTime", false);
    t.exitTime = data.value("exitTime", 1.0f);
    t.duration = data.value("duration", 0.0f);
    t.offset = data.value("offset", 0.0f);
    t.canTransitionToSelf = data.value("canTransitionToSelf", false);
    if (auto conditions = data.find("conditions"); conditions != data.end()) {
        if (!conditions->is_array()) throw AnimatorFormatError(where + ": \"conditions\" must be a list");
        for (const auto& c : *conditions) {
            AnimatorCondition condition;
            // A missing name becomes empty. FromJson refuses parameters with an empty name, so
            // Problems then reports the condition as naming one that does not exist.
            condition.parameter = c.value("parameter", std::string());
            const std::string mode = c.value("mode", std::string("if"));
            if (!Parse(mode, AllModes, condition.mode)) {
                throw AnimatorFormatError(where + ": unknown condition mode \"" + mode + "\"");
            }
            condition.threshold = c.value("threshold", 0.0f);
            t.conditions.push_back(std::move(condition));
        }
    }
    return t;
}

}  // namespace

const char* ToString(ParameterType type) {
    switch (type) {
        case ParameterType::Trigger:
            return "trigger";
        case ParameterType::Bool:
            return "bool";
        case ParameterType::Float:
            return "float";
        case ParameterType::Int:
            return "int";
    }
    return "trigger";
}

const char* ToString(ConditionMode mode) {
    switch (mode) {
        case ConditionMode::If:
            return "if";
        case ConditionMode::IfNot:
            return "ifNot";
        case ConditionMode::Greater:
            return "greater";
        case ConditionMode::Less:
            return "less";
        case ConditionMode::Equals:
            return "equals";
        case ConditionMode::NotEqual:
            return "notEqual";
    }
    return "if";
}

// A name that was set wins, even if no such state exists; otherwise the first state added is the
// default, so the order of adding matters. With neither, the result is empty. The static string is
// there because the function returns a reference, which must outlive the call.
const std::string& AnimatorAsset::DefaultState() const {
    static const std::string none;
    if (!_defaultState.empty() || _states.empty()) return _defaultState.empty() ? none : _defaultState;
    return _states.front().name;
}

// A parameter with a known name is replaced in place and keeps its position, so names stay unique.
void AnimatorAsset::AddParameter(AnimatorParameter parameter) {
    ++_version;
    for (AnimatorParameter& p : _parameters) {
        if (p.name == parameter.name) {
            p = std::move(parameter);
            return;
        }
    }
    _parameters.push_back(std::move(parameter));
}

void AnimatorAsset::AddState(AnimatorState state) {
    ++_version;
    // The index is looked up before the state is moved from, while its name is still intact.
    // Replacing a state keeps its index but drops the old state's transitions in favour of the new
    // one's. Transitions from other states still lead to it, since they go by name.
    const int index = StateIndex(state.name);
    if (index >= 0) {
        _states[static_cast<std::size_t>(index)] = std::move(state);
    } else {
        _states.push_back(std::move(state));
    }
}

// The source state must already exist; otherwise the transition is dropped, the version stays the
// same and the result is false. The destination is not checked and may be added later.
bool AnimatorAsset::AddTransition(std::string_view from, AnimatorTransition transition) {
    const int index = StateIndex(from);
    if (index < 0) return false;
    _states[static_cast<std::size_t>(index)].transitions.push_back(std::move(transition));
    ++_version;
    return true;
}

void AnimatorAsset::AddAnyStateTransition(AnimatorTransition transition) {
    _anyState.push_back(std::move(transition));
    ++_version;
}

// The name may be set before its state is added. An empty name brings back the fallback to the
// first state.
void AnimatorAsset::SetDefaultState(std::string name) {
    _defaultState = std::move(name);
    ++_version;
}

// The pointer leads into the state list, so adding a state can invalidate it; look it up again
// after an edit.
const AnimatorState* AnimatorAsset::FindState(std::string_view name) const {
    const int i = StateIndex(name);
    return i < 0 ? nullptr : &_states[static_cast<std::size_t>(i)];
}

int AnimatorAsset::StateIndex(std::string_view name) const {
    for (std::size_t i = 0; i < _states.size(); ++i) {
        if (_states[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

const AnimatorParameter* AnimatorAsset::FindParameter(std::string_view name) const {
    for (const AnimatorParameter& p : _parameters) {
        if (p.name == name) return &p;
    }
    return nullptr;
}

// Hashes every name on the way, so the cost grows with the number of parameters. If two names
// share a hash, the one added first is found, and Problems reports the pair.
const AnimatorParameter* AnimatorAsset::FindParameter(int hash) const {
    for (const AnimatorParameter& p : _parameters) {
        if (AnimationController::Hash(p.name) == hash) return &p;
    }
    return nullptr;
}

// Gives each clip once, in the order the states first use it, and skips states without one. Clips
// are compared by pointer, not by name, so two different clips with the same name both appear,
// which is what lets Problems detect them.
std::vector<std::shared_ptr<AnimationClip>> AnimatorAsset::Clips() const {
    std::vector<std::shared_ptr<AnimationClip>> clips;
    for (const AnimatorState& s : _states) {
        if (s.clip && std::find(clips.begin(), clips.end(), s.clip) == clips.end()) clips.push_back(s.clip);
    }
    return clips;
}

// Gathers every inconsistency as text instead of stopping at the first, and an empty result means
// none was found. It changes nothing, so it can be called at any point while an asset is being
// built.
std::vector<std::string> AnimatorAsset::Problems() const {
    std::vector<std::string> problems;
    if (!_defaultState.empty() && !FindState(_defaultState)) {
        problems.push_back("default state \"" + _defaultState + "\" does not exist");
    }
    for (std::size_t i = 0; i < _parameters.size(); ++i) {
        // Comparing only with earlier entries visits each pair once and no entry with itself.
        for (std::size_t j = 0; j < i; ++j) {
            // AddParameter keeps names unique, so equal hashes here mean two different names. A
            // lookup by hash could reach only the first of them.
            if (AnimationController::Hash(_parameters[i].name) ==
                AnimationController::Hash(_parameters[j].name)) {
                problems.push_back("parameters \"" + _parameters[j].name + "\" and \"" + _parameters[i].name +
                                   "\" have the same hash");
            }
        }
    }
    // States name their clips in JSON, so two clips with one name could not be told apart there,
    // and FromJson would refuse the data.
    const auto clips = Clips();
    for (std::size_t i = 0; i < clips.size(); ++i) {
        for (std::size_t j = 0; j < i; ++j) {
            if (clips[i]->Name() == clips[j]->Name()) {
                problems.push_back("two different clips are named \"" + clips[i]->Name() + "\"");
            }
        }
    }
    // Shared by state and any-state transitions; from serves only to label the message.
    auto check = [&](const AnimatorTransition& t, const std::string& from) {
        const std::string label = "transition " + from + " -> " + t.destination;
        if (!FindState(t.destination))
            problems.push_back(label + ": state \"" + t.destination + "\" does not exist");
        for (const AnimatorCondition& c : t.conditions) {
            const AnimatorParameter* p = FindParameter(c.parameter);
            if (!p) {
                problems.push_back(label + ": parameter \"" + c.parameter + "\" does not exist");
                continue;
            }
            const bool flagMode = c.mode == ConditionMode::If || c.mode == ConditionMode::IfNot;
            const bool flagType = p->type == ParameterType::Trigger || p->type == ParameterType::Bool;
            // Triggers allow only "if", bools allow "if" and "ifNot", and floats and ints take the
            // four comparisons. A bool with "greater" fails because flagMode is false and flagType
            // true. A trigger with "ifNot" passes that first test, as both are true, and is caught
            // by the second.
            if (flagMode != flagType || (p->type == ParameterType::Trigger && c.mode != ConditionMode::If)) {
                problems.push_back(label + ": mode \"" + ToString(c.mode) + "\" does not fit " +
                                   ToString(p->type) + " parameter \"" + c.parameter + "\"");
            }
        }
    };
    for (const AnimatorState& s : _states) {
        for (const AnimatorTransition& t : s.transitions)
            check(t, s.name);
    }
    for (const AnimatorTransition& t : _anyState)
        check(t, "any state");
    return problems;
}

nlohmann::json AnimatorAsset::ToJson() const {
    nlohmann::json parameters = nlohmann::json::array();
    for (const AnimatorParameter& p : _parameters) {
        nlohmann::json entry{{"name", p.name}, {"type", ToString(p.type)}};
        // Defaults are stored as floats and written in the parameter's own type: a bool is true
        // for anything but 0, and an int is rounded to the nearest. A trigger gets no default
        // entry.
        if (p.type == ParameterType::Bool) entry["default"] = p.defaultValue != 0.0f;
        if (p.type == ParameterType::Float) entry["default"] = p.defaultValue;
        if (p.type == ParameterType::Int) entry["default"] = static_cast<int>(std::lround(p.defaultValue));
        parameters.push_back(std::move(entry));
    }
    nlohmann::json clips = nlohmann::json::array();
    // Only clips that some state plays are written, each one once, however many states share it.
    for (const auto& clip : Clips())
        clips.push_back(clip->ToJson());
    nlohmann::json states = nlohmann::json::array();
    for (const AnimatorState& s : _states) {
        nlohmann::json transitions = nlohmann::json::array();
        for (const AnimatorTransition& t : s.transitions)
            transitions.push_back(TransitionToJson(t));
        nlohmann::json state{{"name", s.name}, {"speed", s.speed}, {"transitions", std::move(transitions)}};
        // A state without a clip is written with null, which FromJson treats the same as a missing
        // entry.
        state["clip"] = s.clip ? nlohmann::json(s.clip->Name()) : nlohmann::json(nullptr);
        states.push_back(std::move(state));
    }
    nlohmann::json any = nlohmann::json::array();
    for (const AnimatorTransition& t : _anyState)
        any.push_back(TransitionToJson(t));
    // DefaultState() is written, not the stored name, so a fallback to the first state becomes an
    // explicit name once the asset is saved and loaded.
    return {{"name", Name()},
            {"defaultState", DefaultState()},
            {"parameters", std::move(parameters)},
            {"clips", std::move(clips)},
            {"states", std::move(states)},
            {"anyStateTransitions", std::move(any)}};
}

// A negative indent gives nlohmann's compact form on one line; 0 or more breaks lines and indents
// by that many spaces.
std::string AnimatorAsset::ToJsonText(int indent) const {
    return ToJson().dump(indent);
}

// The sections are optional, but their reading order matters: clips come before states because a
// state looks up its clip by name at once. References between states are checked only at the end.
std::shared_ptr<AnimatorAsset> AnimatorAsset::FromJson(const nlohmann::json& data) {
    if (!data.is_object()) throw AnimatorFormatError("Animator: expected an object");
    const std::string where = "Animator " + data.value("name", std::string("(unnamed)"));
    try {
        auto asset = std::make_shared<AnimatorAsset>(data.value("name", std::string("Animator")));
        if (auto parameters = data.find("parameters"); parameters != data.end()) {
            for (const auto& p : *parameters) {
                AnimatorParameter parameter;
                parameter.name = p.value("name", std::string());
                if (parameter.name.empty())
                    throw AnimatorFormatError(where + ": a parameter needs a \"name\"");
                const std::string type = p.value("type", std::string("trigger"));
                if (!Parse(type, AllTypes, parameter.type)) {
                    throw AnimatorFormatError(where + ": unknown parameter type \"" + type + "\"");
                }
                if (auto d = p.find("default"); d != p.end()) {
                    // Accepts a boolean or a number whatever the parameter's type, so true and 1
                    // both give 1.
                    parameter.defaultValue =
                        d->is_boolean() ? (d->get<bool>() ? 1.0f : 0.0f) : d->get<float>();
                }
                // A repeated parameter name is not an error: the later entry replaces the earlier
                // one. Repeated clips and states are refused below.
                asset->AddParameter(std::move(parameter));
            }
        }
        // Lives only during loading. A clip that no state refers to is released with this map and
        // is not part of the asset.
        std::map<std::string, std::shared_ptr<AnimationClip>> clips;
        if (auto list = data.find("clips"); list != data.end()) {
            for (const auto& c : *list) {
                auto clip = AnimationClip::FromJson(c);
                if (!clips.emplace(clip->Name(), clip).second) {
                    throw AnimatorFormatError(where + ": two clips are named \"" + clip->Name() + "\"");
                }
            }
        }
        if (auto states = data.find("states"); states != data.end()) {
            for (const auto& s : *states) {
                AnimatorState state;
                state.name = s.value("name", std::string());
                if (state.name.empty()) throw AnimatorFormatError(where + ": a state needs a \"name\"");
                // Checked before adding, because AddState would quietly replace the earlier state
                // of that name.
                if (asset->FindState(state.name)) {
                    throw AnimatorFormatError(where + ": two states are named \"" + state.name + "\"");
                }
                state.speed = s.value("speed", 1.0f);
                if (auto clip = s.find("clip"); clip != s.end() && !clip->is_null()) {
                    const std::string clipName = clip->get<std::string>();
                    auto found = clips.find(clipName);
                    if (found == clips.end()) {
                        throw AnimatorFormatError(where + ": state \"" + state.name +
                                                  "\" plays unknown clip \"" + clipName + "\"");
                    }
                    // States that name the same clip share one object, which Clips then lists
                    // once.
                    state.clip = found->second;
                }
                if (auto transitions = s.find("transitions"); transitions != s.end()) {
                    for (const auto& t : *transitions) {
                        state.transitions.push_back(TransitionFromJson(t, where + ", state " + state.name));
                    }
                }
                asset->AddState(std::move(state));
            }
        }
        if (auto any = data.find("anyStateTransitions"); any != data.end()) {
            for (const auto& t : *any)
                asset->AddAnyStateTransition(TransitionFromJson(t, where + ", any state"));
        }
        asset->SetDefaultState(data.value("defaultState", std::string()));
        // Runs after everything is in place, so a transition may lead to a state listed after its
        // own. Only the first problem goes into the message.
        const auto problems = asset->Problems();
        if (!problems.empty()) throw AnimatorFormatError(where + ": " + problems.front());
        return asset;
    } catch (const nlohmann::json::exception& error) {
        throw AnimatorFormatError(where + ": " + error.what());
    }
}

// Parsing has its own try block so that broken text gets a message of its own. FromJson runs
// outside it, and its errors go to the caller as they are.
std::shared_ptr<AnimatorAsset> AnimatorAsset::FromJsonText(std::string_view text) {
    nlohmann::json data;
    try {
        data = nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& error) {
        throw AnimatorFormatError(std::string("Animator: not valid JSON: ") + error.what());
    }
    return FromJson(data);
}

}  // namespace bw
