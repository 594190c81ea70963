/*
 * Turns a command line into one run of a course command and an exit code. Parse fills an Options
 * value, RunAuthor picks the command, and the command works through a Workshop, whose loaded
 * assets and context serve building, checking, loading and saving alike. Course files are written
 * by way of Write, which replaces a file only once its new text is complete. Errors travel as
 * exceptions up to RunAuthor, while a failed check or comparison is an ordinary return value of 1.
 */
#include "tools/author/AuthorCommands.h"

#include <filesystem>
#include <fstream>
#include <optional>
#include <ostream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "app/race/RaceAssets.h"
#include "app/race/RaceDesign.h"
#include "gameplay/EatSpawn.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "tools/author/CourseBuilder.h"
#include "tools/author/CourseCheck.h"

namespace author {
namespace {

namespace fs = std::filesystem;

struct Options {
    std::string command;
    std::vector<std::string> files;
    std::string output;
    // Both folders stay empty until Parse has seen all arguments; empty means "use the default".
    fs::path levels;
    fs::path descriptions;
    float speed = app::RaceDesign::PlayerForce;
    bool verify = false;
};

// Marks a mistake in the command line, as opposed to a failure of the work itself. It is also a
// std::exception, so its handler has to come before the general one.
class UsageError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

constexpr const char* Usage =
    "usage: breezeway-author build DESCRIPTION [-o FILE] | build-all [--verify] | check FILE... | check-all "
    "| "
    "clear FILE [-o FILE]  [--levels DIR] [--descriptions DIR] [--speed S]";

Options Parse(const std::vector<std::string>& args) {
    Options options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Takes the argument after the option and moves i onto it, so the loop does not read it
        // again as a command or file.
        auto value = [&]() -> const std::string& {
            if (i + 1 >= args.size()) throw UsageError(arg + " needs a value");
            return args[++i];
        };
        if (arg == "-o" || arg == "--output") {
            options.output = value();
        } else if (arg == "--levels") {
            options.levels = value();
        } else if (arg == "--descriptions") {
            options.descriptions = value();
        } else if (arg == "--speed") {
            try {
                options.speed = std::stof(value());
            } catch (const std::exception&) {
                // A missing value ends here too, because UsageError is itself a std::exception.
                throw UsageError("--speed needs a number");
            }
            // Written as "not above 0" so that NaN, which stof accepts and which fails every
            // comparison, is refused as well.
            if (!(options.speed > 0)) throw UsageError("--speed must be above 0");
        } else if (arg == "--verify") {
            options.verify = true;
        } else if (!arg.empty() && arg[0] == '-') {
            throw UsageError("unknown option " + arg);
        } else if (options.command.empty()) {
            // The first plain word is the command and later ones are files, so options may stand
            // before, between or after them.
            options.command = arg;
        } else {
            options.files.push_back(arg);
        }
    }
    // The levels folder must be settled first, since the descriptions default lies inside it:
    // "--levels x" alone gives x/descriptions.
    if (options.levels.empty()) options.levels = app::DefaultLevelsFolder();
    if (options.descriptions.empty()) options.descriptions = options.levels / "descriptions";
    return options;
}

// Reads the bytes unchanged, so a comparison with freshly built text is exact. A file that cannot
// be opened gives an empty text.
std::string Read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Writes beside the target and then renames over it, so a failed write leaves the old file as it
// was. The inner block closes the stream before the rename.
void Write(const fs::path& file, const std::string& text) {
    const fs::path temporary = file.string() + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << text;
        if (!out.flush()) throw std::runtime_error("'" + file.string() + "' could not be written");
    }
    fs::rename(temporary, file);
}

// The course file a description builds: its name in lower case.
fs::path CourseFileFor(const CourseDescription& description, const fs::path& levels) {
    std::string name = description.name;
    // The cast to unsigned char is needed because tolower is undefined for negative values, which
    // a plain char can hold. "Bay" gives bay.json.
    for (char& c : name)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return levels / (name + ".json");
}

// With the error code a missing folder counts as an empty one, and both end in the same message.
// Directory order is unspecified, so sorting keeps the output order steady between runs.
std::vector<fs::path> Descriptions(const fs::path& folder) {
    std::vector<fs::path> files;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder, error)) {
        if (entry.is_regular_file() && entry.path().extension() == ".txt") files.push_back(entry.path());
    }
    if (files.empty())
        throw std::runtime_error("no course descriptions (*.txt) in '" + folder.string() + "'");
    std::sort(files.begin(), files.end());
    return files;
}

// Owns the library and registry that its context points to. A copied or moved Workshop would still
// point into the first one, so each command makes its own and keeps it in place.
class Workshop {
  public:
    Workshop() {
        app::RaceAssetOptions options;
        options.loadCourses = false;
        options.makeSounds = false;
        // Loading fills the same library and registry that the context hands on, so names are
        // looked up among what was loaded here.
        options.library = &_library;
        options.registry = &_registry;
        _assets = app::LoadRaceAssets(options);
        _context = {&_registry, &_library};
    }

