#pragma once
// The full-screen advert shown by the simulated provider: a made-up advert for another game,
// a countdown and a close button. It blocks every touch to the game below it.

#include "platform/core/Behaviour.h"
#include "platform/ui/Text.h"

namespace bw {
class Scene;
class SceneObject;
}  // namespace bw

namespace app {

class AdvertProvider;

// Keeps the countdown text up to date and forwards the close button to the provider.
class AdvertOverlay : public bw::Behaviour {
    BW_COMPONENT(AdvertOverlay)
  public:
    // Builds the overlay at the top of `scene`, for `provider`.
    static bw::SceneObject& Create(bw::Scene& scene, AdvertProvider& provider);

    void OnFrame() override;

  private:
    AdvertProvider* _provider = nullptr;
    bw::Ref<bw::Text> _countdown;
};

}  // namespace app
