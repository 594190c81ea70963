#pragma once
// The trigger contacts of one world: which collider pairs overlap, which pairs began or ended
// overlapping in the last step, and which a collider leaving the world ends. Pairs are keyed by
// the colliders' ids, so nothing here points at a component that may be gone.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/SpareLists.h"
#include "platform/physics/Collider.h"

namespace bw {

class TriggerTracker {
  public:
    // Side 0 is the trigger (`first`), side 1 the collider that met it (`second`).
    struct Change {
        std::uint64_t key = 0;
        bool enter = false;
        Ref<Collider> first;
        Ref<Collider> second;
        // Exits: which sides had their enter delivered (only those hear of the exit).
        bool entered[2] = {false, false};
    };

    static std::uint64_t Key(std::uint32_t a, std::uint32_t b);

    void BeginScan() { _seen.clear(); }
    // An overlap found in this step's contacts; `first` should be the trigger. The colliders
    // must live until EndScan (a scan runs between a step and its deliveries).
    void Seen(std::uint32_t firstId, Collider& first, std::uint32_t secondId, Collider& second);
    // Ends the scan: pairs seen for the first time enter, pairs no longer seen exit. Changes
    // come in key order; the list is this tracker's and holds until the next EndScan.
    const std::vector<Change>& EndScan();

    // Called just before an enter is delivered to one side: false when the pair ended meanwhile.
    bool MarkEntered(std::uint64_t key, int side);
    // Drops every pair of collider `id`; returns them as exits (in a list lent for as long as
    // it is held: exits delivered from it may remove more colliders meanwhile).
    SpareLists<Change>::Lent Remove(std::uint32_t id);

    std::size_t Count() const { return _pairs.size(); }
    bool Overlapping(std::uint32_t a, std::uint32_t b) const;

  private:
    struct Pair {
        std::uint64_t key = 0;
        Ref<Collider> first;
        Ref<Collider> second;
        bool entered[2] = {false, false};
    };
    // A pair as a scan sees it: no handles yet, only a fresh pair needs them.
    struct Sighting {
        std::uint64_t key = 0;
        Collider* first = nullptr;
        Collider* second = nullptr;
    };
    static Change ExitOf(const Pair& pair);
    Pair* FindPair(std::uint64_t key);

    // Sorted by key.
    std::vector<Pair> _pairs;
    std::vector<Pair> _merged;
    std::vector<Sighting> _seen;
    std::vector<Change> _changes;
    SpareLists<Change> _exitLists;
};

}  // namespace bw
