/*
 * Turns JSON object trees into scene objects and back. Loading takes two passes: ReadObject builds
 * the objects and their components and queues each component's fields, then ApplyFields passes the
 * queued fields through a Reader, so a reference can name an object anywhere in the finished tree.
 * Saving is a single recursive walk, WriteObject, where a Writer receives the same FieldVisitor
 * calls. Reader and Writer must therefore agree on the JSON form of each kind of value. The queue
 * points into the JSON and at the components, so both must stay in place until ApplyFields is
 * done.
 */
#include "platform/storage/ObjectTreeJson.h"

#include <cmath>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/core/AssetLibrary.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Layers.h"
#include "platform/core/Scene.h"
#include "platform/core/Template.h"
#include "platform/core/WorldBounds.h"

namespace bw {
namespace {

using nlohmann::json;

const ComponentRegistry& Components(const ObjectTreeJson::Context& c) {
    return c.components ? *c.components : ComponentRegistry::Global();
}
const AssetLibrary& Assets(const ObjectTreeJson::Context& c) {
    return c.assets ? *c.assets : AssetLibrary::Current();
}

// Builds the path from the object upwards and leaves out the root's own name: a "Wheel" under
// "Body" under the root gives "Body/Wheel". The root itself is the empty path, which
// Reader::Reference turns back into the root.
std::string PathOf(const SceneObject& object, const SceneObject& root) {
    if (&object == &root) return "";
    std::string path = object.Name();
    for (const SceneObject* o = object.Parent(); o && o != &root; o = o->Parent())
        path = o->Name() + "/" + path;
    return path;
}

bool IsInside(const SceneObject& object, const SceneObject& root) {
    return object.Node().IsChildOf(root.Node());
}

// Every number of scene data is a float of the world: finite, and within the world's bounds
// (a larger one would only overflow later, in the physics or the drawing).
float Number(const json& j, const std::string& where) {
    if (!j.is_number()) throw SceneDataError(where + ": a number was expected, not " + j.dump());
    // Checked as a double, before narrowing: 1e300 does not fit a float, and the conversion must
    // not happen before the bounds are known to hold.
    const double value = j.get<double>();
    if (!std::isfinite(value) || std::abs(value) > static_cast<double>(WorldExtent)) {
        throw SceneDataError(where + ": " + j.dump() + " is outside the world's bounds (at most " +
                             std::to_string(static_cast<long>(WorldExtent)) + " either way)");
    }
    return static_cast<float>(value);
}

// A whole number that fits an int.
int WholeNumber(const json& j, const std::string& where) {
    if (!j.is_number_integer())
        throw SceneDataError(where + ": a whole number was expected, not " + j.dump());
    // The library keeps non-negative integers from a parsed text as unsigned, so each kind is
    // compared in its own type. Read as signed, 18446744073709551615 would turn into -1 and pass;
    // read as unsigned, it is found to exceed 2147483647. A number written as 3.0 is a float to
    // the library and was refused above.
    const bool fits = j.is_number_unsigned() ? j.get<std::uint64_t>() <= std::numeric_limits<int>::max()
                                             : j.get<std::int64_t>() >= std::numeric_limits<int>::min() &&
                                                   j.get<std::int64_t>() <= std::numeric_limits<int>::max();
    if (!fits) throw SceneDataError(where + ": " + j.dump() + " is too large for a whole number of 32 bits");
    return j.get<int>();
}

template <int N>
std::array<float, N> Numbers(const json& j, const std::string& where) {
    // The length must match exactly; missing numbers are not filled in and extra ones are not
    // dropped.
    if (!j.is_array() || j.size() != N) {
        throw SceneDataError(where + ": a list of " + std::to_string(N) + " numbers was expected, not " +
                             j.dump());
    }
    std::array<float, N> out{};
    for (int i = 0; i < N; ++i)
        out[i] = Number(j[i], where);
    return out;
}

// Accepts "RRGGBB" or "RRGGBBAA" with or without a leading '#', a list of three numbers (alpha
// becomes 1) or a list of four. List components are only held to the world's bounds by Number, not
// to 0 to 1.
Color ParseColor(const json& j, const std::string& where) {
    if (j.is_string()) {
        std::string s = j.get<std::string>();
        if (!s.empty() && s[0] == '#') s.erase(0, 1);
        if ((s.size() == 6 || s.size() == 8) &&
            s.find_first_not_of("0123456789abcdefABCDEF") == std::string::npos) {
            // Eight digits carry the alpha in the lowest byte: "FF800080" splits into the colour
            // 0xFF8000 and the alpha 0x80, which is 128 / 255 or about 0.5.
            const unsigned long v = std::stoul(s, nullptr, 16);
            if (s.size() == 6) return Color::Hex(static_cast<unsigned>(v));
            return Color::Hex(static_cast<unsigned>(v >> 8), static_cast<float>(v & 0xFF) / 255.0f);
        }
        throw SceneDataError(where + ": '" + j.get<std::string>() + "' is not a colour");
    }
    if (j.is_array() && j.size() == 3) {
        auto c = Numbers<3>(j, where);
        return {c[0], c[1], c[2], 1};
    }
    // Whatever is left comes here, so a list of five or a plain number is refused by Numbers with
    // a message that asks for four.
    auto c = Numbers<4>(j, where);
    return {c[0], c[1], c[2], c[3]};
}

// Reads component fields from JSON; references and assets resolved through the tree.
class Reader final : public FieldVisitor {
  public:
    // Keeps references to the root and the assets and a pointer to the fields, so all of them must
    // outlive the reader. The scene may be null, as it is for templates.
    Reader(const json& fields, const SceneObject& root, Scene* scene, const AssetLibrary& assets,
           std::string where)
        : _root(root), _scene(scene), _assets(assets), _where(std::move(where)) {
        _frames.push_back({&fields, 0});
    }

