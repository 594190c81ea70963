/*
 * Runs rewarded adverts as a small state machine, Loading to Ready to Showing and back to Loading,
 * moved on by Tick at the end of each engine frame. Show records the advert and puts up the
 * overlay; Tick or CloseEarly then ends it through Finish, which completes the newest record and
 * starts loading the next. In Instant mode the state stays Ready and Show pays on the spot,
 * without Finish.
 */
#include "app/ads/AdvertProvider.h"

#include "app/ads/AdvertOverlay.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"

namespace app {

AdvertMode AdvertProvider::ParseMode(const std::string& mode) {
    if (mode == "instant") return AdvertMode::Instant;
    if (mode == "none") return AdvertMode::None;
    return AdvertMode::Simulated;
}

AdvertProvider::AdvertProvider(bw::Engine& engine, AdvertMode mode, std::uint64_t seed)
    : _engine(engine), _mode(mode), _random(seed * 2654435761u + 12345u) {
    _frameHook = _engine.OnFrameEnd.Subscribe([this] { Tick(); });
    if (_mode == AdvertMode::Instant) _state = State::Ready;
    if (_mode == AdvertMode::Simulated) StartLoading();
}

AdvertProvider::~AdvertProvider() {
    _engine.OnFrameEnd.Unsubscribe(_frameHook);
}

double AdvertProvider::Now() const {
    return bw::Time::UnscaledNow();
}

void AdvertProvider::StartLoading() {
    // Its own small generator: adverts must not change the game's random draws.
    _random = _random * 6364136223846793005ull + 1442695040888963407ull;
    // The top 53 bits divided by 2^53 give a fraction from 0 up to but not including 1; a fraction
    // of 0.25 makes the advert ready 1.5 seconds from now.
    const double fraction = static_cast<double>(_random >> 11) / static_cast<double>(1ull << 53);
    _state = State::Loading;
    _readyAt = Now() + 1.0 + 2.0 * fraction;
}

bool AdvertProvider::IsReady() const {
    return _state == State::Ready;
}

double AdvertProvider::SecondsLeft() const {
    return _state == State::Showing ? std::max(0.0, _endsAt - Now()) : 0.0;
}

bool AdvertProvider::Show(std::function<void()> onReward, std::string placement) {
    if (_state != State::Ready) return false;
    _history.push_back({std::move(placement), Now(), -1, false, false});
    bw::Log::Info("Advert shown: " + (_history.back().placement.empty() ? "-" : _history.back().placement));
    if (_mode == AdvertMode::Instant) {
        _history.back().endedAt = Now();
        _history.back().rewarded = true;
        if (onReward) onReward();
        return true;
    }
    _state = State::Showing;
    _endsAt = Now() + CountdownSeconds;
    _onReward = std::move(onReward);
    if (bw::Scene* scene = _engine.ActiveScene()) _overlay = &AdvertOverlay::Create(*scene, *this);
    return true;
}

// Outside Showing this does nothing, so a second press cannot end an advert twice or reach Finish
// with an empty history.
void AdvertProvider::CloseEarly() {
    if (_state == State::Showing) Finish(false);
}

void AdvertProvider::Finish(bool rewarded) {
    // Taken out first and run last: by then the record is complete and the state is Loading, so a
    // reward that calls Show just gets false.
    std::function<void()> reward = std::move(_onReward);
    _onReward = nullptr;
    if (bw::SceneObject* overlay = _overlay.Get()) bw::Destroy(*overlay);
    _overlay = nullptr;
    Record& record = _history.back();
    record.endedAt = Now();
    record.rewarded = rewarded;
    record.closedEarly = !rewarded;
    bw::Log::Info(rewarded ? "Advert watched to the end: reward paid" : "Advert closed early: no reward");
    StartLoading();
    if (rewarded && reward) reward();
}

void AdvertProvider::Tick() {
    switch (_state) {
        case State::Loading:
            // With None the state stays Loading and _readyAt stays 0, so the mode test is what
            // keeps an advert from becoming ready.
            if (_mode == AdvertMode::Simulated && Now() >= _readyAt) {
                _state = State::Ready;
                OnReady.Invoke();
            }
            break;
        case State::Showing:
            // Tested before the countdown, so an overlay lost in the very frame the time runs out
            // pays nothing.
            if (_overlay.WasDestroyed()) {
                Finish(false);  // the scene went away under the advert
            } else if (Now() >= _endsAt) {
                Finish(true);
            }
            break;
        case State::Ready:
            break;
    }
}

}  // namespace app
