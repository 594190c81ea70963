#pragma once
// The platform context of one test: current for the life of the object, with fakes at the
// device edge, and the context before it current again afterwards. The clock stands at `now`
// until the test moves it, addresses are recorded instead of opened, the network answers as
// told (reachable at first), sound goes to the silent device that lists what was played, and
// settings go to an in-memory store of this context alone (or to a store the test opened).
//
//     bwtest::TestPlatform platform;  // before the engine, which then belongs to it
//     bw::Engine engine;
//     platform.Clock().Advance(86400);

#include "platform/audio/SilentAudioDevice.h"
#include "platform/core/ScopedPlatform.h"
#include "platform/storage/SettingsStore.h"
#include "platform/system/Clock.h"
#include "platform/system/NetworkReachability.h"
#include "platform/system/UrlOpener.h"

namespace bwtest {

class TestPlatform : public bw::ScopedPlatform {
  public:
    // Noon on 15 March 2024, a Friday.
    static bw::DateTime DefaultNow() { return bw::DateTime::FromParts(2024, 3, 15, 12, 0, 0); }

    explicit TestPlatform(bw::DateTime now = DefaultNow());

    bw::FixedClock& Clock() { return _clock; }
    bw::RecordingUrlOpener& Urls() { return _urls; }
    bw::FixedReachability& Network() { return _network; }
    bw::SilentAudioDevice& Audio() { return _audio; }
    // The store this context's settings go to.
    bw::SettingsStore& Store();
    // Settings go to `store` (kept alive by the caller) from now on.
    void UseStore(bw::SettingsStore& store) { Provide<bw::SettingsStore>(&store); }

  private:
    bw::FixedClock _clock;
    bw::RecordingUrlOpener _urls;
    bw::FixedReachability _network{true};
    bw::SilentAudioDevice _audio;
};

}  // namespace bwtest
