/*
 * Holds an animation clip as tracks, one per animated target, and timed events, and converts it to
 * and from JSON. The track builders and AddTrack go through TrackFor, which finds the track for a
 * target or appends one, while AddEvent keeps events in time order. FromJson fills a clip through
 * these same methods, so loaded data obeys the same rules as a clip built in code. Adding a track
 * or event, or setting looping or speed, raises _version.
 */
#include "platform/animation/AnimationClip.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "platform/animation/AnimatorFormatError.h"

namespace bw {
namespace {
constexpr float MinLength = 0.001f;
}

AnimationClip::AnimationClip(std::string name, float length, bool looping)
    : Asset(std::move(name)), _length(std::max(MinLength, length)), _looping(looping) {}

void AnimationClip::SetLength(float length) {
    _length = std::max(MinLength, length);
}

AnimationClip& AnimationClip::SetLooping(bool looping) {
    _looping = looping;
    ++_version;
    return *this;
}

AnimationClip& AnimationClip::SetSpeed(float speed) {
    _speed = speed;
    ++_version;
    return *this;
}

AnimationTrack& AnimationClip::TrackFor(AnimationTrack wanted) {
    for (AnimationTrack& track : _tracks) {
        // A known target returns its existing track with its contents, and the version stays as it
        // is.
        if (track.SameTarget(wanted)) return track;
    }
    _tracks.push_back(std::move(wanted));
    ++_version;
    return _tracks.back();
}

AnimationTrack& AnimationClip::Position(const std::string& path) {
    return TrackFor(AnimationTrack(path, TrackProperty::Position, ValueKind::Vec3));
}

AnimationTrack& AnimationClip::Rotation(const std::string& path) {
    return TrackFor(AnimationTrack(path, TrackProperty::Rotation, ValueKind::Vec3));
}

AnimationTrack& AnimationClip::Scale(const std::string& path) {
    return TrackFor(AnimationTrack(path, TrackProperty::Scale, ValueKind::Vec3));
}

AnimationTrack& AnimationClip::Active(const std::string& path) {
    return TrackFor(AnimationTrack(path, TrackProperty::Active, ValueKind::Bool));
}

AnimationTrack& AnimationClip::Field(const std::string& path, const std::string& componentType,
                                     const std::string& fieldPath, ValueKind kind) {
    return TrackFor(AnimationTrack(path, TrackProperty::Field, kind, componentType, fieldPath));
}

AnimationTrack& AnimationClip::AddTrack(AnimationTrack track) {
    // TrackFor gets a copy because the original is still needed for the assignment below. That
    // assignment replaces a track already there, so of two tracks for one target the later wins.
    AnimationTrack& slot = TrackFor(track);
    slot = std::move(track);
    return slot;
}

AnimationClip& AnimationClip::AddEvent(float time, std::string operation) {
    // Finds the first event later than time, so events at the same time keep the order in which
    // they were added: with events at 0.5 and 1.0, another at 0.5 goes between them.
    auto at = std::upper_bound(_events.begin(), _events.end(), time,
                               [](float t, const AnimationEvent& e) { return t < e.time; });
    _events.insert(at, AnimationEvent{time, std::move(operation)});
    ++_version;
    return *this;
}

nlohmann::json AnimationClip::ToJson() const {
    nlohmann::json tracks = nlohmann::json::array();
    for (const AnimationTrack& track : _tracks)
        tracks.push_back(track.ToJson());
    nlohmann::json events = nlohmann::json::array();
    for (const AnimationEvent& e : _events)
        events.push_back({{"time", e.time}, {"operation", e.operation}});
    // These keys and value types must match what FromJson reads.
    return {{"name", Name()},  {"length", _length},           {"loop", _looping},
            {"speed", _speed}, {"tracks", std::move(tracks)}, {"events", std::move(events)}};
}

std::shared_ptr<AnimationClip> AnimationClip::FromJson(const nlohmann::json& data) {
    if (!data.is_object()) throw AnimatorFormatError("Animation clip: expected an object");
    // The name is read first because the later error messages include it.
    const std::string name = data.value("name", std::string());
    if (name.empty()) throw AnimatorFormatError("Animation clip: missing \"name\"");
    const std::string where = "Animation clip " + name;
    try {
        auto clip =
            std::make_shared<AnimationClip>(name, data.value("length", 1.0f), data.value("loop", false));
        clip->SetSpeed(data.value("speed", 1.0f));
        if (auto tracks = data.find("tracks"); tracks != data.end()) {
            if (!tracks->is_array()) throw AnimatorFormatError(where + ": \"tracks\" must be a list");
            for (std::size_t i = 0; i < tracks->size(); ++i) {
                clip->AddTrack(
                    AnimationTrack::FromJson((*tracks)[i], where + ", track " + std::to_string(i)));
            }
        }
        if (auto events = data.find("events"); events != data.end()) {
            if (!events->is_array()) throw AnimatorFormatError(where + ": \"events\" must be a list");
            for (const auto& e : *events) {
                // An entry that is not an object makes value throw, which also ends in the catch
                // below.
                const std::string operation = e.value("operation", std::string());
                if (operation.empty()) throw AnimatorFormatError(where + ": an event needs an \"operation\"");
                // Events may be listed in any order, since AddEvent sorts each one in.
                clip->AddEvent(e.value("time", 0.0f), operation);
            }
        }
        return clip;
    } catch (const nlohmann::json::exception& error) {
        // Wrong value types (a string where a number belongs) end up here.
        throw AnimatorFormatError(where + ": " + error.what());
    }
}

}  // namespace bw
