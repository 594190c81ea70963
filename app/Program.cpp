/*
 * Turns the command line into one of three runs: a store command, a headless game or a game in a
 * window. RunProgram makes the services the run needs, passes the options to the matching helper
 * and turns exceptions into one error line and an exit status. PlayWindowed does its wiring in a
 * callback that gets the window, with the engine, game and pilots kept as locals that the
 * callbacks share by reference.
 */
#include "app/Program.h"

#include <exception>
#include <memory>
#include <optional>
#include <ostream>

#include "app/GameServices.h"
#include "app/ProgramOptions.h"
#include "app/StoreCommand.h"
#include "app/flow/Game.h"
#include "app/flow/GameFlow.h"
#include "app/harness/Autopilot.h"
#include "app/harness/FlowReportFile.h"
#include "app/harness/HeadlessGame.h"
#include "app/harness/Monkey.h"
#include "app/harness/PointerScript.h"
#include "app/harness/ScreenPilot.h"
#include "app/harness/ScriptedPointerInput.h"
#include "app/window/Haptics.h"
#include "app/window/RunWindowed.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/PrintableText.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/core/ScopedPlatform.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/ObjectTreeJson.h"
#include "platform/storage/SettingsStore.h"
#include "platform/storage/StorageError.h"
#include "platform/ui/InputQueue.h"

