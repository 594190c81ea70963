/*
 * Builds a course from its description and turns it into the text of a course file. BuildCourse
 * derives the geometry, lets Author hang the track, road, water, markers and finish under a
 * template's root, and saves that tree as JSON. Food takes another way: it is made directly as
 * JSON and put into the saved tree. CourseFileText then rounds the numbers and lays out the text.
 * The seed, the rounding and the fixed key order serve to make one description give one text,
 * which build-all relies on when it compares files.
 */
#include "tools/author/CourseBuilder.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <nlohmann/json.hpp>

#include "app/race/RaceDesign.h"
#include "art/race/CourseArt.h"
#include "art/race/RaceEffects.h"
#include "gameplay/EatContainer.h"
#include "gameplay/EatFinish.h"
#include "gameplay/EatSpawn.h"
#include "gameplay/ObjectInstance.h"
#include "gameplay/Path.h"
#include "gameplay/Water.h"
#include "platform/animation/AnimationController.h"
#include "platform/core/Layers.h"
#include "platform/core/Random.h"
#include "platform/core/Template.h"
#include "platform/curves/BezierCurve.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/MeshRenderer.h"

namespace author {
namespace {

using nlohmann::json;

// Water volumes reach this far down, so that whatever falls in stays inside for the rest of a race.
constexpr float WaterDepth = 2000.0f;

// Rebuilds the value from the bottom up, with floating-point numbers cut to three decimals;
// integers, strings, booleans and null pass through.
json Rounded(const json& value) {
    if (value.is_object()) {
        json out = json::object();
        for (auto it = value.begin(); it != value.end(); ++it)
            out[it.key()] = Rounded(it.value());
        return out;
    }
    if (value.is_array()) {
        json out = json::array();
        for (const json& item : value)
            out.push_back(Rounded(item));
        return out;
    }
    if (value.is_number_float()) {
        // Also removes the noise of widening a float: 0.1f arrives as 0.10000000149 and leaves as
        // 0.1.
        double r = std::round(value.get<double>() * 1000.0) / 1000.0;
        // After rounding, the smallest size besides zero is 0.001, so only zero is caught here,
        // including the negative zero that -0.0004 rounds to.
        if (std::abs(r) < 5e-4) r = 0.0;
        // Whole numbers become integers, so 2.0 is written as 2. The bound keeps the cast well
        // inside the range of long long and leaves infinity out.
        if (r == std::floor(r) && std::abs(r) < 1e9) return static_cast<long long>(r);
        return r;
    }
    return value;
}

// Objects one key a line ("name" first), lists of plain values on one line: short files that
// read and compare well.
void Write(std::string& out, const json& value, int depth) {
    // Two spaces a level, with the closing bracket one level further out. The opening bracket gets
    // no indent here, because the caller has already written the start of that line.
    const std::string indent(static_cast<std::size_t>(depth + 1) * 2, ' ');
    const std::string closing(static_cast<std::size_t>(depth) * 2, ' ');
    if (value.is_object()) {
        if (value.empty()) {
            out += "{}";
            return;
        }
        std::vector<std::string> keys;
        if (value.contains("name")) keys.push_back("name");
        // A json object yields its keys in sorted order, so the layout does not depend on the
        // order in which they were added.
        for (auto it = value.begin(); it != value.end(); ++it) {
            if (it.key() != "name") keys.push_back(it.key());
        }
        out += "{\n";
        for (std::size_t i = 0; i < keys.size(); ++i) {
            // Dumping the key as JSON adds the quotes and escapes special characters.
            out += indent + json(keys[i]).dump() + ": ";
            Write(out, value.at(keys[i]), depth + 1);
            out += i + 1 < keys.size() ? ",\n" : "\n";
        }
        out += closing + "}";
        return;
    }
    if (value.is_array()) {
        // A position such as [1, 0, 2.5] stays on one line; a single object or list among the
        // items spreads the whole list over several.
        const bool plain =
            std::all_of(value.begin(), value.end(), [](const json& item) { return item.is_primitive(); });
        if (value.empty() || plain) {
            out += "[";
            for (std::size_t i = 0; i < value.size(); ++i)
                out += (i ? ", " : "") + value[i].dump();
            out += "]";
            return;
        }
        out += "[\n";
        for (std::size_t i = 0; i < value.size(); ++i) {
            out += indent;
            Write(out, value[i], depth + 1);
            out += i + 1 < value.size() ? ",\n" : "\n";
        }
        out += closing + "]";
        return;
    }
    out += value.dump();
}

// Adds the parts of a course to a root object. It keeps only references, so the assets and the
// library must outlive it; BuildCourse uses it within one call.
class Author {
  public:
    Author(const app::RaceAssets& assets, const bw::AssetLibrary& library)
        : _assets(assets), _library(library) {}

