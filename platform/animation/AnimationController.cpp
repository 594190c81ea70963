#include "platform/animation/AnimationController.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <unordered_set>

#include "platform/animation/AnimationSystem.h"
#include "platform/animation/FieldAccess.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Log.h"
#include "platform/core/Ref.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"

namespace bw {
namespace {

// However far one frame jumps, a looping clip fires at most this many loops of events.
constexpr long long MaxLoopsPerStep = 1000;

// The parameter name is already resolved to an index, so a test needs no lookup. The index fits
// only the parameter list built by the same Bind.
struct CompiledCondition {
    int parameter;  // index into the parameter values
    ConditionMode mode;
    float threshold;
};

// `source` points into the asset. Bind drops a transition whose destination is missing, so a
// stored `destination` is 0 or more.
struct CompiledTransition {
    const AnimatorTransition* source;
    int destination;
    std::vector<CompiledCondition> conditions;
};

// Holds only the transitions that compiled, in the asset's order. That order is their priority,
// since the first ready one wins.
struct CompiledState {
    const AnimatorState* state;
    int clip;  // index into the clip bindings; -1 without a clip
    std::vector<CompiledTransition> transitions;
};

// Where one track writes: the object, and for field tracks the component.
struct Binding {
    // Handles rather than plain pointers, since the target may be destroyed while the controller
    // lives; Target then searches again.
    Ref<SceneObject> object;
    Ref<Component> component;
    bool reported = false;
};

struct ClipBinding {
    const AnimationClip* clip;
    std::uint64_t version;
    std::vector<Binding> tracks;
    // Whether some track writes an active flag or a field (written even when culled).
    bool writesOthers = false;
};

bool IsTransform(TrackProperty property) {
    return property == TrackProperty::Position || property == TrackProperty::Rotation ||
           property == TrackProperty::Scale;
}

// Which tracks a pass over a clip writes.
enum class TrackSet { All, Transforms, Others };

bool Writes(TrackSet set, TrackProperty property) {
    switch (set) {
        case TrackSet::All:
            return true;
        case TrackSet::Transforms:
            return IsTransform(property);
        case TrackSet::Others:
            return !IsTransform(property);
    }
    return true;
}

// A value as it was before the controller animated it.
struct PoseEntry {
    Ref<SceneObject> object;
    Ref<Component> component;
    TrackProperty property;
    std::string field;
    // In the form ReadValue gives and WriteValue takes: a quaternion for rotations, 0 or 1 in x
    // for active flags.
    Vec4 value;
};

// A state without a clip counts as one second long, so exit times still work: at rate 1, an exit
// time of 0.5 is reached after half a second.
float ClipLength(const CompiledState& s) {
    return s.state->clip ? s.state->clip->Length() : 1.0f;
}

// Clip seconds per second of controller time: state speed 2 and clip speed 0.5 give 1. Advance
// multiplies in the controller's own speed.
float StateRate(const CompiledState& s) {
    return s.state->speed * (s.state->clip ? s.state->clip->Speed() : 1.0f);
}

Vec4 QuatToVec4(Quat q) {
    return {q.x, q.y, q.z, q.w};
}
// The constructor takes w first while the Vec4 keeps it last, so the order is turned round here.
Quat Vec4ToQuat(Vec4 v) {
    return Quat{v.w, v.x, v.y, v.z};
}

// An empty path is the controller's own object. nullptr means that no node lies at the path, which
// Target treats as a missing track.
SceneObject* ResolvePath(SceneObject& root, const std::string& path) {
    if (path.empty()) return &root;
    SceneNode* node = root.Node().Find(path);
    return node ? &node->Owner() : nullptr;
}

// Takes the first live component whose registered name matches exactly, so a track cannot reach a
// second one of the same type on that object.
Component* FindComponent(SceneObject& object, const std::string& typeName) {
    const ComponentRegistry& registry = ComponentRegistry::Global();
    for (const auto& c : object.Components()) {
        if (c->IsAlive() && registry.NameOf(*c) == typeName) return c.get();
    }
    return nullptr;
}

// Rotation values travel as quaternions (x, y, z, w) between reading and writing.
std::optional<Vec4> ReadValue(SceneObject& object, Component* component, TrackProperty property,
                              const std::string& field) {
    switch (property) {
        case TrackProperty::Position:
            return Vec4(object.Node().LocalPosition(), 0);
        case TrackProperty::Rotation:
            return QuatToVec4(object.Node().LocalRotation());
        case TrackProperty::Scale:
            return Vec4(object.Node().LocalScale(), 0);
        case TrackProperty::Active:
            return Vec4{object.ActiveSelf() ? 1.0f : 0.0f, 0, 0, 0};
        case TrackProperty::Field: {
            if (!component) return std::nullopt;
            const auto read = FieldAccess::Read(*component, field);
            if (!read) return std::nullopt;
            return read->value;
        }
    }
    return std::nullopt;
}

void WriteValue(SceneObject& object, Component* component, TrackProperty property, const std::string& field,
                Vec4 value) {
    switch (property) {
        case TrackProperty::Position:
            object.Node().SetLocalPosition(Vec3(value));
            break;
        case TrackProperty::Rotation:
            // Interpolation and rounding can leave the quaternion slightly off unit length, so it
            // is normalized before use as a rotation.
            object.Node().SetLocalRotation(glm::normalize(Vec4ToQuat(value)));
            break;
        case TrackProperty::Scale:
            object.Node().SetLocalScale(Vec3(value));
            break;
        case TrackProperty::Active:
            object.SetActive(value.x >= 0.5f);
            break;
        case TrackProperty::Field:
            if (component) FieldAccess::Write(*component, field, value);
            break;
    }
}

// A track's sampled value in the form WriteValue takes.
Vec4 Sampled(const AnimationTrack& track, float time) {
    // Sampling a rotation track gives Euler angles. They become a quaternion here, the form that
    // Blend and WriteValue expect.
    const Vec4 v = track.Sample(time);
    return track.Property() == TrackProperty::Rotation ? QuatToVec4(EulerToQuat(Vec3(v))) : v;
}

Vec4 Blend(const AnimationTrack& track, Vec4 from, Vec4 to, float w) {
    if (track.Property() == TrackProperty::Rotation)
        return QuatToVec4(glm::slerp(Vec4ToQuat(from), Vec4ToQuat(to), w));
    if (track.Stepped()) return to;
    return from + (to - from) * w;
}

// std::fmod(time, length) for the clip time of a looping clip, without the C library's slow
// remainder loop on the usual path. The remainder is exact, so x - n * y with the right whole
// n, rounded once by fma, is that very value; when the quotient's rounding leaves n unsure the
// result falls outside [0, y) and fmod itself decides.
double LoopTime(double x, double y) {
    // For x = 2.5 and y = 1.2, n is 2 and the remainder 0.1. Sample passes no negative x: there
    // the floor would give a positive remainder while fmod keeps the sign of x.
    const double n = std::floor(x / y);
    const double r = std::fma(-n, y, x);
    if (r >= 0.0 && r < y) return r;
    return std::fmod(x, y);
}

std::string Describe(const AnimationTrack& track) {
    const std::string target =
        track.Path().empty() ? std::string("its own object") : "\"" + track.Path() + "\"";
    if (track.Property() == TrackProperty::Field)
        return track.ComponentType() + "." + track.FieldPath() + " on " + target;
    return std::string(ToString(track.Property())) + " of " + target;
}

}  // namespace

// Each type uses one of the two numbers and leaves the other at 0. Ints have their own because a
// float cannot hold every int exactly.
struct AnimationController::ParameterValue {
    int hash;
    ParameterType type;
    float number = 0.0f;  // floats; bools and triggers as 0 or 1
    int integer = 0;
};

// Tells whether the controller was destroyed by the clip events of one Advance. The handle
// is only taken when the first event is about to run: most frames fire none, and a handle
// costs two atomic updates of the controller's life token.
struct LifeWatch {
    explicit LifeWatch(AnimationController& controller) : self(controller) {}

