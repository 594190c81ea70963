#pragma once
// What a headless race leaves behind: how it was set up, the events that fired, every
// character's fat over time and where it ended, and the stored keys after the run.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/core/Math.h"
#include "platform/storage/SettingsStore.h"

namespace app {

struct RaceEventRecord {
    double t = 0.0;
    std::string name;
};

struct CharacterRecord {
    std::string name;
    bool isPlayer = false;
    bool finished = false;
    // Ran out of fat and dropped.
    bool fell = false;
    bool drowned = false;
    bool removed = false;
    // When it crossed the finish line; negative when it did not.
    double finishTime = -1.0;
    std::vector<std::array<double, 2>> fat;
    bw::Vec3 position{0, 0, 0};
    // The last waypoint it came within reach of; -1 for none.
    int pathIndex = -1;
};

struct RaceReport {
    std::uint64_t seed = 0;
    int level = 0;
    int templateIndex = -1;
    std::string course;
    int scheme = 0;
    int camPose = 0;
    double seconds = 0.0;
    std::vector<RaceEventRecord> events;
    std::vector<CharacterRecord> characters;
    // Every stored key with its value after the run, in key order.
    std::vector<bw::SettingsStore::Entry> store;

    bool Won() const { return Count("OnFinish") > 0; }
    bool Drowned() const { return Count("OnPlayerDie") > 0; }
    int Count(const std::string& event) const;
    const CharacterRecord* Find(const std::string& name) const;
    // The value stored under `key` after the run, if any.
    std::optional<bw::SettingsStore::Value> Stored(const std::string& key) const;

    nlohmann::json ToJson() const;
    // One line for the console: the course, how the race ended and the player's place.
    std::string Summary() const;
};

}  // namespace app
