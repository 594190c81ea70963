// The shipped courses and their authoring: every course loads and passes the check, every one
// is what its description builds, and the check and the description reader catch the faults
// they are there for.

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "app/race/RaceAssets.h"
#include "gameplay/Eat.h"
#include "gameplay/EatSpawn.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Scene.h"
#include "tests/support/TempFolder.h"
#include "tools/author/AuthorCommands.h"
#include "tools/author/CourseBuilder.h"
#include "tools/author/CourseCheck.h"
#include "tools/author/CourseDescription.h"
#include "tools/author/CourseGeometry.h"

namespace {

namespace fs = std::filesystem;

// The assets courses are built from, in a library of their own (no sounds: none is needed).
struct Workshop {
    bw::AssetLibrary library;
    bw::ComponentRegistry registry;
    app::RaceAssets assets;
    // The options point at this object's own library and registry, which exist before the
    // constructor body runs. Both are declared before `assets`, so they also outlive it on
    // destruction.
    Workshop() {
        app::RaceAssetOptions options;
        options.loadCourses = false;
        options.makeSounds = false;
        options.library = &library;
        options.registry = &registry;
        assets = app::LoadRaceAssets(options);
    }
    // Holds pointers to the members, so a context may be used only while its Workshop lives.
    bw::ObjectTreeJson::Context Context() const { return {&registry, &library}; }
};

// Loaded on the first call and then shared by the tests of the process, so the assets are read
// once. It is handed out as const because a change made by one test would reach the next.
const Workshop& Shop() {
    static const Workshop shop;
    return shop;
}

// Binary mode keeps the bytes as they are on disk, which the comparison with a built course needs.
// A file that cannot be opened reads as an empty string, which then fails the caller's JSON parse
// or comparison.
std::string Read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

fs::path Levels() {
    return app::DefaultLevelsFolder();
}

// Takes a course as text, so a test can check a changed or freshly built one without writing a
// file. The loaded template is a temporary that lives until CheckCourse has returned. Text that is
// not JSON throws.
author::CourseCheckReport CheckText(const std::string& text) {
    return author::CheckCourse(
        *bw::ObjectTreeJson::LoadTemplate(nlohmann::json::parse(text), Shop().Context()), 50.0f);
}

// Matches part of a problem's text, so a test fixes the telling words and not the names and
// numbers around them.
bool Mentions(const author::CourseCheckReport& report, const std::string& words) {
    for (const std::string& problem : report.problems) {
        if (problem.find(words) != std::string::npos) return true;
    }
    return false;
}

TEST(CourseFilesTest, EveryShippedCourseLoadsAndPassesTheCheck) {
    const auto files = app::CourseFiles(Levels());
    // Without a least count, an empty folder would pass, since the loop below would check nothing.
    ASSERT_GE(files.size(), 8u);
    for (const fs::path& file : files) {
        const author::CourseCheckReport report = author::CheckCourseFile(file, Shop().Context(), 50.0f);
        EXPECT_TRUE(report.Passed()) << report.Summary() << "\n" << testing::PrintToString(report.problems);
        EXPECT_GE(report.waterVolumes, 2) << file;
        EXPECT_GE(report.flights, 1) << file << ": every course has something to fly over";
    }
}

TEST(CourseFilesTest, TheCoursesGrowHarderFromAShortFirstOne) {
    std::vector<author::CourseCheckReport> reports;
    for (const fs::path& file : app::CourseFiles(Levels())) {
        reports.push_back(author::CheckCourseFile(file, Shop().Context(), 50.0f));
    }
    const author::CourseCheckReport& first = reports.front();
    EXPECT_EQ(first.flights, 1) << "one small pond";
    EXPECT_LE(first.longestFlight, 50.0f);
    // Each later course is compared with the first only; the ones between may come in any order of
    // length.
    for (std::size_t i = 1; i < reports.size(); ++i)
        EXPECT_GT(reports[i].pathLength, first.pathLength);
    EXPECT_GE(reports.back().flights, 5) << "the last course is the hardest";
    EXPECT_GT(reports.back().longestFlight, 200.0f);
}

TEST(CourseFilesTest, EveryCourseIsWhatItsDescriptionBuilds) {
    std::size_t descriptions = 0;
    for (const auto& entry : fs::directory_iterator(Levels() / "descriptions")) {
        if (entry.path().extension() != ".txt") continue;
        ++descriptions;
        const author::CourseDescription description = author::CourseDescription::Load(entry.path());
        const author::BuiltCourse built = author::BuildCourse(description, Shop().assets, Shop().Context());
        // The course file is named after the description's name in lower case, not after the
        // description file: a name of "Course01" leads to course01.json.
        std::string name = description.name;
        for (char& c : name)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        // Compares whole texts, so a difference in spacing, key order or number format fails as
        // well as one in the course itself.
        EXPECT_EQ(built.Text(), Read(Levels() / (name + ".json"))) << entry.path() << " builds another file";
    }
    // The loop starts from the descriptions and would never notice a course that has none; the
    // equal counts catch that.
    EXPECT_EQ(descriptions, app::CourseFiles(Levels()).size());
}

TEST(CourseFilesTest, TheCheckFindsFoodInWaterAndUntaggedRoad) {
    const std::string course = Read(Levels() / "course01.json");
    nlohmann::json tree = nlohmann::json::parse(course);
    for (nlohmann::json& group : tree["children"]) {
        if (group["name"] == "Food") group["children"][0]["position"] = {0, -10, 320};  // into the pond
        if (group["name"] == "Road") group["children"][1].erase("tag");
    }
    // Both faults go into one tree, so the check must carry on after its first finding and report
    // the two together.
    const author::CourseCheckReport report = CheckText(tree.dump());
    EXPECT_FALSE(report.Passed());
    EXPECT_TRUE(Mentions(report, "is inside water")) << testing::PrintToString(report.problems);
    EXPECT_TRUE(Mentions(report, "looks like road but is not tagged"))
        << testing::PrintToString(report.problems);
}

// Numbers a course cannot hold (a waypoint far outside the world, a collider of a negative or
// enormous size) are refused when the course is read, naming the file, the field and the value;
// the authoring check reports them as its one problem instead of running a ride on them.
TEST(CourseFilesTest, NumbersOutsideTheirRangeAreRefusedWithTheFileTheFieldAndTheValue) {
    // `mentions` are the parts the load error must contain. The second one is also looked for in
    // the authoring check's problem, so a case needs at least two.
    struct Case {
        const char* what;
        std::function<void(nlohmann::json& tree)> change;
        std::vector<std::string> mentions;
    };
    // The return type is spelled out because a deduced one would return a copy, and the changes
    // would never reach the tree. A missing group throws, so a renamed one fails the test instead
    // of leaving the course unchanged.
    auto child = [](nlohmann::json& tree, const std::string& name) -> nlohmann::json& {
        for (nlohmann::json& group : tree["children"])
            if (group["name"] == name) return group;
        throw std::runtime_error("no " + name);
    };
    const Case cases[] = {
        {"a waypoint at z = 1e30",
         [&](nlohmann::json& tree) {
             // 1e30 still fits a float, whose largest value is about 3.4e38, so only a limit on
             // positions can refuse it.
             child(tree, "Track")["children"][2]["position"] = {0, 0, 1e30};
         },
         {"course.json", "Point", "position", "1e+30"}},
        {"a box collider of size [-1, -1e38, 1]",
         [&](nlohmann::json& tree) {
             child(tree, "Road")["children"][0]["components"][0]["fields"]["size"] = {-1, -1e38, 1};
         },
         {"course.json", "Road", "size", "-1e+38"}},
        {"a box collider of a negative size",
         [&](nlohmann::json& tree) {
             child(tree, "Road")["children"][0]["components"][0]["fields"]["size"] = {1, -2, 1};
         },
         {"course.json", "BoxCollider.size", "(1, -2, 1)", "positive"}},
        {"a road scaled beyond the world",
         [&](nlohmann::json& tree) {
             nlohmann::json& road = child(tree, "Road")["children"][1];
             road["scale"] = {120, 4, 9e5};
             // Neither the scale nor the size is beyond a float; it is their product along z, 9e5
             // * 3 = 2.7e6, that makes the collider enormous. The size therefore has to be judged
             // together with the scale.
             road["components"][0]["fields"]["size"] = {1, 1, 3};
         },
         {"course.json", "BoxCollider.size", "world"}},
        {"a float too large for a float",
         [&](nlohmann::json& tree) {
             // Above the largest float, so this number has to be refused before a narrowed value
             // is used.
             child(tree, "Road")["position"] = {0, 1e39, 0};
         },
         {"course.json", "Road.position", "1e+39"}},
    };
    bwtest::TempFolder folder;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Parsed afresh for each case, so that the tree holds one fault and the message can be
        // about nothing else.
        nlohmann::json tree = nlohmann::json::parse(Read(Levels() / "course01.json"));
        c.change(tree);
        const fs::path file = folder / "course.json";
        // The stream is a temporary: it is flushed and closed at the end of this statement, before
        // the file is loaded below. Truncating drops the previous case's text.
        std::ofstream(file, std::ios::trunc) << tree.dump();
        try {
            app::LoadCourseFile(file, Shop().Context());
            ADD_FAILURE() << "loaded";
        } catch (const bw::SceneDataError& error) {
            for (const std::string& words : c.mentions)
                EXPECT_NE(std::string(error.what()).find(words), std::string::npos) << error.what();
        }
        const author::CourseCheckReport report = author::CheckCourseFile(file, Shop().Context(), 50.0f);
        // An assertion, not an expectation, because the next line indexes the first problem and
        // must not run on an empty list.
        ASSERT_EQ(report.problems.size(), 1u) << testing::PrintToString(report.problems);
        EXPECT_NE(report.problems[0].find(c.mentions[1]), std::string::npos) << report.problems[0];
    }
}

