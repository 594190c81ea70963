/*
 * Fills a scene with a fixed 3D world and a UI canvas, and hands back references to the parts that
 * callers look at. TestScene::Build runs BuildWorld and then BuildUi inside one SceneBuild; the
 * two exchange no data, each adding objects to the scene and storing handles in the same
 * TestScene. Small helpers create an object, place it, add its component and return a reference,
 * so the caller can adjust it or reach its owner. Positions, colours and particle seeds are
 * constants, so the starting scene is the same on each build.
 */
#include "tests/platform/render/gl/TestScene.h"

#include <memory>
#include <string>

#include "platform/core/Layers.h"
#include "platform/core/Scene.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleEffect.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/SkinnedMesh.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Outline.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/ShapePainter.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRect.h"
#include "platform/ui/UiShapes.h"
#include "tests/platform/render/SwellingMesh.h"

namespace bwtest {
namespace {

using bw::Color;
using bw::Vec2;
using bw::Vec3;

// Makes a new material on each call, so a caller that wants several objects to share one keeps the
// pointer, as the two road pieces do. A rim of 0 skips SetRim and leaves the material's own
// default.
std::shared_ptr<bw::Material> Lit(const std::string& name, unsigned rgb, float rim = 0.0f) {
    auto material = std::make_shared<bw::Material>(name, bw::ShadingKind::Lit, Color::Hex(rgb));
    if (rim > 0) material->SetRim(rim, Color::White());
    return material;
}

// The mesh and material are taken by value and moved into the renderer, so passing a named pointer
// such as `road` leaves the caller's copy usable for the next shape.
bw::MeshRenderer& Shape(bw::Scene& scene, const std::string& name, std::shared_ptr<bw::Mesh> mesh,
                        std::shared_ptr<bw::Material> material, Vec3 position, Vec3 euler = {0, 0, 0}) {
    bw::SceneObject& object = scene.CreateObject(name);
    object.Node().SetPosition(position);
    object.Node().SetEulerAngles(euler);
    auto& renderer = object.AddComponent<bw::MeshRenderer>();
    renderer.mesh = std::move(mesh);
    renderer.SetSharedMaterial(std::move(material));
    return renderer;
}

// Puts the character on BlobLayer, the one layer BuildWorld sets in shadowLayers; on another layer
// it would lose its blob shadow. `fat` is the weight of blend shape 0 of the swelling mesh, 45 for
// the player and 85 for the bot.
bw::SkinnedMesh& Blob(bw::Scene& scene, const std::string& name, unsigned rgb, Vec3 position, float fat) {
    bw::SceneObject& object = scene.CreateObject(name);
    object.SetLayer(TestScene::BlobLayer);
    object.Node().SetPosition(position);
    auto& skin = object.AddComponent<bw::SkinnedMesh>();
    skin.mesh = bwtest::SwellingMesh();
    skin.SetSharedMaterial(Lit(name + " skin", rgb, 0.3f));
    skin.SetBlendShapeWeight(0, fat);
    return skin;
}

// Both anchors are the same point, so the size delta is the element's full size, and the centred
// pivot makes `position` the offset of its centre from that anchor. The level pill, anchored at
// the top middle with position -110 and height 116, thus spans 52 to 168 units below the top edge.
bw::UiRect& Element(bw::SceneObject& parent, const std::string& name, Vec2 anchor, Vec2 position, Vec2 size) {
    bw::UiRect& rect = bw::UiRect::Create(parent, name);
    rect.SetAnchors(anchor, anchor);
    rect.SetPivot({0.5f, 0.5f});
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    return rect;
}

bw::Image& Picture(bw::UiRect& rect, bw::UiShape shape, Color color, bool sliced = true) {
    auto& image = rect.Owner().AddComponent<bw::Image>();
    image.sprite = bw::UiShapes::Get(shape);
    image.type = sliced ? bw::Image::Type::Sliced : bw::Image::Type::Simple;
    image.color = color;
    return image;
}

// Text may run past its rectangle sideways instead of wrapping, so a label stays on one line even
// when the rectangle is a little narrow. It is no raycast target, so it takes no pointer hits from
// what lies beneath.
bw::Text& Label(bw::UiRect& rect, const std::string& text, float size, Color color, bool bold = true) {
    auto& label = rect.Owner().AddComponent<bw::Text>();
    label.text = text;
    label.fontSize = size;
    label.color = color;
    label.fontStyle = bold ? bw::Text::FontStyle::Bold : bw::Text::FontStyle::Normal;
    label.alignment = bw::TextAnchor::MiddleCenter;
    label.horizontalOverflow = bw::Text::HorizontalOverflow::Overflow;
    label.raycastTarget = false;
    return label;
}

// A white capsule for the gauge over a character's head, at the bar's own proportions.
std::shared_ptr<bw::Sprite> BarSprite() {
    // The static runs the painter on the first call only; the gauge's back and fill, and later
    // scenes in the same process, share this one sprite and texture.
    static std::shared_ptr<bw::Sprite> sprite = [] {
        bw::ShapePainter painter(256, 48);
        painter.Fill(
            [](Vec2 p) {
                // Centre (128, 24) with half size (126, 22) leaves a 2 pixel margin inside the 256
                // by 48 texture, and a radius equal to the half height makes the ends fully round.
                return bw::ShapePainter::Box(p, {128, 24}, {126, 22}, 22);
            },
            Color::White());
        auto texture = std::make_shared<bw::Texture>("gauge bar", 256, 48);
        painter.CopyTo(*texture, 0, 0, 0, Color{1, 1, 1, 0});
        return std::make_shared<bw::Sprite>("gauge bar", texture);
    }();
    return sprite;
}

void BuildWorld(bw::Scene& scene, TestScene& parts) {
    bw::RenderSettings& look = scene.System<bw::RenderSettings>();
    look.ambientSkyColor = Color::Hex(0xCFE6FF);
    look.ambientGroundColor = Color::Hex(0x8C8FA8);
    look.fog = true;
    // The fog takes the colour of the lower sky, so distant ground fades into the horizon without
    // a visible edge.
    look.fogColor = Color::Hex(TestScene::SkyBottom);
    // The shapes, at most about 50 units from the camera, stay clear of the fog, while the far
    // road, which ends at z 340, runs on past the distance where the fog is complete.
    look.fogStart = 90.0f;
    look.fogEnd = 320.0f;
    // A mask with one bit per layer: layer 6 gives 1 << 6 = 64.
    look.shadowLayers = 1u << TestScene::BlobLayer;

    bw::SceneObject& cameraObject = scene.CreateObject("Main Camera");
    cameraObject.SetTag(bw::Camera::MainCameraTag);
    cameraObject.Node().SetPosition({0, 13, -14});
    // The direction is worked out from the camera's position, so the position has to be set first.
    // From (0, 13, -14) to (0, 1, 16) the view drops 12 over 30 units, about 22 degrees.
    cameraObject.Node().LookAt({0, 1, 16});
    auto& camera = cameraObject.AddComponent<bw::Camera>();
    camera.skyTopColor = Color::Hex(TestScene::SkyTop);
    camera.skyBottomColor = Color::Hex(TestScene::SkyBottom);
    camera.farClip = 600.0f;
    // Leaves out the UI layer alone. The card's 3D model is on that layer, so the world camera
    // does not draw it a second time among the world's objects.
    camera.cullingMask = ~(1u << bw::Layers::UI);
    parts.camera = &camera;

    bw::SceneObject& sun = scene.CreateObject("Sun");
    sun.Node().SetEulerAngles({50, -30, 0});
    auto& light = sun.AddComponent<bw::Light>();
    light.color = Color::Hex(0xFFF4E0);

    // The meadow lies at y -3, below the road's top at 0 and the water at -1.2, so neither is
    // hidden by the grass.
    Shape(scene, "Meadow", bw::MeshBuilder::PlaneGrid({900, 900}), Lit("Grass", TestScene::Grass),
          {0, -3, 100});
    auto road = Lit("Road", TestScene::Road);
    // Boxes are centred on their position: 5 high at y -2.5 puts the top at 0, and 120 long at z
    // 40 covers -20 to 100. The far piece covers 180 to 340, which leaves a gap of 80 for the
    // water centred at z 140. Moving one of the three means moving the others.
    Shape(scene, "Road", bw::MeshBuilder::Box({16, 5, 120}), road, {0, -2.5f, 40});
    Shape(scene, "Road Far", bw::MeshBuilder::Box({16, 5, 160}), road, {0, -2.5f, 260});
    auto stripe = Lit("Stripe", 0xFFF3E0);
    for (int i = 0; i < 10; ++i) {
        // The stripes start at z -10 and repeat every 11 units up to 89, so the last ends at 91,
        // short of the road's end at 100. Half of the 0.06 height stands above the road, which
        // keeps the two surfaces from flickering in one plane.
        Shape(scene, "Stripe", bw::MeshBuilder::Box({0.7f, 0.06f, 4}), stripe,
              {0, 0.0f, -10.0f + static_cast<float>(i) * 11.0f});
    }

    auto waterMaterial =
        std::make_shared<bw::Material>("Water", bw::ShadingKind::Water, Color::Hex(TestScene::Water));
    waterMaterial->SetColor("_DeepColor", Color::Hex(0x0B6FD6));
    auto& water =
        Shape(scene, "Water", bw::MeshBuilder::PlaneGrid({70, 80}, 35, 40), waterMaterial, {0, -1.2f, 140});
    parts.water = &water.Owner();

    // A height of 2.5 centred at y 1.25 stands exactly on the road; the ball is placed by the same
    // rule, radius 1.5 at y 1.5.
    auto& box = Shape(scene, "Red Box", bw::MeshBuilder::Box({2.5f, 2.5f, 2.5f}),
                      Lit("Red", TestScene::RedBox), {-4.5f, 1.25f, 14}, {0, 25, 0});
    parts.redBox = &box.Owner();
    Shape(scene, "Ball", bw::MeshBuilder::Sphere(1.5f, 32, 20), Lit("Blue", 0x4D8BFF, 0.2f),
          {4.8f, 1.5f, 24});
    Shape(scene, "Cone", bw::MeshBuilder::Cone(1.2f, 2.4f, 32), Lit("Yellow", 0xFFD84D), {-5, 1.2f, 32});
    Shape(scene, "Donut", bw::MeshBuilder::Torus(1.0f, 0.42f, 40, 20), Lit("Pink", 0xFF7AC8, 0.25f),
          {2.8f, 1.6f, 11}, {0, 30, 0});

    auto& player = Blob(scene, "Player", TestScene::Player, {0, 0, 4}, 45);
    auto& bot = Blob(scene, "Bot", 0x5CE1E6, {-3.5f, 0, 20}, 85);
    parts.player = &player;
    parts.bot = &bot;

    // The fat gauge over the player's head.
    bw::SceneObject& gauge = player.Owner().CreateChild("Gauge");
    gauge.Node().SetLocalPosition({0, 7.4f, 0});
    auto& back = gauge.AddComponent<bw::SpriteRenderer>();
    back.sprite = BarSprite();
    back.size = {3.2f, 0.6f};
    back.billboard = true;
    back.color = Color::Hex(0x2B2B45, 0.75f);
    bw::SceneObject& fillObject = gauge.CreateChild("Fill");
    // The back reaches from -1.6 to 1.6. The fill, 1.9 wide and centred at -0.55, starts at -1.5,
    // so it keeps a border of 0.1 on the left, the same as above and below. A new width needs a
    // new offset to hold that left edge.
    fillObject.Node().SetLocalPosition({-0.55f, 0, 0});
    auto& fill = fillObject.AddComponent<bw::SpriteRenderer>();
    fill.sprite = BarSprite();
    fill.size = {1.9f, 0.4f};
    fill.billboard = true;
    fill.color = Color::Hex(0x7CFF6B);
    // Back and fill lie at the same depth, so the sorting order is what puts the fill on top.
    fill.sortingOrder = 1;

    // Fart puffs behind the player.
    bw::SceneObject& puffObject = player.Owner().CreateChild("Puffs");
    puffObject.Node().SetLocalPosition({0, 1.6f, -1.6f});
    auto& puffs = puffObject.AddComponent<bw::ParticleEffect>();
    puffs.rateOverTime = 24;
    puffs.startLifetime = {0.8f, 1.3f};
    puffs.startSpeed = {2.5f, 4.0f};
    puffs.startSize = {1.0f, 1.6f};
    // Mostly towards -z and a little upwards, which is away from the player and towards the
    // camera.
    puffs.emitDirection = {0, 0.35f, -1};
    puffs.spreadAngle = 22;
    puffs.startColor = Color::Hex(0xD7F7B0, 0.8f);
    puffs.sizeOverLife = {{0, 0.6f}, {1, 2.2f}};
    puffs.colorOverLife = {{0, Color::White()}, {1, Color{1, 1, 1, 0}}};
    puffs.drag = 1.2f;
    // A fixed seed gives the same random puffs on each run, so pictures of the scene can be
    // compared.
    puffs.randomSeed = 7;
    parts.puffs = &puffs;

    // Sparkles around the donut.
    bw::SceneObject& sparkObject = scene.CreateObject("Sparkles");
    sparkObject.Node().SetPosition({2.8f, 2.2f, 11});
    auto& sparks = sparkObject.AddComponent<bw::ParticleEffect>();
    sparks.rateOverTime = 18;
    sparks.startLifetime = {0.5f, 0.9f};
    sparks.startSpeed = {1.5f, 3.0f};
    sparks.startSize = {0.35f, 0.6f};
    sparks.spreadAngle = 180;
    sparks.startColor = Color::Hex(0xFFE36B);
    sparks.colorOverLife = {{0, Color::White()}, {1, Color{1, 1, 1, 0}}};
    sparks.blend = bw::ParticleBlend::Additive;
    sparks.randomSeed = 11;
}

void BuildUi(bw::Scene& scene, TestScene& parts) {
    bw::SceneObject& canvasObject = scene.CreateObject("Canvas");
    canvasObject.SetLayer(bw::Layers::UI);
    auto& canvas = canvasObject.AddComponent<bw::Canvas>();
    // The sizes and positions below are in units of this 1080 by 1920 layout, not in screen
    // pixels.
    canvas.referenceResolution = {1080, 1920};
    parts.canvas = &canvasObject;
    const Color ink = Color::Hex(0x2E2A4F);

    bw::UiRect& pill = Element(canvasObject, "Level Pill", {0.5f, 1}, {0, -110}, {440, 116});
    Picture(pill, bw::UiShape::Rounded64, Color::Hex(0xFFFFFF, 0.95f));
    bw::UiRect& titleRect = Element(pill.Owner(), "Title", {0.5f, 0.5f}, {0, 0}, {400, 100});
    parts.title = &Label(titleRect, "LEVEL 3", 60, ink);
    parts.titlePill = &pill;

    bw::UiRect& bar = Element(canvasObject, "Progress", {0.5f, 1}, {0, -215}, {620, 34});
    Picture(bar, bw::UiShape::Rounded16, Color::Hex(0x1D2B53, 0.35f));
    // 612 by 26 inside 620 by 34 leaves a border of 4 units all round.
    bw::UiRect& fillRect = Element(bar.Owner(), "Fill", {0.5f, 0.5f}, {0, 0}, {612, 26});
    auto& fill = Picture(fillRect, bw::UiShape::Rounded16, Color::Hex(0x7CFF6B), false);
    // Replaces the type Picture has just set; the fill amount has an effect only with Filled. At
    // 0.45 the bar shows about 275 of its 612 units from the left.
    fill.type = bw::Image::Type::Filled;
    fill.fillMethod = bw::Image::FillMethod::Horizontal;
    fill.fillOrigin = bw::Image::Left;
    fill.fillAmount = 0.45f;
    parts.progressFill = &fill;

    bw::UiRect& gems = Element(canvasObject, "Score", {1, 1}, {-150, -250}, {230, 84});
    Picture(gems, bw::UiShape::Rounded32, Color::Hex(0x1D2B53, 0.55f));
    bw::UiRect& gem = Element(gems.Owner(), "Star", {0, 0.5f}, {44, 0}, {70, 70});
    Picture(gem, bw::UiShape::Star, Color::Hex(0xFFD23F), false);
    bw::UiRect& count = Element(gems.Owner(), "Count", {0.5f, 0.5f}, {30, 0}, {140, 70});
    Label(count, "125", 46, Color::White());

    bw::UiRect& play = Element(canvasObject, "Tap", {0.5f, 0}, {0, 520}, {800, 120});
    auto& tap = Label(play, "TAP TO PLAY", 84, Color::White());
    auto& outline = play.Owner().AddComponent<bw::Outline>();
    outline.effectColor = Color::Hex(0x2E2A4F, 0.85f);
    outline.effectDistance = {3, -3};
    (void)tap;

    // A product card showing a 3D model on the UI layer.
    bw::UiRect& card = Element(canvasObject, "Card", {0, 0}, {200, 250}, {300, 330});
    Picture(card, bw::UiShape::Rounded32, Color::Hex(0xFFFFFF, 0.92f));
    // The slot's lower edge is 55 units above the card's bottom and the price reaches up to 68, so
    // they overlap by 13. The price is created after the model and therefore drawn over it.
    bw::UiRect& slot = Element(card.Owner(), "Model Slot", {0.5f, 0.5f}, {0, 20}, {260, 260});
    parts.modelCard = &slot;
    bw::SceneObject& model = slot.Owner().CreateChild("Model");
    // The layer is set on the model itself, because the main camera's culling mask is tested
    // against the layer of the object being drawn.
    model.SetLayer(bw::Layers::UI);
    model.Node().SetLocalEulerAngles({0, 200, 0});
    auto& skin = model.AddComponent<bw::SkinnedMesh>();
    skin.mesh = bwtest::SwellingMesh();
    skin.SetSharedMaterial(Lit("Card skin", 0xFF8A65, 0.35f));
    skin.SetBlendShapeWeight(0, 60);
    parts.cardModel = &model;
    bw::UiRect& price = Element(card.Owner(), "Price", {0.5f, 0}, {0, 40}, {260, 56});
    Label(price, "250", 44, ink);

    // A strip of tiles clipped by its mask, as a scroll view shows them.
    bw::UiRect& strip = Element(canvasObject, "Strip", {1, 0}, {-250, 250}, {380, 150});
    Picture(strip, bw::UiShape::Rounded16, Color::Hex(0x1D2B53, 0.3f));
    strip.Owner().AddComponent<bw::RectMask>();
    parts.strip = &strip;
    const unsigned tiles[] = {0xFF6B8B, 0xFFC247, 0x52D6A4, 0x6B9BFF, 0xC17BFF};
    // Tile centres lie at 20, 160, 300, 440 and 580 in a strip 380 wide. The first tile spans -40
    // to 80 and is cut at the left edge, the next two are whole, and the last two start at 380 or
    // beyond and are masked away entirely.
    for (int i = 0; i < 5; ++i) {
        bw::UiRect& tile = Element(strip.Owner(), "Tile", {0, 0.5f},
                                   {20.0f + static_cast<float>(i) * 140.0f, 0}, {120, 120});
        Picture(tile, bw::UiShape::Rounded16, Color::Hex(tiles[i]));
    }
}

}  // namespace

// The SceneBuild lives until the function returns, so both halves are added within it and it has
// ended before the caller uses the handles.
TestScene TestScene::Build(bw::Scene& scene) {
    TestScene parts;
    bw::SceneBuild build(scene);
    BuildWorld(scene, parts);
    BuildUi(scene, parts);
    return parts;
}

}  // namespace bwtest