    AnimationController& self;
    std::optional<Ref<AnimationController>> handle;

    // May be called before every event; only the first call takes a handle, and it must do so
    // while the controller is still alive.
    void Arm() {
        if (!handle) handle.emplace(self);
    }
    // Also false before Arm, when no event has run yet.
    bool Destroyed() const { return handle && !*handle; }
};

struct AnimationController::Runtime {
    explicit Runtime(AnimationController& owner) : self(owner) {}

    // First, together: all that a parked controller's frame reads and writes (see
    // AdvanceParked), in two cache lines instead of the whole record.
    AnimationController& self;
    std::shared_ptr<AnimatorAsset> asset;
    std::uint64_t assetVersion = 0;
    std::vector<CompiledState> states;
    std::vector<ClipBinding> clips;
    int current = -1;
    bool fresh = false;  // the events at the current time have not fired yet
    bool stopped = false;
    // Culling: the transforms of the current state's clip at this time and cross-fade weight
    // were held back (the nodes still show an older pose).
    bool poseHeld = false;
    // The last Advance was a quiet one (see Quiet); a change of state or asset ends that.
    bool quiet = false;
    double time = 0.0;  // clip seconds spent in the current state
    double heldTime = 0.0;
    float heldWeight = 1.0f;

    std::vector<CompiledTransition> anyState;
    std::vector<ParameterValue> parameters;
    std::vector<PoseEntry> pose;
    std::unordered_set<int> logged;
    // Unlike a comparison of `current`, this also notices when the same state is entered again.
    std::uint64_t serial = 0;  // grows with every change of state

    bool blending = false;
    // In controller time: it follows the controller's speed but not that of the state or clip.
    float blendElapsed = 0.0f;
    float blendDuration = 0.0f;
    // A track without a value here does not fade but takes the new clip's value at once.
    std::vector<std::optional<Vec4>> blendFrom;  // per track of the current clip

