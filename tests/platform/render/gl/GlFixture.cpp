#include "tests/platform/render/gl/GlFixture.h"

#include <cstdlib>

#include "platform/core/Layers.h"
#include "platform/render/gl/GlError.h"
#include "platform/render/gl/GlWindow.h"
#include "platform/ui/GlyphAtlas.h"
#include "platform/ui/InputQueue.h"
#include "platform/ui/Screen.h"

// LeakSanitizer reads these two at start in the sanitizer build (elsewhere nothing calls them).
//
// The thread-local storage of the GL driver's libraries is not scanned: the leak checker of
// clang 16 reads the records it keeps of the dynamic TLS blocks those libraries use on the
// main thread (llvmpipe compiles its shaders there), and with some layouts of the program one
// of those records holds a bogus address, so its stop-the-world tracer crashed at exit. Not
// scanning TLS can only report more, never hide a leak; what it then reports wrongly is
// listed below, each rooted where only TLS pointed at it.
extern "C" const char* __lsan_default_options();   // NOLINT(bugprone-reserved-identifier)
extern "C" const char* __lsan_default_options() {  // NOLINT(bugprone-reserved-identifier)
    return "use_tls=0";
}

// - the dynamic linker's own records of the libraries the driver loaded and its last error
//   text (held by its TLS);
// - the window these tests share, made once and kept to the end of the program (the driver
//   holds its context in TLS), and what SDL keeps per thread (its error texts);
// - Mesa's software driver loses one record of a multisampled renderbuffer (496 bytes, with
//   the samples' storage behind it) once it has been drawn into, blended and deleted: the
//   driver's own allocation, made and dropped inside swrast_dri.so, which no call of ours can
//   free.
// Every other allocation of our own code is still checked.
extern "C" const char* __lsan_default_suppressions();   // NOLINT(bugprone-reserved-identifier)
extern "C" const char* __lsan_default_suppressions() {  // NOLINT(bugprone-reserved-identifier)
    return "leak:_dl_map_object_deps\n"
           "leak:add_to_global_resize\n"
           "leak:_dl_exception_create\n"
           "leak:_dlerror_run\n"
           "leak:bwtest::GlFixture::Window\n"
           "leak:libSDL2-2.0.so\n"
           "leak:swrast_dri.so\n";
}

namespace bwtest {

bw::GlWindow* GlFixture::Window(std::string* reason) {
    // Kept to the very end of the program: closing it unloads the GL driver, and the leak
    // checker could then no longer tell the driver's own allocations from ours.
    static bw::GlWindow* window = nullptr;
    static std::string failure;
    static bool tried = false;
    if (!tried) {
        tried = true;
        // No display needed: Mesa's software renderer draws into memory.
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        try {
            bw::GlWindowOptions options;
            options.title = "render tests";
            options.width = Width;
            options.height = Height;
            options.hidden = true;
            options.vsync = false;
            window = new bw::GlWindow(options);
        } catch (const bw::GlError& error) {
            failure = error.what();
        }
    }
    if (reason) *reason = failure;
    return window;
}

void GlFixture::SetUp() {
    std::string reason;
    bw::GlWindow* window = Window(&reason);
    if (!window) GTEST_SKIP() << "no OpenGL ES 3.0 context: " << reason;
    window->MakeCurrent();
    bw::Screen::Reset();
    bw::Screen::SetSize(Width, Height);
    bw::Layers::Reset();
    bw::InputQueue::Main().Clear();
    engine.Scenes().Register("Render", [](bw::Scene&) {});
    engine.Scenes().LoadNow("Render");
    scene = engine.ActiveScene();
    bw::GlRendererOptions options;
    options.present = false;
    renderer = std::make_unique<bw::GlRenderer>(options);
    renderer->SetTargetSize(Width, Height);
    engine.SetRenderer(renderer.get());
}

void GlFixture::TearDown() {
    if (renderer) {
        EXPECT_EQ(renderer->TakeErrors(), std::vector<std::string>{}) << "the frames raised GL errors";
    }
    engine.SetRenderer(nullptr);
    engine.Scenes().Unload();
    renderer.reset();
    bw::Screen::Reset();
}

bw::FrameImage GlFixture::Draw(int frames) {
    engine.RunFrames(frames, 1.0f / 60.0f);
    return renderer->ReadFrame();
}

}  // namespace bwtest
