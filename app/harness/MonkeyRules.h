#pragma once
// What must hold whatever a careless player does (the monkey, Monkey.h), checked as the game
// runs:
//
//   balance-in-range      "Amount" is never below 0;
//   balance-by-payouts    "Amount" changes only through the diamond balance (a payout or a
//                         price), never behind its back;
//   price-shown           a price taken was on screen when it was paid;
//   counter-shows-balance the diamond counter at rest (CounterSettleSeconds after the last
//                         change of the balance) shows the stored "Amount";
//   counter-drawn         the counter is drawn while a screen's layout shows it;
//   level-by-wins         "Level" rises by exactly one per won race or skipped level, and
//                         never falls;
//   way-out               no screen is left without a way out (an element a finger can reach,
//                         a race or an advert on) for more than WayOutSeconds;
//   key-types             every stored key keeps its type;
//   no-errors             no error line in the log.

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Event.h"
#include "platform/storage/SettingsStore.h"

namespace bw {
class Scene;
}

namespace app {

class Game;

struct MonkeyViolation {
    double t = 0;
    std::string rule;
    std::string detail;
    std::string Line() const { return rule + ": " + detail; }
};

class MonkeyRules {
  public:
    static constexpr double WayOutSeconds = 10.0;
    // How long after the last change of the balance the counter may stand on another number,
    // and how long a counter a layout shows may be missing, before it counts as wrong.
    static constexpr double CounterSettleSeconds = 5.0;
    static constexpr double CounterMissingSeconds = 3.0;

    MonkeyRules();
    ~MonkeyRules();
    MonkeyRules(const MonkeyRules&) = delete;
    MonkeyRules& operator=(const MonkeyRules&) = delete;

    // A launch began (its flow's notes start again).
    void NewLaunch();
    // Looks at the game as it is now, `t` the run's time; the first broken rule, if any.
    std::optional<MonkeyViolation> Check(Game& game, bw::Scene* scene, double t);

  private:
    std::optional<MonkeyViolation> CheckBalance(bw::Scene& scene, double t);
    std::optional<MonkeyViolation> CheckLevel(Game& game, double t);
    std::optional<MonkeyViolation> CheckWayOut(Game& game, bw::Scene& scene, double t);
    std::optional<MonkeyViolation> CheckCounterDrawn(bw::Scene& scene, double t);
    std::optional<MonkeyViolation> CheckKeyTypes(double t);
    // Whether `number` stands alone in a text drawn on screen now.
    static bool ShownOnScreen(bw::Scene& scene, int number);

    int _balance = 0;
    bool _balanceMoved = false;
    std::vector<std::string> _unexplained;
    bw::Subscription _balanceChanged = 0;
    int _level = 0;
    std::size_t _notesSeen = 0;
    std::optional<double> _counterWrongSince;
    double _wayOutAt = 0;
    std::optional<double> _counterMissingSince;
    std::map<std::string, bw::SettingsStore::Type> _types;
    std::vector<std::string> _errors;
    int _logSink = -1;
};

}  // namespace app