    BuiltCourse Build(const CourseDescription& description) const {
        return BuildCourse(description, _assets, _context);
    }
    const bw::ObjectTreeJson::Context& Context() const { return _context; }

  private:
    bw::AssetLibrary _library;
    bw::ComponentRegistry _registry;
    app::RaceAssets _assets;
    bw::ObjectTreeJson::Context _context;
};

int Build(const Options& options, std::ostream& out) {
    if (options.files.size() != 1) throw UsageError("build takes one description");
    const CourseDescription description = CourseDescription::Load(options.files[0]);
    const Workshop workshop;
    const BuiltCourse built = workshop.Build(description);
    // A file given with -o is used as written and is not placed under the levels folder.
    const fs::path file =
        options.output.empty() ? CourseFileFor(description, options.levels) : fs::path(options.output);
    Write(file, built.text);
    out << file.string() << ": " << built.geometry.anchors.size() << " waypoints, "
        << built.geometry.road.size() << " road pieces, " << built.geometry.water.size() << " water volumes, "
        << built.foodCount << " food\n";
    return 0;
}

int BuildAll(const Options& options, std::ostream& out) {
    const Workshop workshop;
    int differing = 0;
    for (const fs::path& source : Descriptions(options.descriptions)) {
        const CourseDescription description = CourseDescription::Load(source);
        const fs::path file = CourseFileFor(description, options.levels);
        const std::string text = workshop.Build(description).text;
        // A course file that does not exist yet counts as different: it is written, or reported
        // with --verify.
        const bool same = fs::exists(file) && Read(file) == text;
        if (options.verify) {
            out << file.filename().string() << (same ? ": up to date\n" : ": differs from its description\n");
            if (!same) ++differing;
        } else {
            // Files whose text already matches are not touched. The difference count grows only
            // with --verify, so a plain rebuild that wrote files still returns 0.
            if (!same) Write(file, text);
            out << file.filename().string() << (same ? ": unchanged\n" : ": written\n");
        }
    }
    return differing == 0 ? 0 : 1;
}

// A failed course does not stop the run: its problems are listed under its summary and the next
// file follows. One failure is enough for a result of 1.
int Check(const std::vector<fs::path>& files, float speed, std::ostream& out) {
    const Workshop workshop;
    int failed = 0;
    for (const fs::path& file : files) {
        const CourseCheckReport report = CheckCourseFile(file, workshop.Context(), speed);
        out << report.Summary() << "\n";
        for (const std::string& problem : report.problems)
            out << "  " << problem << "\n";
        if (!report.Passed()) ++failed;
    }
    return failed == 0 ? 0 : 1;
}

// Loads a course, makes a live copy in a scene, lets its EatSpawn component delete from that copy,
// and saves what remains. Without -o the source file itself is replaced.
int Clear(const Options& options, std::ostream& out) {
    if (options.files.size() != 1) throw UsageError("clear takes one course file");
    const Workshop workshop;
    const fs::path file = options.files[0];
    const auto course = bw::ObjectTreeJson::LoadTemplateFile(file, workshop.Context());
    // The two authoring commands run on the course in a scene of its own.
    bw::Scene scene("Authoring");
    bw::SceneObject& root = bw::Instantiate(course->Root(), scene);
    auto* spawn = root.GetComponentInChildren<Runtime::EatSpawn>();
    if (!spawn)
        throw std::runtime_error("'" + file.string() + "' has no food authoring helper (Runtime.EatSpawn)");
    spawn->DeletedProduct();
    spawn->DeletedPathPoint();
    const fs::path target = options.output.empty() ? file : fs::path(options.output);
    // Uses the same formatter as the builder, so the cleared file differs from a built one only in
    // content, not in layout.
    Write(target, CourseFileText(bw::ObjectTreeJson::Save(root, workshop.Context())));
    out << target.string() << ": food and path markers removed\n";
    return 0;
}

}  // namespace

// Returns 0 for success, 1 for failed work, a failed check or a difference, and 2 for a wrong
// command line, which also prints the usage text.
int RunAuthor(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    bw::LogCapture quiet;  // authoring logs go to the command's own output
    try {
        const Options options = Parse(args);
        if (options.command == "build") return Build(options, out);
        if (options.command == "build-all") return BuildAll(options, out);
        if (options.command == "check") {
            if (options.files.empty()) throw UsageError("check takes course files");
            return Check({options.files.begin(), options.files.end()}, options.speed, out);
        }
        if (options.command == "check-all")
            return Check(app::CourseFiles(options.levels), options.speed, out);
        if (options.command == "clear") return Clear(options, out);
        if (options.command == "-h" || options.command == "help") {
            out << Usage << "\n";
            return 0;
        }
        throw UsageError(options.command.empty() ? "no command given" : "unknown command " + options.command);
    } catch (const UsageError& error) {
        err << "breezeway-author: " << error.what() << "\n" << Usage << "\n";
        return 2;
    } catch (const std::exception& error) {
        err << "breezeway-author: " << error.what() << "\n";
        return 1;
    }
}

}  // namespace author
