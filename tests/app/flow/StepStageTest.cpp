// The flow's steps and their stage: one step open at a time, a step's `done` run once, lists of
// steps opened in turn as each comes due.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/flow/FlowStep.h"
#include "app/flow/StepStage.h"

namespace {

// A visit that ends when told to, or at once.
class Visit final : public app::FlowStep {
  public:
    Visit(std::string name, std::vector<std::string>& log, bool endsAtOnce = false)
        : FlowStep(std::move(name)), _log(log), _endsAtOnce(endsAtOnce) {}
    bool Due() const override { return due; }
    void Leave() { Finish(); }
    bool due = true;

  private:
    void OnOpen() override {
        _log.push_back("open " + Name());
        if (_endsAtOnce) Finish();
    }
    std::vector<std::string>& _log;
    bool _endsAtOnce;
};

TEST(StepStageTest, OneStepIsOpenAtATimeAndItsDoneRunsOnce) {
    std::vector<std::string> log;
    Visit settings("settings", log);
    Visit shop("shop", log);
    bool busy = false;
    app::StepStage stage([&] { return busy; });
    int closed = 0;
    stage.Closed.Subscribe([&](const app::FlowStep& step) { log.push_back("closed " + step.Name()); });

    EXPECT_TRUE(stage.Open(settings, [&] { ++closed; }));
    EXPECT_TRUE(settings.IsOpen());
    EXPECT_EQ(stage.Current(), &settings);
    EXPECT_FALSE(stage.Open(shop)) << "refused while another is open";
    EXPECT_FALSE(stage.Open(settings)) << "and a second open of the same";
    settings.Leave();
    settings.Leave();
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(stage.AnyOpen());

    busy = true;
    EXPECT_FALSE(stage.Open(shop)) << "refused while something holds the screen";
    busy = false;
    shop.due = false;
    EXPECT_FALSE(stage.Open(shop)) << "refused when it is not due";
    EXPECT_EQ(log, (std::vector<std::string>{"open settings", "closed settings"}));
}

TEST(StepStageTest, AListOpensTheStepsThatAreDueWhenTheirTurnComes) {
    std::vector<std::string> log;
    Visit box("box", log);
    Visit room("room", log, true);
    Visit shop("shop", log);
    Visit missions("missions", log);
    app::StepStage stage;
    bool missionsWanted = false;
    bool done = false;
    shop.due = false;
    stage.RunInTurn({{&box, {}}, {&room, {}}, {&shop, {}}, {&missions, [&] { return missionsWanted; }}},
                    [&] { done = true; });
    EXPECT_EQ(log, (std::vector<std::string>{"open box"}));
    // Asked when its turn comes, not when the list was made.
    missionsWanted = true;
    box.Leave();
    EXPECT_EQ(log, (std::vector<std::string>{"open box", "open room", "open missions"}))
        << "the room ended at once, the shop was not due";
    EXPECT_FALSE(done);
    missions.Leave();
    EXPECT_TRUE(done);
}

}  // namespace
