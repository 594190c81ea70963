#pragma once
// One animated value of a clip: a property of an object in the controller's tree, addressed by
// a relative path ("" = the controller's own object, "Lid", "Box/Lid"), with key frames.
//
//   Position, Rotation (Euler degrees), Scale: the node's local values (Vec3).
//   Active: the object's own active flag (bool, stepped).
//   Field: an editor-set field of a component on the object, named by the component's
//          registered type name and a field path: "color", "blendShapeWeights[0]" (an item
//          of a list), "bursts[1].count" (a field of a record in a list).
//
// Values are kept as Vec4 whatever their kind; bools and ints are stepped (an int holds each
// key's value until the next key), everything else is interpolated linearly.

#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/core/Math.h"

namespace bw {

enum class TrackProperty { Position, Rotation, Scale, Active, Field };

// GCC's -Wshadow takes these scoped enumerators for shadows of the vector types of the same
// names, which they cannot be: they are only ever named as ValueKind::Vec2.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wshadow"
enum class ValueKind { Float, Int, Bool, Vec2, Vec3, Color };
#pragma GCC diagnostic pop

struct Keyframe {
    float time = 0.0f;
    Vec4 value{0, 0, 0, 0};
};

class AnimationTrack {
  public:
    AnimationTrack(std::string path, TrackProperty property, ValueKind kind, std::string component = {},
                   std::string field = {});

    const std::string& Path() const { return _path; }
    TrackProperty Property() const { return _property; }
    ValueKind Kind() const { return _kind; }
    // Field tracks: the component's registered type name and the field path.
    const std::string& ComponentType() const { return _component; }
    const std::string& FieldPath() const { return _field; }
    const std::vector<Keyframe>& Keys() const { return _keys; }

    // Adds a key, kept in time order (a key at the time of another replaces it).
    AnimationTrack& Key(float time, Vec4 value);
    AnimationTrack& Key(float time, float value) { return Key(time, Vec4{value, 0, 0, 0}); }
    AnimationTrack& Key(float time, int value) { return Key(time, Vec4{static_cast<float>(value), 0, 0, 0}); }
    AnimationTrack& Key(float time, bool value) { return Key(time, Vec4{value ? 1.0f : 0.0f, 0, 0, 0}); }
    AnimationTrack& Key(float time, Vec2 value) { return Key(time, Vec4{value, 0, 0}); }
    AnimationTrack& Key(float time, Vec3 value) { return Key(time, Vec4{value, 0}); }
    AnimationTrack& Key(float time, Color value) {
        return Key(time, Vec4{value.r, value.g, value.b, value.a});
    }

    bool Stepped() const { return _kind == ValueKind::Bool || _kind == ValueKind::Int; }
    // The value at `time` seconds; before the first key the first key's value, after the last
    // the last one's. A track without keys reads zero.
    Vec4 Sample(float time) const;

    // Same target and property (two tracks writing the same value).
    bool SameTarget(const AnimationTrack& other) const;

    nlohmann::json ToJson() const;
    // Throws AnimatorFormatError naming `where` when the data is not a valid track.
    static AnimationTrack FromJson(const nlohmann::json& data, const std::string& where);

  private:
    std::string _path;
    TrackProperty _property;
    ValueKind _kind;
    std::string _component;
    std::string _field;
    std::vector<Keyframe> _keys;
};

// How many of a Vec4's channels a kind uses (1 to 4).
int ChannelCount(ValueKind kind);
const char* ToString(TrackProperty property);
const char* ToString(ValueKind kind);

}  // namespace bw
