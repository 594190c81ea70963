// The developer overlay over a drawn frame: its panels cover their part of the window, the
// rest of the frame shows through untouched, and an inspected component of every field kind
// is drawn without upsetting the overlay's library or GL.

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "app/window/DevOverlay.h"
#include "platform/core/Scene.h"
#include "platform/render/Material.h"
#include "platform/render/ParticleEffect.h"
#include "platform/render/gl/GlWindow.h"
#include "tests/platform/render/gl/GlFixture.h"
#include "tests/platform/render/gl/PictureChecks.h"
#include "tests/platform/render/gl/TestScene.h"

namespace {

using bwtest::PictureChecks;

// A component with a field of every kind the inspector shows, and an operation.
class Inspected : public bw::Component {
    BW_COMPONENT(Inspected)
  public:
    bool flag = true;
    int count = 3;
    float speed = 1.5f;
    std::string label = "blob";
    bw::Vec2 size{1, 2};
    bw::Vec3 offset{1, 2, 3};
    bw::Color tint = bw::Color::Hex(0xFF8000);
    bw::Quat turn = bw::EulerToQuat({0, 90, 0});
    bw::Ref<bw::SceneObject> target;
    std::shared_ptr<bw::Material> material = std::make_shared<bw::Material>("Skin");
    std::vector<int> numbers{1, 2, 3};
    std::vector<bw::CurveKey> curve{{0, 1}, {1, 2}};
    // Counts runs of the Shout operation. It is left out of Fields, so the inspector is not given
    // it to edit.
    int shouts = 0;

    void Fields(bw::FieldVisitor& v) override {
        v("flag", flag);
        v("count", count);
        v("speed", speed);
        v("label", label);
        v("size", size);
        v("offset", offset);
        v("tint", tint);
        v("turn", turn);
        v("target", target);
        v("material", material);
        v("numbers", numbers);
        v("curve", curve);
    }
    void Operations(bw::OperationVisitor& v) override {
        // The operation captures this, so it must not be called after the component is gone.
        v("Shout", [this] { ++shouts; });
    }
};

class OverlayTest : public bwtest::GlFixture {
  protected:
    void SetUp() override {
        GlFixture::SetUp();
        // A skip in the base SetUp returns only from that function. Without this check a renderer
        // would be made here with no GL context.
        if (IsSkipped()) return;
        // This renderer copies its frames into the window, under the overlay.
        shown = std::make_unique<bw::GlRenderer>();
        shown->SetTargetSize(Width, Height);
        // Takes the place of the base fixture's renderer, which stays alive but is no longer the
        // one the engine draws with.
        engine.SetRenderer(shown.get());
    }
    void TearDown() override {
        // The engine holds a plain pointer, so it is detached before the renderer is destroyed.
        // After a skipped SetUp shown is still null and the reset does nothing.
        engine.SetRenderer(nullptr);
        shown.reset();
        GlFixture::TearDown();
    }
    std::unique_ptr<bw::GlRenderer> shown;
};

TEST_F(OverlayTest, PanelsCoverTheirPartAndTheRestOfTheFrameShowsThrough) {
    bwtest::TestScene::Build(*scene);
    bw::SceneObject& object = scene->CreateObject("Inspected");
    auto& inspected = object.AddComponent<Inspected>();
    // The reference points at the object being inspected, so the target field is drawn with
    // something in it.
    inspected.target = &object;
    // Never null here, as SetUp skips the test when there is no window.
    bw::GlWindow& window = *Window();

    app::DevOverlay overlay(window);
    overlay.Select(&object);
    engine.RunFrames(2, 1.0f / 60.0f);
    overlay.Draw(engine, shown->Stats(), 1.0f / 60.0f, 0.001f);
    // The tolerance is zero, so a single changed pixel fails this.
    EXPECT_EQ(PictureChecks::CountDiffering(window.ReadPixels(), shown->ReadFrame(), 0.0f), 0)
        << "a hidden overlay draws nothing";

    overlay.SetVisible(true);
    bw::FrameImage shownFrame;
    bw::FrameImage withOverlay;
    // Its windows size themselves in the first frames.
    for (int i = 0; i < 3; ++i) {
        // The order matters: the frame goes into the window first, the overlay is drawn over it,
        // and only then are both pictures read. ReadFrame gives the renderer's picture without the
        // overlay, ReadPixels the window with it.
        engine.Frame(1.0f / 60.0f);
        overlay.Draw(engine, shown->Stats(), 1.0f / 60.0f, 0.001f);
        shownFrame = shown->ReadFrame();
        withOverlay = window.ReadPixels();
    }
    ASSERT_EQ(withOverlay.Width(), Width);
    if (const char* folder = std::getenv("BW_RENDER_TEST_PICTURES")) {
        withOverlay.SavePng(std::string(folder) + "/developer_overlay.png");
    }
    int changedInPanel = 0;
    int changedBetween = 0;
    for (int y = 0; y < Height; ++y) {
        for (int x = 0; x < Width; ++x) {
            const bool changed = PictureChecks::Distance(withOverlay.At(x, y), shownFrame.At(x, y)) > 0.02f;
            // The box is 300 x 380, or 114000 pixels, and more than half of them must change. Each
            // changed pixel adds 1, as a bool converts to 0 or 1.
            if (x >= 20 && x < 320 && y >= 20 && y < 400) changedInPanel += changed;
            // These rows are checked over the full window width, and not one pixel may differ by
            // more than 0.02.
            if (y >= 545 && y < 760) changedBetween += changed;
        }
    }
    EXPECT_GT(changedInPanel, 300 * 380 / 2) << "the frame panel covers the top left";
    EXPECT_EQ(changedBetween, 0) << "nothing drawn between the panels and the log";
    EXPECT_EQ(overlay.Selected(), &object);
    EXPECT_EQ(inspected.shouts, 0) << "operations run only when clicked";
}

TEST_F(OverlayTest, ForgetsAnInspectedObjectThatIsDestroyed) {
    bw::SceneObject& object = scene->CreateObject("Short-lived");
    object.AddComponent<Inspected>();
    app::DevOverlay overlay(*Window());
    overlay.SetVisible(true);
    overlay.Select(&object);
    engine.Frame(1.0f / 60.0f);
    overlay.Draw(engine, shown->Stats(), 1.0f / 60.0f, 0.001f);
    // The overlay outlives the object, so its selection must read as null at once, before another
    // Draw.
    bw::DestroyImmediate(object);
    EXPECT_EQ(overlay.Selected(), nullptr);
    engine.Frame(1.0f / 60.0f);
    // No expectation follows: the step shows that drawing still works once the selected object is
    // gone.
    overlay.Draw(engine, shown->Stats(), 1.0f / 60.0f, 0.001f);
}

}  // namespace
