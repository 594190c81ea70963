#pragma once
// Saves a piece of state that changes often at most once per short stretch of wall-clock time,
// instead of on every change. A change only marks the state unsaved; the save runs once the
// oldest unsaved change is `delay` old (Poll, called every frame) or at once with Flush, which
// the owner calls wherever the player may leave: the app paused or hidden, the scene ending,
// the process ending.
//
// What this trades: a process killed (SIGKILL) or a power cut loses at most the changes of the
// last `delay` (plus one frame); nothing that was saved is touched, and every save stays whole
// (the save function itself writes through a flushed temporary file). Keep money and
// purchases out of it: they are saved at once.
//
//     DeferredSave _save{[this] { WriteFile(); }};
//     void OnChange() { _save.MarkUnsaved(); }
//     void OnFrameEnd() { _save.Poll(); }
//     void OnPaused() { _save.Flush(); }

#include <chrono>
#include <functional>
#include <optional>

namespace bw {

class DeferredSave {
  public:
    using Clock = std::chrono::steady_clock;
    using Now = std::function<Clock::time_point()>;
    static constexpr Clock::duration DefaultDelay = std::chrono::seconds(1);

    // `save` writes the state; `now` reads the wall clock (a test gives its own).
    explicit DeferredSave(std::function<void()> save, Clock::duration delay = DefaultDelay, Now now = {});

    // Something changed: saved by the first Poll at least `delay` after the first unsaved change.
    void MarkUnsaved();
    bool Unsaved() const { return _since.has_value(); }
    // Saves when the oldest unsaved change is `delay` old; true when it saved.
    bool Poll();
    // Saves now when anything is unsaved; true when it saved.
    bool Flush();
    // Forgets unsaved changes (the state was saved another way, or thrown away).
    void MarkSaved() { _since.reset(); }

    Clock::duration Delay() const { return _delay; }

  private:
    bool SaveNow();

    std::function<void()> _save;
    Clock::duration _delay;
    Now _now;
    // When the oldest unsaved change was made; nothing when all is saved.
    std::optional<Clock::time_point> _since;
};

}  // namespace bw
