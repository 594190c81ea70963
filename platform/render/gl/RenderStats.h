#pragma once
// What the last frame drew, for the developer overlay, tests and benchmarks.

namespace bw {

struct RenderStats {
    int cameras = 0;
    int drawCalls = 0;
    int triangles = 0;
    int meshes = 0;
    // Meshes left out because they lay outside every camera's view.
    int culled = 0;
    int sprites = 0;
    int particles = 0;
    int shadows = 0;
    int uiBatches = 0;
    int uiModels = 0;
};

}  // namespace bw