    // If and IfNot accept every parameter type: a number other than zero counts as set, so an int
    // of 3 satisfies If.
    static bool Holds(const ParameterValue& p, const CompiledCondition& c) {
        const float value = p.type == ParameterType::Int ? static_cast<float>(p.integer) : p.number;
        switch (c.mode) {
            case ConditionMode::If:
                return value != 0.0f;
            case ConditionMode::IfNot:
                return value == 0.0f;
            case ConditionMode::Greater:
                return value > c.threshold;
            case ConditionMode::Less:
                return value < c.threshold;
            case ConditionMode::Equals:
                // Ints are compared as whole numbers, so that large ones do not become equal
                // through float rounding. The threshold is rounded first: 2.6 matches 3.
                return p.type == ParameterType::Int ? p.integer == static_cast<int>(std::lround(c.threshold))
                                                    : value == c.threshold;
            case ConditionMode::NotEqual:
                return p.type == ParameterType::Int ? p.integer != static_cast<int>(std::lround(c.threshold))
                                                    : value != c.threshold;
        }
        return false;
    }

    SceneObject* Root() const {
        // A controller that was never attached has no tree to animate.
        return self.GetComponent<Component>() ? &self.Owner() : nullptr;
    }

    // `key` is a hash of what the message is about. This also works without an object, as
    // parameters can be set before the controller is attached.
    void LogOnce(int key, const std::string& what) {
        if (!logged.insert(key).second) return;
        SceneObject* root = Root();
        Log::Error("Animation controller of " + (root ? root->Name() : std::string("(no object)")) + ": " +
                   what);
    }

    // The pointer lasts until the next Bind, which rebuilds the list.
    ParameterValue* Find(int hash) {
        for (ParameterValue& p : parameters) {
            if (p.hash == hash) return &p;
        }
        return nullptr;
    }

    // Binds the asset when it is new (or none was bound): compiles it, resets the parameters
    // and finds the animated objects, remembering their pose. False without a usable asset.
    bool EnsureBound() {
        // `controller` can change without SetController, for instance through Fields; comparing it
        // here catches that at the next use.
        if (asset != self.controller || Changed()) Bind();
        // An asset without states counts as unusable, so EnterDefault can fall back to index 0
        // unchecked.
        return asset && !states.empty();
    }

    // Whether the bound asset or one of its clips was edited since it was bound: the compiled
    // states and bindings point into them.
    bool Changed() const {
        if (!asset) return false;
        if (asset->Version() != assetVersion) return true;
        for (const ClipBinding& c : clips) {
            if (c.clip->Version() != c.version) return true;
        }
        return false;
    }

    void Bind() {
        quiet = false;
        // A new asset starts from the pose the old one left on the nodes.
        CatchUp();
        poseHeld = false;
        asset = self.controller;
        assetVersion = asset ? asset->Version() : 0;
        states.clear();
        anyState.clear();
        parameters.clear();
        clips.clear();
        blendFrom.clear();
        blending = false;
        current = -1;
        time = 0;
        fresh = false;
        if (!asset) return;
        ResetParameters();
        for (const auto& clip : asset->Clips()) {
            ClipBinding binding{clip.get(), clip->Version(), std::vector<Binding>(clip->Tracks().size())};
            for (const AnimationTrack& track : clip->Tracks())
                binding.writesOthers = binding.writesOthers || !IsTransform(track.Property());
            clips.push_back(std::move(binding));
        }
        auto compile = [&](const AnimatorTransition& t) {
            CompiledTransition compiled{&t, asset->StateIndex(t.destination), {}};
            bool usable = compiled.destination >= 0;
            for (const AnimatorCondition& c : t.conditions) {
                const int hash = AnimationController::Hash(c.parameter);
                const auto it = std::find_if(parameters.begin(), parameters.end(),
                                             [&](const ParameterValue& p) { return p.hash == hash; });
                if (it == parameters.end()) {
                    usable = false;
                    break;
                }
                compiled.conditions.push_back(
                    {static_cast<int>(it - parameters.begin()), c.mode, c.threshold});
            }
            if (!usable)
                LogOnce(AnimationController::Hash("transition:" + t.destination),
                        "a transition to \"" + t.destination + "\" names a missing state or parameter");
            return usable ? std::optional<CompiledTransition>(std::move(compiled)) : std::nullopt;
        };
        for (const AnimatorState& s : asset->States()) {
            CompiledState compiled{&s, -1, {}};
            for (std::size_t i = 0; i < clips.size(); ++i) {
                if (clips[i].clip == s.clip.get()) compiled.clip = static_cast<int>(i);
            }
            for (const AnimatorTransition& t : s.transitions) {
                if (auto c = compile(t)) compiled.transitions.push_back(std::move(*c));
            }
            states.push_back(std::move(compiled));
        }
        for (const AnimatorTransition& t : asset->AnyStateTransitions()) {
            if (auto c = compile(t)) anyState.push_back(std::move(*c));
        }
        for (std::size_t c = 0; c < clips.size(); ++c) {
            // Objects made later are found when the clip first plays; only then is a miss reported.
            for (std::size_t t = 0; t < clips[c].tracks.size(); ++t)
                Target(static_cast<int>(c), t, false);
        }
    }

