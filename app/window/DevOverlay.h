#pragma once
// The developer overlay (F1): frame time and what the renderer drew, the scene's object tree,
// an inspector of the chosen object's components (their editor-set fields, editable live) with
// a button for each of their named operations (the authoring commands), and the latest log
// lines. Built on Dear ImGui, drawn over the game's frame.

#include <array>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

union SDL_Event;
struct ImGuiContext;

namespace bw {
class Engine;
class GlWindow;
class ImGuiGlRenderer;
class Scene;
struct RenderStats;
}  // namespace bw

namespace app {

class DevOverlay {
  public:
    explicit DevOverlay(bw::GlWindow& window);
    ~DevOverlay();
    DevOverlay(const DevOverlay&) = delete;
    DevOverlay& operator=(const DevOverlay&) = delete;

    bool Visible() const { return _visible; }
    void SetVisible(bool visible) { _visible = visible; }
    // The object the inspector shows (the tree's click does the same).
    void Select(bw::SceneObject* object) { _selected = object; }
    bw::SceneObject* Selected() const { return _selected.Get(); }

    void HandleEvent(const SDL_Event& event);
    // Whether the overlay takes the mouse or the keyboard now (the game then does not).
    bool WantsMouse() const;
    bool WantsKeyboard() const;

    // Draws the overlay for the frame just rendered; operations clicked run right after.
    void Draw(bw::Engine& engine, const bw::RenderStats& stats, float frameSeconds, float cpuSeconds);

  private:
    void DrawFramePanel(bw::Engine& engine, const bw::RenderStats& stats);
    void DrawTree(bw::SceneObject& object);
    void DrawInspector();
    void DrawLog();

    bw::GlWindow& _window;
    ImGuiContext* _context = nullptr;
    std::unique_ptr<bw::ImGuiGlRenderer> _renderer;
    bool _visible = false;
    bw::Ref<bw::SceneObject> _selected;
    std::array<float, 120> _frameTimes{};
    std::size_t _frameIndex = 0;
    float _cpuSeconds = 0;
    std::deque<std::string> _log;
    int _logSink = -1;
    std::vector<std::function<void()>> _pending;
};

}  // namespace app