    // As in the other overloads, a field that the JSON does not have leaves the variable
    // untouched, so the component keeps the value it was constructed with.
    void Value(std::string_view n, bool& v) override {
        if (const json* j = Take(n)) {
            if (!j->is_boolean())
                throw SceneDataError(Where(n) + ": true or false was expected, not " + j->dump());
            v = j->get<bool>();
        }
    }
    void Value(std::string_view n, int& v) override {
        if (const json* j = Take(n)) v = WholeNumber(*j, Where(n));
    }
    void Value(std::string_view n, float& v) override {
        if (const json* j = Take(n)) v = Number(*j, Where(n));
    }
    void Value(std::string_view n, std::string& v) override {
        if (const json* j = Take(n)) {
            if (!j->is_string()) throw SceneDataError(Where(n) + ": a text was expected, not " + j->dump());
            v = j->get<std::string>();
        }
    }
    void Value(std::string_view n, Vec2& v) override {
        if (const json* j = Take(n)) {
            auto a = Numbers<2>(*j, Where(n));
            v = {a[0], a[1]};
        }
    }
    void Value(std::string_view n, Vec3& v) override {
        if (const json* j = Take(n)) {
            auto a = Numbers<3>(*j, Where(n));
            v = {a[0], a[1], a[2]};
        }
    }
    void Value(std::string_view n, Color& v) override {
        if (const json* j = Take(n)) v = ParseColor(*j, Where(n));
    }
    // Three numbers are Euler angles, handy for data written by hand; four are a quaternion in the
    // order x, y, z, w, as the Writer puts them. The constructor takes w first, hence q[3] in
    // front.
    void Value(std::string_view n, Quat& v) override {
        if (const json* j = Take(n)) {
            if (j->is_array() && j->size() == 3) {
                auto e = Numbers<3>(*j, Where(n));
                v = EulerToQuat({e[0], e[1], e[2]});
            } else {
                auto q = Numbers<4>(*j, Where(n));
                v = Quat{q[3], q[0], q[1], q[2]};
            }
        }
    }
    // Resolves a path to an object: "scene:Name" is looked up in the scene, the empty path is the
    // root, and anything else is searched for below the root. Null empties the reference, while a
    // missing field leaves it as it was.
    void Reference(std::string_view n, RefBase& ref) override {
        const json* j = Take(n);
        if (!j) return;
        if (j->is_null()) {
            ref.Reset();
            return;
        }
        if (!j->is_string())
            throw SceneDataError(Where(n) + ": an object path was expected, not " + j->dump());
        const std::string path = j->get<std::string>();
        SceneObject* target = nullptr;
        if (path.rfind("scene:", 0) == 0) {
            target = _scene ? _scene->Find(path.substr(6)) : nullptr;
            if (!target && _scene)
                throw SceneDataError(Where(n) + ": no object '" + path.substr(6) + "' in the scene");
            if (!target) return;  // a template points outside itself only once it is loaded into a scene
        } else if (path.empty()) {
            target = const_cast<SceneObject*>(&_root);
        } else if (SceneNode* node = _root.Node().Find(path)) {
            target = &node->Owner();
        }
        if (!target) throw SceneDataError(Where(n) + ": no object '" + path + "' in the tree");
        // The path names only an object, and the field's type decides what is stored: the object
        // itself if the reference accepts it, else the first of its components that it accepts.
        // With two fitting components on one object, the earlier one is taken.
        if (ref.SetObject(target)) return;
        for (const auto& component : target->Components()) {
            if (ref.SetObject(component.get())) return;
        }
        throw SceneDataError(Where(n) + ": '" + path + "' has nothing this field can hold");
    }
    void AssetField(std::string_view n, AssetSlot& slot) override {
        const json* j = Take(n);
        if (!j) return;
        if (j->is_null()) {
            slot.value = nullptr;
            return;
        }
        if (!j->is_string())
            throw SceneDataError(Where(n) + ": an asset name was expected, not " + j->dump());
        const std::string name = j->get<std::string>();
        // The lookup is limited to the kinds the slot accepts, so a name that exists only as
        // another kind of asset fails like an unknown one.
        slot.value = _assets.Find(name, slot.accepts);
        if (!slot.value) throw SceneDataError(Where(n) + ": no asset '" + name + "' of the field's kind");
    }
    // Opens the list as the new innermost frame, from which the following reads take their
    // elements, and reports its length in `size`. After false no frame was pushed, so EndList may
    // only follow a true result; the same holds for BeginRecord and EndRecord.
    bool BeginList(std::string_view n, std::size_t& size) override {
        const json* j = Take(n);
        if (!j) return false;
        if (!j->is_array()) throw SceneDataError(Where(n) + ": a list was expected, not " + j->dump());
        size = j->size();
        _frames.push_back({j, 0});
        return true;
    }
    void EndList() override { _frames.pop_back(); }
    bool BeginRecord(std::string_view n) override {
        const json* j = Take(n);
        if (!j) return false;
        if (!j->is_object()) throw SceneDataError(Where(n) + ": a record was expected, not " + j->dump());
        _frames.push_back({j, 0});
        return true;
    }
    void EndRecord() override { _frames.pop_back(); }

