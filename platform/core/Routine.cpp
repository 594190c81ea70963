/*
 * Links C++20 coroutines to the scheduler. Each awaiter finds the record stored in the routine's
 * promise and registers its wait there, while awaiting another routine hands that one over as a
 * child. A Routine owns its coroutine frame until Release passes it on; a RoutineHandle only
 * watches the record.
 */
#include "platform/core/Routine.h"

#include "platform/core/RoutineScheduler.h"

namespace bw {

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (_handle) _handle.destroy();
        _handle = other._handle;
        other._handle = {};
    }
    return *this;
}

Routine::~Routine() {
    if (_handle) _handle.destroy();
}

bool Routine::await_suspend(Handle awaiting) {
    RoutineRecord* parent = awaiting.promise().record;
    // Without a record no scheduler drives the awaiting routine, so it goes on without running the
    // child.
    if (!parent) return false;
    // Suspend the awaiting routine unless the child ended at once.
    return !parent->scheduler->RunChild(*parent, std::move(*this));
}

bool RoutineHandle::IsRunning() const {
    auto record = _record.lock();
    return record && !record->finished;
}

namespace Wait {

namespace {
// Start and RunChild set the record before the first resume, so waits reached through them find
// it.
RoutineRecord& RecordOf(Routine::Handle handle) {
    return *handle.promise().record;
}
}  // namespace

void Seconds::await_suspend(Routine::Handle handle) const {
    RoutineRecord& r = RecordOf(handle);
    r.scheduler->WaitSeconds(r, seconds);
}

void NextFrame::await_suspend(Routine::Handle handle) const {
    RoutineRecord& r = RecordOf(handle);
    r.scheduler->WaitNextFrame(r);
}

void NextPhysicsStep::await_suspend(Routine::Handle handle) const {
    RoutineRecord& r = RecordOf(handle);
    r.scheduler->WaitPhysicsStep(r);
}

void EndOfFrame::await_suspend(Routine::Handle handle) const {
    RoutineRecord& r = RecordOf(handle);
    r.scheduler->WaitEndOfFrame(r);
}

void Until::await_suspend(Routine::Handle handle) const {
    RoutineRecord& r = RecordOf(handle);
    r.scheduler->WaitUntil(r, condition);
}

}  // namespace Wait
}  // namespace bw
