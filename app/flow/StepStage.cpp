/*
 * Admits one open step at a time and plays lists of turns through that same gate. Next opens the
 * first turn that comes and returns; the step's end callback calls Next again, with the shared Run
 * keeping the position in between. Callbacks watch _alive and do nothing once the stage is
 * destroyed.
 */
#include "app/flow/StepStage.h"

namespace app {

struct StepStage::Run {
    std::vector<Turn> turns;
    std::size_t next = 0;
    std::function<void()> done;
};

StepStage::~StepStage() {
    *_alive = false;
}

bool StepStage::AnyOpen() const {
    return _current && _current->IsOpen();
}

bool StepStage::Open(FlowStep& step, std::function<void()> done) {
    if (AnyOpen() || (_busy && _busy()) || !step.Due()) return false;
    _current = &step;
    std::weak_ptr<bool> alive = _alive;
    return step.Open([this, alive, &step, done = std::move(done)] {
        if (alive.expired()) return;
        // Cleared before Closed and `done` run, so AnyOpen is already false if either of them
        // opens another step.
        if (_current == &step) _current = nullptr;
        Closed.Invoke(step);
        if (done) done();
    });
}

void StepStage::RunInTurn(std::vector<Turn> turns, std::function<void()> done) {
    auto run = std::make_shared<Run>();
    run->turns = std::move(turns);
    run->done = std::move(done);
    Next(run);
}

void StepStage::Next(const std::shared_ptr<Run>& run) {
    while (run->next < run->turns.size()) {
        // The index moves on before the step opens, so when turn 0 ends the callback resumes at
        // turn 1. A turn that Open refuses is passed over, not retried.
        const Turn turn = run->turns[run->next++];
        if (!turn.step || (turn.when && !turn.when())) continue;
        std::weak_ptr<bool> alive = _alive;
        if (Open(*turn.step, [this, alive, run] {
                if (!alive.expired()) Next(run);
            })) {
            return;
        }
    }
    if (std::function<void()> done = std::move(run->done)) done();
}

}  // namespace app
