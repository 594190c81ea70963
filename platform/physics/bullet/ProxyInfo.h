#pragma once
// What the world knows of one Bullet collision object: enough to decide which pairs need
// collision detection and to find the components behind a contact or a ray hit.

namespace bw {

struct BodyRecord;
struct ColliderRecord;

struct ProxyInfo {
    enum class Kind { DynamicBody, KinematicBody, Collider };

    Kind kind = Kind::Collider;
    int layer = 0;
    bool trigger = false;
    // Moves between steps: bodies, colliders carried by a body and colliders moved by code.
    // Pairs of objects that never move need no detection.
    bool mobile = false;
    // False for a body without colliders: it moves but touches nothing.
    bool solid = true;
    // The body this object belongs to (a body's own object points at itself); objects of one
    // body never collide with each other.
    const BodyRecord* owner = nullptr;
    // Exactly one of these is set: the object is a body's compound or a collider's own object.
    BodyRecord* body = nullptr;
    ColliderRecord* collider = nullptr;
};

}  // namespace bw