TEST(CourseFilesTest, TheCheckRidesTheCourseAsARacerWould) {
    struct Case {
        const char* what;
        const char* description;
        const char* problem;
    };
    // The expected text depends on the lengths given: in the last case two roads are 80 long,
    // under the 100 that its message names as the least distance.
    const Case cases[] = {
        {"a gap longer than a full gauge", "name T\nroad 400 food 4\ngap 160\nroad 200\nfinish 200",
         "runs out of fat"},
        {"nothing to fly over", "name T\nroad 400 food 2\nroad 300\nfinish 200", "cannot be lost"},
        {"waypoints too close",
         "name T\nroad 300 food 3\nroad 80 turn 20\nroad 80 turn -20\nwater 40\nroad 200\nfinish 200",
         "apart (100 to 250 wanted)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto description = author::CourseDescription::Parse(c.description);
        const author::BuiltCourse built = author::BuildCourse(description, Shop().assets, Shop().Context());
        // Checks the text the builder would write, so the course passes through the loader just as
        // a file does. Other problems may be reported beside the expected one.
        const author::CourseCheckReport report = CheckText(built.Text());
        EXPECT_TRUE(Mentions(report, c.problem)) << testing::PrintToString(report.problems);
    }
    // And a fair course passes.
    const auto fair =
        author::CourseDescription::Parse("name T\nroad 300 food 3\nwater 60\nroad 200 food 2\nfinish 200");
    // Guards against a check that complains about everything, which would satisfy the cases above.
    EXPECT_TRUE(CheckText(author::BuildCourse(fair, Shop().assets, Shop().Context()).Text()).Passed());
}

// The drawn road of a course: each piece's top as a polygon on the ground.
std::vector<std::vector<bw::Vec2>> RoadTops(const author::CourseGeometry& g) {
    // Corners are listed in order around each piece, as InsidePolygon needs to walk its edges.
    std::vector<std::vector<bw::Vec2>> tops;
    for (const author::CoursePiece& p : g.road) {
        const float r = glm::radians(p.heading);
        // Heading 0 gives along (0, 1) and right (1, 0); heading 90 gives along (1, 0) and right
        // (0, -1). Headings thus turn from y towards x.
        const bw::Vec2 along{std::sin(r), std::cos(r)}, right{along.y, -along.x};
        if (p.shape == author::PieceShape::Box) {
            const bw::Vec2 a = along * (0.5f * p.length), b = right * (0.5f * p.width);
            tops.push_back({p.centre - a - b, p.centre - a + b, p.centre + a + b, p.centre + a - b});
        } else {
            // For a piece that is not a box, `centre` is the corner with the right angle, not the
            // middle: one leg runs `width` to the right and the other `length` along the heading.
            tops.push_back({p.centre, p.centre + right * p.width, p.centre + along * p.length});
        }
    }
    return tops;
}

bool InsidePolygon(const std::vector<bw::Vec2>& polygon, bw::Vec2 point) {
    // Inside when on the same side of every edge (the pieces are convex).
    float sign = 0.0f;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const bw::Vec2 a = polygon[i], b = polygon[(i + 1) % polygon.size()];
        // The sign tells the side of the edge. In the square (0,0), (1,0), (1,1), (0,1), the point
        // (0.5, 0.5) gives 0.5 for all four edges and is inside; (2, 0.5) gives 0.5 and then -1,
        // and is outside.
        const float cross = (b.x - a.x) * (point.y - a.y) - (b.y - a.y) * (point.x - a.x);
        // A point on the line of an edge counts as outside, so one on a seam between two pieces
        // would look like a hole. The caller's sample points avoid the seams for this reason.
        if (std::abs(cross) < 1e-4f) return false;
        // The first edge sets the side the others must agree with, so corners may run either way
        // round.
        if (sign == 0.0f) sign = cross;
        if ((cross > 0) != (sign > 0)) return false;
    }
    return true;
}

