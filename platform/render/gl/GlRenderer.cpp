#include "platform/render/gl/GlRenderer.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <optional>
#include <vector>

#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleEffect.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/SkinnedMesh.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/gl/BlobShadows.h"
#include "platform/render/gl/FrameTarget.h"
#include "platform/render/gl/Frustum.h"
#include "platform/render/gl/GpuMeshCache.h"
#include "platform/render/gl/GpuTextureCache.h"
#include "platform/render/gl/LightRig.h"
#include "platform/render/gl/MeshPass.h"
#include "platform/render/gl/QuadPass.h"
#include "platform/render/gl/SceneCollector.h"
#include "platform/render/gl/SkyPass.h"
#include "platform/render/gl/UiPass.h"
#include "platform/render/gl/ViewParams.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiDrawList.h"
#include "platform/ui/UiRect.h"

namespace bw {
namespace {

// How much of its element's rectangle a UI model fills.
constexpr float ModelFill = 0.9f;
// Vertical, in degrees; DrawModel derives its camera distance from it.
constexpr float ModelFieldOfView = 30.0f;

Vec3 Rgb(Color c) {
    return {c.r, c.g, c.b};
}

// A box that holds a sprite's quad however a billboard turns to the camera.
Bounds SpriteBounds(const SpriteDraw& draw) {
    const SpriteRenderer& sprite = *draw.sprite;
    const Vec2 pivot = sprite.sprite ? sprite.sprite->pivot : Vec2{0.5f, 0.5f};
    const Vec2 size = sprite.size;
    const float x0 = -pivot.x * size.x;
    const float x1 = (1.0f - pivot.x) * size.x;
    const float y0 = -pivot.y * size.y;
    const float y1 = (1.0f - pivot.y) * size.y;
    if (sprite.billboard) {
        const Vec3 origin(draw.world[3]);
        const float reach = std::max(std::abs(x0), std::abs(x1)) * glm::length(Vec3(draw.world[0])) +
                            std::max(std::abs(y0), std::abs(y1)) * glm::length(Vec3(draw.world[1]));
        return {origin - Vec3(reach), origin + Vec3(reach)};
    }
    const Vec3 corners[4] = {Vec3(draw.world * Vec4(x0, y0, 0, 1)), Vec3(draw.world * Vec4(x0, y1, 0, 1)),
                             Vec3(draw.world * Vec4(x1, y1, 0, 1)), Vec3(draw.world * Vec4(x1, y0, 0, 1))};
    return Bounds::Of(corners);
}

// Something blended, drawn after the opaque world, farthest first.
struct Transparent {
    enum class Kind { Mesh, Sprite, Text, Particles } kind;
    // Position in the list of the collected contents that matches `kind`.
    std::size_t index;
    // Distance along the camera's forward axis, not in a straight line.
    float depth;
    // Breaks ties between equal depths: a sprite's sortingOrder, 0 for the other kinds.
    int order;
};

// Whether a view's camera draws objects on `layer`.
bool LayerDrawn(const ViewParams& view, int layer) {
    return layer >= 0 && layer < 32 && ((view.cullingMask >> layer) & 1u);
}

// How far in front of the view's camera `p` lies.
float ViewDepth(const ViewParams& view, Vec3 p) {
    return glm::dot(p - view.cameraPosition, view.cameraForward);
}

// The squared distance from the view's camera to the nearest point of `box` (0 inside it): a
// long road tile under the camera is near, however far its middle lies.
float NearDistance2(const ViewParams& view, const Bounds& box) {
    const Vec3 nearest = glm::clamp(view.cameraPosition, box.min, box.max);
    const Vec3 d = nearest - view.cameraPosition;
    return glm::dot(d, d);
}

// Whether a camera's clear fills every pixel of the picture with an opaque colour.
bool FillsColour(const Camera& camera) {
    return camera.clear == CameraClear::Sky || camera.clear == CameraClear::SolidColor;
}

}  // namespace

struct GlRenderer::Impl {
    explicit Impl(GlRendererOptions o) : options(o), target(o.samples) {}

