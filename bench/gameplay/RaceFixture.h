#pragma once
// The race the gameplay benchmarks run: the longest course with six characters, in a platform
// context, engine, settings store and audio device of its own, the autopilot steering the
// player through the input surface as in a headless run.

#include <memory>

#include "app/harness/Autopilot.h"
#include "app/race/RaceAssets.h"
#include "platform/audio/SilentAudioDevice.h"
#include "platform/core/Engine.h"
#include "platform/core/ScopedPlatform.h"
#include "platform/storage/SettingsStore.h"

namespace benchbw {

// The race assets, loaded once.
const app::RaceAssets& Assets();
// The level whose course has the longest path.
int LongestCourse();

struct Race {
    // First: the engine is made in it and belongs to it.
    bw::ScopedPlatform platform;
    std::unique_ptr<bw::SettingsStore> store = bw::SettingsStore::InMemory();
    bw::SilentAudioDevice audio;
    bw::Engine engine;
    std::unique_ptr<app::Autopilot> autopilot;

    Race();
    ~Race();
    Race(const Race&) = delete;
    Race& operator=(const Race&) = delete;
    void Frame(float dt = bw::Engine::DefaultStep);
};

}  // namespace benchbw
