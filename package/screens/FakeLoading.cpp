#include "package/screens/FakeLoading.h"

#include <algorithm>
#include <functional>
#include <vector>

#include "platform/core/Random.h"
#include "platform/core/Time.h"

namespace Packages::Scripts::Runtime::Screens::LoadingScreen {

namespace {

float MoveTowards(float current, float target, float maxDelta) {
    // Landing exactly on the target avoids overshoot: from 0.95 towards 1.0 with a step of 0.1 the
    // result is 1.0, not 1.05.
    if (target - current <= maxDelta && current - target <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
}

}  // namespace

void FakeLoading::OnStart() {
    _progressBar->SetValue(0.0f);
    if (_randomizeTime) {
        StartRoutine(Loading());
    } else {
        StartRoutine(StaticTimeLoading());
    }
}

void FakeLoading::ShowProgress(const std::string& prefix) {
    // The cast cuts off the fraction, so 0.999 reads as 99%.
    const int percent = static_cast<int>(_progressBar->Value() * 100.0f);
    _progressText->text = prefix + " " + std::to_string(percent) + "%";
}

bw::Routine FakeLoading::StaticTimeLoading() {
    startAsyncLoadEvent.Invoke();
    float remaining = _loadingTime;
    // Taken before ShowProgress first overwrites the text; read later, it would already contain a
    // percentage.
    const std::string prefix = _progressText->text;
    while (remaining > 0.0f) {
        remaining -= bw::Time::FixedDelta();
        // The caption shows the bar as it was before this step, so it never reads 100%.
        ShowProgress(prefix);
        // With a loading time of 2 and 1.5 remaining the bar stands at 0.25. The cap is for the
        // last step, when remaining can drop below zero. A loading time of zero skips the loop, so
        // it is never divided by.
        _progressBar->SetValue(std::min(1.0f, (_loadingTime - remaining) / _loadingTime));
        co_await bw::Wait::NextPhysicsStep{};
    }
    loadEvent.Invoke();
}

bw::Routine FakeLoading::Loading() {
    startAsyncLoadEvent.Invoke();
    const std::string prefix = _progressText->text;
    const int count = bw::Random::Range(1, 3);
    const float slice = _loadingTime / static_cast<float>(count);

    std::vector<float> checkpoints;
    checkpoints.reserve(static_cast<std::size_t>(count) + 1);
    for (int i = 0; i < count; ++i)
        checkpoints.push_back(bw::Random::Value());
    checkpoints.push_back(1.0f);
    std::sort(checkpoints.begin(), checkpoints.end(), std::greater<float>());

    co_await bw::Wait::EndOfFrame{};

    // The fill visits the checkpoints from the smallest (the last) up to 1.0 (the first). Each
    // step moves the bar by the time that has really passed since the one before: a wait of
    // 0.02 s lasts two frames at 60 frames a second, and the pace must not drop with it.
    std::size_t next = checkpoints.size() - 1;
    float target = checkpoints[next];
    float budget = slice;
    double last = bw::Time::Now();
    float step = StageStepSeconds;
    while (true) {
        while (_progressBar->Value() >= target || budget <= 0.0f) {
            if (next == 0) {
                loadEvent.Invoke();
                co_return;
            }
            target = checkpoints[--next];
            budget = slice;
        }
        ShowProgress(prefix);
        _progressBar->SetValue(MoveTowards(_progressBar->Value(), target, step / slice));
        budget -= step;
        co_await bw::Wait::Seconds(StageStepSeconds);
        const double now = bw::Time::Now();
        step = static_cast<float>(now - last);
        last = now;
    }
}

void FakeLoading::Fields(bw::FieldVisitor& v) {
    v("_progressBar", _progressBar);
    v("_progressText", _progressText);
    v("_loadingTime", _loadingTime);
    v("_randomizeTime", _randomizeTime);
    v("startAsyncLoadEvent", startAsyncLoadEvent);
    v("loadEvent", loadEvent);
}

}  // namespace Packages::Scripts::Runtime::Screens::LoadingScreen
