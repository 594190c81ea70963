#pragma once
// A screen that serves one visit (its prize is drawn when it is made, its chests stay open,
// its shop fills once): kept as the screen builder made it, and made again that way for every
// later visit, in the same place among the screens.
//
//     FreshScreen room(screen);                       // right after the screen is built
//     bw::SceneObject* first = room.ForVisit({});     // the screen as built
//     bw::SceneObject* second = room.ForVisit(        // a new copy; the used one goes
//         [&](const FreshScreen::Counterparts& in) { holder = in(*holder); });

#include <functional>
#include <memory>

#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace bw {
class Template;
}

namespace app::screens {

class FreshScreen {
  public:
    // Finds, in the new copy, the object that stands where `inUsed` stands in the used screen.
    class Counterparts {
      public:
        Counterparts(const bw::SceneObject& used, bw::SceneObject& fresh) : _used(used), _fresh(fresh) {}
        bw::SceneObject* operator()(const bw::SceneObject& inUsed) const;
        // The component of the same type on the counterpart of `component`'s object.
        template <class T>
        T* operator()(const T& component) const {
            bw::SceneObject* object = (*this)(component.Owner());
            return object ? object->GetComponent<T>() : nullptr;
        }

      private:
        const bw::SceneObject& _used;
        bw::SceneObject& _fresh;
    };
    using Repoint = std::function<void(const Counterparts&)>;

    FreshScreen() = default;
    // Keeps a copy of `screen` as it is now, before any visit.
    explicit FreshScreen(bw::SceneObject& screen);

    // The screen for the next visit: the one in the scene while no visit used it, else a new
    // copy in its place, after `repoint` has moved the caller's handles over to it. The used
    // screen is switched off at once and goes at the end of the frame. Nullptr when the screen
    // is gone (the scene ended).
    bw::SceneObject* ForVisit(const Repoint& repoint);
    bw::SceneObject* Current() const { return _current.Get(); }

  private:
    std::shared_ptr<bw::Template> _pristine;
    bw::Ref<bw::SceneObject> _current;
    bool _used = false;
};

}  // namespace app::screens
