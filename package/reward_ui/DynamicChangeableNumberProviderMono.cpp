/*
 * Links the diamond counter to the scene: it finds the number's text, runs delayed and repeated
 * actions, and passes on the moment the behaviour stops. The text is looked up afresh on each
 * call, through the reference holder found by GetComponent. Timed actions are routines of this
 * behaviour, so StopAllCoroutine ends them along with its other routines.
 */
#include "package/reward_ui/DynamicChangeableNumberProviderMono.h"

#include "package/core/DelayedActions.h"
#include "package/reward_ui/DynamicChangeableNumberReferenceHolder.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Text.h"

namespace Packages::Scripts::Runtime::RewardUI {

bw::SceneNode& DynamicChangeableNumberProviderMono::ThisTransform() {
    return Node();
}

bw::Text* DynamicChangeableNumberProviderMono::GetTextComponent() {
    // A missing holder, an empty text reference or an object without a Text component gives
    // nullptr, so callers must check the result.
    RewardUI::DynamicChangeableNumberReferenceHolder* holder = DynamicChangeableNumberReferenceHolder();
    bw::SceneObject* textObject = holder ? holder->TextDiamondsNumber() : nullptr;
    return textObject ? textObject->GetComponent<bw::Text>() : nullptr;
}

RewardUI::DynamicChangeableNumberReferenceHolder*
DynamicChangeableNumberProviderMono::DynamicChangeableNumberReferenceHolder() {
    return GetComponent<RewardUI::DynamicChangeableNumberReferenceHolder>();
}

void DynamicChangeableNumberProviderMono::ExecuteInSeconds(float seconds, std::function<void()> action) {
    StartRoutine(ScreenUtils::DelayedActions::After(seconds, std::move(action)));
}

void DynamicChangeableNumberProviderMono::LoopExecuteInSeconds(float seconds, int loopCount,
                                                               std::function<void()> action) {
    // A count of zero or less starts no routine, and the action is dropped without being run.
    if (loopCount <= 0) return;
    StartRoutine(ScreenUtils::DelayedActions::Repeat(seconds, loopCount, std::move(action)));
}

void DynamicChangeableNumberProviderMono::StopAllCoroutine() {
    StopAllRoutines();
}

bool DynamicChangeableNumberProviderMono::CanExecute() const {
    return IsLive() && IsActiveAndEnabled();
}

bw::Subscription DynamicChangeableNumberProviderMono::SubscribeOnStopped(std::function<void()> handler) {
    return _onStopped.Subscribe(std::move(handler));
}

void DynamicChangeableNumberProviderMono::UnsubscribeOnStopped(bw::Subscription subscription) {
    _onStopped.Unsubscribe(subscription);
}

void DynamicChangeableNumberProviderMono::OnStopped() {
    // The base class handles the stop first, so listeners run after its part is done.
    ScreenPreset::UIBaseClass::OnStopped();
    _onStopped.Invoke();
}

}  // namespace Packages::Scripts::Runtime::RewardUI
