#pragma once
// The scene side of the diamond counter: its nodes, its text and the timed routines it
// counts with.

#include <functional>

#include "platform/core/Event.h"

namespace bw {
class SceneNode;
class Text;
}  // namespace bw

namespace Packages::Scripts::Runtime::RewardUI {

class DynamicChangeableNumberReferenceHolder;

class DynamicChangeableNumberProvider {
  public:
    virtual ~DynamicChangeableNumberProvider() = default;

    // The counter object's own node.
    virtual bw::SceneNode& ThisTransform() = 0;
    // The text element on the reference holder's TextDiamondsNumber object; nullptr when
    // there is none.
    virtual bw::Text* GetTextComponent() = 0;
    // The reference holder on the counter object; nullptr when there is none.
    virtual RewardUI::DynamicChangeableNumberReferenceHolder* DynamicChangeableNumberReferenceHolder() = 0;
    // Waits `seconds`, then calls `action` once.
    virtual void ExecuteInSeconds(float seconds, std::function<void()> action) = 0;
    // For i = 0 .. loopCount - 1: calls `action`, then waits `seconds`. Nothing when
    // `loopCount` <= 0.
    virtual void LoopExecuteInSeconds(float seconds, int loopCount, std::function<void()> action) = 0;
    // Stops every timed routine started here.
    virtual void StopAllCoroutine() = 0;

    // Whether timed routines can run now (the counter object is switched on).
    virtual bool CanExecute() const = 0;
    // Raised when the counter object is switched off or destroyed, which ends its routines.
    virtual bw::Subscription SubscribeOnStopped(std::function<void()> handler) = 0;
    virtual void UnsubscribeOnStopped(bw::Subscription subscription) = 0;
};

}  // namespace Packages::Scripts::Runtime::RewardUI
