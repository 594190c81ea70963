#pragma once
// Plays an AnimatorAsset on its object's tree (like an animator): parameters (triggers, bools,
// floats, ints) by name or by Hash(name), states with clips, transitions on parameter
// conditions, clip tracks written to nodes, active flags and component fields, and clip events
// that call named operations on the object's behaviours (SceneObject::SendMessage).
//
//     static const int Open = bw::AnimationController::Hash("Open");
//     box->GetComponent<bw::AnimationController>()->SetTrigger(Open);
//
// The controller advances once per frame, in frame step 4 after the behaviours' frame hooks
// (AnimationSystem), by the frame's scaled time (or unscaled time with `unscaledTime`).
// A trigger stays set until a transition that tests it fires, which consumes it.
// Switching the object on starts the default state again (an appearing box plays its
// appearance clip); switching it off clears pending triggers.
// Setting a parameter the asset does not have does nothing and is logged once per name.
//
// Culling: with `cullingMode` CullUpdateTransforms the controller writes no positions,
// rotations or scales while its object is out of sight (nothing of it was drawn in the last
// frame, or nobody draws the scene at all, as in a headless run). Its clock, states,
// parameters, cross-fades and clip events go on exactly as when it writes them, other tracks
// (active flags, fields) are still written, and the pose it held back is put on the nodes
// whenever it would matter: on the next frame in sight, and before a state change, a stop or
// a switch-off, so that what is seen afterwards is the pose it would have had.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/AnimatorAsset.h"
#include "platform/core/Component.h"

namespace bw {

enum class AnimatorCullingMode {
    AlwaysAnimate,         // the pose is written every frame, seen or not
    CullUpdateTransforms,  // out of sight, no position, rotation or scale is written
};

class AnimationController : public Component {
    BW_COMPONENT(AnimationController)
  public:
    struct ParameterInfo {
        std::string name;
        int hash;
        ParameterType type;
    };

    AnimationController();
    // A copy shares the asset and settings and starts afresh on its own tree.
    AnimationController(const AnimationController& other);
    ~AnimationController() override;

    // Editor-set.
    std::shared_ptr<AnimatorAsset> controller;
    float speed = 1.0f;
    bool unscaledTime = false;
    // Set by the code that builds the object (it is not part of scene data); copies keep it.
    AnimatorCullingMode cullingMode = AnimatorCullingMode::AlwaysAnimate;

    void Fields(FieldVisitor& v) override;

    // 32-bit FNV-1a of the UTF-8 name as a signed int: the same on every run and platform.
    static constexpr int Hash(std::string_view name) {
        std::uint32_t h = 2166136261u;
        for (char c : name) {
            h ^= static_cast<unsigned char>(c);
            h *= 16777619u;
        }
        return static_cast<int>(h);
    }

    // Replaces the asset and starts its default state.
    void SetController(std::shared_ptr<AnimatorAsset> asset);

    bool HasParameter(std::string_view name) const { return HasParameter(Hash(name)); }
    bool HasParameter(int hash) const;
    std::vector<ParameterInfo> Parameters() const;

    void SetTrigger(std::string_view name);
    void SetTrigger(int hash);
    void ResetTrigger(std::string_view name);
    void ResetTrigger(int hash);
    // Whether the trigger is set and not yet consumed.
    bool GetTrigger(std::string_view name) const { return GetTrigger(Hash(name)); }
    bool GetTrigger(int hash) const;
    void SetBool(std::string_view name, bool value);
    void SetBool(int hash, bool value);
    bool GetBool(std::string_view name) const { return GetBool(Hash(name)); }
    bool GetBool(int hash) const;
    void SetFloat(std::string_view name, float value);
    void SetFloat(int hash, float value);
    float GetFloat(std::string_view name) const { return GetFloat(Hash(name)); }
    float GetFloat(int hash) const;
    void SetInteger(std::string_view name, int value);
    void SetInteger(int hash, int value);
    int GetInteger(std::string_view name) const { return GetInteger(Hash(name)); }
    int GetInteger(int hash) const;

    // Jumps to a state at a normalized time (no cross-fade) and resumes playback.
    void Play(std::string_view stateName, float normalizedTime = 0.0f);
    // Puts back the pose the tree had when the controller was created (or last rebound),
    // resets the parameters and starts the default state, finding the animated objects anew.
    void Rebind();
    // Clips stop advancing and no transition fires; parameters can still be set. Play,
    // Rebind or switching the object on again resumes.
    void StopPlayback();
    bool IsPlaying() const;
    const std::string& CurrentStateName() const;
    // Time in the current state over its clip's length: 0.5 half way, 2.0 after two loops.
    float NormalizedTime() const;
    bool IsInTransition() const;
    // Whether the nodes lack the pose of the last frame, held back out of sight.
    bool PoseCulled() const;

    // Moves the controller on by `dt` seconds; the animation system calls it every frame.
    void Advance(float dt);

    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;

  private:
    friend class AnimationSystem;
    struct ParameterValue;
    struct Runtime;

    void SetParameter(int hash, ParameterType type, float number, int integer, std::string_view name);
    // The current value of that parameter; nullptr when it is missing or of another type.
    const ParameterValue* FindParameterValue(int hash, ParameterType type) const;
    static float NumberOf(const ParameterValue* value);
    // Puts the pose held back while culled on the nodes once they are in sight again (for a
    // paused controller, which does not advance).
    void CatchUpPoseIfSeen();
    // Whether the last Advance found a state that can do nothing but move the clock on, so
    // that the system may park it.
    bool Parkable() const;
    // A parked controller's frame: the clock moves on as Advance would move it. False (and
    // nothing done) when anything changed that needs a full Advance.
    bool AdvanceParked(float dt);
    // For a walk over parked controllers: where this one's record lies, to be fetched ahead,
    // and, once it is near, the fetch of the rest AdvanceParked reads.
    const void* ParkedRecord() const;
    void PrefetchParked() const;

    std::unique_ptr<Runtime> _runtime;
};

}  // namespace bw