namespace app {
namespace {

// A monkey run comes first: once steps are given, the run length, autoplay, pointer script and the
// two game reports are not read, and just the seed, the advert mode and the monkey's own report
// file count.
int PlayHeadless(const ProgramOptions& options, std::ostream& out, std::ostream& err) {
    if (options.monkeySteps) {
        MonkeyOptions monkey;
        monkey.steps = *options.monkeySteps;
        monkey.seed = options.seed;
        monkey.ads = options.ads;
        monkey.reportFile = options.monkeyReportFile;
        return PlayMonkey(monkey, out, err);
    }
    HeadlessGameOptions game;
    game.seconds = options.seconds;
    game.seed = options.seed;
    game.autoplay = options.autoplay;
    game.inputFile = options.inputFile;
    game.reportFile = options.reportFile;
    game.flowReportFile = options.flowReportFile;
    game.ads = options.ads;
    return PlayHeadlessGame(game, out);
}

// The game in a window: drawn, played with mouse or touch, paused with Esc. A pointer script
// plays into it as into a headless run (at the screenshot run's fixed step the two meet the
// same screens at the same times), and the flow report is written once the window closes.
int PlayWindowed(const ProgramOptions& options, std::ostream& err) {
    WindowOptions window;
    window.width = options.windowWidth;
    window.height = options.windowHeight;
    window.safeArea = options.safeArea;
    window.screenshotFile = options.screenshotFile;
    window.frames = options.frames;
    // Read before the window opens: a script that cannot be read stops the program at once.
    std::optional<PointerScript> script;
    if (!options.inputFile.empty()) {
        script = PointerScript::Load(options.inputFile, bw::Vec2(options.windowWidth, options.windowHeight));
        // The whole script is searched up front, so a relaunch near its end is refused before play
        // begins and not halfway through.
        for (const ScriptedPointerEvent& event : script->Events()) {
            if (event.relaunch)
                throw PointerScriptError("'" + options.inputFile +
                                         "': a relaunch plays headless only (add --headless)");
        }
    }

    // Seeded again right before the engine is made, so numbers drawn since RunProgram's own
    // seeding do not shift the game's sequence.
    bw::Random::Seed(options.seed);
    // The main queue is reached through a static call and outlives this function. Clearing it here
    // and again at the end keeps pointer events from leaking into or out of this run.
    bw::InputQueue::Main().Clear();
    bw::Engine engine;
    // Locals end in reverse order, so the pilots go before the game and the game before the engine
    // it was made with. Keep the declarations in this order.
    std::unique_ptr<Game> game;
    std::unique_ptr<Autopilot> autopilot;
    std::unique_ptr<ScreenPilot> screens;
    std::shared_ptr<PointerScriptCursor> cursor;
    Haptics haptics;
    // The game is made inside this callback, so it is still null afterwards if the callback was
    // not called, for instance when no display opens. The flow report below tests for that.
    const int status = RunWindowed(
        engine, window,
        [&](GameWindow& gameWindow) {
            GameOptions gameOptions;
            gameOptions.seed = options.seed;
            gameOptions.ads = AdvertProvider::ParseMode(options.ads);
            game = std::make_unique<Game>(engine, gameOptions);
            game->Context().rumble = [&haptics](float strength, int ms) { haptics.Rumble(strength, ms); };
            if (script) {
                // The pointer starts in the middle of the window's screen, now that it is known.
                cursor = StartPointerScript(std::move(*script));
                // Each loaded scene has its own ScriptedPointerInput, but they all get the same
                // cursor, so the script goes on across a scene change instead of starting over.
                engine.Scenes().OnSceneLoaded.Subscribe(
                    [&](bw::Scene& scene) { scene.System<ScriptedPointerInput>().SetCursor(cursor); });
            }
            if (options.autoplay) {
                // A pilot is bound to the scene it was made with, so each load replaces both with
                // a pair for the new scene.
                engine.Scenes().OnSceneLoaded.Subscribe([&](bw::Scene& scene) {
                    autopilot = std::make_unique<Autopilot>(scene, bw::InputQueue::Main());
                    screens = std::make_unique<ScreenPilot>(scene, bw::InputQueue::Main());
                });
                // At most one pilot acts in a frame: Autopilot while the flow is in its Race
                // state, ScreenPilot in the other states. While there is no flow, neither does.
                gameWindow.OnBeforeFrame.Subscribe([&] {
                    const GameFlow* flow = game->Flow();
                    const bool racing = flow && flow->CurrentState() == GameFlow::State::Race;
                    if (autopilot && racing) autopilot->Update();
                    if (screens && flow && !racing) screens->Update();
                });
            }
            gameWindow.OnPauseRequested.Subscribe([&] {
                if (GameFlow* flow = game->Flow()) flow->TogglePause();
            });
            // Load comes last, so that the subscriptions above are in place and the first scene
            // already gets its cursor and pilots.
            game->Load();
        },
        err);
    // Written while the game and the engine still exist, because the report reads the game's
    // context and the active scene.
    if (game && !options.flowReportFile.empty()) {
        WriteFlowReport(game->Context(), engine.ActiveScene(), options.flowReportFile);
    }
    bw::InputQueue::Main().Clear();
    return status;
}

}  // namespace

int RunProgram(int argc, const char* const* argv, std::ostream& out, std::ostream& err) {
    ParseResult parsed = ParseCommandLine(argc, argv);
    // Missing options mean the program ends here: help goes to out with status 0, an error line to
    // err with status 2.
    if (!parsed.options) {
        (parsed.toStderr ? err : out) << parsed.output;
        return parsed.exitCode;
    }
    const ProgramOptions& options = *parsed.options;
    try {
        // A store command needs no audio, clock or URL opener, so it returns before GameServices
        // is made.
        if (options.command != Command::Play) {
            // The store that store commands work on is the one their context reads.
            bw::ScopedPlatform platform;
            bw::DataFolder::Use(bw::DataFolder::Resolve(options.dataDir));
            bw::SettingsStore store(bw::DataFolder::Path() / "settings.sqlite3");
            platform.Provide<bw::SettingsStore>(&store);
            // Log lines on the console would mix with the value or the JSON that the command
            // prints.
            bw::Log::SetConsole(false);
            return RunStoreCommand(options, store, out, err);
        }

        // The store, the log, the audio device (silent when headless), clock and URL opener.
        GameServices services(options);
        bw::Random::Seed(options.seed);
        if (options.headless) return PlayHeadless(options, out, err);
        const int status = PlayWindowed(options, err);
        if (status == NoDisplayExitCode) {
            err << "breezeway: no display could be opened; run with --headless to play without a window\n";
        }
        return status;
    } catch (const PointerScriptError& error) {
        // The message can quote the file name given to --input, so it goes through PrintableText
        // before it is shown. Status 2 matches that of a bad command line; the handlers below
        // return 1. The general handler has to stay last, since handlers are tried in order.
        err << "breezeway: " << bw::PrintableText(error.what()) << "\n";
        return 2;
    } catch (const bw::SceneDataError& error) {
        err << "breezeway: " << bw::PrintableText(error.what()) << "\n";
        return 1;
    } catch (const bw::StorageError& error) {
        err << "breezeway: " << bw::PrintableText(error.what()) << "\n";
        return 1;
    } catch (const std::exception& error) {
        err << "breezeway: " << bw::PrintableText(error.what()) << "\n";
        return 1;
    }
}

}  // namespace app
