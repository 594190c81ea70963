#pragma once
// Rewarded adverts as a player meets them. The simulated provider has an advert ready 1 to 3
// seconds after the previous one ended; showing one puts a full-screen overlay over the game
// with a 5-second countdown and a close button; the reward is paid only when the countdown
// ends, never when the player closes it early. "instant" adverts are always ready and pay at
// once; with "none" no advert is ever ready. Everything happens on the main thread, in the
// engine's frame.

#include <functional>
#include <string>
#include <vector>

#include "platform/core/Event.h"
#include "platform/core/Ref.h"

namespace bw {
class Engine;
class SceneObject;
}  // namespace bw

namespace app {

enum class AdvertMode { Simulated, Instant, None };

class AdvertProvider {
  public:
    static constexpr double CountdownSeconds = 5.0;

    // `mode` as the --ads option names it.
    static AdvertMode ParseMode(const std::string& mode);

    AdvertProvider(bw::Engine& engine, AdvertMode mode, std::uint64_t seed);
    ~AdvertProvider();
    AdvertProvider(const AdvertProvider&) = delete;
    AdvertProvider& operator=(const AdvertProvider&) = delete;

    AdvertMode Mode() const { return _mode; }
    bool IsReady() const;
    bool IsShowing() const { return _state == State::Showing; }
    // Seconds left on the countdown of the advert on screen (0 when none is shown).
    double SecondsLeft() const;

    // Shows an advert if one is ready; `onReward` runs once the countdown has ended. Returns
    // false (and runs nothing) when no advert is ready.
    bool Show(std::function<void()> onReward, std::string placement = {});
    // The player closed the advert before the end: no reward.
    void CloseEarly();

    // Raised when an advert becomes ready.
    bw::Event<> OnReady;

    // What happened to each advert, for reports.
    struct Record {
        std::string placement;
        double shownAt = 0;
        double endedAt = -1;
        bool rewarded = false;
        bool closedEarly = false;
    };
    const std::vector<Record>& History() const { return _history; }

  private:
    enum class State { Loading, Ready, Showing };
    void Tick();
    void StartLoading();
    void Finish(bool rewarded);
    double Now() const;

    bw::Engine& _engine;
    AdvertMode _mode;
    State _state = State::Loading;
    double _readyAt = 0;
    double _endsAt = 0;
    std::function<void()> _onReward;
    bw::Ref<bw::SceneObject> _overlay;
    bw::Subscription _frameHook = 0;
    std::uint64_t _random;
    std::vector<Record> _history;
};

}  // namespace app