TEST(CourseFilesTest, TheDrawnRoadCoversEveryCourseOnceWithMitresAtTheBends) {
    std::size_t bends = 0;
    for (const auto& entry : fs::directory_iterator(Levels() / "descriptions")) {
        if (entry.path().extension() != ".txt") continue;
        SCOPED_TRACE(entry.path().filename().string());
        const auto g = author::CourseGeometry::From(author::CourseDescription::Load(entry.path()));
        const auto tops = RoadTops(g);
        const auto description = author::CourseDescription::Load(entry.path());
        for (const author::CourseEdge& edge : g.edges) {
            const author::Segment& segment = description.segments[edge.segment];
            // Only road segments are sampled; the others are meant to have no road drawn over
            // them.
            if (!segment.IsRoad()) continue;
            if (edge.turnOut != 0.0f) ++bends;
            const float r = glm::radians(edge.heading);
            const bw::Vec2 along{std::sin(r), std::cos(r)}, right{along.y, -along.x};
            // Points across the whole road (at odd offsets, off every seam), up to the bends.
            int holes = 0, doubles = 0;
            // Samples lie at 0.37, 3.47, 6.57 and so on along the edge. Each is computed from its
            // index, so rounding errors do not add up on a long edge.
            for (int i = 0; 0.37f + 3.1f * static_cast<float>(i) < edge.length; ++i) {
                const float s = 0.37f + 3.1f * static_cast<float>(i);
                // Twelve samples, from -0.47 to 0.443 of the road's width. The road's own sides
                // are at -0.5 and 0.5, so the samples stay within it.
                for (int j = 0; - 0.47f + 0.083f * static_cast<float>(j) < 0.47f; ++j) {
                    const float side = -0.47f + 0.083f * static_cast<float>(j);
                    const bw::Vec2 point = edge.from + along * s + right * (side * segment.width);
                    int covering = 0;
                    // Every piece of the course is tried, not just those of this edge, because
                    // near a bend the cover, or a second layer, may come from a neighbour's piece.
                    for (const auto& top : tops)
                        covering += InsidePolygon(top, point) ? 1 : 0;
                    holes += covering == 0;
                    doubles += covering > 1;
                }
            }
            EXPECT_EQ(holes, 0) << "holes in the road along the edge at " << edge.start;
            EXPECT_EQ(doubles, 0) << "road drawn twice along the edge at " << edge.start;
        }
    }
    // Shows that the test has met bends; straight roads alone would say nothing about mitres.
    EXPECT_GT(bends, 10u) << "the courses bend";
}