    GlRendererOptions options;
    FrameTarget target;
    GpuTextureCache textures;
    GpuMeshCache meshes;
    MeshPass meshPass;
    QuadPass quads;
    SkyPass sky;
    UiPass ui;
    SceneCollector collector;
    SceneContents contents;
    SceneContents model;
    LightRig lights;
    std::vector<BlobShadow> shadows;
    std::vector<BlobShadow> noShadows;
    UiDrawList uiList;
    RenderStats stats;
    int width = 540;
    int height = 960;
    unsigned serial = 0;
    std::uint64_t frames = 0;
    // This frame's pass over the scene, with which what it draws is marked as seen.
    std::uint64_t pass = 0;
    // The opaque meshes this view draws, with their distance from the camera (squared).
    std::vector<std::pair<float, const MeshDraw*>> opaque;
    std::vector<const MeshDraw*> nearestFirst;
    std::vector<const MeshDraw*> water;
    std::vector<Transparent> transparent;

    void Render(Scene& scene);
    ViewParams LookOf(const Scene& scene, Scene& mutableScene) const;
    void DrawCamera(Camera& camera, const ViewParams& look);
    void DrawWorld(const ViewParams& view, const SceneContents& what, const std::vector<BlobShadow>& discs,
                   bool cull, const Camera* skyCamera = nullptr);
    void SortMeshes(const ViewParams& view, const SceneContents& what, bool cull);
    void DrawOpaque(const ViewParams& view);
    void DrawShadows(const ViewParams& view, const std::vector<BlobShadow>& discs);
    void DrawWater(const ViewParams& view);
    void DrawTransparent(const ViewParams& view, const SceneContents& what, bool cull);
    // Where a UI model is drawn: its element's rectangle in target pixels and the part of it
    // that may be drawn.
    struct ModelFrame {
        int x0 = 0;
        int y0 = 0;
        int x1 = 0;
        int y1 = 0;
        Rectangle clip;
        float Aspect() const { return static_cast<float>(x1 - x0) / static_cast<float>(y1 - y0); }
    };
    void DrawModel(const UiDrawList::ModelMarker& marker, const ViewParams& look);
    Bounds ModelBounds(const Mat4& toRoot) const;
    std::optional<ModelFrame> FrameOf(const UiDrawList::ModelMarker& marker) const;
    void PlaceModel(const SceneObject& root, const Mat4& toRoot, const Bounds& local,
                    const ModelFrame& frame);
    ViewParams ModelView(const ViewParams& look, float aspect, float alpha);
};

// Fills in what all views of a frame share; camera fields are left to the caller. Render passes
// the same scene twice, because building default settings takes a non-const one.
ViewParams GlRenderer::Impl::LookOf(const Scene& scene, Scene& mutableScene) const {
    ViewParams look;
    const RenderSettings* found = scene.FindSystem<RenderSettings>();
    const RenderSettings defaults(mutableScene);
    // A scene without RenderSettings gets the class's default values.
    const RenderSettings& settings = found ? *found : defaults;
    look.ambientSky = Rgb(settings.ambientSkyColor) * settings.ambientIntensity;
    look.ambientGround = Rgb(settings.ambientGroundColor) * settings.ambientIntensity;
    look.fog = settings.fog;
    look.fogColor = Rgb(settings.fogColor);
    look.fogStart = settings.fogStart;
    look.fogEnd = settings.fogEnd;
    look.time = static_cast<float>(Time::UnscaledNow());
    return look;
}

void GlRenderer::Impl::Render(Scene& scene) {
    stats = {};
    target.Resize(width, height);
    target.BindForDrawing();
    glDisable(GL_SCISSOR_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);

    pass = scene.BeginDrawPass();
    collector.Collect(scene, contents);
    lights.Build(contents.lights);
    BlobShadows::Find(contents, shadows);
    const ViewParams look = LookOf(scene, scene);

    const std::vector<Camera*> cameras = Camera::AllCameras(scene);
    // Blending keeps the picture's alpha; it is 1 wherever an opaque fill has been.
    bool filled = cameras.empty();
    if (cameras.empty()) {
        // Nothing looks at the world: the screens still draw over the default sky.
        const Camera defaults;
        sky.Draw(defaults.skyTopColor, defaults.skyBottomColor);
    }
    for (Camera* camera : cameras) {
        DrawCamera(*camera, look);
        filled = filled || FillsColour(*camera);
    }
    stats.cameras = static_cast<int>(cameras.size());

    uiList.Build(scene);
    ui.Upload(uiList);
    const Vec2 size{static_cast<float>(width), static_cast<float>(height)};
    auto drawModel = [&](const UiDrawList::ModelMarker& marker) { DrawModel(marker, look); };
    ui.Draw(uiList, Canvas::RenderMode::ScreenSpaceCamera, size, textures, stats, drawModel);
    ui.Draw(uiList, Canvas::RenderMode::ScreenSpaceOverlay, size, textures, stats, drawModel);

    if (!filled) {
        // No camera filled the picture: what was there before may have any alpha. The frame is
        // opaque whatever is left in its alpha channel.
        glDisable(GL_SCISSOR_TEST);
        glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_TRUE);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    }

