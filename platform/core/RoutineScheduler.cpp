/*
 * Runs coroutines step by step: each started routine gets a shared record, runs until it waits and
 * leaves an entry in the queue for that kind of wait. The frame steps empty these queues and
 * resume the entries that still match their record, so outdated waits drop out by themselves. A
 * routine that completes frees its frame and resumes the parent that awaited it, while a stopped
 * one does not. Waits of paused objects move to a held list until the object runs again. Named
 * delayed calls live in a list of their own, fired by FireInvokes.
 */
#include "platform/core/RoutineScheduler.h"

#include <algorithm>
#include <exception>
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"

namespace bw {
namespace {
// Waits end at their time even when frame times add up to a hair below it.
constexpr double Epsilon = 1e-6;
}  // namespace

RoutineScheduler::~RoutineScheduler() {
    // Frames still suspended here belong to behaviours that have ended; free them.
    auto drop = [](std::vector<Entry>& list) { list.clear(); };
    drop(_nextFrame);
    drop(_physics);
    drop(_endOfFrame);
    drop(_until);
    _held.clear();
    while (!_seconds.empty())
        _seconds.pop();
    for (auto& [owner, records] : _owned) {
        for (auto& record : records) {
            if (record->handle) record->handle.destroy();
            record->handle = {};
            record->finished = true;
        }
    }
}

// Takes the frame out of the Routine, so that the record alone frees it from here on. An empty
// routine gives a handle that reads as not running.
RoutineHandle RoutineScheduler::Start(Behaviour& owner, Routine routine) {
    Routine::Handle handle = routine.Release();
    if (!handle) return {};
    auto record = std::make_shared<RoutineRecord>();
    record->scheduler = this;
    record->owner = &owner;
    record->handle = handle;
    record->self = record;
    // The awaiters reach the scheduler through this pointer, so it must be set before the first
    // resume.
    handle.promise().record = record.get();
    // Keeps the record alive and lets StopAll find it. Children are not listed here; their
    // parent's record holds them.
    _owned[&owner].push_back(record);
    ++_running;
    RoutineHandle result(record);
    Resume(record);
    return result;
}

// True lets the parent go on without suspending, because the child was empty or ended within this
// call. After false the parent stays suspended until Finish resumes it on the child's completion.
bool RoutineScheduler::RunChild(RoutineRecord& parent, Routine routine) {
    Routine::Handle handle = routine.Release();
    if (!handle) return true;
    auto child = std::make_shared<RoutineRecord>();
    child->scheduler = this;
    child->owner = parent.owner;
    child->handle = handle;
    child->self = child;
    child->parent = parent.self;
    handle.promise().record = child.get();
    parent.child = child;
    ++_running;
    // The parent is still inside its await_suspend. Meanwhile this flag keeps Finish from resuming
    // it and makes Destroy only mark it.
    parent.startingChild = true;
    Resume(child);
    parent.startingChild = false;
    if (child->finished) {
        parent.child.reset();
        // A parent that was asked to stop meanwhile has to suspend, so that the Resume further up
        // the stack gets control back and destroys it.
        return !parent.stopRequested;
    }
    return false;
}

// An entry counts only while its number equals the record's. A new routine's first Resume sets 1
// and its first wait 2; the next Resume makes it 3, so the entry numbered 2 is stale from then on.
RoutineScheduler::Entry RoutineScheduler::Prepare(RoutineRecord& record) {
    record.generation += 1;
    return Entry{record.self.lock(), record.generation};
}

// A negative time counts as 0. The sequence number keeps waits with equal wake times in the order
// they began, and the frame number lets ResumeFrame put off a wait that began in the same frame.
void RoutineScheduler::WaitSeconds(RoutineRecord& record, float seconds) {
    _seconds.push(
        TimedEntry{Time::Now() + std::max(0.0f, seconds), _sequence++, Time::FrameCount(), Prepare(record)});
}

void RoutineScheduler::WaitNextFrame(RoutineRecord& record) {
    _nextFrame.push_back(Prepare(record));
}
void RoutineScheduler::WaitPhysicsStep(RoutineRecord& record) {
    _physics.push_back(Prepare(record));
}
void RoutineScheduler::WaitEndOfFrame(RoutineRecord& record) {
    _endOfFrame.push_back(Prepare(record));
}

void RoutineScheduler::WaitUntil(RoutineRecord& record, std::function<bool()> condition) {
    record.condition = std::move(condition);
    _until.push_back(Prepare(record));
}

// Rejects entries whose routine has finished, was asked to stop, or has been resumed or has begun
// another wait since.
bool RoutineScheduler::Current(const Entry& entry) {
    return entry.record && !entry.record->finished && entry.record->generation == entry.generation &&
           !entry.record->stopRequested;
}

void RoutineScheduler::Resume(const std::shared_ptr<RoutineRecord>& record) {
    record->generation += 1;  // whatever it waited for is no longer pending
    // A coroutine must not be destroyed while it executes. With this flag set, Destroy only
    // records the request, which is carried out below once resume returns.
    record->running = true;
    record->handle.resume();
    record->running = false;
    if (record->stopRequested) {
        Destroy(record);
        return;
    }
    if (record->handle.done()) {
        // The error lives in the promise, so it is read before Finish frees the frame. A failed
        // routine is logged and then ends like a completed one, so a waiting parent goes on.
        if (std::exception_ptr error = record->handle.promise().error) {
            std::string what = "unknown error";
            try {
                std::rethrow_exception(error);
            } catch (const std::exception& e) {
                what = e.what();
            } catch (...) {
            }
            const std::string owner =
                record->owner && record->owner->IsLive() ? record->owner->Owner().Name() : "?";
            Log::Error(what + " (in a routine of '" + owner + "')");
        }
        Finish(record, true);
    }
}

void RoutineScheduler::Finish(const std::shared_ptr<RoutineRecord>& record, bool completed) {
    if (record->finished) return;
    // Set first, so that a nested call for the same record, perhaps from a destructor in the
    // frame, returns at once.
    record->finished = true;
    if (record->child) {
        // The local copy keeps the child's record alive once the parent has let go of it.
        auto child = record->child;
        record->child.reset();
        Destroy(child);
    }
    if (record->handle) {
        record->handle.destroy();
        record->handle = {};
    }
    --_running;
    auto parent = record->parent.lock();
    if (!parent) {
        auto it = _owned.find(record->owner);
        if (it != _owned.end()) {
            auto& list = it->second;
            list.erase(std::remove(list.begin(), list.end(), record), list.end());
            if (list.empty()) _owned.erase(it);
        }
        return;
    }
    if (parent->child == record) parent->child.reset();
    // A child that ended while its parent was starting it resumes nothing: the parent goes on
    // by itself.
    if (completed && !parent->startingChild && !parent->finished && !parent->stopRequested) Resume(parent);
}

// Ends a routine early. Finish is told that it did not complete, so the parent is not resumed.
void RoutineScheduler::Destroy(const std::shared_ptr<RoutineRecord>& record) {
    if (record->finished) return;
    if (record->running || record->startingChild) {
        // It is executing (or starting a child) right now: end it once it suspends.
        record->stopRequested = true;
        // A suspended child ends right here; an executing one is marked too and ends when it
        // suspends.
        if (record->child) Destroy(record->child);
        return;
    }
    Finish(record, false);
}

void RoutineScheduler::Stop(const RoutineHandle& handle) {
    // A handle whose record is gone or already finished is ignored.
    if (auto record = handle._record.lock()) Destroy(record);
}

void RoutineScheduler::StopAll(Behaviour& owner) {
    auto it = _owned.find(&owner);
    if (it == _owned.end()) return;
    // Copied, because Finish removes records from this list, and the emptied list from the map,
    // while the loop runs.
    std::vector<std::shared_ptr<RoutineRecord>> records = it->second;
    for (auto& record : records)
        Destroy(record);
}

bool RoutineScheduler::OwnerPaused(const RoutineRecord& record) {
    return record.owner && record.owner->HasOwner() && record.owner->Owner().IsPaused();
}

void RoutineScheduler::Hold(Entry entry, WaitKind kind, double remaining) {
    _held.push_back({std::move(entry), kind, remaining});
}

void RoutineScheduler::ReleaseHeld() {
    if (_held.empty()) return;
    std::vector<HeldEntry> held;
    // Swapped out, so that entries whose object is still paused can go back into _held during the
    // loop.
    held.swap(_held);
    for (HeldEntry& h : held) {
        if (!Current(h.entry)) continue;
        if (OwnerPaused(*h.entry.record)) {
            _held.push_back(std::move(h));
            continue;
        }
        // Back to its queue: a timed wait gets the time it still had when its object paused.
        switch (h.kind) {
            case WaitKind::Seconds:
                // The earlier frame number lets ResumeFrame, which calls this first, resume the
                // wait in the same pass if no time is left. With 2 seconds remaining and a release
                // at time 20, it wakes at 22.
                _seconds.push(TimedEntry{Time::Now() + h.remaining, _sequence++, Time::FrameCount() - 1,
                                         std::move(h.entry)});
                break;
            case WaitKind::NextFrame:
                _nextFrame.push_back(std::move(h.entry));
                break;
            case WaitKind::PhysicsStep:
                _physics.push_back(std::move(h.entry));
                break;
            case WaitKind::EndOfFrame:
                _endOfFrame.push_back(std::move(h.entry));
                break;
            case WaitKind::Until:
                _until.push_back(std::move(h.entry));
                break;
        }
    }
}

void RoutineScheduler::ResumeList(std::vector<Entry>& list, WaitKind kind) {
    // The waits that come in while these resume go to `list` again, in a spare list's storage.
    auto batch = _lists.Lend();
    batch->swap(list);
    for (Entry& entry : *batch) {
        // Tested right before each resume, since a routine earlier in the batch may have stopped
        // this one.
        if (!Current(entry)) continue;
        if (OwnerPaused(*entry.record)) {
            Hold(std::move(entry), kind);
            continue;
        }
        Resume(entry.record);
    }
}

void RoutineScheduler::ResumeAfterPhysicsStep() {
    ResumeList(_physics, WaitKind::PhysicsStep);
}

// Held waits return to their queues first, so those of objects that run again take part in this
// step. Then come due timed waits by wake time, next-frame waits and finally conditions.
void RoutineScheduler::ResumeFrame() {
    ReleaseHeld();
    const double now = Time::Now() + Epsilon;
    const std::uint64_t frame = Time::FrameCount();
    std::vector<TimedEntry>& notYet = _notYet;
    notYet.clear();
    while (!_seconds.empty() && _seconds.top().wake <= now) {
        // Moved out of the top, which pop takes away next (it moves the last entry up).
        TimedEntry timed = std::move(const_cast<TimedEntry&>(_seconds.top()));
        _seconds.pop();
        if (!Current(timed.entry)) continue;
        // A 0-second wait begun in frame 10 is already due in frame 10, but passes this test only
        // from frame 11 on.
        if (timed.frame >= frame) {
            notYet.push_back(std::move(timed));  // began this frame: resumes on a later one
            continue;
        }
        if (OwnerPaused(*timed.entry.record)) {
            // Time left is measured from the start of the pause, not from now: a wait due at 12
            // whose object paused at 10 keeps 2 seconds. One that was overdue by then keeps 0.
            const double pausedAt = timed.entry.record->owner->Owner().PausedSince();
            Hold(std::move(timed.entry), WaitKind::Seconds, std::max(0.0, timed.wake - pausedAt));
            continue;
        }
        Resume(timed.entry.record);
    }
    // Put back only after the loop; inside it they would come to the top again without end.
    for (auto& timed : notYet)
        _seconds.push(std::move(timed));
    notYet.clear();

    ResumeList(_nextFrame, WaitKind::NextFrame);

    // Emptied first, so that unmet conditions and new waits gather in _until for the next frame
    // step.
    auto waiting = _lists.Lend();
    waiting->swap(_until);
    for (Entry& entry : *waiting) {
        if (!Current(entry)) continue;
        if (OwnerPaused(*entry.record)) {
            Hold(std::move(entry), WaitKind::Until);
            continue;
        }
        bool ready = false;
        try {
            ready = entry.record->condition();
        } catch (const std::exception& e) {
            Log::Error(std::string(e.what()) + " (in a routine's wait condition)");
            // A condition that throws a standard exception counts as met, so it does not fail
            // again every frame.
            ready = true;
        }
        if (ready) {
            // Cleared before the resume, as the routine may at once store the condition of its
            // next wait here.
            entry.record->condition = nullptr;
            Resume(entry.record);
        } else {
            _until.push_back(std::move(entry));
        }
    }
}

void RoutineScheduler::ResumeEndOfFrame() {
    ResumeList(_endOfFrame, WaitKind::EndOfFrame);
}

// A negative period means a single call; 0 or more repeats. The plain pointer serves to compare
// owners, the Ref to tell whether the owner still exists.
void RoutineScheduler::Invoke(Behaviour& owner, std::string operation, float delay, float period) {
    _invokes.push_back(InvokeEntry{&owner, Ref<Behaviour>(owner), std::move(operation),
                                   Time::Now() + std::max(0.0f, delay), period, Time::FrameCount(),
                                   _firingInvokes});
}

// Only marks the entries, because FireInvokes may be walking the list; it removes them when its
// loop is over.
void RoutineScheduler::CancelInvoke(const Behaviour& owner, const std::string& operation) {
    for (auto& e : _invokes) {
        if (e.owner == &owner && e.operation == operation) e.cancelled = true;
    }
}

void RoutineScheduler::CancelAllInvokes(const Behaviour& owner) {
    for (auto& e : _invokes) {
        if (e.owner == &owner) e.cancelled = true;
    }
}

bool RoutineScheduler::IsInvoking(const Behaviour& owner, const std::string& operation) const {
    return std::any_of(_invokes.begin(), _invokes.end(), [&](const InvokeEntry& e) {
        return !e.cancelled && e.owner == &owner && e.operation == operation && e.alive;
    });
}

void RoutineScheduler::FireInvokes() {
    if (_invokes.empty()) return;
    const double now = Time::Now() + Epsilon;
    const std::uint64_t frame = Time::FrameCount();
    _firingInvokes = true;
    for (std::size_t i = 0; i < _invokes.size(); ++i) {
        // Firing may add invokes (and move the vector): nothing is held across the call but
        // what is copied for it.
        InvokeEntry& e = _invokes[i];
        if (e.cancelled) continue;
        Behaviour* owner = e.alive.Get();
        if (!owner) continue;
        if (owner->Owner().IsPaused()) {
            e.wake += Time::DeltaTime();  // paused time does not count
            continue;
        }
        if (e.wake > now) continue;
        // An invoke added while invokes fire waits for the next frame.
        if (e.addedWhileFiring && e.frame >= frame) continue;
        // The next call is counted from the planned time, so late frames do not add up: with a
        // period of 0.5, a call due at 10.0 but made at 10.02 is next due at 10.5.
        if (e.period >= 0.0f) {
            e.wake = e.wake + std::max(e.period, 1e-4f);
            e.frame = frame;
            e.addedWhileFiring = true;
        } else {
            e.cancelled = true;
        }
        // An inactive owner misses this call, but the schedule has already moved on: a single call
        // is used up, a repeating one waits for its next turn.
        if (owner->IsActiveAndEnabled()) {
            const std::string operation = e.operation;
            if (!owner->CallOperation(operation)) {
                Log::Error("Trying to Invoke method: " + operation + " couldn't be called on '" +
                           owner->Owner().Name() + "'");
                // Drops an operation that cannot be called, so a repeating one logs this error
                // once. The entry is indexed afresh because the call may have moved the vector.
                _invokes[i].cancelled = true;
            }
        }
    }
    _firingInvokes = false;
    _invokes.erase(std::remove_if(_invokes.begin(), _invokes.end(),
                                  [](const InvokeEntry& e) { return e.cancelled || !e.alive; }),
                   _invokes.end());
}

}  // namespace bw