TEST(CourseFilesTest, TheCheckRefusesRoadTopsThatOverlapInOnePlane) {
    nlohmann::json tree = nlohmann::json::parse(Read(Levels() / "course02.json"));
    // The course must pass unchanged, so that the overlap reported later can only come from the
    // change below.
    ASSERT_TRUE(CheckText(tree.dump()).Passed());
    // A piece at a bend drawn on past the mitre, as boxes overlapped at the corners before.
    for (nlohmann::json& group : tree["children"]) {
        if (group["name"] != "Road") continue;
        for (nlohmann::json& piece : group["children"]) {
            if (piece["name"] == "Road 5") piece["scale"][2] = piece["scale"][2].get<float>() + 24.0f;
        }
    }
    const author::CourseCheckReport report = CheckText(tree.dump());
    EXPECT_FALSE(report.Passed());
    // Only the lengthened piece is named here; which neighbour it runs into is left open.
    EXPECT_TRUE(Mentions(report, "'Road 5' and")) << testing::PrintToString(report.problems);
    EXPECT_TRUE(Mentions(report, "overlap in one plane")) << testing::PrintToString(report.problems);
    // A step in height between the two is no overlap: the renderer can tell them apart.
    for (nlohmann::json& group : tree["children"]) {
        if (group["name"] != "Road") continue;
        for (nlohmann::json& piece : group["children"]) {
            // The tree still holds the lengthened piece, so the two overlap as before when seen
            // from above; only the height differs now.
            if (piece["name"] == "Road 5") piece["position"][1] = piece["position"][1].get<float>() + 0.2f;
        }
    }
    // Asks about this one problem and not for a pass, since the moved piece may be reported for
    // something else.
    EXPECT_FALSE(Mentions(CheckText(tree.dump()), "overlap in one plane"));
}

