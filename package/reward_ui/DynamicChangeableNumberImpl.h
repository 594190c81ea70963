#pragma once
// The diamond counter. It starts from the stored diamond balance and animates each change:
// after the start delay it ticks every 0.1 s, the first tick at once, adding an equal share
// of the change and playing the tick sound, and (n + 1) x 0.1 s after the run began it shows
// the exact new total and the "Tick" animation stops. All timing runs on the provider's
// routines.
//
// A change that cannot finish because the counter object is switched off (or is off when
// the change comes) is added to the total at once, so the number is right when the counter
// shows again.

#include <memory>

#include "package/core/AudioPlayer.h"
#include "package/reward_ui/DynamicChangeableNumber.h"
#include "package/reward_ui/DynamicChangeableNumberProvider.h"
#include "package/reward_ui/DynamicChangeableNumberSound.h"
#include "platform/animation/AnimationController.h"
#include "platform/core/Event.h"
#include "platform/core/Lifetime.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Text.h"

namespace Packages::Scripts::Runtime::RewardUI {

class DynamicChangeableNumberImpl final : public DynamicChangeableNumber {
  public:
    // Seconds between ticks.
    static constexpr float TickSeconds = 0.1f;

    // Reads the stored balance (ScreenProperties::Amount) and shows it. The provider's
    // reference holder must name the number text object; without a text element there this
    // throws bw::MissingReferenceError.
    DynamicChangeableNumberImpl(DynamicChangeableNumberProvider& dynamicChangeableNumberProvider,
                                std::shared_ptr<DynamicChangeableNumberSound> sound,
                                std::shared_ptr<Runtime::Sound::AudioPlayer> audioPlayer);
    ~DynamicChangeableNumberImpl() override;
    DynamicChangeableNumberImpl(const DynamicChangeableNumberImpl&) = delete;
    DynamicChangeableNumberImpl& operator=(const DynamicChangeableNumberImpl&) = delete;

    bw::Vec3 LocalParentPosition() const override { return _localParentPosition; }
    // Throws bw::MissingReferenceError once the number text object is gone.
    bw::SceneNode& ThisTransform() const override;
    void SetDeltaNumber(float startTime, float processingTime, int deltaNumber, bool needPlus) override;

    // Ticks of a run over `processingTime`: processingTime / 0.1 in single precision,
    // truncated toward zero (0.3 gives 3, 0.7 gives 7, 1 gives 10); never below 0.
    static int TickCount(float processingTime);

  private:
    // The counting run, started after the start delay.
    void SetDeltaNumberWait(float processingTime, int deltaNumber, bool needPlus);
    void Tick(int step);
    void FinalStep(int deltaNumber);
    // Adds a change that can no longer run to the total and shows it.
    void CommitAtOnce();
    void ShowNumber(int value);
    void SetTickAnimation(bool ticking);

    int _tick;
    bw::Ref<DynamicChangeableNumberProvider> _dynamicChangeableNumberProvider;
    std::shared_ptr<DynamicChangeableNumberSound> _sound;
    std::shared_ptr<Runtime::Sound::AudioPlayer> _audioPlayer;
    bw::Ref<bw::Text> _text;
    bw::Ref<bw::AnimationController> _animator;
    int _currentAmount = 0;
    int _deltaAmount = 0;
    int _resultAmount = 0;
    bool _coroutineWork = false;
    bw::Vec3 _localParentPosition{0, 0, 0};
    bw::Ref<bw::SceneObject> _thisTransform;

    bw::Subscription _stoppedSubscription = 0;
    // Guards the callbacks this hands out.
    bw::Lifetime _lifetime;
};

}  // namespace Packages::Scripts::Runtime::RewardUI
