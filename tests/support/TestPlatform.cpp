/*
 * Registers the object's own fakes with the context by address, and looks up the settings store
 * with that context current.
 */
#include "tests/support/TestPlatform.h"

namespace bwtest {

TestPlatform::TestPlatform(bw::DateTime now) : _clock(now) {
    Provide<bw::Clock>(&_clock);
    Provide<bw::UrlOpener>(&_urls);
    Provide<bw::NetworkReachability>(&_network);
    Provide<bw::AudioDevice>(&_audio);
}

bw::SettingsStore& TestPlatform::Store() {
    const Scope here(*this);
    return bw::SettingsStore::Active();
}

}  // namespace bwtest
