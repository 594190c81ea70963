// The UI as the renderer draws it: text from the glyph atlas, images filled and clipped,
// textures sent again when they change, canvas order, and 3D models shown in the rectangle
// of the UI element they are placed under.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/core/Layers.h"
#include "platform/core/Scene.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRect.h"
#include "platform/ui/UiShapes.h"
#include "tests/platform/render/gl/GlFixture.h"
#include "tests/platform/render/gl/PictureChecks.h"

namespace {

using bw::Color;
using bw::Vec2;
using bwtest::PictureChecks;
using bwtest::PixelRect;
using bwtest::Region;

// Bright in all channels, so IsInk never counts it, and 0.15 away from white in red, so a white
// check with a tolerance of 0.02 does not count it either.
constexpr Color Backdrop{0.85f, 0.92f, 1.0f, 1};

// Gives each test a camera that clears to one flat colour and an empty overlay canvas of order 0,
// so whatever differs from the backdrop was put there by the test.
class UiRenderTest : public bwtest::GlFixture {
  protected:
    void SetUp() override {
        GlFixture::SetUp();
        // A skip raised in the base SetUp returns from that function alone; without this check the
        // code below would go on to use the scene.
        if (IsSkipped()) return;
        bw::SceneObject& cameraObject = scene->CreateObject("Camera");
        cameraObject.SetTag(bw::Camera::MainCameraTag);
        auto& camera = cameraObject.AddComponent<bw::Camera>();
        camera.clear = bw::CameraClear::SolidColor;
        camera.backgroundColor = Backdrop;
        canvas = &MakeCanvas("Canvas", 0);
    }

    bw::SceneObject& MakeCanvas(const std::string& name, int order,
                                bw::Canvas::RenderMode mode = bw::Canvas::RenderMode::ScreenSpaceOverlay) {
        bw::SceneObject& object = scene->CreateObject(name);
        object.SetLayer(bw::Layers::UI);
        auto& c = object.AddComponent<bw::Canvas>();
        // One canvas unit is one pixel, so rectangles below read as screen pixels.
        c.uiScaleMode = bw::Canvas::ScaleMode::ConstantPixelSize;
        // The order ranks canvases of the same kind; CameraCanvasesDrawUnderTheOverlays shows that
        // the render mode counts before it.
        c.sortingOrder = order;
        c.renderMode = mode;
        return object;
    }

    // A rectangle anchored at the lower-left corner: `x`, `y` are its lower-left corner in pixels.
    bw::UiRect& Element(bw::SceneObject& parent, float x, float y, float w, float h) {
        bw::UiRect& rect = bw::UiRect::Create(parent, "Element");
        rect.SetAnchors({0, 0}, {0, 0});
        rect.SetPivot({0, 0});
        rect.SetSizeDelta({w, h});
        rect.SetAnchoredPosition({x, y});
        return rect;
    }
    // Sets no sprite, so the image is a plain rectangle of one colour, with no soft or rounded
    // edges to disturb the coverage counts.
    bw::Image& Fill(bw::UiRect& rect, Color color) {
        auto& image = rect.Owner().AddComponent<bw::Image>();
        image.color = color;
        return image;
    }
    // Turns a rectangle measured from the lower left into picture rows counted from the top: with
    // a height of 960, y 420 and h 120 become rows 420 to 540. It uses the fixture's Height, so it
    // does not suit a frame drawn at another size.
    PixelRect Pixels(float x, float y, float w, float h) {
        return PictureChecks::FromScreen(x, y, w, h, Height);
    }

