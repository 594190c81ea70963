/*
 * Keeps an object's pose and its place in the hierarchy. Setters change local values and mark the
 * node and its descendants dirty; matrices are rebuilt when read, the parent's first. World
 * setters convert through the parent into local ones. A node owns its children, so reparenting
 * passes the owning pointer from one list to another, and changes of parent or sibling order raise
 * the scene's _hierarchyMoves. Objects at the top of a scene hang under its root node, which
 * Parent() reports as null.
 */
#include "platform/core/SceneNode.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"

namespace bw {

SceneNode::~SceneNode() = default;

// Relies on a clean node having clean ancestors, which holds because LocalToWorld refreshes the
// parent before clearing its own flag. _worldVersion grows at the mark, not at the rebuild.
void SceneNode::MarkWorldDirty() {
    if (_worldDirty) return;  // a dirty node's descendants are dirty already
    _worldDirty = true;
    _inverseDirty = true;
    ++_worldVersion;
    for (auto& child : _children)
        child->_node.MarkWorldDirty();
}

void SceneNode::SetLocalPosition(Vec3 position) {
    _localPosition = position;
    // Gets past the early return in MarkWorldDirty, so this node's _worldVersion grows on every
    // set, even when nobody has read the matrix since the last one.
    _worldDirty = false;
    MarkWorldDirty();
}

void SceneNode::SetLocalRotation(Quat rotation) {
    _localRotation = glm::normalize(rotation);
    _worldDirty = false;
    MarkWorldDirty();
}

void SceneNode::SetLocalScale(Vec3 scale) {
    _localScale = scale;
    _worldDirty = false;
    MarkWorldDirty();
}

const Mat4& SceneNode::LocalToWorld() const {
    if (_worldDirty) {
        // Scale applies first, then rotation, then translation: unrotated, with scale 2 and
        // position (5, 0, 0), the local point (1, 0, 0) lands on (7, 0, 0).
        Mat4 local = glm::translate(Mat4(1.0f), _localPosition) * glm::mat4_cast(_localRotation) *
                     glm::scale(Mat4(1.0f), _localScale);
        if (_parent) {
            _world = _parent->LocalToWorld() * local;
            // Composed from quaternions rather than taken from the matrix, whose axes also carry
            // scale.
            _worldRotation = glm::normalize(_parent->Rotation() * _localRotation);
        } else {
            _world = local;
            _worldRotation = _localRotation;
        }
        _worldDirty = false;
    }
    return _world;
}

const Mat4& SceneNode::WorldToLocal() const {
    const Mat4& world = LocalToWorld();
    // The inverse has its own flag, so callers that read only LocalToWorld don't pay for it.
    if (_inverseDirty) {
        _worldInverse = glm::inverse(world);
        _inverseDirty = false;
    }
    return _worldInverse;
}

Vec3 SceneNode::Position() const {
    return Vec3(LocalToWorld()[3]);
}

Quat SceneNode::Rotation() const {
    LocalToWorld();
    return _worldRotation;
}

// Measures the lengths of the matrix's axis columns: an unrotated child of scale 3 under a parent
// of scale 2 reads 6.
Vec3 SceneNode::LossyScale() const {
    const Mat4& m = LocalToWorld();
    return {glm::length(Vec3(m[0])), glm::length(Vec3(m[1])), glm::length(Vec3(m[2]))};
}

void SceneNode::SetPosition(Vec3 position) {
    if (_parent) {
        SetLocalPosition(Vec3(_parent->WorldToLocal() * Vec4(position, 1.0f)));
    } else {
        SetLocalPosition(position);
    }
}

void SceneNode::SetRotation(Quat rotation) {
    if (_parent) {
        SetLocalRotation(glm::inverse(_parent->Rotation()) * rotation);
    } else {
        SetLocalRotation(rotation);
    }
}

void SceneNode::SetPositionAndRotation(Vec3 position, Quat rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

Vec3 SceneNode::TransformPoint(Vec3 local) const {
    return Vec3(LocalToWorld() * Vec4(local, 1.0f));
}

Vec3 SceneNode::InverseTransformPoint(Vec3 world) const {
    return Vec3(WorldToLocal() * Vec4(world, 1.0f));
}

void SceneNode::Rotate(Vec3 degrees) {
    SetLocalRotation(_localRotation * EulerToQuat(degrees));
}

// Multiplying on the left turns about the world axes; Rotate multiplies on the right and turns
// about the node's own.
void SceneNode::RotateWorld(Vec3 degrees) {
    SetRotation(EulerToQuat(degrees) * Rotation());
}

void SceneNode::LookAt(Vec3 point, Vec3 worldUp) {
    const Vec3 direction = point - Position();
    // A point at the node itself gives no direction, so the rotation stays as it is.
    if (glm::length(direction) < 1e-6f) return;
    SetRotation(LookRotation(direction, worldUp));
}

SceneNode* SceneNode::Parent() const {
    return (_parent && !_parent->_owner->_isSceneRoot) ? _parent : nullptr;
}

SceneNode& SceneNode::Child(std::size_t index) const {
    return _children.at(index)->_node;
}

int SceneNode::SiblingIndex() const {
    if (!_parent) return 0;
    const auto& siblings = _parent->_children;
    for (std::size_t i = 0; i < siblings.size(); ++i) {
        if (&siblings[i]->_node == this) return static_cast<int>(i);
    }
    return 0;
}

void SceneNode::SetSiblingIndex(int index) {
    if (!_parent) return;
    auto& siblings = _parent->_children;
    const int current = SiblingIndex();
    index = std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    if (index == current) return;
    auto self = std::move(siblings[current]);
    siblings.erase(siblings.begin() + current);
    // `index` is the final place, counted after the removal: moving A to 2 in A B C D leaves B C
    // D, then gives B C A D.
    siblings.insert(siblings.begin() + index, std::move(self));
    if (Scene* scene = _owner->GetScene()) ++scene->_hierarchyMoves;
}

void SceneNode::SetAsLastSibling() {
    if (_parent) SetSiblingIndex(static_cast<int>(_parent->_children.size()) - 1);
}

// A node counts as its own child, so SetParent's cycle test also refuses a node as its own parent.
bool SceneNode::IsChildOf(const SceneNode& ancestor) const {
    for (const SceneNode* n = this; n; n = n->Parent()) {
        if (n == &ancestor) return true;
    }
    return false;
}

bool SceneNode::PrecedesInHierarchy(const SceneNode& other) const {
    if (this == &other) return false;
    // The chains of ancestors, this node or `other` last (the scene's root included).
    auto chain = [](const SceneNode* node, std::vector<const SceneNode*>& into) {
        into.clear();
        for (; node; node = node->_parent)
            into.push_back(node);
        std::reverse(into.begin(), into.end());
    };
    // Kept per thread so that repeated comparisons, as in a sort, reuse the storage.
    thread_local std::vector<const SceneNode*> mine;
    thread_local std::vector<const SceneNode*> theirs;
    chain(this, mine);
    chain(&other, theirs);
    // Nodes of separate trees have no order between them.
    if (mine.front() != theirs.front()) return false;
    std::size_t depth = 1;
    // Skips the shared ancestors. For root-A-B against root-A-C, depth stops at 2 and A's children
    // decide.
    while (depth < mine.size() && depth < theirs.size() && mine[depth] == theirs[depth])
        ++depth;
    // One is an ancestor of the other: the ancestor comes first.
    if (depth == mine.size()) return true;
    if (depth == theirs.size()) return false;
    // Children of one parent: whichever of the two comes first among its children.
    for (const auto& child : mine[depth - 1]->_children) {
        if (&child->_node == mine[depth]) return true;
        if (&child->_node == theirs[depth]) return false;
    }
    return false;
}

SceneNode& SceneNode::Root() {
    SceneNode* n = this;
    while (n->Parent())
        n = n->Parent();
    return *n;
}

SceneNode* SceneNode::Find(std::string_view path) const {
    const SceneNode* current = this;
    while (!path.empty()) {
        const std::size_t slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        // Empty names are skipped, so "/a//b" finds the same node as "a/b".
        if (name.empty()) continue;
        const SceneNode* next = nullptr;
        for (const auto& child : current->_children) {
            if (child->_destroying) continue;
            if (child->Name() == name) {
                next = &child->_node;
                break;
            }
        }
        if (!next) return nullptr;
        current = next;
    }
    // A path without any name never leaves this node and counts as not found.
    return current == this ? nullptr : const_cast<SceneNode*>(current);
}

// A negative index, or one past the last child, appends. The pose isn't marked dirty here;
// SetParent does that once the local values are final.
void SceneNode::AdoptChild(std::unique_ptr<SceneObject> child, int index) {
    child->_node._parent = this;
    if (index < 0 || index >= static_cast<int>(_children.size())) {
        _children.push_back(std::move(child));
    } else {
        _children.insert(_children.begin() + index, std::move(child));
    }
}

std::unique_ptr<SceneObject> SceneNode::ReleaseChild(SceneNode& child) {
    for (auto it = _children.begin(); it != _children.end(); ++it) {
        if (&(*it)->_node == &child) {
            // Taken out before the erase, which would otherwise destroy the object along with its
            // slot.
            std::unique_ptr<SceneObject> released = std::move(*it);
            _children.erase(it);
            child._parent = nullptr;
            return released;
        }
    }
    return nullptr;
}

void SceneNode::SetParent(SceneNode* parent, bool keepWorldPose) {
    SceneObject& self = *_owner;
    Scene* scene = self.GetScene();
    if (!parent && scene) parent = &scene->_root._node;
    // Without a scene there is no top level to move to; a template root has no owner to leave.
    if (!parent || !_parent || parent == _parent) return;
    if (parent->IsChildOf(*this)) return;  // would make a cycle

    // Read while the old parent is still linked, since these values depend on it.
    const Vec3 worldPosition = Position();
    const Quat worldRotation = Rotation();
    const Vec3 worldScale = LossyScale();

    std::unique_ptr<SceneObject> owned = _parent->ReleaseChild(*this);
    parent->AdoptChild(std::move(owned));
    if (scene) ++scene->_hierarchyMoves;
    // Crossing into another scene counts as a move in both, so lists kept in hierarchy order
    // notice it on either side.
    if (parent->_owner->GetScene() != scene) {
        self.SetSceneRecursive(parent->_owner->GetScene());
        if (Scene* now = self.GetScene()) ++now->_hierarchyMoves;
    }

    if (keepWorldPose) {
        const Vec3 parentScale = parent->LossyScale();
        // The fields are written directly and marked dirty once below, instead of once per setter.
        _localPosition = Vec3(parent->WorldToLocal() * Vec4(worldPosition, 1.0f));
        _localRotation = glm::normalize(glm::inverse(parent->Rotation()) * worldRotation);
        // World scale 6 under a parent of scale 3 gives local 2; a parent axis of 0 can't be
        // divided by, so the world value is kept.
        _localScale = {parentScale.x != 0 ? worldScale.x / parentScale.x : worldScale.x,
                       parentScale.y != 0 ? worldScale.y / parentScale.y : worldScale.y,
                       parentScale.z != 0 ? worldScale.z / parentScale.z : worldScale.z};
    }
    _worldDirty = false;
    MarkWorldDirty();
    // Paused and active state are refreshed last, when parent, scene and pose are all in place.
    self.RefreshPaused();
    self.RefreshActive();
}

}  // namespace bw