    target.Finish(options.present);
    glBindVertexArray(0);
    glUseProgram(0);
    textures.EndFrame();
    meshes.EndFrame();
    ++frames;
}

void GlRenderer::Impl::DrawCamera(Camera& camera, const ViewParams& look) {
    camera.aspect = static_cast<float>(width) / static_cast<float>(std::max(1, height));
    glViewport(0, 0, width, height);
    glDepthMask(GL_TRUE);
    switch (camera.clear) {
        case CameraClear::Sky:
            // The sky is drawn after the opaque world, where it left the picture open.
            glClear(GL_DEPTH_BUFFER_BIT);
            break;
        case CameraClear::SolidColor: {
            const Color c = camera.backgroundColor;
            glClearColor(c.r, c.g, c.b, 1.0f);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            break;
        }
        case CameraClear::DepthOnly:
            glClear(GL_DEPTH_BUFFER_BIT);
            break;
        case CameraClear::Nothing:
            break;
    }
    ViewParams view = look;
    view.view = camera.ViewMatrix();
    view.projection = camera.ProjectionMatrix();
    view.viewProjection = view.projection * view.view;
    const SceneNode& node = camera.Node();
    view.cameraPosition = node.Position();
    view.cameraRight = node.Right();
    view.cameraUp = node.Up();
    view.cameraForward = node.Forward();
    view.cullingMask = camera.cullingMask;
    view.skyColor = glm::mix(Rgb(camera.skyBottomColor), Rgb(camera.skyTopColor), 0.35f);
    view.serial = ++serial;
    DrawWorld(view, contents, shadows, true, camera.clear == CameraClear::Sky ? &camera : nullptr);
}

