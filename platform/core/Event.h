#pragma once
// Multicast callback list. Calling it runs the handlers subscribed at the moment of the call,
// in subscription order; a handler may unsubscribe itself or subscribe others meanwhile
// (changes apply to the next call). Copying an object does not copy its subscribers.

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace bw {

// Identifies one subscription; 0 means none.
using Subscription = std::uint64_t;

template <class... Args>
class Event {
  public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) {}
    Event& operator=(const Event&) { return *this; }

    Subscription Subscribe(Handler handler) {
        auto next = std::make_shared<List>(_list ? *_list : List{});
        const Subscription id = NextId();
        next->push_back({id, std::make_shared<Handler>(std::move(handler))});
        _list = std::move(next);
        return id;
    }

    // Removes one subscription; false if it was not there.
    bool Unsubscribe(Subscription id) {
        if (!_list) return false;
        auto next = std::make_shared<List>();
        bool found = false;
        for (const Entry& e : *_list) {
            if (e.id == id && !found) {
                found = true;
            } else {
                next->push_back(e);
            }
        }
        if (found) _list = std::move(next);
        return found;
    }

    void Clear() { _list.reset(); }
    bool HasSubscribers() const { return _list && !_list->empty(); }
    std::size_t SubscriberCount() const { return _list ? _list->size() : 0; }

    // Calls every handler subscribed now. Arguments are passed by value to each handler.
    void Invoke(Args... args) const {
        const std::shared_ptr<List> snapshot = _list;
        if (!snapshot) return;
        for (const Entry& e : *snapshot)
            (*e.handler)(args...);
    }
    void operator()(Args... args) const { Invoke(args...); }

    // Replaces the whole subscriber list by one shared do-nothing handler: everything
    // subscribed so far will not run again. Used for events that must fire only once.
    void ReplaceWithNoop() {
        static const std::shared_ptr<Handler> noop = std::make_shared<Handler>([](Args...) {});
        auto next = std::make_shared<List>();
        next->push_back({0, noop});
        _list = std::move(next);
    }

  private:
    struct Entry {
        Subscription id;
        std::shared_ptr<Handler> handler;
    };
    using List = std::vector<Entry>;

    static Subscription NextId() {
        static Subscription next = 1;
        return next++;
    }

    std::shared_ptr<List> _list;
};

}  // namespace bw