    // A missing name stops the build with an exception, so no course is written with an empty
    // mesh, material or template.
    template <class T>
    std::shared_ptr<T> Asset(const char* name) const {
        auto found = _library.Find<T>(name);
        if (!found) throw std::runtime_error(std::string("the asset library has no '") + name + "'");
        return found;
    }

    // Position and heading are relative to the parent, and the heading is a turn in degrees about
    // the vertical axis.
    bw::SceneObject& Object(bw::SceneObject& parent, const std::string& name, bw::Vec3 position,
                            float heading) {
        bw::SceneObject& object = parent.CreateChild(name);
        object.Node().SetLocalPosition(position);
        object.Node().SetLocalEulerAngles({0, heading, 0});
        return object;
    }

    void Draw(bw::SceneObject& object, const char* mesh, const char* material) {
        auto& renderer = object.AddComponent<bw::MeshRenderer>();
        renderer.mesh = Asset<bw::Mesh>(mesh);
        renderer.materials = {Asset<bw::Material>(material)};
    }

    void Track(bw::SceneObject& root, const CourseGeometry& g) {
        bw::SceneObject& track = root.CreateChild("Track");
        auto& curve = track.AddComponent<bw::BezierCurve>();
        // Straight pieces between the waypoints: the path is the line the bots run.
        curve.autoHandleScale = 0.0f;
        track.AddComponent<Runtime::Path>();
        track.AddComponent<Runtime::EatSpawn>().curve = curve;
        // The geometry is a flat plan: its y becomes the world's z, and the height is added here.
        // An anchor at (10, 40) lands at x 10, z 40. The other parts follow the same rule.
        for (const bw::Vec2 a : g.anchors)
            curve.AddAnchorPoint({a.x, app::RaceDesign::RunHeight, a.y});
    }

    void Road(bw::SceneObject& root, const CourseGeometry& g) {
        bw::SceneObject& road = root.CreateChild("Road");
        // Boxes and wedges share one index, so a corner after "Road 0" is "Corner 1", and the
        // number leads back to the entry in g.road.
        for (std::size_t i = 0; i < g.road.size(); ++i) {
            const CoursePiece& p = g.road[i];
            const bool box = p.shape == PieceShape::Box;
            // The piece is centred half its thickness below p.top, which puts its upper face
            // exactly at p.top.
            bw::SceneObject& piece =
                Object(road, (box ? "Road " : "Corner ") + std::to_string(i),
                       {p.centre.x, p.top - 0.5f * CourseGeometry::RoadThickness, p.centre.y}, p.heading);
            piece.SetTag("Road");
            piece.Node().SetLocalScale({p.width, CourseGeometry::RoadThickness, p.length});
            auto& collider = piece.AddComponent<bw::BoxCollider>();
            if (box) {
                // Over the whole corner, beyond the drawn ends (in the piece's own units).
                collider.SetSize({1, 1, (p.length + p.colliderBack + p.colliderAhead) / p.length});
                // Shifts the longer collider so each end gets its own overhang. With length 20,
                // back 2 and ahead 4, the size is 26/20 = 1.3 and the centre 0.05, or 1 unit
                // forward: the collider runs from -12 to 14 where the drawn box runs from -10 to
                // 10. The length must not be zero.
                collider.SetCenter({0, 0, 0.5f * (p.colliderAhead - p.colliderBack) / p.length});
            } else {
                // A small block inside the wedge: the boxes' colliders already cover the corner.
                collider.SetSize({0.3f, 1, 0.3f});
                // Spans 0.1 to 0.4 of the piece's width and length, so it stays in the positive
                // quarter and off the edges.
                collider.SetCenter({0.25f, 0, 0.25f});
            }
            Draw(piece, box ? art::CourseArt::UnitBox : art::CourseArt::UnitWedge,
                 p.paint == 0 ? art::CourseArt::Road1 : art::CourseArt::Road2);
        }
    }

