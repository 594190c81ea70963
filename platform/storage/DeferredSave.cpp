#include "platform/storage/DeferredSave.h"

#include <utility>

namespace bw {

DeferredSave::DeferredSave(std::function<void()> save, Clock::duration delay, Now now)
    : _save(std::move(save)), _delay(delay), _now(now ? std::move(now) : Now([] { return Clock::now(); })) {}

void DeferredSave::MarkUnsaved() {
    if (!_since) _since = _now();
}

bool DeferredSave::Poll() {
    if (!_since || _now() - *_since < _delay) return false;
    return SaveNow();
}

bool DeferredSave::Flush() {
    if (!_since) return false;
    return SaveNow();
}

bool DeferredSave::SaveNow() {
    // Marked saved first: a save that fails keeps its own retry (the next change, the next
    // flush), and a change made by the save itself is not lost.
    _since.reset();
    _save();
    return true;
}

}  // namespace bw
