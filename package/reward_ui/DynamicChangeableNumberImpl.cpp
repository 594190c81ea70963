/*
 * Drives the diamond counter's text from three integers: the settled total, the change still
 * pending, and the running value shown between ticks. A change request waits out its delay on the
 * provider's routines, then starts a tick loop and a closing step that settles the total. The
 * pending flag ties these together: a newer request or the provider's stop event settles an
 * unfinished change early, so none is lost or added twice.
 */
#include "package/reward_ui/DynamicChangeableNumberImpl.h"

#include <cmath>
#include <limits>
#include <string>

#include "package/core/ScreenPropertiesImpl.h"
#include "package/reward_ui/DynamicChangeableNumberReferenceHolder.h"
#include "platform/core/SceneNode.h"

namespace Packages::Scripts::Runtime::RewardUI {

DynamicChangeableNumberImpl::DynamicChangeableNumberImpl(
    DynamicChangeableNumberProvider& dynamicChangeableNumberProvider,
    std::shared_ptr<DynamicChangeableNumberSound> sound,
    std::shared_ptr<Runtime::Sound::AudioPlayer> audioPlayer)
    : _tick(bw::AnimationController::Hash("Tick")),
      _dynamicChangeableNumberProvider(dynamicChangeableNumberProvider),
      _sound(std::move(sound)),
      _audioPlayer(std::move(audioPlayer)) {
    _currentAmount = GameState::ScreenPropertiesImpl().Amount();

    RewardUI::DynamicChangeableNumberReferenceHolder* holder =
        dynamicChangeableNumberProvider.DynamicChangeableNumberReferenceHolder();
    bw::SceneObject* textObject = holder ? holder->TextDiamondsNumber() : nullptr;
    if (textObject) {
        _thisTransform = textObject;
        _animator = textObject->GetComponent<bw::AnimationController>();
        if (const bw::SceneNode* parent = textObject->Node().Parent())
            _localParentPosition = parent->LocalPosition();
    }

    _text = dynamicChangeableNumberProvider.GetTextComponent();
    ShowNumber(_currentAmount);

    // Subscribed last because ShowNumber throws without a text element, and the destructor that
    // unsubscribes does not run for a constructor that throws.
    _stoppedSubscription =
        dynamicChangeableNumberProvider.SubscribeOnStopped(_lifetime.Guard([this] { CommitAtOnce(); }));
}

DynamicChangeableNumberImpl::~DynamicChangeableNumberImpl() {
    // The provider can be destroyed before the counter, so it is looked up through the reference
    // first.
    if (DynamicChangeableNumberProvider* provider = _dynamicChangeableNumberProvider.Get()) {
        provider->UnsubscribeOnStopped(_stoppedSubscription);
    }
}

bw::SceneNode& DynamicChangeableNumberImpl::ThisTransform() const {
    return _thisTransform->Node();
}

int DynamicChangeableNumberImpl::TickCount(float processingTime) {
    const float ticks = processingTime / TickSeconds;
    // Written as a negated comparison so that NaN also gives 0.
    if (!(ticks > 0.0f)) return 0;
    // Converting a float beyond the int range is undefined; stopping one short of the maximum
    // keeps `ticks + 1` in SetDeltaNumberWait from overflowing.
    if (ticks >= static_cast<float>(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max() - 1;
    return static_cast<int>(ticks);
}

void DynamicChangeableNumberImpl::SetDeltaNumber(float startTime, float processingTime, int deltaNumber,
                                                 bool needPlus) {
    DynamicChangeableNumberProvider& provider = *_dynamicChangeableNumberProvider;
    // With a total of 100 and +50 still counting, a new +30 moves the total to 150 and the count
    // then ends at 180. The old routines must stop, or their final step would add the 50 again.
    if (_coroutineWork) {
        _currentAmount += _deltaAmount;
        _deltaAmount = deltaNumber;
        provider.StopAllCoroutine();
    } else {
        _coroutineWork = true;
        _deltaAmount = deltaNumber;
    }
    if (!provider.CanExecute()) {
        // Nothing would ever run the change: the counter object is off.
        CommitAtOnce();
        return;
    }
    provider.ExecuteInSeconds(startTime, _lifetime.Guard([this, processingTime, deltaNumber, needPlus] {
        SetDeltaNumberWait(processingTime, deltaNumber, needPlus);
    }));
}

void DynamicChangeableNumberImpl::SetDeltaNumberWait(float processingTime, int deltaNumber,
                                                     bool /*needPlus*/) {
    _resultAmount = _currentAmount;
    const int ticks = TickCount(processingTime);
    // Integer division drops the remainder: +25 over 1 s gives 10 ticks of 2, reaching +20, and
    // FinalStep supplies the rest. A change smaller than the tick count has step 0 and shows only
    // at the end.
    const int step = ticks == 0 ? 0 : deltaNumber / ticks;
    SetTickAnimation(true);
    DynamicChangeableNumberProvider& provider = *_dynamicChangeableNumberProvider;
    provider.LoopExecuteInSeconds(TickSeconds, ticks, _lifetime.Guard([this, step] { Tick(step); }));
    provider.ExecuteInSeconds(static_cast<float>(ticks + 1) * TickSeconds,
                              _lifetime.Guard([this, deltaNumber] { FinalStep(deltaNumber); }));
}

void DynamicChangeableNumberImpl::Tick(int step) {
    _resultAmount += step;
    ShowNumber(_resultAmount);
    if (_audioPlayer && _sound) {
        _audioPlayer->PlaySound(_sound->GetAudioClip(DynamicChangeableNumberSound::Sound::OneCrystalCounting),
                                1.0f, false);
    }
}

void DynamicChangeableNumberImpl::FinalStep(int deltaNumber) {
    // Adds the whole change to the settled total, not to the ticked value, so rounding in the
    // steps never accumulates.
    _currentAmount += deltaNumber;
    ShowNumber(_currentAmount);
    _coroutineWork = false;
    SetTickAnimation(false);
}

void DynamicChangeableNumberImpl::CommitAtOnce() {
    // The stop event also arrives when nothing is pending; a finished change leaves its old value
    // in `_deltaAmount`, which must not be added again.
    if (!_coroutineWork) return;
    _currentAmount += _deltaAmount;
    _deltaAmount = 0;
    _coroutineWork = false;
    // Checked here, unlike in ShowNumber, because the text may already be gone when the counter
    // object is being destroyed.
    if (_text) _text->text = std::to_string(_currentAmount);
    SetTickAnimation(false);
}

void DynamicChangeableNumberImpl::ShowNumber(int value) {
    _text->text = std::to_string(value);
}

void DynamicChangeableNumberImpl::SetTickAnimation(bool ticking) {
    if (bw::AnimationController* animator = _animator.Get()) animator->SetBool(_tick, ticking);
}

}  // namespace Packages::Scripts::Runtime::RewardUI
