#include "app/Program.h"

#include <exception>
#include <ostream>

#include "app/ProgramOptions.h"
#include "app/StoreCommand.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/SettingsStore.h"
#include "platform/storage/StorageError.h"

namespace app {
namespace {

int PlayHeadless(const ProgramOptions& options) {
    bw::Engine engine;
    engine.Scenes().Register("Main", [](bw::Scene&) {});
    engine.Scenes().LoadNow("Main");
    const double seconds = options.seconds.value_or(1.0);
    engine.RunFor(seconds, bw::Engine::DefaultStep);
    bw::Log::Info("Ran " + std::to_string(bw::Time::FrameCount()) + " frames headless");
    return 0;
}

}  // namespace

int RunProgram(int argc, const char* const* argv, std::ostream& out, std::ostream& err) {
    ParseResult parsed = ParseCommandLine(argc, argv);
    if (!parsed.options) {
        (parsed.toStderr ? err : out) << parsed.output;
        return parsed.exitCode;
    }
    const ProgramOptions& options = *parsed.options;
    try {
        bw::DataFolder::Use(bw::DataFolder::Resolve(options.dataDir));
        const auto& folder = bw::DataFolder::Path();
        bw::SettingsStore store(folder / "settings.sqlite3");
        bw::SettingsStore::SetActive(&store);

        if (options.command != Command::Play) {
            bw::Log::SetConsole(false);
            return RunStoreCommand(options, store, out, err);
        }

        bw::Log::SetFile((folder / "breezeway.log").string());
        bw::Random::Seed(options.seed);
        const int status = PlayHeadless(options);
        store.Save();
        bw::Log::SetFile("");
        return status;
    } catch (const bw::StorageError& error) {
        err << "breezeway: " << error.what() << "\n";
        return 1;
    } catch (const std::exception& error) {
        err << "breezeway: " << error.what() << "\n";
        return 1;
    }
}

}  // namespace app
