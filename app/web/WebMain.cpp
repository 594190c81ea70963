// The game's entry point in a web page. main reads the page's address, opens the data folder
// on IndexedDB and returns; the game starts once the saves are read and lives on in the
// browser's frames. The functions below are what the page's script calls (window.breezeway).

#include <emscripten/emscripten.h>

#include <exception>
#include <memory>
#include <string>

#include "app/web/BrowserStorage.h"
#include "app/web/BrowserWindow.h"
#include "app/web/PageOptions.h"
#include "app/web/WebGame.h"
#include "platform/core/Log.h"

namespace {

std::unique_ptr<app::WebGame>& TheGame() {
    static std::unique_ptr<app::WebGame> game;
    return game;
}

// Text handed to the page stays valid until the next call of the same hook.
const char* Hand(std::string& keep, std::string text) {
    keep = std::move(text);
    return keep.c_str();
}

// clang-format off
EM_JS(int, BreezewayPageQueryLength, (), { return lengthBytesUTF8(location.search || ""); });
EM_JS(void, BreezewayPageQuery, (char* out, int size), { stringToUTF8(location.search || "", out, size); });
EM_JS(void, BreezewayShowProblem, (const char* text), {
    const message = UTF8ToString(text);
    if (typeof Module.onProblem === 'function') Module.onProblem(message);
    else console.error(message);
});
// The page going away or being frozen counts as leaving the app: pause and save.
EM_JS(void, BreezewayWatchPageLifecycle, (), {
    const left = () => Module._BreezewayPageLeft();
    window.addEventListener('pagehide', left);
    document.addEventListener('freeze', left);
});
// clang-format on

void StartGame(const app::PageOptions& options) {
    try {
        TheGame() = std::make_unique<app::WebGame>(options);
        TheGame()->Start();
    } catch (const app::BrowserWindowError& error) {
        BreezewayShowProblem(error.what());
    } catch (const std::exception& error) {
        bw::Log::Error(std::string("The game could not start: ") + error.what());
        BreezewayShowProblem((std::string("The game could not start: ") + error.what()).c_str());
    }
}

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE const char* BreezewayFlowReport() {
    static std::string keep;
    return Hand(keep, TheGame() ? TheGame()->FlowReport() : "{}");
}

EMSCRIPTEN_KEEPALIVE const char* BreezewayRaceState() {
    static std::string keep;
    return Hand(keep, TheGame() ? TheGame()->RaceState() : "{\"state\":\"loading\"}");
}

EMSCRIPTEN_KEEPALIVE const char* BreezewayTakeAutopilotTouches() {
    static std::string keep;
    return Hand(keep, TheGame() ? TheGame()->TakeAutopilotTouches() : "[]");
}

EMSCRIPTEN_KEEPALIVE const char* BreezewayButtons() {
    static std::string keep;
    return Hand(keep, TheGame() ? TheGame()->Buttons() : "[]");
}

EMSCRIPTEN_KEEPALIVE const char* BreezewayFrameTimes() {
    static std::string keep;
    return Hand(keep, TheGame() ? TheGame()->FrameTimes() : "[]");
}

EMSCRIPTEN_KEEPALIVE void BreezewayBack() {
    if (TheGame()) TheGame()->Back();
}

EMSCRIPTEN_KEEPALIVE void BreezewayPageLeft() {
    if (TheGame()) TheGame()->PageLeft();
}

}  // extern "C"

int main() {
    std::string query(static_cast<std::size_t>(BreezewayPageQueryLength()) + 1, '\0');
    BreezewayPageQuery(query.data(), static_cast<int>(query.size()));
    query.resize(query.size() - 1);
    const app::PageOptions options = app::ParsePageOptions(query);
    BreezewayWatchPageLifecycle();
    app::BrowserStorage::Open(app::WebGame::DataFolder, [options](bool persistent) {
        if (!persistent) bw::Log::Info("The saves last only as long as this page");
        StartGame(options);
    });
    return 0;
}
