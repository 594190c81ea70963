#include "app/flow/FlowStep.h"

namespace app {

bool FlowStep::Open(std::function<void()> done) {
    if (_open) return false;
    _open = true;
    _done = std::move(done);
    OnOpen();
    return true;
}

void FlowStep::Finish() {
    if (!_open) return;
    _open = false;
    // Moved out first: `done` may open this step again.
    if (std::function<void()> done = std::move(_done)) done();
}

}  // namespace app
