#pragma once
// Procedural meshes for the game's models: every primitive is centred on the origin (the plane
// grid lies in y = 0) with smooth or flat normals as its shape calls for. Closed shapes are
// watertight once vertices on the same position (uv seams) are taken as one.

#include <memory>

#include "platform/core/Math.h"
#include "platform/render/Mesh.h"

namespace bw {

class MeshBuilder {
  public:
    // Flat-shaded box, each face with its own 0..1 uv square.
    static std::shared_ptr<Mesh> Box(Vec3 size = {1, 1, 1});
    // Uv sphere: `segments` around the y axis, `rings` from pole to pole.
    static std::shared_ptr<Mesh> Sphere(float radius = 0.5f, int segments = 24, int rings = 16);
    // Capsule along y; `height` is the whole length, caps included (at least 2 × radius).
    static std::shared_ptr<Mesh> Capsule(float radius = 0.5f, float height = 2.0f, int segments = 24,
                                         int capRings = 8);
    // Cylinder along y with flat caps.
    static std::shared_ptr<Mesh> Cylinder(float radius = 0.5f, float height = 2.0f, int segments = 24);
    // Cone along y: base at -height/2, apex at +height/2.
    static std::shared_ptr<Mesh> Cone(float radius = 0.5f, float height = 1.0f, int segments = 24);
    // Torus around the y axis.
    static std::shared_ptr<Mesh> Torus(float majorRadius = 1.0f, float minorRadius = 0.25f, int segments = 32,
                                       int sides = 16);
    // Flat grid in the xz plane facing +y, `subdivisionsX` × `subdivisionsZ` cells (water, floors).
    static std::shared_ptr<Mesh> PlaneGrid(Vec2 size = {10, 10}, int subdivisionsX = 1,
                                           int subdivisionsZ = 1);
};

}  // namespace bw
