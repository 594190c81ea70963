/*
 * Answers questions about a finished race and writes it out, as JSON for tools and as one line for
 * the console. Count, Find and Stored search the recorded lists by exact name; Won and Drowned
 * rest on Count, and Summary on those. Nothing here changes the report.
 */
#include "app/harness/RaceReport.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <variant>

#include <nlohmann/json.hpp>

namespace app {
namespace {

// `unit` has to be 1 over a whole number. Dividing by whole steps gives the double nearest to the
// short decimal, so it prints without a tail: 1.23456 at 1e-3 becomes 1235 / 1000 = 1.235.
double Rounded(double value, double unit) {
    const double steps = std::round(1.0 / unit);
    return std::round(value * steps) / steps;
}

}  // namespace

// Names must match in full: "Eat" does not count the recorder's "Eat:" events, which carry the
// character's name.
int RaceReport::Count(const std::string& event) const {
    return static_cast<int>(std::count_if(events.begin(), events.end(),
                                          [&](const RaceEventRecord& e) { return e.name == event; }));
}

// The pointer leads into `characters` and is good only until that list changes. Of several
// characters with the same name, the first is found.
const CharacterRecord* RaceReport::Find(const std::string& name) const {
    for (const CharacterRecord& c : characters) {
        if (c.name == name) return &c;
    }
    return nullptr;
}

std::optional<bw::SettingsStore::Value> RaceReport::Stored(const std::string& key) const {
    for (const bw::SettingsStore::Entry& entry : store) {
        if (entry.key == key) return entry.value;
    }
    return std::nullopt;
}

nlohmann::json RaceReport::ToJson() const {
    nlohmann::json out;
    out["seed"] = seed;
    out["level"] = level;
    out["template"] = templateIndex;
    out["course"] = course;
    out["scheme"] = scheme;
    out["camPose"] = camPose;
    out["seconds"] = Rounded(seconds, 1e-3);
    out["events"] = nlohmann::json::array();
    for (const RaceEventRecord& e : events)
        out["events"].push_back({{"t", Rounded(e.t, 1e-3)}, {"name", e.name}});
    out["characters"] = nlohmann::json::array();
    for (const CharacterRecord& c : characters) {
        nlohmann::json fat = nlohmann::json::array();
        // Only the time is rounded; the amount of fat is written as sampled.
        for (const auto& sample : c.fat)
            fat.push_back({Rounded(sample[0], 1e-3), sample[1]});
        nlohmann::json character = {
            {"name", c.name},
            {"isPlayer", c.isPlayer},
            {"finished", c.finished},
            {"fell", c.fell},
            {"drowned", c.drowned},
            {"removed", c.removed},
            {"fat", std::move(fat)},
            {"position",
             {Rounded(c.position.x, 1e-3), Rounded(c.position.y, 1e-3), Rounded(c.position.z, 1e-3)}},
            {"pathIndex", c.pathIndex},
        };
        // Left out for a character that did not finish, so readers must expect the key to be
        // missing.
        if (c.finishTime >= 0) character["finishTime"] = Rounded(c.finishTime, 1e-3);
        out["characters"].push_back(std::move(character));
    }
    nlohmann::json& keys = out["store"];
    // Set to an object first, so that an empty store is written as {} and not as null.
    keys = nlohmann::json::object();
    for (const bw::SettingsStore::Entry& entry : store) {
        // Each value is assigned as the type it holds, so numbers stay numbers and text stays text
        // in the JSON.
        std::visit([&](const auto& value) { keys[entry.key] = value; }, entry.value);
    }
    return out;
}

std::string RaceReport::Summary() const {
    std::ostringstream line;
    line << "race: level " << level << ", course " << templateIndex << " (" << course << "), ";
    const CharacterRecord* player = nullptr;
    for (const CharacterRecord& c : characters) {
        if (c.isPlayer) player = &c;
    }
    // The time of the first event of that name. The 0 is not reached by the calls below, as each
    // follows a check that the event was recorded.
    auto at = [&](const char* event) {
        for (const RaceEventRecord& e : events) {
            if (e.name == event) return e.t;
        }
        return 0.0;
    };
    // Asked before Drowned, so a race with both events on record is reported as won.
    if (Won()) {
        line << "won in " << Rounded(at("OnFinish"), 0.01) << " s";
        // The place is one more than the number of bots that crossed strictly earlier: with bots
        // at 10 s and 12 s and the player at 11 s, `ahead` is 1 and the place 2. An equal time
        // goes to the player.
        int ahead = 0;
        for (const CharacterRecord& c : characters) {
            if (!c.isPlayer && c.finishTime >= 0 && player && c.finishTime < player->finishTime) ++ahead;
        }
        line << ", place " << ahead + 1 << " of " << characters.size();
    } else if (Drowned()) {
        line << "drowned at " << Rounded(at("OnPlayerDie"), 0.01) << " s";
    } else if (Count("GameStart") == 0) {
        line << "not started";
    } else {
        line << "not finished";
    }
    // The last sample taken, which may be slightly older than the end of the run.
    if (player && !player->fat.empty()) line << ", player fat " << player->fat.back()[1];
    int botsFinished = 0, bots = 0;
    for (const CharacterRecord& c : characters) {
        if (c.isPlayer) continue;
        ++bots;
        if (c.finished) ++botsFinished;
    }
    line << ", bots through the finish " << botsFinished << " of " << bots << ", " << Rounded(seconds, 0.01)
         << " s run";
    return line.str();
}

}  // namespace app