    // Triggers take no default and start unset. Int defaults are rounded to the nearest whole
    // number, so 2.6 becomes 3.
    void ResetParameters() {
        parameters.clear();
        if (!asset) return;
        for (const AnimatorParameter& p : asset->Parameters()) {
            ParameterValue value{AnimationController::Hash(p.name), p.type};
            if (p.type == ParameterType::Bool) value.number = p.defaultValue != 0.0f ? 1.0f : 0.0f;
            if (p.type == ParameterType::Float) value.number = p.defaultValue;
            if (p.type == ParameterType::Int) value.integer = static_cast<int>(std::lround(p.defaultValue));
            parameters.push_back(value);
        }
    }

    // The object (and component) a track writes to, found on first use and found again when
    // it has gone; nullptr while it is missing (reported once).
    Binding* Target(int clipIndex, std::size_t trackIndex, bool report = true) {
        ClipBinding& clip = clips[static_cast<std::size_t>(clipIndex)];
        Binding& binding = clip.tracks[trackIndex];
        const AnimationTrack& track = clip.clip->Tracks()[trackIndex];
        const bool needsComponent = track.Property() == TrackProperty::Field;
        // A binding is used as long as its target lives, even if the object has since been renamed
        // or moved away from the path.
        if (binding.object && (!needsComponent || binding.component)) return &binding;
        SceneObject* root = Root();
        SceneObject* object = root ? ResolvePath(*root, track.Path()) : nullptr;
        Component* component =
            object && needsComponent ? FindComponent(*object, track.ComponentType()) : nullptr;
        // Reading the field once shows that its path exists on the component, so an unknown field
        // counts as missing just like an absent object.
        const bool found =
            object && (!needsComponent || (component && FieldAccess::Read(*component, track.FieldPath())));
        if (!found) {
            // Without a root there is no tree to search yet, so the miss is not marked as reported
            // and can still be logged later.
            if (report && !binding.reported && root) {
                binding.reported = true;
                Log::Error("Animation controller of " + root->Name() + ": clip " + clip.clip->Name() +
                           " animates " + Describe(track) + ", which is missing");
            }
            return nullptr;
        }
        binding.object = Ref<SceneObject>(object);
        binding.component = Ref<Component>(component);
        // Has to happen before the first write to the target, or the saved value would be an
        // animated one.
        CapturePose(*object, component, track);
        return &binding;
    }

    // Keeps one entry for each object, component, property and field, and the first value wins.
    // When a second clip animates the same property, its track is often bound while the first clip
    // plays, and saving again would replace the original value.
    void CapturePose(SceneObject& object, Component* component, const AnimationTrack& track) {
        for (const PoseEntry& e : pose) {
            if (e.object.Get() == &object && e.component.Get() == component &&
                e.property == track.Property() && e.field == track.FieldPath()) {
                return;
            }
        }
        if (const auto value = ReadValue(object, component, track.Property(), track.FieldPath())) {
            pose.push_back({Ref<SceneObject>(object), Ref<Component>(component), track.Property(),
                            track.FieldPath(), *value});
        }
    }

    // Targets destroyed since the capture are skipped. The entries stay, so the caller decides
    // when to forget them.
    void RestorePose() {
        // Copied first: restoring an active flag can run hooks that reach this controller.
        const std::vector<PoseEntry> saved = pose;
        for (const PoseEntry& e : saved) {
            SceneObject* object = e.object.Get();
            if (!object) continue;
            if (e.property == TrackProperty::Field && !e.component) continue;
            WriteValue(*object, e.component.Get(), e.property, e.field, e.value);
        }
    }

    const CompiledState* Current() const {
        return current >= 0 ? &states[static_cast<std::size_t>(current)] : nullptr;
    }

    // Counts whole loops: 3 seconds into a 2 second clip is 1.5. Exit times are compared with this
    // value.
    double Normalized() const {
        const CompiledState* s = Current();
        return s ? time / ClipLength(*s) : 0.0;
    }

    void Enter(int state, float duration, float normalizedOffset) {
        quiet = false;
        // The cross-fade starts from, and the new clip leaves untouched, what is on the nodes.
        CatchUp();
        const CompiledState& next = states[static_cast<std::size_t>(state)];
        blending = false;
        blendFrom.clear();
        if (duration > 0 && next.clip >= 0) {
            // Cross-fade from the values as they are now towards the new clip.
            const ClipBinding& clip = clips[static_cast<std::size_t>(next.clip)];
            blendFrom.resize(clip.tracks.size());
            for (std::size_t t = 0; t < clip.tracks.size(); ++t) {
                if (Binding* b = Target(next.clip, t)) {
                    if (SceneObject* o = b->object.Get())
                        blendFrom[t] = ReadValue(*o, b->component.Get(), clip.clip->Tracks()[t].Property(),
                                                 clip.clip->Tracks()[t].FieldPath());
                }
            }
            blending = true;
            blendElapsed = 0;
            blendDuration = duration;
        }
        current = state;
        time = static_cast<double>(normalizedOffset) * ClipLength(next);
        fresh = true;
        ++serial;
    }

    // Falls back to the first state when the default name matches none. Call it only after
    // EnsureBound returned true.
    void EnterDefault() {
        const int index = asset->StateIndex(asset->DefaultState());
        Enter(index >= 0 ? index : 0, 0.0f, 0.0f);
    }

