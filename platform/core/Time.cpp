/*
 * Reads clock values from the state in the current platform's table, looked up anew on each call,
 * so a change of platform context takes effect at once.
 */
#include "platform/core/Time.h"

#include "platform/core/Platform.h"

namespace bw {

Time::State& Time::Current() {
    return Platform::Current().Table<State>();
}

double Time::Now() {
    return Current().inPhysics ? Current().fixedNow : Current().now;
}
float Time::DeltaTime() {
    return Current().inPhysics ? FixedDelta() : Current().delta;
}
float Time::UnscaledDeltaTime() {
    return Current().unscaledDelta;
}
double Time::UnscaledNow() {
    return Current().unscaledNow;
}
float Time::TimeScale() {
    return Current().scale;
}
// Negative scales are stored as 0; there is no upper limit.
void Time::SetTimeScale(float scale) {
    Current().scale = scale < 0 ? 0 : scale;
}
std::uint64_t Time::FrameCount() {
    return Current().frame;
}
bool Time::InPhysicsStep() {
    return Current().inPhysics;
}

}  // namespace bw
