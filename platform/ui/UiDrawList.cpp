/*
 * Flattens the canvases of a scene into one vertex list, one index list and batches. Build runs
 * the layout first, then walks each canvas depth first, passing inherited alpha and clipping down
 * by value. Each graphic that may be seen fills a shared scratch mesh, effects change it, and
 * Append moves it to screen pixels and either extends the last batch or opens a new one. Only the
 * last batch is ever extended, because joining an earlier one would change the drawing order.
 */
#include "platform/ui/UiDrawList.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <limits>

#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasRegistry.h"
#include "platform/ui/GlyphAtlas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Shadow.h"
#include "platform/ui/UiLayout.h"
#include "platform/ui/UiRect.h"

namespace bw {
namespace {

// Clamps before scaling, so colours above 1 saturate instead of wrapping round; 0.5 gives 127.5,
// rounded to 128.
std::uint8_t Byte(float v) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

}  // namespace

// Empties the lists but keeps their memory for the next build. The screen size stays, as Build
// sets it before the first Clear.
void UiDrawList::Clear() {
    _vertices.clear();
    _indices.clear();
    _batches.clear();
    _models.clear();
    _canvases.clear();
    _drawn = 0;
    _culled = 0;
    _breakBatch = false;
}

Mat4 UiDrawList::ScreenProjection() const {
    // The lower limit of 1 avoids a division by zero when the screen has no size.
    return glm::ortho(0.0f, std::max(1.0f, _screen.x), 0.0f, std::max(1.0f, _screen.y), -10000.0f, 10000.0f);
}

void UiDrawList::Build(Scene& scene) {
    // Positions must be settled first, as the walk reads rectangles and world matrices.
    UiLayout::Refresh(scene);
    _screen = Screen::Size();
    CanvasRegistry::Roots canvases(scene.System<CanvasRegistry>());
    // Glyphs asked for while building may fill the atlas and start it over; the places taken
    // before that are gone, so the list is made once more.
    for (int attempt = 0; attempt < 2; ++attempt) {
        const std::uint64_t generation = GlyphAtlas::Shared().Generation();
        Clear();
        for (Canvas* canvas : canvases) {
            // Taken before the canvas is added, so it is the index the new entry gets.
            _canvasIndex = static_cast<int>(_canvases.size());
            CanvasInfo info;
            info.canvas = canvas;
            info.renderMode = canvas->renderMode;
            info.sortingOrder = canvas->sortingOrder;
            info.scaleFactor = canvas->ScaleFactor();
            _canvases.push_back(info);
            UiDrawContext context;
            context.scaleFactor = info.scaleFactor;
            context.referencePixelsPerUnit = canvas->referencePixelsPerUnit;
            State state;
            // Starts as the whole screen with `clipped` unset, so no culling takes place until a
            // mask is met.
            state.clip = {0, 0, _screen.x, _screen.y};
            _breakBatch = true;
            Walk(canvas->Owner(), state, true, context);
        }
        if (GlyphAtlas::Shared().Generation() == generation) return;
    }
}

// `state` is a copy: what an object changes reaches its own graphics and descendants, not its
// siblings. An inactive object hides its whole subtree.
void UiDrawList::Walk(SceneObject& object, State state, bool isCanvasRoot, const UiDrawContext& context) {
    if (!object.ActiveInHierarchy()) return;
    const UiRect* rect = object.GetComponent<UiRect>();
    if (!rect && !isCanvasRoot) {
        // A model (or any other scene object) placed under a UI element: the renderer draws
        // it there, between what was drawn before and what comes after.
        ModelMarker marker;
        marker.object = &object;
        marker.rect = state.parentRect ? state.parentRect->ScreenRect() : Rectangle{};
        marker.clip = state.clip;
        marker.clipped = state.clipped;
        marker.afterBatches = _batches.size();
        marker.canvas = _canvasIndex;
        marker.alpha = state.alpha;
        _models.push_back(marker);
        // With 3 batches so far the marker says 3, and the next triangles must open a fourth.
        // Joining the third would draw them before the model.
        _breakBatch = true;
        // Children of the model are not walked.
        return;
    }

    // The canvas root may have no rectangle of its own.
    static const UiParts none;
    const UiParts& parts = rect ? rect->Parts() : none;
    if (parts.group && parts.group->Enabled()) {
        const CanvasGroup& group = *parts.group;
        // A group at 0.5 under one at 0.8 gives 0.4, or 0.5 when it ignores its parents.
        state.alpha = group.ignoreParentGroups ? group.alpha : state.alpha * group.alpha;
    }
    const Shadow* effects[UiParts::MaxEffects];
    int effectCount = 0;
    for (int i = 0; i < parts.effectCount; ++i) {
        if (parts.effects[i]->Enabled()) effects[effectCount++] = parts.effects[i];
    }
    const RectMask* mask = parts.mask && parts.mask->Enabled() ? parts.mask : nullptr;
    Graphic* graphics[UiParts::MaxGraphics];
    int graphicCount = 0;
    for (int i = 0; i < parts.graphicCount; ++i) {
        if (parts.graphics[i]->Enabled()) graphics[graphicCount++] = parts.graphics[i];
    }
    // Drawn before the mask is applied, so a mask does not clip graphics on its own object, only
    // its descendants.
    for (int i = 0; i < graphicCount; ++i)
        Draw(*graphics[i], effects, effectCount, state, context);

    if (mask) {
        // Nested masks can only narrow the clip.
        state.clip = state.clip.Intersect(mask->ClipRect());
        state.clipped = true;
    }
    state.parentRect = rect;
    SceneNode& node = object.Node();
    for (std::size_t i = 0; i < node.ChildCount(); ++i)
        Walk(node.Child(i).Owner(), state, false, context);
}

void UiDrawList::Draw(Graphic& graphic, const Shadow* const* effects, int effectCount, const State& state,
                      const UiDrawContext& context) {
    if (state.alpha <= 0) return;
    // Invisible surfaces (a transparent full-screen input catcher) cost nothing to draw.
    if (graphic.color.a * graphic.Tint().a <= 0 && effectCount == 0) return;
    if (state.clipped && (state.clip.width <= 0 || state.clip.height <= 0)) {
        ++_culled;
        return;
    }
    if (state.clipped) {
        // Cells scrolled out of view are left out before any geometry is made; effects may
        // reach a little beyond the rectangle.
        if (const UiRect* rect = graphic.GetRect()) {
            // The largest offset on either axis, used on all sides: distances (2, -3) and (1, 1)
            // give 3.
            float reach = 0;
            for (int i = 0; i < effectCount; ++i) {
                reach = std::max(reach, std::max(std::abs(effects[i]->effectDistance.x),
                                                 std::abs(effects[i]->effectDistance.y)));
            }
            const Rectangle r = rect->Rect();
            const Mat4& world = graphic.Node().LocalToWorld();
            Vec2 min{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
            Vec2 max = -min;
            // All four corners are needed because under rotation any of them can be the outermost.
            // The box around them may be larger than the element, so this test keeps some graphics
            // that Append drops later.
            for (const Vec2 corner :
                 {Vec2{r.x - reach, r.y - reach}, Vec2{r.x - reach, r.YMax() + reach},
                  Vec2{r.XMax() + reach, r.YMax() + reach}, Vec2{r.XMax() + reach, r.y - reach}}) {
                const Vec4 p = world * Vec4(corner.x, corner.y, 0.0f, 1.0f);
                min = glm::min(min, Vec2{p.x, p.y});
                max = glm::max(max, Vec2{p.x, p.y});
            }
            if (!Rectangle::FromMinMax(min, max).Overlaps(state.clip)) {
                ++_culled;
                return;
            }
        }
    }
    // The scratch mesh is reused for each graphic, so leftovers must go first.
    _mesh.Clear();
    graphic.PopulateMesh(_mesh, context);
    // Each effect works on the mesh as the one before it left it.
    for (int i = 0; i < effectCount; ++i)
        effects[i]->ModifyMesh(_mesh);
    if (_mesh.Empty()) return;
    const Color color = graphic.Tint();
    Append(_mesh, graphic.Node().LocalToWorld(), color, state);
}

void UiDrawList::Append(const UiMesh& mesh, const Mat4& world, Color tint, const State& state) {
    // Mesh indices count from 0, so they are shifted by the vertices already stored: with 100
    // present, index 2 becomes 102.
    const auto base = static_cast<std::uint32_t>(_vertices.size());
    Vec2 min{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
    Vec2 max{-std::numeric_limits<float>::max(), -std::numeric_limits<float>::max()};
    for (const UiVertex& v : mesh.vertices) {
        const Vec4 p = world * Vec4(v.position.x, v.position.y, 0.0f, 1.0f);
        const Vec2 screen{p.x, p.y};
        min = glm::min(min, screen);
        max = glm::max(max, screen);
        _vertices.push_back({screen,
                             v.uv,
                             {Byte(v.color.r * tint.r), Byte(v.color.g * tint.g), Byte(v.color.b * tint.b),
                              Byte(v.color.a * tint.a * state.alpha)}});
    }
    const Rectangle bounds = Rectangle::FromMinMax(min, max);
    // A second test on the real geometry, which need not match the rectangle tested in Draw.
    if (state.clipped && !bounds.Overlaps(state.clip)) {
        // Taking the vertices back is enough, as no index refers to them yet.
        _vertices.resize(base);
        ++_culled;
        return;
    }
    ++_drawn;
    for (const UiMesh::Segment& segment : mesh.segments) {
        if (segment.indexCount == 0) continue;
        // A renderer sets texture and clip once per batch, so all of these must match. A pending
        // break survives culled graphics until a batch is really opened.
        const bool merge = !_breakBatch && !_batches.empty() && _batches.back().texture == segment.texture &&
                           _batches.back().clipped == state.clipped && _batches.back().clip == state.clip &&
                           _batches.back().canvas == _canvasIndex;
        if (!merge) {
            Batch batch;
            batch.texture = segment.texture;
            batch.firstIndex = static_cast<std::uint32_t>(_indices.size());
            batch.clip = state.clip;
            batch.clipped = state.clipped;
            batch.canvas = _canvasIndex;
            _batches.push_back(std::move(batch));
            _breakBatch = false;
        }
        for (std::uint32_t i = 0; i < segment.indexCount; ++i) {
            _indices.push_back(base + mesh.indices[segment.firstIndex + i]);
        }
        // Indices are only ever appended, so a batch's range stays contiguous as it grows.
        _batches.back().indexCount += segment.indexCount;
    }
}

}  // namespace bw
