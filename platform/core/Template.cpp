/*
 * Copies object trees in two passes, for templates and for live scenes alike. The first pass
 * builds the new tree and records which copy stands for which original; the second uses that map
 * to re-point references. A copy meant for a scene is then put under its parent and refreshed,
 * which is when its components can become active. The `Instantiate` overloads differ in how they
 * choose the scene, the parent and the pose.
 */
#include "platform/core/Template.h"

#include <stdexcept>
#include <unordered_map>

#include "platform/core/Engine.h"
#include "platform/core/Scene.h"

namespace bw {

struct ObjectFactory {
    using Map = std::unordered_map<const Object*, Object*>;

    static std::unique_ptr<SceneObject> Make(std::string name, Scene* scene) {
        return std::unique_ptr<SceneObject>(new SceneObject(std::move(name), scene));
    }

    // Recursively copies name, tag, layer, own active flag and local pose; the paused flag starts
    // clear. Destroyed components and children being destroyed are left out and get no map entry.
    // `Attach` activates nothing here, as a new object's hierarchy flag is still false.
    static std::unique_ptr<SceneObject> CopyTree(const SceneObject& source, Scene* scene, Map& map) {
        auto copy = Make(source.Name(), scene);
        copy->_tag = source._tag;
        copy->_layer = source._layer;
        copy->_activeSelf = source._activeSelf;
        copy->_node._localPosition = source._node._localPosition;
        copy->_node._localRotation = source._node._localRotation;
        copy->_node._localScale = source._node._localScale;
        map[&source] = copy.get();
        for (const auto& component : source._components) {
            if (component->_destroyed) continue;
            Component& cloned = copy->Attach(component->Clone());
            map[component.get()] = &cloned;
        }
        for (const auto& child : source._node._children) {
            if (child->_destroying) continue;
            copy->_node.AdoptChild(CopyTree(*child, scene, map));
        }
        return copy;
    }

    // Re-points every reference field that leads into the copied tree.
    struct Remap final : FieldVisitor {
        const Map& map;
        explicit Remap(const Map& m) : map(m) {}
        void Reference(std::string_view, RefBase& ref) override {
            Object* target = ref.GetObject();
            // Empty references and those to objects outside the map stay as they are.
            if (!target) return;
            auto it = map.find(target);
            if (it != map.end()) ref.SetObject(it->second);
        }
    };

    // Runs only once the whole tree is copied, because a reference may lead to an object that is
    // copied later than its holder.
    static void RemapTree(SceneObject& copy, const Map& map) {
        Remap remap(map);
        for (auto& component : copy._components)
            component->Fields(remap);
        for (auto& child : copy._node._children)
            RemapTree(*child, map);
    }

    static SceneObject& Place(const SceneObject& original, Scene& scene, SceneObject* parent) {
        Map map;
        std::unique_ptr<SceneObject> copy = CopyTree(original, &scene, map);
        RemapTree(*copy, map);
        SceneObject& ref = *copy;
        SceneNode& parentNode = parent ? parent->_node : scene._root._node;
        parentNode.AdoptChild(std::move(copy));
        // `CopyTree` writes the local pose fields directly, without the setters, so the cached
        // world values are marked stale here.
        ref._node.MarkWorldDirty();
        // Paused state is settled first, so that components activated by the next call already
        // find it right.
        ref.RefreshPaused();
        ref.RefreshActive();
        return ref;
    }
};

Template::Template(const std::string& name) : Asset(name), _root(ObjectFactory::Make(name, nullptr)) {}

// The null scene keeps the copy's components from being activated. The empty root made by the
// constructor is replaced by the copied tree.
std::shared_ptr<Template> Template::CopyOf(const SceneObject& original) {
    auto copy = std::make_shared<Template>(original.Name());
    ObjectFactory::Map map;
    copy->_root = ObjectFactory::CopyTree(original, nullptr, map);
    ObjectFactory::RemapTree(*copy->_root, map);
    return copy;
}

Template::~Template() = default;

namespace {
// Throws when there is no current engine or it has no active scene.
Scene& ActiveScene() {
    Engine* engine = Engine::Current();
    Scene* scene = engine ? engine->ActiveScene() : nullptr;
    if (!scene) throw std::logic_error("Instantiate needs an active scene");
    return *scene;
}

void SetWorldPose(SceneObject& object, Vec3 position, Quat rotation) {
    // The copy is not active yet when a build is open, but its pose must be right at once.
    object.Node().SetPositionAndRotation(position, rotation);
}
}  // namespace

SceneObject& Instantiate(const Template& original) {
    return Instantiate(original.Root(), ActiveScene());
}

SceneObject& Instantiate(const Template& original, Vec3 position, Quat rotation) {
    return Instantiate(original.Root(), ActiveScene(), position, rotation);
}

SceneObject& Instantiate(const Template& original, SceneObject& parent) {
    return Instantiate(original.Root(), parent);
}

SceneObject& Instantiate(const SceneObject& original, Scene& scene) {
    return ObjectFactory::Place(original, scene, nullptr);
}

SceneObject& Instantiate(const SceneObject& original, Scene& scene, Vec3 position, Quat rotation) {
    // Pose first, creation steps after, so that the copy's behaviours see where they are.
    scene.BeginBuild();
    SceneObject& copy = ObjectFactory::Place(original, scene, nullptr);
    SetWorldPose(copy, position, rotation);
    scene.EndBuild();
    return copy;
}

// The local pose is kept, so an original at local (1, 0, 0) lands at world (6, 0, 0) under an
// unrotated, unscaled parent at (5, 0, 0). A parent inside a template has no scene and is refused.
SceneObject& Instantiate(const SceneObject& original, SceneObject& parent) {
    Scene* scene = parent.GetScene();
    if (!scene) throw std::logic_error("Instantiate under an object that is not in a scene");
    return ObjectFactory::Place(original, *scene, &parent);
}

}  // namespace bw
