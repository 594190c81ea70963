/*
 * Turns the overlaps of each scan into enter and exit changes by comparing them with the
 * key-sorted pairs kept from the scan before. Sightings may come in any order; ending the scan
 * sorts and merges them and leaves the kept pairs sorted, which the binary searches rely on. The
 * entered flags stay with a pair until it ends and go out with its exit.
 */
#include "platform/physics/bullet/TriggerTracker.h"

#include <algorithm>
#include <utility>

namespace bw {

std::uint64_t TriggerTracker::Key(std::uint32_t a, std::uint32_t b) {
    if (a > b) std::swap(a, b);
    // The smaller id takes the high half, so both orders give one key: 7 and 3 give
    // 0x0000000300000007.
    return (static_cast<std::uint64_t>(a) << 32) | b;
}

TriggerTracker::Change TriggerTracker::ExitOf(const Pair& pair) {
    Change change{pair.key, false, pair.first, pair.second, {pair.entered[0], pair.entered[1]}};
    return change;
}

void TriggerTracker::Seen(std::uint32_t firstId, Collider& first, std::uint32_t secondId, Collider& second) {
    _seen.push_back({Key(firstId, secondId), &first, &second});
}

const std::vector<TriggerTracker::Change>& TriggerTracker::EndScan() {
    std::sort(_seen.begin(), _seen.end(), [](const Sighting& a, const Sighting& b) { return a.key < b.key; });
    // A pair sighted twice would otherwise match once and then enter again as fresh.
    _seen.erase(std::unique(_seen.begin(), _seen.end(),
                            [](const Sighting& a, const Sighting& b) { return a.key == b.key; }),
                _seen.end());

    _changes.clear();
    _merged.clear();
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < _pairs.size() || j < _seen.size()) {
        // Both lists ascend, so the smaller key is missing from the other: pairs 2, 5 against
        // sightings 5, 9 make 2 exit, 5 go on and 9 enter.
        if (j == _seen.size() || (i < _pairs.size() && _pairs[i].key < _seen[j].key)) {
            _changes.push_back(ExitOf(_pairs[i++]));
        } else if (i == _pairs.size() || _seen[j].key < _pairs[i].key) {
            const Sighting& fresh = _seen[j++];
            Pair pair;
            pair.key = fresh.key;
            pair.first = Ref<Collider>(*fresh.first);
            pair.second = Ref<Collider>(*fresh.second);
            _changes.push_back({pair.key, true, pair.first, pair.second, {false, false}});
            _merged.push_back(std::move(pair));
        } else {
            // Still overlapping: the pair goes on as it was.
            _merged.push_back(std::move(_pairs[i]));
            ++i;
            ++j;
        }
    }
    _pairs.swap(_merged);
    _merged.clear();
    _seen.clear();
    return _changes;
}

TriggerTracker::Pair* TriggerTracker::FindPair(std::uint64_t key) {
    auto it = std::lower_bound(_pairs.begin(), _pairs.end(), key,
                               [](const Pair& pair, std::uint64_t k) { return pair.key < k; });
    // The search stops at the first key not below the wanted one, which may be another pair's.
    return it != _pairs.end() && it->key == key ? &*it : nullptr;
}

bool TriggerTracker::MarkEntered(std::uint64_t key, int side) {
    Pair* pair = FindPair(key);
    if (!pair) return false;
    pair->entered[side == 0 ? 0 : 1] = true;
    return true;
}

SpareLists<TriggerTracker::Change>::Lent TriggerTracker::Remove(std::uint32_t id) {
    auto exits = _exitLists.Lend();
    auto involves = [id](const Pair& pair) {
        return static_cast<std::uint32_t>(pair.key >> 32) == id || static_cast<std::uint32_t>(pair.key) == id;
    };
    for (const Pair& pair : _pairs) {
        // Copied out even if neither side was entered; the flags tell the caller.
        if (involves(pair)) exits->push_back(ExitOf(pair));
    }
    // Survivors keep their order, so the list stays sorted.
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