  private:
    struct Frame {
        const json* value;
        std::size_t next;
    };
    // Finds the next value in the innermost frame. Inside a list the name is ignored and each call
    // consumes one element, so the order of the calls is what counts; past the end it gives null,
    // like a missing key. Inside a record the name is looked up, and the order does not matter.
    const json* Take(std::string_view name) {
        Frame& f = _frames.back();
        if (f.value->is_array()) {
            return f.next < f.value->size() ? &(*f.value)[f.next++] : nullptr;
        }
        if (!f.value->is_object()) return nullptr;
        auto it = f.value->find(std::string(name));
        return it == f.value->end() ? nullptr : &*it;
    }
    // Only the innermost name is added to the component's place, so an error deep inside a list or
    // record does not show the names around it.
    std::string Where(std::string_view name) const { return _where + "." + std::string(name); }

    const SceneObject& _root;
    Scene* _scene;
    const AssetLibrary& _assets;
    std::string _where;
    std::vector<Frame> _frames;
};

// Writes component fields to JSON.
class Writer final : public FieldVisitor {
  public:
    Writer(json& out, const SceneObject& root) : _root(root) { _frames.push_back(&out); }

    void Value(std::string_view n, bool& v) override { Put(n, v); }
    void Value(std::string_view n, int& v) override { Put(n, v); }
    void Value(std::string_view n, float& v) override { Put(n, v); }
    void Value(std::string_view n, std::string& v) override { Put(n, v); }
    void Value(std::string_view n, Vec2& v) override { Put(n, json::array({v.x, v.y})); }
    void Value(std::string_view n, Vec3& v) override { Put(n, json::array({v.x, v.y, v.z})); }
    void Value(std::string_view n, Color& v) override { Put(n, json::array({v.r, v.g, v.b, v.a})); }
    void Value(std::string_view n, Quat& v) override { Put(n, json::array({v.x, v.y, v.z, v.w})); }
    // Writes the forms that Reader::Reference understands. A component is stored as the path of
    // its owner, because the reading side picks the component by the field's type. A target
    // outside the saved tree becomes "scene:" and its bare name, without its parents.
    void Reference(std::string_view n, RefBase& ref) override {
        Object* target = ref.GetObject();
        const SceneObject* object = dynamic_cast<SceneObject*>(target);
        if (auto* component = dynamic_cast<Component*>(target)) object = &component->Owner();
        if (!object) {
            Put(n, nullptr);
        } else if (IsInside(*object, _root)) {
            Put(n, PathOf(*object, _root));
        } else {
            Put(n, "scene:" + object->Name());
        }
    }
    void AssetField(std::string_view n, AssetSlot& slot) override {
        if (slot.value) {
            Put(n, slot.value->Name());
        } else {
            Put(n, nullptr);
        }
    }
    bool BeginList(std::string_view n, std::size_t&) override {
        // The size is not needed: the list starts empty and Slot appends an element for each value
        // written.
        json* target = Slot(n);
        *target = json::array();
        _frames.push_back(target);
        return true;
    }
    void EndList() override { _frames.pop_back(); }
    bool BeginRecord(std::string_view n) override {
        json* target = Slot(n);
        *target = json::object();
        _frames.push_back(target);
        return true;
    }
    void EndRecord() override { _frames.pop_back(); }

