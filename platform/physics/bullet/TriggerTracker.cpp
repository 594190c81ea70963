/*
 * Turns the overlaps reported during a scan into enter and exit changes by comparing them with the
 * previous scan's pairs. Seen collects in any order, with repeats; EndScan sorts, merges and makes
 * the result the current set. Lookups between scans rely on that set staying sorted.
 */
#include "platform/physics/bullet/TriggerTracker.h"

#include <algorithm>
#include <utility>

namespace bw {

// Both orders give one key: (7, 3) and (3, 7) each put 3 in the high half and 7 in the low.
// Widening comes first because a 32-bit value cannot be shifted by 32.
std::uint64_t TriggerTracker::Key(std::uint32_t a, std::uint32_t b) {
    if (a > b) std::swap(a, b);
    return (static_cast<std::uint64_t>(a) << 32) | b;
}

TriggerTracker::Change TriggerTracker::ExitOf(const Pair& pair) {
    Change change{pair.key, false, pair.first, pair.second, {pair.entered[0], pair.entered[1]}};
    return change;
}

void TriggerTracker::Seen(std::uint32_t firstId, Collider& first, std::uint32_t secondId, Collider& second) {
    Pair pair;
    pair.key = Key(firstId, secondId);
    pair.first = Ref<Collider>(first);
    pair.second = Ref<Collider>(second);
    _seen.push_back(std::move(pair));
}

std::vector<TriggerTracker::Change> TriggerTracker::EndScan() {
    std::sort(_seen.begin(), _seen.end(), [](const Pair& a, const Pair& b) { return a.key < b.key; });
    _seen.erase(
        std::unique(_seen.begin(), _seen.end(), [](const Pair& a, const Pair& b) { return a.key == b.key; }),
        _seen.end());

    std::vector<Change> changes;
    std::size_t i = 0;
    std::size_t j = 0;
    // Walks both sorted lists together: with old keys 1, 3 and new keys 2, 3, pair 1 exits, 2
    // enters and 3 goes on.
    while (i < _pairs.size() || j < _seen.size()) {
        if (j == _seen.size() || (i < _pairs.size() && _pairs[i].key < _seen[j].key)) {
            changes.push_back(ExitOf(_pairs[i++]));
        } else if (i == _pairs.size() || _seen[j].key < _pairs[i].key) {
            const Pair& fresh = _seen[j++];
            changes.push_back({fresh.key, true, fresh.first, fresh.second, {false, false}});
        } else {
            // The new entry replaces the old one, so without this copy a later exit would reach
            // neither side.
            _seen[j].entered[0] = _pairs[i].entered[0];
            _seen[j].entered[1] = _pairs[i].entered[1];
            ++i;
            ++j;
        }
    }
    // Done before returning, so that MarkEntered finds the new pairs while their enters are
    // delivered.
    _pairs.swap(_seen);
    _seen.clear();
    return changes;
}

TriggerTracker::Pair* TriggerTracker::FindPair(std::uint64_t key) {
    auto it = std::lower_bound(_pairs.begin(), _pairs.end(), key,
                               [](const Pair& pair, std::uint64_t k) { return pair.key < k; });
    return it != _pairs.end() && it->key == key ? &*it : nullptr;
}

bool TriggerTracker::MarkEntered(std::uint64_t key, int side) {
    Pair* pair = FindPair(key);
    if (!pair) return false;
    pair->entered[side == 0 ? 0 : 1] = true;
    return true;
}

std::vector<TriggerTracker::Change> TriggerTracker::Remove(std::uint32_t id) {
    std::vector<Change> exits;
    auto involves = [id](const Pair& pair) {
        return static_cast<std::uint32_t>(pair.key >> 32) == id || static_cast<std::uint32_t>(pair.key) == id;
    };
    for (const Pair& pair : _pairs) {
        if (involves(pair)) exits.push_back(ExitOf(pair));
    }
    // remove_if keeps the order of what remains, which the binary searches need.
    _pairs.erase(std::remove_if(_pairs.begin(), _pairs.end(), involves), _pairs.end());
    return exits;
}

bool TriggerTracker::Overlapping(std::uint32_t a, std::uint32_t b) const {
    const std::uint64_t key = Key(a, b);
    auto it = std::lower_bound(_pairs.begin(), _pairs.end(), key,
                               [](const Pair& pair, std::uint64_t k) { return pair.key < k; });
    return it != _pairs.end() && it->key == key;
}

}  // namespace bw
