/*
 * Finds one field of a component by a text path and reads or overwrites it as a Vec4. ParsePath
 * cuts the path into segments, and a PathVisitor handed to the component's Fields compares what it
 * is offered with them. Its stack of frames records how far along the path it is; it enters only
 * lists and records on the path, and Apply handles the field at the end. Read and Write share all
 * of this and differ in the pointer given to the visitor: with null, the field is left as it was.
 */
#include "platform/animation/FieldAccess.h"

#include <cmath>
#include <string>
#include <vector>

namespace bw {
namespace {

struct Segment {
    // A view into the caller's path text, so a segment must not outlive that text.
    std::string_view name;
    long index = -1;  // >= 0: an item of the list named `name`
};

// "a[2].b" -> {a, 2}, {b}; an empty vector when the path is malformed.
std::vector<Segment> ParsePath(std::string_view path) {
    std::vector<Segment> segments;
    while (!path.empty()) {
        const std::size_t dot = path.find('.');
        std::string_view part = path.substr(0, dot);
        Segment segment;
        const std::size_t open = part.find('[');
        if (open != std::string_view::npos) {
            // The bracket must end the part and hold at least one character: "a[]" has open 1 and
            // size 3, and 3 > 2 rejects it, while "a[0]" gives 3 > 3 and passes.
            if (part.back() != ']' || open + 2 > part.size() - 1) return {};
            const std::string digits(part.substr(open + 1, part.size() - open - 2));
            // Digits only, which rules out signs and a second index: "a[1][2]" leaves "1][2" here.
            if (digits.find_first_not_of("0123456789") != std::string::npos) return {};
            segment.index = std::stol(digits);
            part = part.substr(0, open);
        }
        if (part.empty()) return {};
        segment.name = part;
        segments.push_back(segment);
        if (dot == std::string_view::npos) break;
        path = path.substr(dot + 1);
        // Text must follow a dot, so "a." is malformed.
        if (path.empty()) return {};
    }
    return segments;
}

// Walks a component's fields and stops at the one the path names. Each frame on the stack is
// either a record whose fields are matched against segment `depth`, or the list of segment
// `depth` whose items are counted.
class PathVisitor final : public FieldVisitor {
  public:
    PathVisitor(std::vector<Segment> segments, const Vec4* write)
        : _segments(std::move(segments)), _write(write) {
        // The bottom frame is the component itself, treated as a record matched against the first
        // segment.
        _frames.push_back({false, 0, 0});
    }

    bool Found() const { return _found; }
    FieldAccess::Value Result() const { return {_kind, _value}; }

    void Value(std::string_view name, bool& field) override {
        if (Matches(name)) Apply(field);
    }
    void Value(std::string_view name, int& field) override {
        if (Matches(name)) Apply(field);
    }
    void Value(std::string_view name, float& field) override {
        if (Matches(name)) Apply(field);
    }
    void Value(std::string_view name, Vec2& field) override {
        if (Matches(name)) Apply(field);
    }
    void Value(std::string_view name, Vec3& field) override {
        if (Matches(name)) Apply(field);
    }
    void Value(std::string_view name, Color& field) override {
        if (Matches(name)) Apply(field);
    }
    // These kinds cannot be animated, so the answer is dropped. Matches is still called because
    // inside a list it counts the item, which keeps later positions right.
    void Value(std::string_view name, std::string&) override { Matches(name); }
    void Value(std::string_view name, Quat&) override { Matches(name); }
    void Reference(std::string_view name, RefBase&) override { Matches(name); }
    void AssetField(std::string_view name, AssetSlot&) override { Matches(name); }

    // For "bursts[1].count" the list "bursts" pushes a list frame at depth 0. BeginRecord refuses
    // item 0, enters item 1 with a record frame at depth 1, and there the value "count" matches
    // the last segment.
    bool BeginList(std::string_view name, std::size_t& size) override {
        const Frame& top = _frames.back();
        if (_found || top.inList) {
            // A list inside a list is never on a path; it still counts as one item.
            if (top.inList) ++_frames.back().counter;
            return false;
        }
        const Segment& s = _segments[top.depth];
        // An index at or past the end finds nothing; `size` is only read, so the list keeps its
        // length.
        if (name != s.name || s.index < 0 || static_cast<std::size_t>(s.index) >= size) return false;
        _frames.push_back({true, top.depth, 0});
        return true;
    }
    // Pairs with a BeginList that returned true; after a refusal no frame was pushed, and popping
    // would lose the parent's.
    void EndList() override { _frames.pop_back(); }

