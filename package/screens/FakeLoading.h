#pragma once
// The loading screen's progress bar. At start it fills the bar over `_loadingTime` seconds,
// evenly (one step per physics step) or, with `_randomizeTime`, in one or two random stages
// at an even pace of one full bar per stage, and shows the progress on its caption as the
// caption's first text, a space and a whole percentage. `startAsyncLoadEvent` fires when the
// fill starts and `loadEvent` when it ends.

#include <string>
#include <string_view>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneEvent.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace Packages::Scripts::Runtime::Screens::LoadingScreen {

class FakeLoading : public bw::Behaviour {
    BW_COMPONENT(FakeLoading)
  public:
    static constexpr std::string_view TypeName = "Packages.Scripts.Runtime.Screens.LoadingScreen.FakeLoading";
    // Seconds between the steps of the staged fill.
    static constexpr float StageStepSeconds = 0.02f;

    // Editor-set.
    bw::SceneEvent<> startAsyncLoadEvent;
    bw::SceneEvent<> loadEvent;

    // Editor-set (scene data names them "_progressBar", "_progressText", "_loadingTime" and
    // "_randomizeTime").
    bw::Slider* ProgressBar() const { return _progressBar.Get(); }
    void SetProgressBar(bw::Slider* bar) { _progressBar = bar; }
    bw::Text* ProgressText() const { return _progressText.Get(); }
    void SetProgressText(bw::Text* text) { _progressText = text; }
    float LoadingTime() const { return _loadingTime; }
    void SetLoadingTime(float seconds) { _loadingTime = seconds; }
    bool RandomizeTime() const { return _randomizeTime; }
    void SetRandomizeTime(bool value) { _randomizeTime = value; }

    // Sets the bar to 0 and starts the fill. Missing bar or caption: bw::MissingReferenceError,
    // logged by the engine.
    void OnStart() override;

    void Fields(bw::FieldVisitor& v) override;

  private:
    // The even fill.
    bw::Routine StaticTimeLoading();
    // The staged fill.
    bw::Routine Loading();
    void ShowProgress(const std::string& prefix);

    bw::Ref<bw::Slider> _progressBar;
    bw::Ref<bw::Text> _progressText;
    float _loadingTime = 3.0f;
    bool _randomizeTime = false;
};

}  // namespace Packages::Scripts::Runtime::Screens::LoadingScreen
