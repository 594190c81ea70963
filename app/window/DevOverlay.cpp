/*
 * Draws a developer overlay with Dear ImGui over the game's window: frame figures, the scene's
 * tree, an inspector for the selected object and the recent log. The window's events go in through
 * HandleEvent, and Draw, called with each frame's timings, builds the panels and renders them. A
 * click in the tree sets the selection that the inspector reads later in the same frame. The
 * inspector writes edits straight to the object, but only queues a component's operations, which
 * Draw runs after rendering.
 */
#include "app/window/DevOverlay.h"

#include <SDL2/SDL.h>
#include <backends/imgui_impl_sdl.h>
#include <imgui.h>
#include <imgui_stdlib.h>

#include <cxxabi.h>

#include <algorithm>
#include <exception>
#include <filesystem>
#include <string_view>

#include "app/window/FieldInspector.h"
#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/core/Layers.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/render/gl/GlWindow.h"
#include "platform/render/gl/ImGuiGlRenderer.h"
#include "platform/render/gl/RenderStats.h"
#include "platform/ui/Font.h"

namespace app {
namespace {

// The most log lines kept; the log sink drops the oldest beyond this.
constexpr std::size_t LogLines = 200;

// Gives a component's readable class name, or the raw typeid name if demangling fails. The
// prefixes are tried once each in this order, so "bw::(anonymous namespace)::Spin" loses both and
// becomes "Spin", while a name in another namespace keeps it.
std::string TypeName(const bw::Component& component) {
    int status = 0;
    char* text = abi::__cxa_demangle(typeid(component).name(), nullptr, nullptr, &status);
    std::string name = status == 0 && text ? text : typeid(component).name();
    // __cxa_demangle allocates its result with malloc, so it is released with free, which also
    // accepts the null of a failure.
    std::free(text);
    static const std::string_view prefixes[] = {"bw::", "(anonymous namespace)::"};
    for (std::string_view prefix : prefixes) {
        if (name.rfind(prefix, 0) == 0) name = name.substr(prefix.size());
    }
    return name;
}

// Collects a component's named operations.
class OperationList : public bw::OperationVisitor {
  public:
    // Stores copies of the name and the function, so the entries stay usable after the component's
    // Operations call returns.
    void operator()(std::string_view name, const std::function<void()>& operation) override {
        entries.emplace_back(std::string(name), operation);
    }
    std::vector<std::pair<std::string, std::function<void()>>> entries;
};

}  // namespace

// Creates the ImGui context first, since the style, the fonts and the SDL backend all act on the
// current one. The log sink comes last and captures this, which is why the destructor has to
// remove it.
DevOverlay::DevOverlay(bw::GlWindow& window) : _window(window) {
    IMGUI_CHECKVERSION();
    _context = ImGui::CreateContext();
    ImGui::SetCurrentContext(_context);
    ImGuiIO& io = ImGui::GetIO();
    // The overlay keeps no files of its own in the working folder.
    io.IniFilename = nullptr;
    io.LogFilename = nullptr;
    ImGui::StyleColorsDark();
    ImGuiStyle& style = ImGui::GetStyle();
    style.WindowRounding = 8.0f;
    style.FrameRounding = 4.0f;
    style.GrabRounding = 4.0f;
    style.Colors[ImGuiCol_WindowBg].w = 0.92f;
    // Glyphs at the display's own pixel size, so the overlay stays crisp on high-DPI screens.
    const float ratio = std::max(1.0f, window.PixelRatio());
    // AddFontFromFileTTF expects the file to exist; without it ImGui's built-in font is used. At a
    // ratio of 2 the glyphs are rasterised at 30 pixels and scaled by 0.5, so the text still
    // measures 15.
    if (std::filesystem::exists(bw::Font::DefaultPath)) {
        io.Fonts->AddFontFromFileTTF(bw::Font::DefaultPath, 15.0f * ratio);
        io.FontGlobalScale = 1.0f / ratio;
    }
    ImGui_ImplSDL2_InitForOpenGL(window.Handle(), window.Context());
    _renderer = std::make_unique<bw::ImGuiGlRenderer>();
    _logSink = bw::Log::AddSink([this](bw::LogLevel level, std::string_view line) {
        _log.push_back((level == bw::LogLevel::Error ? "! " : "  ") + std::string(line));
        while (_log.size() > LogLines)
            _log.pop_front();
    });
}

// Removes the sink first, so that no log line reaches a _log about to be destroyed. The renderer
// and the SDL backend go while their context is current, and the context goes last.
DevOverlay::~DevOverlay() {
    bw::Log::RemoveSink(_logSink);
    ImGui::SetCurrentContext(_context);
    _renderer.reset();
    ImGui_ImplSDL2_Shutdown();
    ImGui::DestroyContext(_context);
}

void DevOverlay::HandleEvent(const SDL_Event& event) {
    ImGui::SetCurrentContext(_context);
    ImGui_ImplSDL2_ProcessEvent(&event);
}

// ImGui's capture flag keeps its value from the last frame it drew, so visibility is checked too:
// a hidden overlay must not hold the mouse back from the game.
bool DevOverlay::WantsMouse() const {
    return _visible && ImGui::GetIO().WantCaptureMouse;
}

bool DevOverlay::WantsKeyboard() const {
    return _visible && ImGui::GetIO().WantCaptureKeyboard;
}

// Records the timings even while hidden, so the graph already has its history when the overlay is
// shown. Everything after that needs a visible overlay, and the panels have to be built between
// NewFrame and Render.
void DevOverlay::Draw(bw::Engine& engine, const bw::RenderStats& stats, float frameSeconds,
                      float cpuSeconds) {
    _frameTimes[_frameIndex] = frameSeconds * 1000.0f;
    // _frameTimes is a ring: after this step _frameIndex points at the oldest sample, the next to
    // be overwritten.
    _frameIndex = (_frameIndex + 1) % _frameTimes.size();
    _cpuSeconds = cpuSeconds;
    if (!_visible) return;
    ImGui::SetCurrentContext(_context);
    ImGui_ImplSDL2_NewFrame();
    ImGui::NewFrame();
    DrawFramePanel(engine, stats);
    DrawInspector();
    DrawLog();
    ImGui::Render();
    _renderer->Render(*ImGui::GetDrawData());

    // Operations run between frames, never in the middle of drawing.
    std::vector<std::function<void()>> pending;
    // Swapped out before running, so an operation queued meanwhile would wait for the next drawn
    // frame instead of changing the vector being looped over.
    pending.swap(_pending);
    for (const auto& operation : pending) {
        // An operation that throws a std::exception is logged, and those after it still run.
        try {
            operation();
        } catch (const std::exception& error) {
            bw::Log::Error(std::string("The operation failed: ") + error.what());
        }
    }
}

void DevOverlay::DrawFramePanel(bw::Engine& engine, const bw::RenderStats& stats) {
    const ImVec2 display = ImGui::GetIO().DisplaySize;
    ImGui::SetNextWindowPos({10, 10}, ImGuiCond_FirstUseEver);
    // On a display 600 high the panel gets min(420, 380) = 380 and ends at 390, above the log
    // window that starts at 410. As no ini file is kept, these first-use placements apply anew in
    // each run.
    ImGui::SetNextWindowSize({std::min(330.0f, display.x - 20.0f), std::min(420.0f, display.y - 220.0f)},
                             ImGuiCond_FirstUseEver);
    // Begin returns false when the window is collapsed, yet End is still due; the other windows
    // follow the same pattern.
    if (!ImGui::Begin("Breezeway developer")) {
        ImGui::End();
        return;
    }
    float sum = 0;
    for (float t : _frameTimes)
        sum += t;
    const float average = sum / static_cast<float>(_frameTimes.size());
    ImGui::Text("%.2f ms a frame (%.0f fps), game %.2f ms", average, average > 0 ? 1000.0f / average : 0.0f,
                _cpuSeconds * 1000.0f);
    // Passing _frameIndex as the offset puts the oldest sample at the left. The scale is fixed at
    // 0 to 50 ms, so the graph's height means the same from frame to frame.
    ImGui::PlotLines("##frames", _frameTimes.data(), static_cast<int>(_frameTimes.size()),
                     static_cast<int>(_frameIndex), nullptr, 0.0f, 50.0f, {-1, 48});
    ImGui::Text("%d cameras, %d draw calls, %d triangles", stats.cameras, stats.drawCalls, stats.triangles);
    ImGui::Text("%d meshes (%d culled), %d sprites, %d particles", stats.meshes, stats.culled, stats.sprites,
                stats.particles);
    ImGui::Text("%d shadows, %d UI batches, %d UI models", stats.shadows, stats.uiBatches, stats.uiModels);
    float scale = bw::Time::TimeScale();
    if (ImGui::SliderFloat("time scale", &scale, 0.0f, 2.0f)) bw::Time::SetTimeScale(scale);
    ImGui::Separator();
    if (bw::Scene* scene = engine.ActiveScene()) {
        ImGui::Text("Scene %s, frame %llu", scene->Name().c_str(),
                    static_cast<unsigned long long>(bw::Time::FrameCount()));
        // The tree scrolls in a child window of its own, leaving the figures above in place.
        // EndChild is due whatever BeginChild returns.
        ImGui::BeginChild("tree", {0, 0}, true);
        for (const auto& root : scene->Roots())
            DrawTree(*root);
        ImGui::EndChild();
    } else {
        ImGui::TextUnformatted("No scene is loaded");
    }
    ImGui::End();
}

// Draws one object and, if its node is open, its children by recursion. The object's address
// serves as the ImGui ID, so siblings with the same name open and close independently.
void DevOverlay::DrawTree(bw::SceneObject& object) {
    ImGuiTreeNodeFlags flags = ImGuiTreeNodeFlags_OpenOnArrow | ImGuiTreeNodeFlags_SpanAvailWidth;
    if (object.Node().ChildCount() == 0) flags |= ImGuiTreeNodeFlags_Leaf;
    if (_selected.Get() == &object) flags |= ImGuiTreeNodeFlags_Selected;
    if (!object.ActiveInHierarchy())
        ImGui::PushStyleColor(ImGuiCol_Text, ImGui::GetStyle().Colors[ImGuiCol_TextDisabled]);
    const bool open = ImGui::TreeNodeEx(&object, flags, "%s", object.Name().c_str());
    // Popped before the children are drawn, so the grey of an inactive object covers its own row
    // and each child decides for itself.
    if (!object.ActiveInHierarchy()) ImGui::PopStyleColor();
    // A click on the arrow only opens or closes the node; a click elsewhere on the row selects the
    // object.
    if (ImGui::IsItemClicked() && !ImGui::IsItemToggledOpen()) _selected = &object;
    if (!open) return;
    for (std::size_t i = 0; i < object.Node().ChildCount(); ++i)
        DrawTree(object.Node().Child(i).Owner());
    // Only an open node has pushed onto ImGui's tree stack, hence the return above. A leaf counts
    // as open and gets here too.
    ImGui::TreePop();
}

// Shows the selected object, or no window when there is none. Each widget edits a local copy read
// afresh every frame and writes it back only on a change, so the game's own changes stay visible
// and untouched values are not set again.
void DevOverlay::DrawInspector() {
    bw::SceneObject* object = _selected.Get();
    if (!object) return;
    const ImVec2 display = ImGui::GetIO().DisplaySize;
    ImGui::SetNextWindowPos({std::max(10.0f, display.x - 370.0f), 10}, ImGuiCond_FirstUseEver);
    ImGui::SetNextWindowSize({std::min(360.0f, display.x - 20.0f), std::min(520.0f, display.y - 220.0f)},
                             ImGuiCond_FirstUseEver);
    if (!ImGui::Begin("Inspector")) {
        ImGui::End();
        return;
    }
    // Room for the field names beside their values.
    ImGui::PushItemWidth(ImGui::GetWindowWidth() * 0.55f);
    std::string name = object->Name();
    if (ImGui::InputText("name", &name)) object->SetName(name);
    bool active = object->ActiveSelf();
    if (ImGui::Checkbox("active", &active)) object->SetActive(active);
    ImGui::SameLine();
    ImGui::Text("tag %s, layer %d %s", object->Tag().c_str(), object->Layer(),
                bw::Layers::LayerToName(object->Layer()).c_str());
    bw::SceneNode& node = object->Node();
    bw::Vec3 position = node.LocalPosition();
    // DragFloat3 takes a pointer to three floats, so this relies on x, y and z lying next to each
    // other in Vec3.
    if (ImGui::DragFloat3("position", &position.x, 0.05f)) node.SetLocalPosition(position);
    bw::Vec3 euler = node.LocalEulerAngles();
    if (ImGui::DragFloat3("rotation", &euler.x, 0.5f)) node.SetLocalEulerAngles(euler);
    bw::Vec3 scale = node.LocalScale();
    if (ImGui::DragFloat3("scale", &scale.x, 0.01f)) node.SetLocalScale(scale);

    FieldInspector inspector;
    for (const auto& component : object->Components()) {
        bw::Component& c = *component;
        // Components repeat labels such as "enabled"; the ID scope keeps their widgets apart.
        ImGui::PushID(&c);
        if (ImGui::CollapsingHeader(TypeName(c).c_str(), ImGuiTreeNodeFlags_DefaultOpen)) {
            bool enabled = c.Enabled();
            if (ImGui::Checkbox("enabled", &enabled)) c.SetEnabled(enabled);
            c.Fields(inspector);
            // Rebuilt each frame and gone at the end of this block, so a queued operation must own
            // its copies.
            OperationList operations;
            c.Operations(operations);
            for (const auto& [operationName, operation] : operations.entries) {
                if (ImGui::Button(operationName.c_str())) {
                    // Named copies: capturing a structured binding is C++20, which clang before
                    // 16 (and so clang-tidy 14) refuses.
                    const std::string label = operationName;
                    const auto run = operation;
                    _pending.push_back([label, run] {
                        bw::Log::Info("Running " + label);
                        run();
                    });
                }
                ImGui::SameLine();
            }
            // Ends the row that the last button's SameLine left open.
            if (!operations.entries.empty()) ImGui::NewLine();
        }
        ImGui::PopID();
    }
    ImGui::PopItemWidth();
    ImGui::End();
}

void DevOverlay::DrawLog() {
    const ImVec2 display = ImGui::GetIO().DisplaySize;
    ImGui::SetNextWindowPos({10, std::max(10.0f, display.y - 190.0f)}, ImGuiCond_FirstUseEver);
    ImGui::SetNextWindowSize({std::min(520.0f, display.x - 20.0f), 180}, ImGuiCond_FirstUseEver);
    if (!ImGui::Begin("Log")) {
        ImGui::End();
        return;
    }
    for (const std::string& line : _log)
        ImGui::TextUnformatted(line.c_str());
    // Follows new lines only if the view is already at the bottom, so scrolling up to read keeps
    // its place.
    if (ImGui::GetScrollY() >= ImGui::GetScrollMaxY()) ImGui::SetScrollHereY(1.0f);
    ImGui::End();
}

}  // namespace app
