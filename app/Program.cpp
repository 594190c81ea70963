#include "app/Program.h"

#include <exception>
#include <ostream>

#include "app/GameServices.h"
#include "app/ProgramOptions.h"
#include "app/StoreCommand.h"
#include "app/harness/HeadlessRace.h"
#include "app/harness/PointerScript.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/ObjectTreeJson.h"
#include "platform/storage/SettingsStore.h"
#include "platform/storage/StorageError.h"

namespace app {
namespace {

// The store that store commands work on, active while they run.
class ActiveStore {
  public:
    explicit ActiveStore(bw::SettingsStore& store) { bw::SettingsStore::SetActive(&store); }
    ~ActiveStore() { bw::SettingsStore::SetActive(nullptr); }
    ActiveStore(const ActiveStore&) = delete;
    ActiveStore& operator=(const ActiveStore&) = delete;
};

// The race without a window: the autopilot or a pointer script steers, the report says what
// happened.
int PlayHeadless(const ProgramOptions& options, std::ostream& out) {
    HeadlessRaceOptions race;
    race.seconds = options.seconds;
    race.seed = options.seed;
    race.autoplay = options.autoplay;
    race.inputFile = options.inputFile;
    race.reportFile = options.reportFile;
    return PlayHeadlessRace(race, out);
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
        if (options.command != Command::Play) {
            bw::DataFolder::Use(bw::DataFolder::Resolve(options.dataDir));
            bw::SettingsStore store(bw::DataFolder::Path() / "settings.sqlite3");
            const ActiveStore active(store);
            bw::Log::SetConsole(false);
            return RunStoreCommand(options, store, out, err);
        }

        // The store, the log and the audio device (silent when headless) of this run.
        GameServices services(options);
        bw::Random::Seed(options.seed);
        return PlayHeadless(options, out);
    } catch (const PointerScriptError& error) {
        err << "breezeway: " << error.what() << "\n";
        return 2;
    } catch (const bw::SceneDataError& error) {
        err << "breezeway: " << error.what() << "\n";
        return 1;
    } catch (const bw::StorageError& error) {
        err << "breezeway: " << error.what() << "\n";
        return 1;
    } catch (const std::exception& error) {
        err << "breezeway: " << error.what() << "\n";
        return 1;
    }
}

}  // namespace app