    // Fires the events whose time lies in (from, to] of the state's clip (or [from, to] when
    // `includeFrom`), loop by loop. False when an event ended this pass: the controller was
    // destroyed, switched off or moved to another state.
    bool FireEvents(LifeWatch& alive, const CompiledState& state, double from, double to, bool includeFrom) {
        const AnimationClip* clip = state.state->clip.get();
        // A step that runs backwards fires nothing.
        if (!clip || clip->Events().empty() || to < from) return true;
        const double length = clip->Length();
        const std::uint64_t startSerial = serial;
        long long firstLoop = 0, lastLoop = 0;
        if (clip->Looping()) {
            // With a length of 2, an event at 0.5 and a step from 1.9 to 4.6, loops 0 to 2 are
            // searched. The event falls at 0.5, 2.5 and 4.5, and the last two fire.
            firstLoop = static_cast<long long>(std::floor(from / length));
            lastLoop = std::min(static_cast<long long>(std::floor(to / length)), firstLoop + MaxLoopsPerStep);
        }
        for (long long loop = firstLoop; loop <= lastLoop; ++loop) {
            for (const AnimationEvent& e : clip->Events()) {
                // The time of a clip that plays once runs on past its end, so without this test
                // events beyond the length would fire too.
                if (!clip->Looping() && e.time > length) continue;
                const double at = static_cast<double>(loop) * length + e.time;
                // The start is left out because the step that ended there has already fired it.
                // `includeFrom` takes it in for a state just entered.
                if (!(at > from || (includeFrom && at >= from)) || at > to) continue;
                SceneObject* root = Root();
                if (!root) return false;
                alive.Arm();
                if (!root->SendMessage(e.operation)) {
                    LogOnce(
                        AnimationController::Hash("event:" + e.operation),
                        "no behaviour takes the clip event \"" + e.operation + "\" of clip " + clip->Name());
                }
                // Destroyed comes first, since the other tests read the controller. Returning here
                // keeps the remaining events of a state that is no longer playing from firing.
                if (alive.Destroyed() || !self.IsActiveAndEnabled() || serial != startSerial || stopped)
                    return false;
            }
        }
        return true;
    }

    // `before` and `after` are normalized times around the step. A transition with neither
    // conditions nor an exit time is ready at once.
    bool Ready(const CompiledTransition& t, double before, double after, bool looping) const {
        for (const CompiledCondition& c : t.conditions) {
            if (!Holds(parameters[static_cast<std::size_t>(c.parameter)], c)) return false;
        }
        const AnimatorTransition& source = *t.source;
        if (!source.hasExitTime) return true;
        if (looping && source.exitTime < 1.0f) {
            // Each loop passes the exit time once.
            return std::floor(after - source.exitTime) > std::floor(before - source.exitTime);
        }
        // Open from the exit time onwards, so a later condition still gets through. In a looping
        // clip, exit times of 1 or more count loops: 2.5 is halfway through the third.
        return after >= source.exitTime;
    }

    const CompiledTransition* FindTransition(double before, double after) const {
        const CompiledState& s = states[static_cast<std::size_t>(current)];
        const bool looping = s.state->clip && s.state->clip->Looping();
        // Transitions from any state go first.
        for (const CompiledTransition& t : anyState) {
            // Otherwise a condition that stays true would enter the same state again every frame
            // and hold it at its start.
            if (t.destination == current && !t.source->canTransitionToSelf) continue;
            if (Ready(t, before, after, looping)) return &t;
        }
        for (const CompiledTransition& t : s.transitions) {
            if (Ready(t, before, after, looping)) return &t;
        }
        return nullptr;
    }

    // Clears just the triggers the taken transition tested, so that one SetTrigger does not cause
    // a second change of state. Other triggers stay set.
    void Consume(const CompiledTransition& t) {
        for (const CompiledCondition& c : t.conditions) {
            ParameterValue& p = parameters[static_cast<std::size_t>(c.parameter)];
            if (p.type == ParameterType::Trigger) p.number = 0.0f;
        }
    }

    float BlendWeight() const { return blending ? std::min(1.0f, blendElapsed / blendDuration) : 1.0f; }

    // Writes the tracks of `set` of the current state's clip at `at` seconds, cross-faded by
    // `w`. False when a write ran hooks that changed this controller.
    bool Write(double at, float w, TrackSet set) {
        const CompiledState* s = Current();
        const AnimationClip& clip = *clips[static_cast<std::size_t>(s->clip)].clip;
        const double length = clip.Length();
        const float local = static_cast<float>(clip.Looping() ? LoopTime(std::max(0.0, at), length)
                                                              : std::clamp(at, 0.0, length));
        const std::uint64_t startSerial = serial;
        for (std::size_t t = 0; t < clip.Tracks().size(); ++t) {
            const AnimationTrack& track = clip.Tracks()[t];
            if (!Writes(set, track.Property())) continue;
            Binding* b = Target(s->clip, t);
            if (!b) continue;
            SceneObject* object = b->object.Get();
            if (!object) continue;
            Vec4 value = Sampled(track, local);
            if (w < 1.0f && t < blendFrom.size() && blendFrom[t])
                value = Blend(track, *blendFrom[t], value, w);
            WriteValue(*object, b->component.Get(), track.Property(), track.FieldPath(), value);
            // Switching an object off may have run hooks that changed this controller.
            if (serial != startSerial) return false;
        }
        return true;
    }

