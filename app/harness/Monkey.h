#pragma once
// The monkey (`breezeway --headless --monkey STEPS [--seed N] [--monkey-report FILE]`): plays
// the game by itself at random as a careless player would, one step at a time: it taps random
// elements a finger can reach (sometimes twice in quick succession), taps anywhere, drags on
// the race, waits for a while (an advert then runs to its end; tapping its close button ends
// it early), and now and then closes the game and opens it again on the same data, some days
// later or with no advert ever ready. After every step, and between, it checks the rules of
// MonkeyRules.h. What it plays is a pointer script (PointerScript.h), written out when a rule
// breaks, so that `breezeway --headless --seed N --input FILE --seconds T` on a copy of the
// starting data plays the same game to the same point.
//
// The report (JSON): the seed, the steps taken, the launches, the game and wall seconds, the
// violations with their time and rule, how often each of the flow's notes came, and where the
// replay was written (with a report it is written for a clean run too, to watch it again).

#include <cstdint>
#include <iosfwd>
#include <map>
#include <string>
#include <vector>

#include "app/harness/MonkeyRules.h"

namespace app {

struct MonkeyOptions {
    int steps = 1000;
    std::uint64_t seed = 1;
    std::string ads = "simulated";
    // Where the report goes; empty for nowhere. The replay goes beside it.
    std::string reportFile;
    // Where the replay goes (written when a rule breaks, and whenever there is a report);
    // empty: beside the report, else in the data folder.
    std::string replayFile;
};

struct MonkeyResult {
    std::uint64_t seed = 1;
    int steps = 0;
    int launches = 0;
    double gameSeconds = 0;
    double wallSeconds = 0;
    std::vector<MonkeyViolation> violations;
    // How often each of the flow's notes came ("race won", "chest room" ...): what was played.
    std::map<std::string, int> notes;
    std::string replayFile;
    bool Clean() const { return violations.empty(); }
};

// Plays on the active settings store and audio device.
MonkeyResult RunMonkey(const MonkeyOptions& options);

// The program's monkey: runs, writes the report and, when a rule broke, the replay; prints a
// summary line to `out` and the broken rule in one line to `err`. Returns 0 for a clean run, 1
// when a rule broke.
int PlayMonkey(const MonkeyOptions& options, std::ostream& out, std::ostream& err);

}  // namespace app
