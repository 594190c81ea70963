/*
 * Holds one animated property's keyframes, samples them at a time, and converts the track to and
 * from JSON. Values of every kind travel as a Vec4, of which ChannelCount says how many leading
 * components are in use. Key keeps the list sorted with one key per time, and Sample's searches
 * and division depend on that. FromJson adds its keys through Key as well, so keys may stand in
 * the data in any order.
 */
#include "platform/animation/AnimationTrack.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "platform/animation/AnimatorFormatError.h"

namespace bw {
namespace {

// FromJson finds a property by comparing its text with ToString of each entry here, so a new
// property must join both this list and ToString before it can be read back.
constexpr TrackProperty AllProperties[] = {TrackProperty::Position, TrackProperty::Rotation,
                                           TrackProperty::Scale, TrackProperty::Active, TrackProperty::Field};
// Searched by FromJson in the same way, for the kinds of field tracks.
constexpr ValueKind AllKinds[] = {ValueKind::Float, ValueKind::Int,  ValueKind::Bool,
                                  ValueKind::Vec2,  ValueKind::Vec3, ValueKind::Color};

}  // namespace

// Sets both how many values ToJson writes per key and how many FromJson demands. Float, Int and
// Bool fall to the default of one.
int ChannelCount(ValueKind kind) {
    switch (kind) {
        case ValueKind::Vec2:
            return 2;
        case ValueKind::Vec3:
            return 3;
        case ValueKind::Color:
            return 4;
        default:
            return 1;
    }
}

const char* ToString(TrackProperty property) {
    switch (property) {
        case TrackProperty::Position:
            return "position";
        case TrackProperty::Rotation:
            return "rotation";
        case TrackProperty::Scale:
            return "scale";
        case TrackProperty::Active:
            return "active";
        case TrackProperty::Field:
            return "field";
    }
    // Reached only by a value outside the enumerators; the switch has no default, so a compiler
    // can warn when a new one is not handled.
    return "field";
}

const char* ToString(ValueKind kind) {
    switch (kind) {
        case ValueKind::Float:
            return "float";
        case ValueKind::Int:
            return "int";
        case ValueKind::Bool:
            return "bool";
        case ValueKind::Vec2:
            return "vec2";
        case ValueKind::Vec3:
            return "vec3";
        case ValueKind::Color:
            return "color";
    }
    return "float";
}

AnimationTrack::AnimationTrack(std::string path, TrackProperty property, ValueKind kind,
                               std::string component, std::string field)
    : _path(std::move(path)),
      _property(property),
      _kind(kind),
      _component(std::move(component)),
      _field(std::move(field)) {
    // Node and active tracks have a fixed kind, whatever was passed.
    if (_property == TrackProperty::Active) _kind = ValueKind::Bool;
    // ToJson relies on this: it writes no kind for these tracks, because the constructor settles
    // it again on loading.
    if (_property == TrackProperty::Position || _property == TrackProperty::Rotation ||
        _property == TrackProperty::Scale) {
        _kind = ValueKind::Vec3;
    }
}

AnimationTrack& AnimationTrack::Key(float time, Vec4 value) {
    // Finds the first key not earlier than the time, which is either the key to overwrite or the
    // place to insert before. With keys at 0 and 2, time 1 goes in between, while time 2 replaces
    // the second value.
    auto at = std::lower_bound(_keys.begin(), _keys.end(), time,
                               [](const Keyframe& k, float t) { return k.time < t; });
    if (at != _keys.end() && at->time == time) {
        at->value = value;
    } else {
        _keys.insert(at, Keyframe{time, value});
    }
    return *this;
}

Vec4 AnimationTrack::Sample(float time) const {
    if (_keys.empty()) return Vec4{0, 0, 0, 0};
    // Outside the keyed range the nearest end value holds. These two returns also ensure that the
    // search below finds a key with another one before it.
    if (time <= _keys.front().time) return _keys.front().value;
    if (time >= _keys.back().time) return _keys.back().value;
    auto next = std::upper_bound(_keys.begin(), _keys.end(), time,
                                 [](float t, const Keyframe& k) { return t < k.time; });
    const Keyframe& b = *next;
    const Keyframe& a = *(next - 1);
    // A stepped track keeps the earlier key's value right up to the next key, with no blending.
    if (Stepped()) return a.value;
    // Key times are distinct, so the divisor is not zero. With keys 10 at time 1 and 20 at time 3,
    // time 1.5 gives f = 0.25 and the value 12.5.
    const float f = (time - a.time) / (b.time - a.time);
    return a.value + (b.value - a.value) * f;
}

// Kind and keys are left out: two tracks that write the same place match even when their values
// differ.
bool AnimationTrack::SameTarget(const AnimationTrack& other) const {
    return _path == other._path && _property == other._property && _component == other._component &&
           _field == other._field;
}

nlohmann::json AnimationTrack::ToJson() const {
    nlohmann::json data{{"path", _path}, {"property", ToString(_property)}};
    if (_property == TrackProperty::Field) {
        data["component"] = _component;
        data["field"] = _field;
        data["kind"] = ToString(_kind);
    }
    const int channels = ChannelCount(_kind);
    nlohmann::json keys = nlohmann::json::array();
    for (const Keyframe& k : _keys) {
        nlohmann::json key = nlohmann::json::array({k.time});
        for (int c = 0; c < channels; ++c) {
            if (_kind == ValueKind::Bool) {
                // Bools are stored as 1 or 0, and 0.5 is the threshold for true.
                key.push_back(k.value[c] >= 0.5f);
            } else if (_kind == ValueKind::Int) {
                // Rounds to the nearest integer, halves away from zero: 2.5 becomes 3 and -2.5
                // becomes -3.
                key.push_back(static_cast<int>(std::lround(k.value[c])));
            } else {
                key.push_back(k.value[c]);
            }
        }
        keys.push_back(std::move(key));
    }
    data["keys"] = std::move(keys);
    return data;
}

AnimationTrack AnimationTrack::FromJson(const nlohmann::json& data, const std::string& where) {
    // Builds the error without throwing it; callers write "throw fail(...)", and "where" puts the
    // track's place in the data before the message.
    auto fail = [&](const std::string& what) -> AnimatorFormatError {
        return AnimatorFormatError(where + ": " + what);
    };
    if (!data.is_object()) throw fail("a track must be an object");
    const std::string path = data.value("path", std::string());
    const std::string propertyName = data.value("property", std::string());
    const auto property = std::find_if(std::begin(AllProperties), std::end(AllProperties),
                                       [&](TrackProperty p) { return propertyName == ToString(p); });
    if (property == std::end(AllProperties)) throw fail("unknown track property \"" + propertyName + "\"");
    ValueKind kind = ValueKind::Vec3;
    std::string component, field;
    if (*property == TrackProperty::Field) {
        component = data.value("component", std::string());
        field = data.value("field", std::string());
        if (component.empty() || field.empty()) throw fail("a field track needs \"component\" and \"field\"");
        // A field track without a kind is read as float.
        const std::string kindName = data.value("kind", std::string("float"));
        const auto found = std::find_if(std::begin(AllKinds), std::end(AllKinds),
                                        [&](ValueKind k) { return kindName == ToString(k); });
        if (found == std::end(AllKinds)) throw fail("unknown value kind \"" + kindName + "\"");
        kind = *found;
    }
    AnimationTrack track(path, *property, kind, component, field);
    const auto keys = data.find("keys");
    if (keys == data.end() || !keys->is_array()) throw fail("a track needs a \"keys\" list");
    // Asks the track, not the local kind, which is still Vec3 for an active track; the constructor
    // has made that Bool, so its keys are pairs such as [0.5, true].
    const int channels = ChannelCount(track.Kind());
    for (const auto& key : *keys) {
        if (!key.is_array() || static_cast<int>(key.size()) != channels + 1) {
            throw fail("each key is [time, " + std::to_string(channels) + " value(s)]");
        }
        Vec4 value{0, 0, 0, 0};
        for (int c = 0; c < channels; ++c) {
            const auto& v = key[static_cast<std::size_t>(c) + 1];
            if (v.is_boolean()) {
                value[c] = v.get<bool>() ? 1.0f : 0.0f;
            } else if (v.is_number()) {
                value[c] = v.get<float>();
            } else {
                throw fail("key values must be numbers or booleans");
            }
        }
        if (!key[0].is_number()) throw fail("a key's time must be a number");
        // When two keys share a time, the later one in the list wins.
        track.Key(key[0].get<float>(), value);
    }
    return track;
}

}  // namespace bw
