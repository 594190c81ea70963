#include "app/flow/steps/LoadingStep.h"

#include "app/flow/PresetScreen.h"
#include "package/screens/FakeLoading.h"

namespace app {

LoadingStep::LoadingStep(FlowServices& services) : FlowStep("loading"), _services(services) {
    if (auto* loading = services.screens.loading.loading.Get()) {
        loading->loadEvent.AddListener([this] {
            PresetScreen(_services.screens.loading.root, _services.screens.loading.preset).Hide();
            Finish();
        });
    }
}

bool LoadingStep::Due() const {
    return static_cast<bool>(_services.screens.loading.loading);
}

void LoadingStep::OnOpen() {
    // The bar fills when its screen is switched on; the layout brings in the logo, the bar
    // and the caption.
    PresetScreen(_services.screens.loading.root, _services.screens.loading.preset).Show();
    _services.Note("loading");
}

}  // namespace app
