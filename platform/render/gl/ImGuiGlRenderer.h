#pragma once
// Draws the developer overlay's frames (Dear ImGui draw data) with OpenGL ES 3.0 onto the
// window, over the game's frame. Needs the overlay's ImGui context to be current.

#include "platform/render/gl/GlProgram.h"

struct ImDrawData;

namespace bw {

class ImGuiGlRenderer {
  public:
    // Builds the font texture of the current ImGui context.
    ImGuiGlRenderer();
    ~ImGuiGlRenderer();
    ImGuiGlRenderer(const ImGuiGlRenderer&) = delete;
    ImGuiGlRenderer& operator=(const ImGuiGlRenderer&) = delete;

    // Draws into the window's framebuffer.
    void Render(const ImDrawData& data);

  private:
    GlProgram _program;
    int _projectionAt = -1;
    int _texAt = -1;
    unsigned _vao = 0;
    unsigned _vbo = 0;
    unsigned _ibo = 0;
    unsigned _font = 0;
};

}  // namespace bw