    void Sea(bw::SceneObject& root, const CourseGeometry& g) {
        bw::SceneObject& sea = root.CreateChild("Sea");
        for (std::size_t i = 0; i < g.water.size(); ++i) {
            const CoursePiece& p = g.water[i];
            bw::SceneObject& volume =
                Object(sea, "Water " + std::to_string(i), {p.centre.x, p.top, p.centre.y}, p.heading);
            auto& box = volume.AddComponent<bw::BoxCollider>();
            // A trigger reports what enters without holding it up, so things sink into the water.
            box.SetIsTrigger(true);
            box.SetSize({p.width, WaterDepth, p.length});
            // Half the depth below the origin, so the top face lies at p.top and the volume
            // reaches down from there.
            box.SetCenter({0, -0.5f * WaterDepth, 0});
            volume.AddComponent<Water>().splash = Asset<bw::Template>(art::RaceEffects::Splash);
            bw::SceneObject& surface = volume.CreateChild("Surface");
            // The scale sits on the child because scaling the volume would stretch its collider,
            // whose size is already in full units.
            surface.Node().SetLocalScale({p.width, 1, p.length});
            Draw(surface, art::CourseArt::WaterSurface, art::CourseArt::Water);
        }
    }

    void Markers(bw::SceneObject& root, const CourseGeometry& g) {
        bw::SceneObject& markers = root.CreateChild("Markers");
        for (std::size_t i = 0; i < g.markers.size(); ++i) {
            const CourseSpot& m = g.markers[i];
            bw::SceneObject& arrow =
                Object(markers, "Arrow " + std::to_string(i), {m.position.x, 0.02f, m.position.y}, m.heading);
            // Uses EatSpawn's own tag constant, so a change of the tag there reaches the markers
            // built here.
            arrow.SetTag(Runtime::EatSpawn::PathPointTag);
            arrow.Node().SetLocalScale({9, 1, 9});
            Draw(arrow, art::CourseArt::Arrow, art::CourseArt::Marker);
        }
    }

    void Finish(bw::SceneObject& root, const CourseGeometry& g) {
        const CourseSpot& f = g.finish;
        const float half = 0.5f * g.finishWidth;
        bw::SceneObject& finish =
            Object(root, "Finish", {f.position.x, app::RaceDesign::RunHeight, f.position.y}, f.heading);
        finish.SetLayer(bw::Layers::IgnoreRaycast);
        auto& line = finish.AddComponent<bw::BoxCollider>();
        line.SetIsTrigger(true);
        // Reaches past the posts on both sides. For a finish 30 wide the trigger ends at 20 from
        // the middle, while the posts stand at 18 and end at 19.25. In height it covers 6 below to
        // 18 above the run height.
        line.SetSize({g.finishWidth + 10.0f, 24.0f, 6.0f});
        line.SetCenter({0, 6.0f, 0});
        finish.AddComponent<bw::AnimationController>().controller =
            Asset<bw::AnimatorAsset>(art::RaceAnimators::FoodSpin);
        finish.AddComponent<EatFinish>().particle = Asset<bw::Template>(art::RaceEffects::FinishBurst);

        for (const float side : {-1.0f, 1.0f}) {
            bw::SceneObject& post =
                Object(finish, side < 0 ? "PostLeft" : "PostRight", {side * (half + 3.0f), 7.0f, 0}, 0);
            post.Node().SetLocalScale({2.5f, 20.0f, 2.5f});
            Draw(post, art::CourseArt::UnitBox, art::CourseArt::FinishPost);
        }
        bw::SceneObject& banner = Object(finish, "Banner", {0, 16.5f, 0}, 0);
        // Long enough to cover both posts: at a width of 30 it ends at 19.5, just outside them.
        banner.Node().SetLocalScale({g.finishWidth + 9.0f, 3.5f, 0.8f});
        Draw(banner, art::CourseArt::UnitBox, art::CourseArt::FinishBanner);
        // The name comes from RaceAnimators, as does the FoodSpin controller on the finish. The
        // trophy hangs below with its own scale, so this node stays unscaled.
        bw::SceneObject& spin = Object(finish, art::RaceAnimators::FoodVisual, {0, 24.0f, 0}, 0);
        bw::SceneObject& trophy = Object(spin, "Trophy", {0, 0, 0}, 0);
        trophy.Node().SetLocalScale({3.0f, 4.0f, 3.0f});
        Draw(trophy, art::CourseArt::UnitBox, art::CourseArt::Trophy);

        bw::SceneObject& fireworks =
            Object(root, "Fireworks", {f.position.x, 26.0f, f.position.y}, f.heading);
        // Right() depends on the heading that Object has just set, so the move must come after it.
        // A finish 30 wide puts the fireworks 35 units to the side of its middle.
        fireworks.Node().Translate(fireworks.Node().Right() * (half + 20.0f));
        auto& spawner = fireworks.AddComponent<ObjectInstance>();
        spawner.instance = Asset<bw::Template>(art::RaceEffects::Firework);
        spawner.StartTime = 0.5f;
        spawner.RepeatTime = 2.5f;
        spawner.DestroyTimeDelay = 2.0f;
    }

