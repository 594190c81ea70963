#pragma once
// Runs the timed routines and delayed calls of one scene at the engine's frame steps.

#include <cstdint>
#include <functional>
#include <memory>
#include <queue>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/core/SpareLists.h"

namespace bw {

class Behaviour;

struct RoutineRecord {
    RoutineScheduler* scheduler = nullptr;
    Behaviour* owner = nullptr;
    Routine::Handle handle;
    std::weak_ptr<RoutineRecord> self;
    std::weak_ptr<RoutineRecord> parent;
    std::shared_ptr<RoutineRecord> child;
    std::function<bool()> condition;
    std::uint64_t generation = 0;
    bool running = false;
    bool stopRequested = false;
    bool finished = false;
    bool startingChild = false;
};

class RoutineScheduler {
  public:
    RoutineScheduler() = default;
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;
    ~RoutineScheduler();

    // Starts `routine` for `owner`; it runs until its first wait before this returns.
    RoutineHandle Start(Behaviour& owner, Routine routine);
    void Stop(const RoutineHandle& handle);
    void StopAll(Behaviour& owner);

    // Waits registered by the awaiters of Wait::*.
    void WaitSeconds(RoutineRecord& record, float seconds);
    void WaitNextFrame(RoutineRecord& record);
    void WaitPhysicsStep(RoutineRecord& record);
    void WaitEndOfFrame(RoutineRecord& record);
    void WaitUntil(RoutineRecord& record, std::function<bool()> condition);
    // Runs `routine` as a child of `parent`; true if it already ended.
    bool RunChild(RoutineRecord& parent, Routine routine);

    // Frame steps (called by the scene in the engine's frame order).
    void ResumeAfterPhysicsStep();
    void ResumeFrame();
    void ResumeEndOfFrame();

    // Delayed and repeated calls of named operations.
    void Invoke(Behaviour& owner, std::string operation, float delay, float period);
    void CancelInvoke(const Behaviour& owner, const std::string& operation);
    void CancelAllInvokes(const Behaviour& owner);
    bool IsInvoking(const Behaviour& owner, const std::string& operation) const;
    void FireInvokes();

    std::size_t RunningCount() const { return _running; }

  private:
    struct Entry {
        std::shared_ptr<RoutineRecord> record;
        std::uint64_t generation;
    };
    struct TimedEntry {
        double wake = 0;
        std::uint64_t sequence = 0;
        std::uint64_t frame = 0;
        Entry entry;
        bool operator>(const TimedEntry& other) const {
            return wake != other.wake ? wake > other.wake : sequence > other.sequence;
        }
    };
    struct InvokeEntry {
        Behaviour* owner;
        Ref<Behaviour> alive;
        std::string operation;
        double wake;
        float period;
        std::uint64_t frame;
        bool addedWhileFiring;
        bool cancelled = false;
    };

    // Waits of routines whose object is paused, kept until it runs again.
    enum class WaitKind { Seconds, NextFrame, PhysicsStep, EndOfFrame, Until };
    struct HeldEntry {
        Entry entry;
        WaitKind kind = WaitKind::Seconds;
        double remaining = 0;
    };
    static bool OwnerPaused(const RoutineRecord& record);
    void Hold(Entry entry, WaitKind kind, double remaining = 0);
    void ReleaseHeld();

    Entry Prepare(RoutineRecord& record);
    void Resume(const std::shared_ptr<RoutineRecord>& record);
    void Finish(const std::shared_ptr<RoutineRecord>& record, bool completed);
    void Destroy(const std::shared_ptr<RoutineRecord>& record);
    static bool Current(const Entry& entry);
    void ResumeList(std::vector<Entry>& list, WaitKind kind);

    std::priority_queue<TimedEntry, std::vector<TimedEntry>, std::greater<>> _seconds;
    std::vector<Entry> _nextFrame;
    std::vector<Entry> _physics;
    std::vector<Entry> _endOfFrame;
    std::vector<Entry> _until;
    std::vector<HeldEntry> _held;
    std::vector<InvokeEntry> _invokes;
    // Lists kept for their storage, so that the waits of every frame allocate nothing.
    SpareLists<Entry> _lists;
    std::vector<TimedEntry> _notYet;
    std::unordered_map<const Behaviour*, std::vector<std::shared_ptr<RoutineRecord>>> _owned;
    std::uint64_t _sequence = 0;
    std::size_t _running = 0;
    bool _firingInvokes = false;
};

}  // namespace bw