  private:
    // Gives the place for the next value: a new element when the innermost frame is a list, else
    // the member of that name. The pointers in _frames stay valid because a list only grows while
    // it is the innermost frame; an element that is itself open is closed before its list gets the
    // next one.
    json* Slot(std::string_view n) {
        json& top = *_frames.back();
        if (top.is_array()) {
            top.push_back(nullptr);
            return &top.back();
        }
        return &top[std::string(n)];
    }
    template <class T>
    void Put(std::string_view n, T&& value) {
        *Slot(n) = std::forward<T>(value);
    }

    const SceneObject& _root;
    std::vector<json*> _frames;
};

// A component whose fields wait for the whole tree to exist. `fields` points into the caller's
// JSON, and `where` is the place named in errors, such as "Car/Body[Type]".
struct PendingFields {
    Component* component;
    const json* fields;
    std::string where;
};

// Object trees nest far less deeply than this; a deeper one is damaged or hostile, and reading
// it would only exhaust the stack.
constexpr int MaxTreeDepth = 256;

// Fills an object that the caller has already created and named, then recurses into its children.
// Keys that are absent leave the object as it was created. Component fields are only queued in
// `pending`, since a reference may point to an object that comes later in the tree.
void ReadObject(const json& j, SceneObject& object, const ComponentRegistry& registry,
                std::vector<PendingFields>& pending, const std::string& where, int depth = 0) {
    if (!j.is_object()) throw SceneDataError(where + ": an object was expected");
    // The root has depth 0, so depth 256 is still read and 257 is refused. The place is cut to 200
    // characters because it has grown by a name at every level.
    if (depth > MaxTreeDepth)
        throw SceneDataError(where.substr(0, 200) + "...: children nest deeper than " +
                             std::to_string(MaxTreeDepth) + " levels");
    if (auto it = j.find("tag"); it != j.end()) object.SetTag(it->get<std::string>());
    if (auto it = j.find("layer"); it != j.end()) {
        if (it->is_string()) {
            const int layer = Layers::NameToLayer(it->get<std::string>());
            // A negative index is the answer for an unknown name, and it must not reach SetLayer.
            if (layer < 0) throw SceneDataError(where + ": no layer named '" + it->get<std::string>() + "'");
            object.SetLayer(layer);
        } else {
            object.SetLayer(WholeNumber(*it, where + ".layer"));
        }
    }
    SceneNode& node = object.Node();
    if (auto it = j.find("position"); it != j.end()) {
        auto p = Numbers<3>(*it, where + ".position");
        node.SetLocalPosition({p[0], p[1], p[2]});
    }
    if (auto it = j.find("rotation"); it != j.end()) {
        auto r = Numbers<3>(*it, where + ".rotation");
        node.SetLocalEulerAngles({r[0], r[1], r[2]});
    }
    if (auto it = j.find("scale"); it != j.end()) {
        // A single number scales all axes alike: 2 becomes (2, 2, 2).
        if (it->is_number()) {
            const float s = Number(*it, where + ".scale");
            node.SetLocalScale({s, s, s});
        } else {
            auto s = Numbers<3>(*it, where + ".scale");
            node.SetLocalScale({s[0], s[1], s[2]});
        }
    }
    if (auto it = j.find("components"); it != j.end()) {
        for (const json& c : *it) {
            const std::string type = c.value("type", "");
            std::unique_ptr<Component> component = registry.Create(type);
            if (!component) throw SceneDataError(where + ": unknown component type '" + type + "'");
            Component& added = object.AddComponent(std::move(component));
            // A component without "fields" is still added and simply keeps its defaults.
            if (auto fields = c.find("fields"); fields != c.end()) {
                pending.push_back({&added, &*fields, where + "[" + type + "]"});
            }
        }
    }
    if (auto it = j.find("children"); it != j.end()) {
        for (const json& child : *it) {
            const std::string name = child.value("name", "");
            ReadObject(child, object.CreateChild(name), registry, pending, where + "/" + name, depth + 1);
        }
    }
    // Comes after the components and children, so SetActive finds the whole subtree attached. The
    // component fields are still waiting in `pending` at this point.
    if (auto it = j.find("active"); it != j.end()) object.SetActive(it->get<bool>());
}

// The second pass. It must run after ReadObject has returned for the root, when every path can be
// resolved. The entries are applied in the order they were queued: an object's own components
// first, then those of its children.
void ApplyFields(const std::vector<PendingFields>& pending, const SceneObject& root, Scene* scene,
                 const AssetLibrary& assets) {
    for (const PendingFields& p : pending) {
        Reader reader(*p.fields, root, scene, assets, p.where);
        p.component->Fields(reader);
    }
}

// Writes one object and, recursively, its children. `root` stays the same all the way down,
// because references are written relative to it and not to the object at hand.
json WriteObject(const SceneObject& object, const SceneObject& root, const ComponentRegistry& registry) {
    json j;
    j["name"] = object.Name();
    // Default values are left out to keep the data small; ReadObject does not touch what it does
    // not find, so a new object's own defaults fill the gap.
    if (object.Tag() != "Untagged") j["tag"] = object.Tag();
    if (object.Layer() != 0) j["layer"] = object.Layer();
    if (!object.ActiveSelf()) j["active"] = false;
    const SceneNode& node = object.Node();
    const Vec3 p = node.LocalPosition();
    const Vec3 r = node.LocalEulerAngles();
    const Vec3 s = node.LocalScale();
    if (p != Vec3{0, 0, 0}) j["position"] = {p.x, p.y, p.z};
    if (r != Vec3{0, 0, 0}) j["rotation"] = {r.x, r.y, r.z};
    if (s != Vec3{1, 1, 1}) j["scale"] = {s.x, s.y, s.z};
    for (const auto& component : object.Components()) {
        const std::string type = registry.NameOf(*component);
        if (type.empty()) continue;  // run-time helpers that scene data does not describe
        json fields = json::object();
        Writer writer(fields, root);
        component->Fields(writer);
        // The list is created by the first push_back, so an object with no described components
        // has no "components" key. The two inner pairs make one JSON object with the members
        // "type" and "fields".
        j["components"].push_back({{"type", type}, {"fields", fields}});
    }
    for (std::size_t i = 0; i < node.ChildCount(); ++i) {
        j["children"].push_back(WriteObject(node.Child(i).Owner(), root, registry));
    }
    return j;
}

}  // namespace

std::shared_ptr<Template> ObjectTreeJson::LoadTemplate(const json& tree, const Context& context) {
    if (!tree.is_object()) throw SceneDataError("an object tree must be a JSON object");
    auto result = std::make_shared<Template>(tree.value("name", ""));
    std::vector<PendingFields> pending;
    ReadObject(tree, result->Root(), Components(context), pending, result->Name());
    // There is no scene to search, so "scene:" references are skipped here and keep their value,
    // where LoadInto would resolve them or throw.
    ApplyFields(pending, result->Root(), nullptr, Assets(context));
    return result;
}

std::shared_ptr<Template> ObjectTreeJson::LoadTemplateFile(const std::filesystem::path& file,
                                                           const Context& context) {
    // The file is read before LoadTemplateFrom is entered, so errors of reading, which name the
    // file already, do not get its name a second time.
    return LoadTemplateFrom(ReadTreeFile(file), file, context);
}

json ObjectTreeJson::ReadTreeFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw SceneDataError("'" + file.string() + "' could not be opened");
    // Read whole, then parsed from memory: the parser reading a stream character by character
    // took three times as long over a course file.
    std::string text;
    in.seekg(0, std::ios::end);
    // The size serves only to reserve memory at once; the text still ends where reading ends, and
    // a size of zero or -1 just skips the reserve.
    if (const std::streamoff size = in.tellg(); size > 0) text.reserve(static_cast<std::size_t>(size));
    in.seekg(0, std::ios::beg);
    text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (in.bad()) throw SceneDataError("'" + file.string() + "' could not be read");
    try {
        return json::parse(text);
    } catch (const json::exception& e) {
        throw SceneDataError("'" + file.string() + "' is not valid JSON: " + e.what());
    }
}

