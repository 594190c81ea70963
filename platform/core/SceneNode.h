#pragma once
// Position, rotation and scale of a scene object in the hierarchy, with its parent and its
// ordered children. World values are derived from the parents and cached.

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"

namespace bw {

class SceneObject;

class SceneNode {
  public:
    SceneNode(const SceneNode&) = delete;
    SceneNode& operator=(const SceneNode&) = delete;
    ~SceneNode();

    SceneObject& Owner() const { return *_owner; }

    Vec3 LocalPosition() const { return _localPosition; }
    void SetLocalPosition(Vec3 position);
    Quat LocalRotation() const { return _localRotation; }
    void SetLocalRotation(Quat rotation);
    Vec3 LocalEulerAngles() const { return QuatToEuler(_localRotation); }
    void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(EulerToQuat(degrees)); }
    Vec3 LocalScale() const { return _localScale; }
    void SetLocalScale(Vec3 scale);

    Vec3 Position() const;
    void SetPosition(Vec3 position);
    Quat Rotation() const;
    void SetRotation(Quat rotation);
    Vec3 EulerAngles() const { return QuatToEuler(Rotation()); }
    void SetEulerAngles(Vec3 degrees) { SetRotation(EulerToQuat(degrees)); }
    void SetPositionAndRotation(Vec3 position, Quat rotation);
    // World scale, ignoring any skew the parents' rotations add.
    Vec3 LossyScale() const;

    const Mat4& LocalToWorld() const;
    const Mat4& WorldToLocal() const;
    // Grows whenever the world pose may have changed (this node or a parent was moved, turned,
    // scaled or put elsewhere), so a reader that kept a copy knows when to look again.
    std::uint32_t WorldVersion() const { return _worldVersion; }
    Vec3 TransformPoint(Vec3 local) const;
    Vec3 InverseTransformPoint(Vec3 world) const;
    Vec3 TransformDirection(Vec3 local) const { return Rotation() * local; }

    Vec3 Forward() const { return Rotation() * Vec3{0, 0, 1}; }
    Vec3 Up() const { return Rotation() * Vec3{0, 1, 0}; }
    Vec3 Right() const { return Rotation() * Vec3{1, 0, 0}; }

    // Turns by Euler angles (degrees) about the node's own axes.
    void Rotate(Vec3 degrees);
    // Turns by Euler angles (degrees) about the world axes.
    void RotateWorld(Vec3 degrees);
    // Moves by `offset` in world space.
    void Translate(Vec3 offset) { SetPosition(Position() + offset); }
    // Turns the forward axis towards `point`, with the node's up as close to `worldUp` as possible.
    void LookAt(Vec3 point, Vec3 worldUp = Vectors::Up);

    // The parent node; nullptr at the top of the scene or of a template.
    SceneNode* Parent() const;
    // Moves this node under `parent` (nullptr: the top of its scene). With `keepWorldPose`
    // the world position, rotation and scale stay; otherwise the local values stay.
    void SetParent(SceneNode* parent, bool keepWorldPose = true);
    std::size_t ChildCount() const { return _children.size(); }
    SceneNode& Child(std::size_t index) const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    bool IsChildOf(const SceneNode& ancestor) const;
    // Whether this node comes before `other` in a depth-first walk of their hierarchy (a
    // parent before its children, children in sibling order); false for the node itself and
    // for nodes of different hierarchies.
    bool PrecedesInHierarchy(const SceneNode& other) const;
    SceneNode& Root();

    // Finds a descendant by a path of child names separated by "/" ("a/b"), inactive ones
    // included; nullptr when there is none.
    SceneNode* Find(std::string_view path) const;

  private:
    friend class SceneObject;
    friend class Scene;
    friend struct ObjectFactory;

    explicit SceneNode(SceneObject& owner) : _owner(&owner) {}
    void MarkWorldDirty();
    // Takes ownership of a child object at `index` (end when negative).
    void AdoptChild(std::unique_ptr<SceneObject> child, int index = -1);
    std::unique_ptr<SceneObject> ReleaseChild(SceneNode& child);

    SceneObject* _owner;
    SceneNode* _parent = nullptr;
    // Near the start, in the line a reader that fetches the node ahead gets first: walks over
    // many nodes (the physics world's pose checks) read only these.
    std::uint32_t _worldVersion = 0;
    mutable bool _worldDirty = true;
    mutable bool _inverseDirty = true;
    std::vector<std::unique_ptr<SceneObject>> _children;
    Vec3 _localPosition{0, 0, 0};
    Quat _localRotation{1, 0, 0, 0};
    Vec3 _localScale{1, 1, 1};
    mutable Mat4 _world{1.0f};
    mutable Quat _worldRotation{1, 0, 0, 0};
    mutable Mat4 _worldInverse{1.0f};
};

}  // namespace bw
