#pragma once
// The keys panel over the pictures of its children (the first three are the keys). It shows
// the stored ChestRoomKeysAmount when built and whenever the given player-state accessor
// changes it.

#include <memory>
#include <vector>

#include "package/chest_room/KeysPanel.h"
#include "package/core/ScreenProperties.h"
#include "platform/core/Event.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/ui/Image.h"

namespace bw {
class SceneObject;
}

namespace Packages::Scripts::Runtime::Screens::ChestRoom {

class KeysPanelImpl final : public KeysPanel {
  public:
    static constexpr int MaxKeys = 3;

    // A child of the panel without an image is a fatal configuration error "Element in panel
    // with name <child> does not exist Image component". A panel with fewer than three
    // children is logged; the keys it lacks are simply not drawn.
    KeysPanelImpl(bw::SceneObject& keysPanelObject,
                  std::shared_ptr<GameState::ScreenProperties> screenProperties);
    ~KeysPanelImpl() override;
    KeysPanelImpl(const KeysPanelImpl&) = delete;
    KeysPanelImpl& operator=(const KeysPanelImpl&) = delete;

    void UseKey() override;
    void RestoreKeys() override;
    // Lights the first `count` keys (clamped to 0..3) and dims the others.
    void SetCurrentCountKeys(int count);

    int CurrentKeys() const { return _currentKeys; }

    // The text form of a key picture's node in the error message: "<name> (SceneNode)".
    static std::string NodeText(const bw::SceneObject& child);

  private:
    void Colour(int index, bw::Color color);

    std::vector<bw::Ref<bw::Image>> _keysImage;
    bw::Color _activeColor{1, 1, 1, 1};
    bw::Color _disableColor{0.3f, 0.3f, 0.3f, 1};
    int _currentKeys = 0;
    std::shared_ptr<GameState::ScreenProperties> _screenProperties;
    bw::Subscription _keysChanged = 0;
};

}  // namespace Packages::Scripts::Runtime::Screens::ChestRoom
