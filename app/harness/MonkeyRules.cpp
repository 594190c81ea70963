/*
 * Watches a running game for broken rules, partly through callbacks and partly by comparing the
 * stored data and the screen with what the last look remembered. The callbacks on balance changes
 * and logged errors only queue what they find, and the next Check reports it. Check returns the
 * first broken rule it meets, and the checks after that one do not run. The remembered balance,
 * level and key types outlive a relaunch, because the stored data does too. Rules about the screen
 * allow a delay before they count as broken, since screens and counters take time to settle.
 */
#include "app/harness/MonkeyRules.h"

#include <algorithm>
#include <cctype>

#include "app/ads/AdvertProvider.h"
#include "app/flow/Game.h"
#include "app/flow/GameContext.h"
#include "app/flow/GameFlow.h"
#include "app/harness/Reach.h"
#include "gameplay/GameLoop.h"
#include "package/core/DiamondBalance.h"
#include "package/core/ScreenPropertiesImpl.h"
#include "package/core/ScreenStateReaderMono.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRect.h"

namespace app {
namespace {

using Packages::Scripts::Runtime::GameState::DiamondBalance;
using Packages::Scripts::Runtime::GameState::ScreenPropertiesImpl;

const char* TypeName(bw::SettingsStore::Type type) {
    switch (type) {
        case bw::SettingsStore::Type::Int:
            return "int";
        case bw::SettingsStore::Type::Float:
            return "float";
        default:
            return "string";
    }
}

// Gives nullptr when the shared object or the path below it is missing; the callers then have
// nothing to check and pass.
bw::SceneObject* SharedPanel(bw::Scene& scene, const char* path) {
    bw::SceneObject* shared = scene.Find("ReusableUI");
    bw::SceneNode* node = shared ? shared->Node().Find(path) : nullptr;
    return node ? &node->Owner() : nullptr;
}

// The names of the screens on show, for messages.
std::string ScreensShown(bw::Scene& scene) {
    std::string names;
    bw::SceneObject* screens = scene.Find("Screens");
    if (!screens) return "none";
    for (std::size_t i = 0; i < screens->Node().ChildCount(); ++i) {
        const bw::SceneObject& screen = screens->Node().Child(i).Owner();
        // The shared panels are left out by name, since they would tell a reader nothing about
        // which screen is on.
        if (screen.ActiveInHierarchy() && screen.Name() != "ReusableUI")
            names += (names.empty() ? "" : ", ") + screen.Name();
    }
    return names.empty() ? "none" : names;
}

}  // namespace

// The starting values come from the store as it stands, so data from before the run is the
// baseline and not a change.
MonkeyRules::MonkeyRules() {
    _balance = DiamondBalance::Balance();
    _level = ScreenPropertiesImpl().Level();
    for (const auto& entry : bw::SettingsStore::Active().All())
        _types[entry.key] = entry.type();
    // The price is looked for as the change is announced, because by the next Check the screen
    // that showed it may have gone. A change of -50 looks for a drawn "50"; payouts need no such
    // text.
    _balanceChanged = DiamondBalance::Changed().Subscribe([this](int change, int balance) {
        _balance = balance;
        _balanceMoved = true;
        if (change >= 0) return;
        bw::Engine* engine = bw::Engine::Current();
        bw::Scene* scene = engine ? engine->ActiveScene() : nullptr;
        if (scene && !ShownOnScreen(*scene, -change))
            _unexplained.push_back("a price of " + std::to_string(-change) +
                                   " was paid that was not on screen");
    });
    _logSink = bw::Log::AddSink([this](bw::LogLevel level, std::string_view line) {
        if (level == bw::LogLevel::Error) _errors.emplace_back(line);
    });
}

// Both callbacks hold `this`, so they must be gone before the object is.
MonkeyRules::~MonkeyRules() {
    DiamondBalance::Changed().Unsubscribe(_balanceChanged);
    bw::Log::RemoveSink(_logSink);
}

// Each launch has a new game whose notes start from nothing, so the reading position must go back
// to 0 or its first notes would be skipped.
void MonkeyRules::NewLaunch() {
    _notesSeen = 0;
    _counterMissingSince.reset();
}

// The number has to stand alone in a drawn text: 50 is found in "50 / 200" but not in "150" or
// "500".
bool MonkeyRules::ShownOnScreen(bw::Scene& scene, int number) {
    const std::string digits = std::to_string(number);
    for (const auto& root : scene.Roots()) {
        for (const bw::Text* text : root->GetComponentsInChildren<bw::Text>()) {
            const std::string& shown = text->text;
            // Moving on by one character after a failed match lets "150 50" still match at its
            // second 50.
            for (std::size_t at = shown.find(digits); at != std::string::npos;
                 at = shown.find(digits, at + 1)) {
                // The cast matters for text beyond ASCII, whose bytes may be negative as char,
                // which isdigit does not accept.
                const bool before = at > 0 && std::isdigit(static_cast<unsigned char>(shown[at - 1]));
                const std::size_t end = at + digits.size();
                const bool after = end < shown.size() && std::isdigit(static_cast<unsigned char>(shown[end]));
                if (!before && !after && Reach::Shown(text->Owner())) return true;
            }
        }
    }
    return false;
}

std::optional<MonkeyViolation> MonkeyRules::Check(Game& game, bw::Scene* scene, double t) {
    if (!_errors.empty()) return MonkeyViolation{t, "no-errors", "an error was logged: " + _errors.front()};
    if (!_unexplained.empty()) return MonkeyViolation{t, "price-shown", _unexplained.front()};
    if (auto broken = CheckLevel(game, t)) return broken;
    if (auto broken = CheckKeyTypes(t)) return broken;
    // Between loads there is no scene; the rules above need only the stored data and the notes.
    if (!scene) return std::nullopt;
    if (auto broken = CheckBalance(*scene, t)) return broken;
    if (auto broken = CheckWayOut(game, *scene, t)) return broken;
    // An advert covers every screen.
    if (game.Context().ads && game.Context().ads->IsShowing()) {
        // Time spent behind an advert must not count towards the missing counter's delay.
        _counterMissingSince.reset();
    } else if (auto broken = CheckCounterDrawn(*scene, t)) {
        return broken;
    }
    return std::nullopt;
}

std::optional<MonkeyViolation> MonkeyRules::CheckBalance(bw::Scene& scene, double t) {
    const int stored = ScreenPropertiesImpl().Amount();
    if (stored < 0) return MonkeyViolation{t, "balance-in-range", "Amount is " + std::to_string(stored)};
    // Announced changes have already moved `_balance`, so a difference means the stored amount
    // changed without one: 100 remembered and 130 stored is a violation. Taking over the stored
    // value reports it once.
    if (stored != _balance) {
        const std::string detail = "Amount changed from " + std::to_string(_balance) + " to " +
                                   std::to_string(stored) + " outside a payout or a price";
        _balance = stored;
        return MonkeyViolation{t, "balance-by-payouts", detail};
    }
    bw::SceneObject* counter = SharedPanel(scene, "PanelDiamondNumber/TextDiamondsNumber");
    const bw::Text* text = counter ? counter->GetComponent<bw::Text>() : nullptr;
    if (!text) return std::nullopt;
    // At rest: a while after the last change of the balance (each payout counts up for a
    // moment); a counter that stays on another number then has lost a change.
    if (_balanceMoved) {
        // The delay starts afresh at the first look after a change, so several payouts in a row do
        // not add up to one long wrong spell.
        _balanceMoved = false;
        _counterWrongSince = t;
    }
    if (text->text == std::to_string(stored)) {
        _counterWrongSince.reset();
        return std::nullopt;
    }
    if (!_counterWrongSince) _counterWrongSince = t;
    if (t - *_counterWrongSince > CounterSettleSeconds) {
        _counterWrongSince.reset();
        return MonkeyViolation{t, "counter-shows-balance",
                               "the diamond counter shows " + text->text + " at rest, the stored Amount is " +
                                   std::to_string(stored) + " (showing: " + ScreensShown(scene) + ")"};
    }
    return std::nullopt;
}

std::optional<MonkeyViolation> MonkeyRules::CheckLevel(Game& game, double t) {
    const auto& marks = game.Context().recorder.Marks();
    int wins = 0;
    int skips = 0;
    // Only notes added since the last look are counted, so each win or skip accounts for one level
    // once.
    for (; _notesSeen < marks.size(); ++_notesSeen) {
        const std::string& what = marks[_notesSeen].what;
        if (what == "race won") ++wins;
        if (what == "level skipped" || what == "vip level skipped") ++skips;
    }
    const int level = ScreenPropertiesImpl().Level();
    const int before = _level;
    _level = level;
    // Going from 4 to 5 needs exactly one win or skip. A rise without a note breaks the rule, and
    // so does a note without a rise.
    if (level - before != wins + skips) {
        return MonkeyViolation{t, "level-by-wins",
                               "Level went from " + std::to_string(before) + " to " + std::to_string(level) +
                                   " after " + std::to_string(wins) + " won race(s) and " +
                                   std::to_string(skips) + " skip(s)"};
    }
    return std::nullopt;
}

std::optional<MonkeyViolation> MonkeyRules::CheckWayOut(Game& game, bw::Scene& scene, double t) {
    const GameFlow* flow = game.Flow();
    const bool racing = flow && flow->CurrentState() == GameFlow::State::Race;
    const bool advert = game.Context().ads && game.Context().ads->IsShowing();
    const bool leaving = flow && flow->CurrentState() == GameFlow::State::Leaving;
    // A race, an advert or a game that is leaving may have nothing to tap, so these count as a way
    // on and restart the wait.
    if (racing || advert || leaving || Reach::AnyTarget(scene)) {
        _wayOutAt = t;
        return std::nullopt;
    }
    if (t - _wayOutAt > WayOutSeconds) {
        // Restarting the wait here means that a screen still stuck is reported again only after
        // another full wait.
        _wayOutAt = t;
        return MonkeyViolation{t, "way-out",
                               "nothing to tap for " + std::to_string(static_cast<int>(WayOutSeconds)) +
                                   " s (showing: " + ScreensShown(scene) + ")"};
    }
    return std::nullopt;
}

std::optional<MonkeyViolation> MonkeyRules::CheckCounterDrawn(bw::Scene& scene, double t) {
    using Packages::Scripts::Runtime::ScreenPreset::ScreenStateReaderMono;
    bw::SceneObject* panel = SharedPanel(scene, "PanelDiamondNumber");
    const bw::UiRect* rect = panel ? panel->GetComponent<bw::UiRect>() : nullptr;
    if (!rect) return std::nullopt;
    // Stays empty when no active layout asks for the counter; otherwise it names the screen for
    // the message, the last one found if several ask.
    std::string wanting;
    for (const ScreenStateReaderMono* reader : scene.FindObjectsOf<ScreenStateReaderMono>()) {
        const auto* preset = reader->ActivePreset();
        if (!preset) continue;
        for (std::size_t i = 0; i < preset->UiElements.size(); ++i) {
            // The layout's elements and their on or off states share one index, so the counter's
            // place in the list also finds its state.
            if (preset->UiElements[i].Get() == rect && preset->IsActiveAt(i)) {
                const bw::SceneObject* screen = reader->Owner().Parent();
                wanting = screen ? screen->Name() : reader->Owner().Name();
            }
        }
    }
    if (wanting.empty() || Reach::Shown(*panel)) {
        _counterMissingSince.reset();
        return std::nullopt;
    }
    if (!_counterMissingSince) _counterMissingSince = t;
    if (t - *_counterMissingSince > CounterMissingSeconds) {
        _counterMissingSince.reset();
        return MonkeyViolation{t, "counter-drawn",
                               "the diamond counter is not drawn on " + wanting + ", whose layout shows it"};
    }
    return std::nullopt;
}

std::optional<MonkeyViolation> MonkeyRules::CheckKeyTypes(double t) {
    for (const auto& entry : bw::SettingsStore::Active().All()) {
        auto known = _types.find(entry.key);
        // A key first met during the run takes the type it has then. Keys are not dropped from the
        // map when they leave the store, so one that comes back with another type is still caught.
        if (known == _types.end()) {
            _types[entry.key] = entry.type();
        } else if (known->second != entry.type()) {
            const std::string detail = "the key " + entry.key + " changed type from " +
                                       TypeName(known->second) + " to " + TypeName(entry.type());
            known->second = entry.type();
            return MonkeyViolation{t, "key-types", detail};
        }
    }
    return std::nullopt;
}

}  // namespace app
