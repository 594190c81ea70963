#pragma once
// An event whose handlers are wired in scene data (an object and one of its operations by
// name) or added by the composition root at run time. Copying it (with a template) keeps the
// wired handlers and drops the run-time ones.

#include <functional>
#include <string>
#include <vector>

#include "platform/core/Event.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace bw {

template <class... Args>
class SceneEvent {
  public:
    // One wired handler: call `operation` on the behaviours of `target`.
    struct Call {
        Ref<SceneObject> target;
        std::string operation;
        void Fields(FieldVisitor& v) {
            v("target", target);
            v("operation", operation);
        }
    };

    Subscription AddListener(std::function<void(Args...)> listener) {
        return _listeners.Subscribe(std::move(listener));
    }
    void RemoveListener(Subscription id) { _listeners.Unsubscribe(id); }
    void RemoveAllListeners() { _listeners.Clear(); }
    void AddCall(SceneObject& target, std::string operation) {
        _calls.push_back({Ref<SceneObject>(target), std::move(operation)});
    }
    const std::vector<Call>& Calls() const { return _calls; }

    // Whether anything would be called.
    bool HasHandlers() const { return !_calls.empty() || _listeners.HasSubscribers(); }

    void Invoke(Args... args) {
        const std::vector<Call> calls = _calls;
        for (const Call& call : calls) {
            if (SceneObject* target = call.target.Get()) target->SendMessage(call.operation);
        }
        _listeners.Invoke(args...);
    }

    void Fields(FieldVisitor& v) { v("calls", _calls); }

  private:
    std::vector<Call> _calls;
    Event<Args...> _listeners;
};

}  // namespace bw