// The opaque world near to far (each pixel shaded about once), the sky of `skyCamera` behind it, then
// the shadows, water and transparent things over them.
void GlRenderer::Impl::DrawWorld(const ViewParams& view, const SceneContents& what,
                                 const std::vector<BlobShadow>& discs, bool cull, const Camera* skyCamera) {
    SortMeshes(view, what, cull);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    DrawOpaque(view);
    if (skyCamera) {
        sky.Draw(skyCamera->skyTopColor, skyCamera->skyBottomColor, true);
        meshPass.Reset();
    }
    DrawShadows(view, discs);
    DrawWater(view);
    DrawTransparent(view, what, cull);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

// The meshes the view draws, into the opaque, water and transparent lists; opaque ones near to
// far, so that the depth test spares the software rasteriser the hidden pixels' shading.
void GlRenderer::Impl::SortMeshes(const ViewParams& view, const SceneContents& what, bool cull) {
    const Frustum frustum(view.viewProjection);
    opaque.clear();
    water.clear();
    transparent.clear();
    for (std::size_t i = 0; i < what.meshes.size(); ++i) {
        const MeshDraw& m = what.meshes[i];
        if (!LayerDrawn(view, m.layer)) continue;
        if (cull && !frustum.Intersects(m.bounds)) {
            ++stats.culled;
            continue;
        }
        m.renderer->Owner().MarkSeen(pass);
        if (m.material->Kind() == ShadingKind::Water) {
            water.push_back(&m);
        } else if (m.material->IsTransparent()) {
            transparent.push_back({Transparent::Kind::Mesh, i, ViewDepth(view, m.bounds.Center()), 0});
        } else {
            opaque.emplace_back(NearDistance2(view, m.bounds), &m);
        }
    }
    std::sort(opaque.begin(), opaque.end(), [](const auto& a, const auto& b) {
        if (a.first != b.first) return a.first < b.first;
        if (a.second->material != b.second->material) return a.second->material < b.second->material;
        return a.second->mesh->get() < b.second->mesh->get();
    });
}

void GlRenderer::Impl::DrawOpaque(const ViewParams& view) {
    meshPass.Reset();
    nearestFirst.clear();
    for (const auto& [distance, m] : opaque)
        nearestFirst.push_back(m);
    meshPass.DrawOpaque(nearestFirst, view, lights, meshes, textures, stats);
}

// The blob shadows, on the opaque ground and below the water.
void GlRenderer::Impl::DrawShadows(const ViewParams& view, const std::vector<BlobShadow>& discs) {
    bool anyShadow = false;
    for (const BlobShadow& disc : discs) {
        if (!LayerDrawn(view, disc.layer)) continue;
        if (!anyShadow) quads.Begin(view, textures, stats);
        anyShadow = true;
        quads.AddShadow(disc);
    }
    if (anyShadow) quads.Flush(true);
}

// Water surfaces, far to near.
void GlRenderer::Impl::DrawWater(const ViewParams& view) {
    meshPass.Reset();
    std::sort(water.begin(), water.end(), [&](const MeshDraw* a, const MeshDraw* b) {
        return ViewDepth(view, a->bounds.Center()) > ViewDepth(view, b->bounds.Center());
    });
    for (const MeshDraw* m : water)
        meshPass.Draw(*m, view, lights.ForLayer(m->layer), meshes, textures, stats);
}

// Transparent meshes, sprites and particles together, far to near (then by sorting order),
// with runs of sprites and particles drawn as one batch of quads; sprites out of view are left
// out when culling, and what is drawn is marked as seen.
void GlRenderer::Impl::DrawTransparent(const ViewParams& view, const SceneContents& what, bool cull) {
    const Frustum frustum(view.viewProjection);
    for (std::size_t i = 0; i < what.sprites.size(); ++i) {
        const SpriteDraw& s = what.sprites[i];
        if (!LayerDrawn(view, s.layer)) continue;
        if (cull && !frustum.Intersects(SpriteBounds(s))) continue;
        s.sprite->Owner().MarkSeen(pass);
        transparent.push_back(
            {Transparent::Kind::Sprite, i, ViewDepth(view, Vec3(s.world[3])), s.sprite->sortingOrder});
    }
    for (std::size_t i = 0; i < what.texts.size(); ++i) {
        const TextDraw& t = what.texts[i];
        if (!LayerDrawn(view, t.layer)) continue;
        transparent.push_back({Transparent::Kind::Text, i, ViewDepth(view, Vec3(t.world[3])), 0});
    }
    for (std::size_t i = 0; i < what.particles.size(); ++i) {
        const ParticleDraw& p = what.particles[i];
        if (!LayerDrawn(view, p.layer)) continue;
        transparent.push_back({Transparent::Kind::Particles, i, ViewDepth(view, p.position), 0});
    }
    std::stable_sort(transparent.begin(), transparent.end(), [](const Transparent& a, const Transparent& b) {
        if (a.depth != b.depth) return a.depth > b.depth;
        return a.order < b.order;
    });
    bool quadsOpen = false;
    for (const Transparent& t : transparent) {
        if (t.kind == Transparent::Kind::Mesh) {
            if (quadsOpen) quads.Flush();
            quadsOpen = false;
            const MeshDraw& m = what.meshes[t.index];
            meshPass.Draw(m, view, lights.ForLayer(m.layer), meshes, textures, stats);
            continue;
        }
        if (!quadsOpen) {
            quads.Begin(view, textures, stats);
            meshPass.Reset();
            quadsOpen = true;
        }
        if (t.kind == Transparent::Kind::Sprite) {
            quads.AddSprite(what.sprites[t.index]);
        } else if (t.kind == Transparent::Kind::Text) {
            quads.AddText(what.texts[t.index]);
        } else {
            quads.AddParticles(what.particles[t.index]);
        }
    }
    if (quadsOpen) quads.Flush();
}

// The model's own shape, in the space of its root before the root's turn: a turntable turn
// about the up axis keeps its height and its round width, so its size stays put. A label
// inside the model is part of what has to fit.
Bounds GlRenderer::Impl::ModelBounds(const Mat4& toRoot) const {
    Bounds local;
    bool any = false;
    auto add = [&](const Bounds& b) {
        if (any) {
            local.Encapsulate(b);
        } else {
            local = b;
            any = true;
        }
    };
    for (const MeshDraw& m : model.meshes)
        add((m.skin ? Bounds::Of(m.skin->RenderPositions()) : (*m.mesh)->GetBounds())
                .Transformed(toRoot * m.world));
    for (const TextDraw& t : model.texts) {
        const UiRect* rect = t.text->GetRect();
        if (!rect) continue;
        const Rectangle r = rect->Rect();
        Bounds b{Vec3(t.world * Vec4(r.x, r.y, 0, 1)), Vec3(t.world * Vec4(r.x, r.y, 0, 1))};
        b.Encapsulate(Vec3(t.world * Vec4(r.XMax(), r.YMax(), 0, 1)));
        b.Encapsulate(Vec3(t.world * Vec4(r.x, r.YMax(), 0, 1)));
        b.Encapsulate(Vec3(t.world * Vec4(r.XMax(), r.y, 0, 1)));
        add(b.Transformed(toRoot));
    }
    return any ? local : Bounds{{-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}};
}

// The element's rectangle in target pixels and the part of it that may be drawn (inside its
// mask and the picture); nothing when no pixel is left.
std::optional<GlRenderer::Impl::ModelFrame> GlRenderer::Impl::FrameOf(
    const UiDrawList::ModelMarker& marker) const {
    const Vec2 screen = uiList.ScreenSize();
    const Vec2 k{screen.x > 0 ? static_cast<float>(width) / screen.x : 1.0f,
                 screen.y > 0 ? static_cast<float>(height) / screen.y : 1.0f};
    ModelFrame frame;
    frame.x0 = static_cast<int>(std::floor(marker.rect.x * k.x));
    frame.y0 = static_cast<int>(std::floor(marker.rect.y * k.y));
    frame.x1 = static_cast<int>(std::ceil(marker.rect.XMax() * k.x));
    frame.y1 = static_cast<int>(std::ceil(marker.rect.YMax() * k.y));
    if (frame.x1 <= frame.x0 || frame.y1 <= frame.y0) return std::nullopt;
    Rectangle clip{static_cast<float>(frame.x0), static_cast<float>(frame.y0),
                   static_cast<float>(frame.x1 - frame.x0), static_cast<float>(frame.y1 - frame.y0)};
    if (marker.clipped) {
        clip = clip.Intersect(
            {marker.clip.x * k.x, marker.clip.y * k.y, marker.clip.width * k.x, marker.clip.height * k.y});
    }
    frame.clip = clip.Intersect({0, 0, static_cast<float>(width), static_cast<float>(height)});
    if (frame.clip.width < 1 || frame.clip.height < 1) return std::nullopt;
    return frame;
}

// Fits the model into a frame one unit tall in front of a narrow perspective camera.
void GlRenderer::Impl::PlaceModel(const SceneObject& root, const Mat4& toRoot, const Bounds& local,
                                  const ModelFrame& frame) {
    const Vec3 size = local.Size();
    const float tall = std::max(size.y, 1e-4f);
    const float round = std::max(std::sqrt(size.x * size.x + size.z * size.z), 1e-4f);
    const float fit = ModelFill * std::min(1.0f / tall, frame.Aspect() / round);
    const Mat4 place = glm::scale(Mat4(1.0f), Vec3(fit)) * glm::mat4_cast(root.Node().LocalRotation()) *
                       glm::translate(Mat4(1.0f), -local.Center()) * toRoot;
    for (MeshDraw& m : model.meshes)
        m.world = place * m.world;
    for (SpriteDraw& s : model.sprites)
        s.world = place * s.world;
    // The frame is one unit tall across the element's rectangle: a text's glyphs are made at
    // the size they come out on screen.
    for (TextDraw& t : model.texts) {
        t.world = place * t.world;
        const float unitsToPixels = glm::length(Vec3(t.world[1])) * static_cast<float>(frame.y1 - frame.y0);
        t.pixelScale = std::clamp(unitsToPixels, 0.25f, 4.0f);
    }
    const float rootScale = std::max(std::abs(root.Node().LossyScale().x), 1e-6f);
    for (ParticleDraw& p : model.particles) {
        p.transform = place;
        p.sizeScale = fit / rootScale;
        p.position = Vec3(place * Vec4(p.position, 1.0f));
    }
}

// The narrow camera in front of the placed model, without fog, faded with its element.
ViewParams GlRenderer::Impl::ModelView(const ViewParams& look, float aspect, float alpha) {
    const float distance = 0.5f / std::tan(glm::radians(ModelFieldOfView) * 0.5f);
    const float depth = 2.0f * std::max(1.0f, aspect);
    ViewParams view = look;
    view.fog = false;
    view.view = glm::translate(Mat4(1.0f), Vec3{0, 0, distance});
    view.projection = glm::perspectiveLH_NO(glm::radians(ModelFieldOfView), aspect,
                                            std::max(0.05f, distance - depth), distance + depth);
    view.viewProjection = view.projection * view.view;
    view.cameraPosition = {0, 0, -distance};
    view.cameraRight = {1, 0, 0};
    view.cameraUp = {0, 1, 0};
    view.cameraForward = {0, 0, 1};
    view.cullingMask = ~0u;
    view.alpha = std::clamp(alpha, 0.0f, 1.0f);
    view.serial = ++serial;
    return view;
}

void GlRenderer::Impl::DrawModel(const UiDrawList::ModelMarker& marker, const ViewParams& look) {
    SceneObject* root = marker.object.Get();
    if (!root || marker.rect.width <= 0 || marker.rect.height <= 0) return;
    collector.CollectModel(*root, model);
    if (model.meshes.empty() && model.sprites.empty() && model.particles.empty() && model.texts.empty())
        return;
    const std::optional<ModelFrame> frame = FrameOf(marker);
    if (!frame) return;
    const Mat4 toRoot = glm::inverse(root->Node().LocalToWorld());
    PlaceModel(*root, toRoot, ModelBounds(toRoot), *frame);
    const ViewParams view = ModelView(look, frame->Aspect(), marker.alpha);

    glViewport(frame->x0, frame->y0, frame->x1 - frame->x0, frame->y1 - frame->y0);
    glEnable(GL_SCISSOR_TEST);
    glScissor(static_cast<GLint>(frame->clip.x), static_cast<GLint>(frame->clip.y),
              static_cast<GLsizei>(frame->clip.width), static_cast<GLsizei>(frame->clip.height));
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    DrawWorld(view, model, noShadows, false);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_DEPTH_TEST);
    glViewport(0, 0, width, height);
}

