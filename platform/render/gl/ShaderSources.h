#pragma once
// The GLSL ES 3.00 sources of the renderer's programs; the same text runs on phones, WebGL2
// and Mesa's software renderer. Attribute locations are fixed in the sources.

namespace bw::shaders {

// Lit, unlit and blended meshes (attributes: position, normal, uv, colour; then per instance
// the model matrix, the normal matrix and a tint).
extern const char* const MeshVertex;
extern const char* const MeshFragment;
// The animated water surface.
extern const char* const WaterVertex;
extern const char* const WaterFragment;
// The sky gradient behind everything (a full-screen triangle, no attributes).
extern const char* const SkyVertex;
extern const char* const SkyFragment;
// Camera-facing quads: sprites, particles and blob shadows.
extern const char* const QuadVertex;
extern const char* const QuadFragment;
// The UI draw list, in screen pixels.
extern const char* const UiVertex;
extern const char* const UiFragment;
// The developer overlay (straight alpha, as its library draws it).
extern const char* const OverlayVertex;
extern const char* const OverlayFragment;

}  // namespace bw::shaders