    // Food drawn from the registry like the editor's spreading step does, one copy per spot.
    json Food(const CourseGeometry& g, unsigned seed, const bw::ObjectTreeJson::Context& context) {
        // A throwaway host for the container, which needs an object to live on. It never becomes
        // part of the course.
        bw::Template holder("EatContainer");
        auto& container = holder.Root().AddComponent<Runtime::EatContainer>();
        container.eats = _assets.foods;
        // Restarts the random sequence right before the draws, so earlier use of the generator
        // cannot change which foods a seed gives.
        bw::Random::Seed(seed);
        json food = json::array();
        for (std::size_t i = 0; i < g.food.size(); ++i) {
            const CourseSpot& spot = g.food[i];
            const std::shared_ptr<bw::Template> meal = container.GetRandomEat();
            json copy = bw::ObjectTreeJson::Save(meal->Root(), context);
            // The index keeps names apart when the same food is drawn more than once.
            copy["name"] = meal->Name() + " " + std::to_string(i);
            copy["position"] = {spot.position.x, app::RaceDesign::RunHeight, spot.position.y};
            // Brings headings from -360 upwards into 0 to below 360: -90 becomes 270 and 360
            // becomes 0.
            copy["rotation"] = {0.0f, std::fmod(spot.heading + 360.0f, 360.0f), 0.0f};
            food.push_back(std::move(copy));
        }
        return food;
    }

  private:
    const app::RaceAssets& _assets;
    const bw::AssetLibrary& _library;
};

}  // namespace

// Both built and cleared courses get their text here, ending in a single line break.
std::string CourseFileText(const json& tree) {
    std::string text;
    Write(text, Rounded(tree), 0);
    return text + "\n";
}

BuiltCourse BuildCourse(const CourseDescription& description, const app::RaceAssets& assets,
                        const bw::ObjectTreeJson::Context& context) {
    // A context without a library falls back to the current one.
    const bw::AssetLibrary& library = context.assets ? *context.assets : bw::AssetLibrary::Current();
    Author author(assets, library);

    BuiltCourse built;
    built.geometry = CourseGeometry::From(description);
    bw::Template course(description.name);
    bw::SceneObject& root = course.Root();
    author.Track(root, built.geometry);
    author.Road(root, built.geometry);
    author.Sea(root, built.geometry);
    author.Markers(root, built.geometry);
    author.Finish(root, built.geometry);
    // Left empty as a placeholder, so the saved tree has an entry for the food to go into.
    root.CreateChild("Food");

    json tree = bw::ObjectTreeJson::Save(root, context);
    json food = author.Food(built.geometry, description.seed, context);
    // Counted before the list is moved into the tree, after which its size would no longer tell
    // the number.
    built.foodCount = static_cast<int>(food.size());
    // The food goes to the one "Food" child made above.
    for (json& child : tree["children"]) {
        // The search covers only the root's direct children, where the name is unique. It must
        // stop at the match, since the food list has been moved away.
        if (child["name"] == "Food") {
            child["children"] = std::move(food);
            break;
        }
    }
    built.text = CourseFileText(tree);
    return built;
}

}  // namespace author