    // Points into the scene, which owns the object; it stays null when the fixture skips.
    bw::SceneObject* canvas = nullptr;
};

// All three channels must be dark, so strong colours do not pass: the prize's 0x40A0FF has little
// red but full blue.
bool IsInk(Color c) {
    return c.r < 0.35f && c.g < 0.35f && c.b < 0.35f;
}

TEST_F(UiRenderTest, TextDrawsDarkGlyphsInsideItsRectangle) {
    bw::UiRect& panel = Element(*canvas, 70, 420, 400, 120);
    Fill(panel, Color::White());
    bw::UiRect& label = Element(panel.Owner(), 0, 0, 400, 120);
    auto& text = label.Owner().AddComponent<bw::Text>();
    text.text = "Hello, race!";
    text.fontSize = 48;
    text.color = Color::Black();
    text.alignment = bw::TextAnchor::MiddleCenter;
    const bw::FrameImage frame = Draw();

    // The lower bound fails when no text appears, the upper one when glyphs come out as solid
    // blocks.
    const double inside = PictureChecks::Coverage(frame, Pixels(70, 420, 400, 120), IsInk);
    EXPECT_GT(inside, 0.04);
    EXPECT_LT(inside, 0.5);
    // Nothing dark outside the panel, and the panel's white around the glyphs.
    EXPECT_EQ(PictureChecks::Coverage(frame, Pixels(0, 560, 540, 400), IsInk), 0.0);
    EXPECT_EQ(PictureChecks::Coverage(frame, Pixels(0, 0, 540, 400), IsInk), 0.0);
    EXPECT_GT(PictureChecks::ColourCoverage(frame, Pixels(70, 420, 400, 120), Color::White(), 0.02f), 0.4);
}

TEST_F(UiRenderTest, TextStaysCrispOnADenseScreen) {
    // The same text on a screen of twice the pixels, laid out at twice the scale: the glyphs
    // are made at the new pixel size, so their edges stay as thin as before.
    auto inkAndEdge = [&](int scale) {
        // Screen size, render target and canvas scale have to change together; then the panel
        // covers the same share of the picture at both scales and the two measurements can be
        // compared.
        bw::Screen::SetSize(Width * scale, Height * scale);
        renderer->SetTargetSize(Width * scale, Height * scale);
        canvas->GetComponent<bw::Canvas>()->scaleFactor = static_cast<float>(scale);
        const bw::FrameImage frame = Draw();
        const float k = static_cast<float>(scale);
        // Pixels() would flip y with the fixture's Height, which is wrong at scale 2, so the real
        // frame height is passed here.
        const PixelRect rect =
            PictureChecks::FromScreen(70.0f * k, 420.0f * k, 400.0f * k, 120.0f * k, frame.Height());
        // Ink is the dark core of the letters; the edge share counts the greys between it and the
        // white panel, where glyph borders are smoothed.
        const double ink = PictureChecks::Coverage(frame, rect, IsInk);
        const double edge =
            PictureChecks::Coverage(frame, rect, [](Color c) { return c.r >= 0.35f && c.r < 0.85f; });
        return std::pair{ink, edge};
    };
    bw::UiRect& panel = Element(*canvas, 70, 420, 400, 120);
    Fill(panel, Color::White());
    bw::UiRect& label = Element(panel.Owner(), 0, 0, 400, 120);
    auto& text = label.Owner().AddComponent<bw::Text>();
    text.text = "Crisp letters";
    text.fontSize = 40;
    text.color = Color::Black();
    text.alignment = bw::TextAnchor::MiddleCenter;
    const auto [ink1, edge1] = inkAndEdge(1);
    const auto [ink2, edge2] = inkAndEdge(2);
    EXPECT_NEAR(ink2, ink1, ink1 * 0.25) << "the same share of the rectangle is ink";
    // At twice the size strokes cover four times the pixels, but a smoothed border of constant
    // width only about twice as many, so edge over ink should drop to around half. Glyphs merely
    // stretched from the smaller size would have borders twice as wide and keep the ratio.
    EXPECT_LT(edge2 / ink2, edge1 / ink1) << "edges are thinner relative to the strokes";
}

TEST_F(UiRenderTest, ModelUnderAUiElementIsDrawnInsideItsRectangle) {
    bw::UiRect& card = Element(*canvas, 300, 100, 200, 240);
    Fill(card, Color::White());
    bw::SceneObject& model = card.Owner().CreateChild("Model");
    model.SetLayer(bw::Layers::UI);
    model.Node().SetLocalEulerAngles({20, 30, 0});
    // The box is only 0.03 units wide at this scale, so it can fill the card only if the renderer
    // fits the model to the rectangle.
    model.Node().SetLocalScale({0.01f, 0.01f, 0.01f});
    auto& meshRenderer = model.AddComponent<bw::MeshRenderer>();
    meshRenderer.mesh = bw::MeshBuilder::Box({3, 3, 3});
    meshRenderer.SetSharedMaterial(
        std::make_shared<bw::Material>("Product", bw::ShadingKind::Lit, Color::Hex(0xE03030)));

    const bw::FrameImage with = Draw();
    // Hiding the model alone keeps the card in both pictures, so the pixels that differ are
    // exactly those the model changed.
    model.SetActive(false);
    const bw::FrameImage without = Draw();

    const PixelRect changed = PictureChecks::DifferenceBounds(with, without);
    const PixelRect rect = Pixels(300, 100, 200, 240);
    ASSERT_FALSE(changed.Empty()) << "the model is drawn";
    EXPECT_GE(changed.x0, rect.x0);
    EXPECT_GE(changed.y0, rect.y0);
    EXPECT_LE(changed.x1, rect.x1);
    EXPECT_LE(changed.y1, rect.y1);
    // Whatever its own size, it fills a good part of the rectangle.
    const int area = (rect.x1 - rect.x0) * (rect.y1 - rect.y0);
    // A fifth of 200 by 240 is 9600 pixels.
    EXPECT_GT(PictureChecks::CountDiffering(with, without), area / 5);
    const int cx = (rect.x0 + rect.x1) / 2;
    const int cy = (rect.y0 + rect.y1) / 2;
    // A 10 by 10 patch evens out single pixels. The material's red exceeds its green by about
    // 0.69, so a margin of 0.3 leaves room for the shading to darken it.
    const Color middle = PictureChecks::Mean(with, PixelRect{cx - 5, cy - 5, cx + 5, cy + 5});
    EXPECT_GT(middle.r, middle.g + 0.3f) << "the red product, lit";
}

TEST_F(UiRenderTest, TextInsideAModelIsDrawnWithTheModel) {
    // A prize model with its amount written on a label inside it (a UI text under one of the
    // model's own nodes), shown in a card.
    bw::UiRect& card = Element(*canvas, 120, 300, 300, 300);
    Fill(card, Color::White());
    bw::SceneObject& model = card.Owner().CreateChild("Prize");
    model.SetLayer(bw::Layers::UI);
    auto& prizeRenderer = model.AddComponent<bw::MeshRenderer>();
    prizeRenderer.mesh = bw::MeshBuilder::Box({1, 1, 1});
    prizeRenderer.SetSharedMaterial(
        std::make_shared<bw::Material>("Gem", bw::ShadingKind::Unlit, Color::Hex(0x40A0FF)));
    bw::SceneObject& holder = model.CreateChild("Label");
    // The unit box ends at y -0.5 and z -0.5, so the label's centre hangs 0.25 below it and 0.1
    // beyond its face. Scaled by 0.004, the 260 by 80 rectangle measures 1.04 by 0.32 units and
    // stays wholly below the box.
    holder.Node().SetLocalPosition({0, -0.75f, -0.6f});
    holder.Node().SetLocalScale({0.004f, 0.004f, 0.004f});
    bw::UiRect& rect = bw::UiRect::Create(holder, "Amount");
    rect.SetSizeDelta({260, 80});
    auto& text = rect.Owner().AddComponent<bw::Text>();
    text.text = "88";
    text.fontSize = 64;
    text.fontStyle = bw::Text::FontStyle::Bold;
    text.color = Color::Black();
    text.alignment = bw::TextAnchor::MiddleCenter;

    const bw::FrameImage with = Draw();
    // Emptying the text leaves model and card as they are, so the second picture shows whether
    // either of them could pass as ink.
    text.text = "";
    const bw::FrameImage without = Draw();
    EXPECT_GT(PictureChecks::Coverage(with, Pixels(120, 300, 300, 150), IsInk), 0.01)
        << "the amount is drawn in the card, under the model where its label hangs";
    // The upper half of the card must be free of ink: text that ignored its node and was centred
    // on the card would reach into it.
    EXPECT_EQ(PictureChecks::Coverage(with, Pixels(120, 450, 300, 150), IsInk), 0.0);
    EXPECT_EQ(PictureChecks::Coverage(with, Pixels(0, 0, 540, 300), IsInk), 0.0)
        << "nothing outside the card";
    EXPECT_EQ(PictureChecks::Coverage(with, Pixels(0, 600, 540, 360), IsInk), 0.0);
    EXPECT_EQ(PictureChecks::Coverage(without, Pixels(120, 300, 300, 300), IsInk), 0.0);
}

TEST_F(UiRenderTest, ModelDrawsBetweenTheElementsBeforeAndAfterIt) {
    bw::UiRect& card = Element(*canvas, 170, 380, 200, 200);
    Fill(card, Color::White());
    bw::SceneObject& model = card.Owner().CreateChild("Model");
    model.SetLayer(bw::Layers::UI);
    auto& meshRenderer = model.AddComponent<bw::MeshRenderer>();
    meshRenderer.mesh = bw::MeshBuilder::Sphere(1, 24, 16);
    meshRenderer.SetSharedMaterial(
        std::make_shared<bw::Material>("Ball", bw::ShadingKind::Unlit, Color::Hex(0x2040E0)));
    // A badge drawn after the model covers its middle.
    bw::UiRect& badge = Element(*canvas, 250, 460, 40, 40);
    Fill(badge, Color::Hex(0x20C040));
    const bw::FrameImage frame = Draw();
    // In a 540 by 960 frame this region spans about x 254 to 281 and rows 470 to 490, inside the
    // badge at 250 to 290. Blue here would mean the model was drawn last.
    EXPECT_GT(
        PictureChecks::ColourCoverage(frame, Region{0.47f, 0.49f, 0.52f, 0.51f}, Color::Hex(0x20C040), 0.03f),
        0.9);
    // About x 216 to 238, left of the badge but still on the ball; white here would mean the card
    // had covered the model.
    EXPECT_GT(
        PictureChecks::ColourCoverage(frame, Region{0.40f, 0.47f, 0.44f, 0.53f}, Color::Hex(0x2040E0), 0.03f),
        0.5);
}

TEST_F(UiRenderTest, MaskClipsItsChildrenToItsRectangle) {
    bw::UiRect& mask = Element(*canvas, 100, 400, 200, 100);
    mask.Owner().AddComponent<bw::RectMask>();
    // Reaches from x 0 to 500, past the mask's 100 to 300 on both sides, so each edge has
    // something to clip.
    bw::UiRect& wide = Element(mask.Owner(), -100, 0, 500, 100);
    Fill(wide, Color::Hex(0xE020C0));
    const bw::FrameImage frame = Draw();
    EXPECT_GT(
        PictureChecks::ColourCoverage(frame, Region{0.2f, 0.49f, 0.54f, 0.53f}, Color::Hex(0xE020C0), 0.02f),
        0.98);
    // This region ends near x 97 and the next starts near 308, just outside the mask. The wide
    // tolerance makes even a partly blended trace of the colour count as a failure.
    EXPECT_EQ(PictureChecks::ColourCoverage(frame, Region{0, 0.4f, 0.18f, 0.6f}, Color::Hex(0xE020C0), 0.3f),
              0.0);
    EXPECT_EQ(PictureChecks::ColourCoverage(frame, Region{0.57f, 0.4f, 1, 0.6f}, Color::Hex(0xE020C0), 0.3f),
              0.0);
}

TEST_F(UiRenderTest, FillAmountCutsTheImage) {
    bw::UiRect& bar = Element(*canvas, 20, 460, 500, 40);
    auto& image = Fill(bar, Color::Hex(0x30D050));
    image.type = bw::Image::Type::Filled;
    image.fillMethod = bw::Image::FillMethod::Horizontal;
    // Half of 500 pixels from x 20 puts the cut at 270. The checks cover 25 to 245 and 275 to 515,
    // which keeps them clear of the cut itself.
    image.fillAmount = 0.5f;
    const bw::FrameImage frame = Draw();
    const Color green = Color::Hex(0x30D050);
    EXPECT_GT(PictureChecks::ColourCoverage(frame, Pixels(25, 465, 220, 30), green, 0.02f), 0.98);
    EXPECT_EQ(PictureChecks::ColourCoverage(frame, Pixels(275, 465, 240, 30), green, 0.2f), 0.0);
}

TEST_F(UiRenderTest, ChangedUiTexturesAreSentAgain) {
    // The whole texture has one colour, so filtering while it is enlarged cannot change the mean
    // that is measured.
    auto texture = std::make_shared<bw::Texture>("picture", 8, 8);
    auto paint = [&](Color c) {
        for (int y = 0; y < 8; ++y) {
            for (int x = 0; x < 8; ++x)
                texture->SetPixel(x, y, c);
        }
    };
    paint(Color{1, 0.5f, 0, 1});
    bw::UiRect& rect = Element(*canvas, 170, 380, 200, 200);
    rect.Owner().AddComponent<bw::RawImage>().texture = texture;
    // This draw has to come before the repaint: it makes the renderer take the first colours, so
    // the second draw shows whether the same texture object is sent again.
    const Color first = PictureChecks::Mean(Draw(), Region::Around({0.5f, 0.5f}, 0.05f));
    paint(Color{0, 0.4f, 1, 1});
    const Color second = PictureChecks::Mean(Draw(), Region::Around({0.5f, 0.5f}, 0.05f));
    EXPECT_LT(PictureChecks::Distance(first, Color{1, 0.5f, 0, 1}), 0.02f);
    EXPECT_LT(PictureChecks::Distance(second, Color{0, 0.4f, 1, 1}), 0.02f);
}

TEST_F(UiRenderTest, CameraCanvasesDrawUnderTheOverlays) {
    bw::SceneObject& cameraCanvas =
        MakeCanvas("Camera Canvas", 10, bw::Canvas::RenderMode::ScreenSpaceCamera);
    Fill(Element(cameraCanvas, 100, 300, 340, 360), Color::Hex(0x20B040));
    // Lies wholly within the green rectangle, so the middle of the frame is covered by both
    // canvases. The second check, around x 135, is left of the red one's edge at 200 and shows
    // that the camera canvas was drawn at all.
    Fill(Element(*canvas, 200, 400, 140, 160), Color::Hex(0xD03030));
    const bw::FrameImage frame = Draw();
    EXPECT_GT(PictureChecks::ColourCoverage(frame, Region::Around({0.5f, 0.5f}, 0.02f), Color::Hex(0xD03030),
                                            0.02f),
              0.98)
        << "the overlay is on top although the camera canvas sorts higher";
    EXPECT_GT(PictureChecks::ColourCoverage(frame, Region::Around({0.25f, 0.5f}, 0.02f), Color::Hex(0x20B040),
                                            0.02f),
              0.98);
}

}  // namespace
