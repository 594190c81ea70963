#pragma once
// What the game's flow remembers from one load of the game scene to the next within one run
// of the program (everything else lives in the settings store).

#include <memory>

namespace bw {
class Template;
}

namespace app {

struct FlowMemory {
    // The loading bar, the consent screen and the daily bonus belong to the start of a launch.
    bool launchDone = false;
    // Races started in this run.
    int races = 0;
    // Wins in this run.
    int wins = 0;
    // The next load skips the start screen and goes straight into the race (restart buttons).
    bool straightIntoRace = false;
    // The VIP level was claimed: the next load races the bonus course.
    bool vipRaceNext = false;
    // This load races the bonus course (set by the scene builder).
    bool vipRaceNow = false;
    // The level the VIP offer was last shown before, so that closing it does not bring it back.
    int vipOfferedLevel = -1;
    // The course the player asked to race again (the final screen's replay); the next load
    // races it, whatever the stored level's course is.
    std::shared_ptr<bw::Template> replayCourse;
};

}  // namespace app