GlRenderer::GlRenderer(GlRendererOptions options) : _impl(std::make_unique<Impl>(options)) {}

GlRenderer::~GlRenderer() = default;

void GlRenderer::SetTargetSize(int width, int height) {
    // Takes effect at the next Render, which resizes the buffers; at least 1 x 1.
    _impl->width = std::max(1, width);
    _impl->height = std::max(1, height);
}

Vec2 GlRenderer::TargetSize() const {
    return {static_cast<float>(_impl->width), static_cast<float>(_impl->height)};
}

void GlRenderer::Render(Scene& scene) {
    _impl->Render(scene);
}

FrameImage GlRenderer::ReadFrame() const {
    // Before the first Render this is an empty picture, and SaveScreenshot then throws
    // ImageFileError.
    return _impl->target.Read();
}

void GlRenderer::SaveScreenshot(const std::filesystem::path& path) const {
    ReadFrame().SavePng(path);
}

const RenderStats& GlRenderer::Stats() const {
    // A reference to live state: the next Render resets and refills it.
    return _impl->stats;
}

const UiDrawList& GlRenderer::LastUiDrawList() const {
    return _impl->uiList;
}

int GlRenderer::Samples() const {
    // 0 before the first Render and whenever the target works without multisampling.
    return _impl->target.Samples();
}