TEST(CourseFilesTest, DescriptionsThatCannotBeReadSayWhereAndWhy) {
    struct Case {
        const char* text;
        const char* message;
    };
    const Case cases[] = {
        {"road 100\nfinish 100", "has no 'name'"},
        {"name A\nwater 100\nfinish 100", "starts with road"},
        {"name A\nroad 100", "ends with 'finish'"},
        {"name A\nroad 100\nfinish 100\nroad 50", ":4: nothing follows the finish"},
        {"name A\nroad long\nfinish 100", ":2: the length must be a number, not 'long'"},
        {"name A\nroad 100 bend 30\nfinish 100", ":2: unknown option 'bend'"},
        {"name A\nroad 100\ngap 90 turn 20\nfinish 100", ":3: a gap is straight"},
        {"name A\nroad 100\nhill 40\nfinish 100", ":3: unknown line 'hill'"},
        {"name A\nroad -5\nfinish 100", "the length must be above 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        try {
            // The second argument is the name that messages must start with, in place of a file's
            // path.
            author::CourseDescription::Parse(c.text, "test.txt");
            ADD_FAILURE() << "read without complaint";
        } catch (const author::CourseDescriptionError& error) {
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
            // Searching backwards from position 0 can match only at the start, so this tests for a
            // prefix.
            EXPECT_EQ(std::string(error.what()).rfind("test.txt", 0), 0u) << error.what();
        }
    }
}

TEST(CourseFilesTest, TheAuthoringToolVerifiesBuildsChecksAndClears) {
    std::ostringstream out, err;
    EXPECT_EQ(author::RunAuthor({"build-all", "--verify"}, out, err), 0) << out.str() << err.str();
    EXPECT_EQ(author::RunAuthor({"check-all"}, out, err), 0) << out.str();
    // Three exit codes are told apart in this test: 0 for success, 1 for a course that fails its
    // check and 2 for an unknown command.
    EXPECT_EQ(author::RunAuthor({"frobnicate"}, out, err), 2);
    EXPECT_NE(err.str().find("usage: breezeway-author"), std::string::npos);

    bwtest::TempFolder folder;
    const fs::path copy = folder / "course01.json";
    // "clear" rewrites the file it is given, so it works on a copy and the shipped course stays as
    // it is.
    fs::copy_file(Levels() / "course01.json", copy);
    EXPECT_EQ(author::RunAuthor({"clear", copy.string()}, out, err), 0) << err.str();
    const auto cleared = bw::ObjectTreeJson::LoadTemplateFile(copy, Shop().Context());
    bw::Scene scene("Cleared");
    // The searches below work on a scene's objects, so the cleared template has to be instantiated
    // first.
    bw::Instantiate(cleared->Root(), scene);
    EXPECT_TRUE(scene.FindObjectsOf<Runtime::Eat>().empty());
    EXPECT_TRUE(scene.FindObjectsWithTag(Runtime::EatSpawn::PathPointTag).empty());
    EXPECT_FALSE(scene.FindObjectsWithTag("Road").empty()) << "the rest of the course stays";

    // A stream of its own, so that output of the earlier commands cannot satisfy the search below.
    std::ostringstream checked;
    EXPECT_EQ(author::RunAuthor({"check", copy.string()}, checked, err), 1) << "a course without food fails";
    EXPECT_NE(checked.str().find("the course has no food"), std::string::npos) << checked.str();
}

}  // namespace
