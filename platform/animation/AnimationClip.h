#pragma once
// A clip: key-framed tracks on the controller's object tree and events at set times that call
// a named operation on the behaviours of the controller's object. Clips are shared assets; a
// controller plays them through the states of its AnimatorAsset.
//
//     auto open = std::make_shared<bw::AnimationClip>("Open", 1.2f);
//     open->Rotation("Lid").Key(0.0f, bw::Vec3{0, 0, 0}).Key(0.6f, bw::Vec3{-110, 0, 0});
//     open->Active("Flash").Key(0.0f, false).Key(0.9f, true);
//     open->Field("", "BoxTint", "color").Key(0.0f, bw::Color::White()).Key(1.2f, gold);
//     open->AddEvent(0.3f, "PlayCreak").AddEvent(0.9f, "PlayFlash");

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/animation/AnimationTrack.h"
#include "platform/core/Asset.h"

namespace bw {

struct AnimationEvent {
    float time = 0.0f;
    std::string operation;
};

class AnimationClip : public Asset {
  public:
    // `length` in seconds (kept at 1 ms or more).
    explicit AnimationClip(std::string name, float length = 1.0f, bool looping = false);

    float Length() const { return _length; }
    void SetLength(float length);
    bool Looping() const { return _looping; }
    AnimationClip& SetLooping(bool looping);
    // Playback speed of the clip itself; the state's and the controller's speeds multiply it.
    float Speed() const { return _speed; }
    AnimationClip& SetSpeed(float speed);

    const std::vector<AnimationTrack>& Tracks() const { return _tracks; }
    // Events in time order (events at the same time keep the order they were added in).
    const std::vector<AnimationEvent>& Events() const { return _events; }

    // The track of that target and property, made when missing. The reference is for adding
    // keys at once: it is not kept valid once another track is added.
    AnimationTrack& Position(const std::string& path);
    AnimationTrack& Rotation(const std::string& path);
    AnimationTrack& Scale(const std::string& path);
    AnimationTrack& Active(const std::string& path);
    AnimationTrack& Field(const std::string& path, const std::string& componentType,
                          const std::string& fieldPath, ValueKind kind = ValueKind::Float);
    AnimationTrack& AddTrack(AnimationTrack track);
    AnimationClip& AddEvent(float time, std::string operation);

    // Grows when the clip's length, looping, speed, tracks or events change (not with keys
    // added to an existing track); controllers playing it bind again.
    std::uint64_t Version() const { return _version; }

    nlohmann::json ToJson() const;
    // Throws AnimatorFormatError when the data is not a valid clip.
    static std::shared_ptr<AnimationClip> FromJson(const nlohmann::json& data);

  private:
    AnimationTrack& TrackFor(AnimationTrack wanted);

    float _length;
    bool _looping;
    float _speed = 1.0f;
    std::vector<AnimationTrack> _tracks;
    std::vector<AnimationEvent> _events;
    std::uint64_t _version = 1;
};

}  // namespace bw