    // A cross-fade that has run its course ends with the frame that reached it.
    void EndBlend(float w) {
        if (w >= 1.0f) {
            blending = false;
            blendFrom.clear();
        }
    }

    // Writes the current state's clip at the current time, cross-faded while a blend runs.
    void Sample() {
        const CompiledState* s = Current();
        if (!s || s->clip < 0) return;
        poseHeld = false;
        const float w = BlendWeight();
        if (!Write(time, w, TrackSet::All)) return;
        EndBlend(w);
    }

    // Sample out of sight: everything but the transforms, which are remembered for CatchUp.
    void SampleCulled() {
        const CompiledState* s = Current();
        if (!s || s->clip < 0) return;
        const ClipBinding& clip = clips[static_cast<std::size_t>(s->clip)];
        const float w = BlendWeight();
        Hold(w);
        if (clip.writesOthers) {
            if (!Write(time, w, TrackSet::Others)) return;
        } else {
            // Bindings are still made when they would have been: that is when a track's
            // object has its pose taken for Rebind.
            for (std::size_t t = 0; t < clip.tracks.size(); ++t) {
                if (!clip.tracks[t].object) Target(s->clip, t);
            }
        }
        EndBlend(w);
    }

    // Whether a frame in `state` can do nothing but move the clock on: no cross-fade runs, no
    // transition leads out, its clip (if any) has no events, and either writes nothing or
    // only transforms while culled.
    bool Quiet(const CompiledState& state) const {
        if (blending || !state.transitions.empty() || !anyState.empty()) return false;
        if (state.clip < 0) return true;
        const ClipBinding& clip = clips[static_cast<std::size_t>(state.clip)];
        if (clip.writesOthers || !clip.clip->Events().empty() || !Culled()) return false;
        // A track whose object is missing looks for it again in a full sample.
        for (const Binding& binding : clip.tracks) {
            if (!binding.object) return false;
        }
        return true;
    }

    // Notes the transforms a culled sample leaves out.
    void Hold(float w) {
        poseHeld = true;
        heldTime = time;
        heldWeight = w;
    }

    // Puts the transforms held back by the last culled sample on the nodes.
    void CatchUp() {
        if (!poseHeld) return;
        poseHeld = false;
        if (Current() && Current()->clip >= 0) Write(heldTime, heldWeight, TrackSet::Transforms);
    }

    bool Culled() const {
        if (self.cullingMode != AnimatorCullingMode::CullUpdateTransforms) return false;
        const SceneObject& owner = self.Owner();
        const Scene* scene = owner.GetScene();
        return scene && !scene->WasSeen(owner);
    }