    bool BeginRecord(std::string_view name) override {
        Frame& top = _frames.back();
        if (_found) return false;
        if (top.inList) {
            // Counted before the push below, which may move the frames and leave `top` dangling.
            const long item = top.counter++;
            // Items are told apart by position, not name. A path that ends at a record, such as
            // "bursts[1]", names no value, so the record is not entered.
            const bool descend = item == _segments[top.depth].index && top.depth + 1 < _segments.size();
            if (!descend) return false;
            _frames.push_back({false, top.depth + 1, 0});
            return true;
        }
        const Segment& s = _segments[top.depth];
        if (name != s.name || s.index >= 0 || top.depth + 1 >= _segments.size()) return false;
        _frames.push_back({false, top.depth + 1, 0});
        return true;
    }
    void EndRecord() override { _frames.pop_back(); }

  private:
    struct Frame {
        bool inList;
        std::size_t depth;
        long counter;
    };

    // Whether a plain value met here is the one the path names.
    bool Matches(std::string_view name) {
        // The first match wins; later fields are neither read nor written.
        if (_found) return false;
        Frame& top = _frames.back();
        const bool last = top.depth + 1 == _segments.size();
        if (top.inList) {
            const long item = top.counter++;
            return last && item == _segments[top.depth].index;
        }
        const Segment& s = _segments[top.depth];
        // An indexed segment never matches a plain field, even one of the same name.
        return last && s.index < 0 && name == s.name;
    }

    void Apply(bool& field) {
        // Finish runs before the write in each Apply, so the recorded value is the one the field
        // had before.
        Finish(ValueKind::Bool, Vec4{field ? 1.0f : 0.0f, 0, 0, 0});
        if (_write) field = _write->x >= 0.5f;
    }
    void Apply(int& field) {
        Finish(ValueKind::Int, Vec4{static_cast<float>(field), 0, 0, 0});
        // Rounds to the nearest whole number, halves away from zero: 2.5 becomes 3 and -2.5
        // becomes -3.
        if (_write) field = static_cast<int>(std::lround(_write->x));
    }
    void Apply(float& field) {
        Finish(ValueKind::Float, Vec4{field, 0, 0, 0});
        if (_write) field = _write->x;
    }
    void Apply(Vec2& field) {
        Finish(ValueKind::Vec2, Vec4{field, 0, 0});
        if (_write) field = Vec2{_write->x, _write->y};
    }
    void Apply(Vec3& field) {
        Finish(ValueKind::Vec3, Vec4{field, 0});
        if (_write) field = Vec3{_write->x, _write->y, _write->z};
    }
    void Apply(Color& field) {
        Finish(ValueKind::Color, Vec4{field.r, field.g, field.b, field.a});
        if (_write) field = Color{_write->x, _write->y, _write->z, _write->w};
    }
    void Finish(ValueKind kind, Vec4 value) {
        _found = true;
        _kind = kind;
        _value = value;
    }

    std::vector<Segment> _segments;
    const Vec4* _write;
    std::vector<Frame> _frames;
    bool _found = false;
    ValueKind _kind = ValueKind::Float;
    Vec4 _value{0, 0, 0, 0};
};

}  // namespace

std::optional<FieldAccess::Value> FieldAccess::Read(Component& component, std::string_view path) {
    std::vector<Segment> segments = ParsePath(path);
    if (segments.empty()) return std::nullopt;
    PathVisitor visitor(std::move(segments), nullptr);
    component.Fields(visitor);
    if (!visitor.Found()) return std::nullopt;
    return visitor.Result();
}

bool FieldAccess::Write(Component& component, std::string_view path, Vec4 value) {
    std::vector<Segment> segments = ParsePath(path);
    if (segments.empty()) return false;
    // The visitor keeps a pointer to the `value` parameter, which lives until this call returns.
    PathVisitor visitor(std::move(segments), &value);
    component.Fields(visitor);
    return visitor.Found();
}

}  // namespace bw