// Puts the file's name in front of errors from a tree that was already parsed. Two kinds are
// caught: the checks here throw SceneDataError, while unchecked conversions, such as a "tag" that
// is not a text, throw the JSON library's own exception. Both leave as SceneDataError.
std::shared_ptr<Template> ObjectTreeJson::LoadTemplateFrom(const json& tree,
                                                           const std::filesystem::path& file,
                                                           const Context& context) {
    try {
        return LoadTemplate(tree, context);
    } catch (const SceneDataError& e) {
        throw SceneDataError("'" + file.string() + "': " + e.what());
    } catch (const json::exception& e) {
        throw SceneDataError("'" + file.string() + "': " + e.what());
    }
}

SceneObject& ObjectTreeJson::LoadInto(Scene& scene, const json& tree, SceneObject* parent,
                                      const Context& context) {
    // Lives until the function returns, so it spans both passes: the creation of the objects and
    // the filling of their fields.
    SceneBuild build(scene);
    SceneObject& root = scene.CreateObject(tree.value("name", ""), parent);
    std::vector<PendingFields> pending;
    ReadObject(tree, root, Components(context), pending, root.Name());
    ApplyFields(pending, root, &scene, Assets(context));
    return root;
}

// The object serves as its own root, so references within the saved part become relative paths and
// can be resolved again wherever the tree is loaded.
json ObjectTreeJson::Save(const SceneObject& root, const Context& context) {
    return WriteObject(root, root, Components(context));
}

}  // namespace bw