    void SampleOrCull() {
        if (Culled()) {
            SampleCulled();
        } else {
            Sample();
        }
    }
};

AnimationController::AnimationController() : _runtime(std::make_unique<Runtime>(*this)) {}

AnimationController::AnimationController(const AnimationController& other)
    : Component(other),
      controller(other.controller),
      speed(other.speed),
      unscaledTime(other.unscaledTime),
      cullingMode(other.cullingMode),
      _runtime(std::make_unique<Runtime>(*this)) {}

// Defined here, where Runtime is a complete type, because unique_ptr needs that to delete it.
AnimationController::~AnimationController() = default;

void AnimationController::Fields(FieldVisitor& v) {
    v("controller", controller);
    v("speed", speed);
    v("unscaledTime", unscaledTime);
}

// Also restarts in the default state when the same asset is set again. If that asset is unchanged
// it is not bound anew, so the parameters keep their values.
void AnimationController::SetController(std::shared_ptr<AnimatorAsset> asset) {
    controller = std::move(asset);
    Runtime& r = *_runtime;
    r.stopped = false;
    if (r.EnsureBound()) r.EnterDefault();
}

bool AnimationController::HasParameter(int hash) const {
    // Asks the asset itself, so it also answers before the first frame.
    return controller && controller->FindParameter(hash) != nullptr;
}

std::vector<AnimationController::ParameterInfo> AnimationController::Parameters() const {
    std::vector<ParameterInfo> list;
    if (!controller) return list;
    for (const AnimatorParameter& p : controller->Parameters())
        list.push_back({p.name, Hash(p.name), p.type});
    return list;
}

// Binds first, because a later Bind would reset the value just set. An unknown parameter or a
// wrong type is logged once and changes nothing. `name` serves only the message and is empty when
// the caller gave a hash.
void AnimationController::SetParameter(int hash, ParameterType type, float number, int integer,
                                       std::string_view name) {
    Runtime& r = *_runtime;
    r.EnsureBound();
    ParameterValue* p = r.Find(hash);
    // Only a failing call pays for the label of its message.
    auto label = [&] {
        std::string text;
        if (name.empty()) {
            text.append("#").append(std::to_string(hash));
        } else {
            text.append("\"").append(name).append("\"");
        }
        return text;
    };
    if (!p) {
        r.LogOnce(hash, "there is no parameter " + label());
        return;
    }
    if (p->type != type) {
        r.LogOnce(hash,
                  "parameter " + label() + " is of type " + ToString(p->type) + ", not " + ToString(type));
        return;
    }
    p->number = number;
    p->integer = integer;
}

// May bind the asset although it is const, as the Runtime lies behind a pointer. Unlike the
// setters it does not log a wrong type; the getters then answer 0 or false.
const AnimationController::ParameterValue* AnimationController::FindParameterValue(int hash,
                                                                                   ParameterType type) const {
    Runtime& r = *_runtime;
    r.EnsureBound();
    const ParameterValue* p = r.Find(hash);
    return p && p->type == type ? p : nullptr;
}

float AnimationController::NumberOf(const ParameterValue* value) {
    return value ? value->number : 0.0f;
}

// Stays set until a transition that tests it is taken, ResetTrigger is called, the controller is
// disabled or the asset is bound again.
void AnimationController::SetTrigger(std::string_view name) {
    SetParameter(Hash(name), ParameterType::Trigger, 1, 0, name);
}
void AnimationController::SetTrigger(int hash) {
    SetParameter(hash, ParameterType::Trigger, 1, 0, {});
}
void AnimationController::ResetTrigger(std::string_view name) {
    SetParameter(Hash(name), ParameterType::Trigger, 0, 0, name);
}
void AnimationController::ResetTrigger(int hash) {
    SetParameter(hash, ParameterType::Trigger, 0, 0, {});
}
bool AnimationController::GetTrigger(int hash) const {
    return NumberOf(FindParameterValue(hash, ParameterType::Trigger)) != 0;
}

void AnimationController::SetBool(std::string_view name, bool value) {
    SetParameter(Hash(name), ParameterType::Bool, value ? 1.0f : 0.0f, 0, name);
}
void AnimationController::SetBool(int hash, bool value) {
    SetParameter(hash, ParameterType::Bool, value ? 1.0f : 0.0f, 0, {});
}
bool AnimationController::GetBool(int hash) const {
    return NumberOf(FindParameterValue(hash, ParameterType::Bool)) != 0;
}

void AnimationController::SetFloat(std::string_view name, float value) {
    SetParameter(Hash(name), ParameterType::Float, value, 0, name);
}
void AnimationController::SetFloat(int hash, float value) {
    SetParameter(hash, ParameterType::Float, value, 0, {});
}
float AnimationController::GetFloat(int hash) const {
    return NumberOf(FindParameterValue(hash, ParameterType::Float));
}

void AnimationController::SetInteger(std::string_view name, int value) {
    SetParameter(Hash(name), ParameterType::Int, 0, value, name);
}
void AnimationController::SetInteger(int hash, int value) {
    SetParameter(hash, ParameterType::Int, 0, value, {});
}
// Does not go through NumberOf, which reads `number`, left at 0 for ints.
int AnimationController::GetInteger(int hash) const {
    const ParameterValue* value = FindParameterValue(hash, ParameterType::Int);
    return value ? value->integer : 0;
}

// Enters without a cross-fade and restarts a state that is already current; a `normalizedTime` of
// 0.5 starts halfway. An unknown name leaves playback, and a stop, as they were.
void AnimationController::Play(std::string_view stateName, float normalizedTime) {
    Runtime& r = *_runtime;
    if (!r.EnsureBound()) return;
    const int index = r.asset->StateIndex(stateName);
    if (index < 0) {
        r.LogOnce(Hash("state:" + std::string(stateName)),
                  "there is no state \"" + std::string(stateName) + "\"");
        return;
    }
    r.stopped = false;
    r.Enter(index, 0.0f, normalizedTime);
}

void AnimationController::Rebind() {
    Runtime& r = *_runtime;
    // The pose held back while culled is overwritten by the one the tree started with.
    r.poseHeld = false;
    r.RestorePose();
    r.pose.clear();
    r.stopped = false;
    r.Bind();
    if (r.EnsureBound()) r.EnterDefault();
}

void AnimationController::StopPlayback() {
    // A stopped controller shows the pose it stopped in, seen or not.
    _runtime->CatchUp();
    _runtime->stopped = true;
}

void AnimationController::CatchUpPoseIfSeen() {
    if (_runtime->poseHeld && !_runtime->Culled()) _runtime->CatchUp();
}

bool AnimationController::PoseCulled() const {
    return _runtime->poseHeld;
}

bool AnimationController::Parkable() const {
    return _runtime->quiet && !_runtime->stopped;
}

void AnimationController::PrefetchParked() const {
    // What AdvanceParked reads: the record's first two lines and the current state's entry.
    // The record itself was asked for earlier (PrefetchRecord), so these reads find it.
    const Runtime& r = *_runtime;
    const char* record = reinterpret_cast<const char*>(&r);
    __builtin_prefetch(record + 64);
    if (r.current >= 0 && static_cast<std::size_t>(r.current) < r.states.size())
        __builtin_prefetch(&r.states[static_cast<std::size_t>(r.current)]);
    if (!r.clips.empty()) __builtin_prefetch(r.clips.data());
}

const void* AnimationController::ParkedRecord() const {
    return _runtime.get();
}

bool AnimationController::AdvanceParked(float dt) {
    Runtime& r = *_runtime;
    // What a full Advance would look at first: the asset as bound, playing, still culled (a
    // parked controller is in a scene nobody draws, where culling asks only for the mode).
    if (!r.quiet || r.stopped || r.asset != controller || r.Changed()) return false;
    const CompiledState& state = r.states[static_cast<std::size_t>(r.current)];
    if (state.clip >= 0 && cullingMode != AnimatorCullingMode::CullUpdateTransforms) return false;
    const double step = static_cast<double>(dt) * speed;
    r.fresh = false;
    r.time += step * StateRate(state);
    if (!(state.state->clip && state.state->clip->Looping())) r.time = std::max(0.0, r.time);
    if (state.clip >= 0) r.Hold(1.0f);
    return true;
}

// Does not bind, so it is false after `controller` was changed until something binds the new
// asset. A clip that has reached its end still counts as playing.
bool AnimationController::IsPlaying() const {
    const Runtime& r = *_runtime;
    return r.asset && r.asset == controller && r.current >= 0 && !r.stopped && IsActiveAndEnabled();
}

// Returns a reference, hence the static empty string for when no state is current. A name found
// points into the asset.
const std::string& AnimationController::CurrentStateName() const {
    static const std::string none;
    const CompiledState* s = _runtime->Current();
    return s && _runtime->asset == controller ? s->state->name : none;
}

float AnimationController::NormalizedTime() const {
    return static_cast<float>(_runtime->Normalized());
}

bool AnimationController::IsInTransition() const {
    return _runtime->blending;
}

void AnimationController::Advance(float dt) {
    Runtime& r = *_runtime;
    if (!r.EnsureBound() || r.stopped) return;
    if (r.current < 0) r.EnterDefault();
    const CompiledState& state = r.states[static_cast<std::size_t>(r.current)];
    const double step = static_cast<double>(dt) * speed;
    if (r.Quiet(state)) {
        // Nothing but the clock can change in this frame: the state fires no events, leads
        // nowhere and writes nothing (or only transforms, which stay held back out of sight).
        r.fresh = false;
        r.time += step * StateRate(state);
        if (!(state.state->clip && state.state->clip->Looping())) r.time = std::max(0.0, r.time);
        if (state.clip >= 0) r.Hold(1.0f);
        r.quiet = true;
        return;
    }
    r.quiet = false;
    LifeWatch alive(*this);

    const double before = r.time;
    const double normalizedBefore = r.Normalized();
    const bool fresh = r.fresh;
    r.fresh = false;
    r.time += step * StateRate(state);
    if (!(state.state->clip && state.state->clip->Looping())) r.time = std::max(0.0, r.time);
    if (r.blending) r.blendElapsed += static_cast<float>(step);
    const std::uint64_t serial = r.serial;
    if (!r.FireEvents(alive, state, before, r.time, fresh)) {
        if (alive.Destroyed()) return;
        if (r.serial != serial && !r.stopped && IsActiveAndEnabled()) r.SampleOrCull();
        return;
    }

    if (const CompiledTransition* t = r.FindTransition(normalizedBefore, r.Normalized())) {
        r.Consume(*t);
        r.Enter(t->destination, t->source->duration, t->source->offset);
        const CompiledState& next = r.states[static_cast<std::size_t>(r.current)];
        r.fresh = false;
        const std::uint64_t entered = r.serial;
        if (!r.FireEvents(alive, next, r.time, r.time, true)) {
            if (alive.Destroyed()) return;
            if (r.serial == entered) return;
        }
    }
    r.SampleOrCull();
}

void AnimationController::OnCreated() {
    _runtime->EnsureBound();
}

// Each enabling lifts a stop and starts over in the default state. Parameters other than triggers
// keep their values unless the asset has to be bound again.
void AnimationController::OnEnabled() {
    Runtime& r = *_runtime;
    r.stopped = false;
    if (r.EnsureBound()) r.EnterDefault();
    if (Scene* scene = GetScene()) scene->System<AnimationSystem>().Add(*this);
}

void AnimationController::OnDisabled() {
    // What it leaves on its nodes is the pose it was in; a scene that ends shows nothing more.
    if (const Scene* scene = GetScene(); scene && !scene->TearingDown()) _runtime->CatchUp();
    _runtime->poseHeld = false;
    for (ParameterValue& p : _runtime->parameters) {
        if (p.type == ParameterType::Trigger) p.number = 0.0f;
    }
    _runtime->blending = false;
    if (Scene* scene = GetScene()) {
        if (AnimationSystem* system = scene->FindSystem<AnimationSystem>()) system->Remove(*this);
    }
}

// Leaves the system here as well, so that it does not keep a controller that is being destroyed.
void AnimationController::OnDestroyed() {
    if (Scene* scene = GetScene()) {
        if (AnimationSystem* system = scene->FindSystem<AnimationSystem>()) system->Remove(*this);
    }
}

}  // namespace bw