std::uint64_t GlRenderer::FramesDrawn() const {
    return _impl->frames;
}

std::vector<std::string> GlRenderer::TakeErrors() {
    std::vector<std::string> errors;
    const std::vector<unsigned> held = _impl->target.TakeHeldErrors();
    // A lost context reports forever; a handful is all there is to know.
    for (std::size_t i = 0; i < 16; ++i) {
        const GLenum error = i < held.size() ? held[i] : glGetError();
        if (error == GL_NO_ERROR) break;
        switch (error) {
            case GL_INVALID_ENUM:
                errors.emplace_back("GL_INVALID_ENUM");
                break;
            case GL_INVALID_VALUE:
                errors.emplace_back("GL_INVALID_VALUE");
                break;
            case GL_INVALID_OPERATION:
                errors.emplace_back("GL_INVALID_OPERATION");
                break;
            case GL_INVALID_FRAMEBUFFER_OPERATION:
                errors.emplace_back("GL_INVALID_FRAMEBUFFER_OPERATION");
                break;
            case GL_OUT_OF_MEMORY:
                errors.emplace_back("GL_OUT_OF_MEMORY");
                break;
            default:
                errors.emplace_back("GL error " + std::to_string(error));
                break;
        }
    }
    return errors;
}

}  // namespace bw
