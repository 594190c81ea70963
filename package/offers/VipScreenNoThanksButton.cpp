/*
 * Skips the VIP level on a click: the stored level is raised first, then the active scene is
 * loaded again by name. The click listener lives from OnEnabled to OnDisabled.
 */
#include "package/offers/VipScreenNoThanksButton.h"

#include <limits>
#include <stdexcept>

#include "platform/core/Engine.h"

namespace Packages::Scripts::Runtime::Offers {

void VipScreenNoThanksButton::OnEnabled() {
    _properties = std::make_unique<GameState::ScreenPropertiesImpl>();
    _noThanksButton = GetComponent<bw::Button>();
    _listener = _noThanksButton->onClick.AddListener([this] { SkipVipLevel(); });
}

void VipScreenNoThanksButton::OnDisabled() {
    if (_noThanksButton && _listener) _noThanksButton->onClick.RemoveListener(_listener);
    _listener = 0;
}

void VipScreenNoThanksButton::SkipVipLevel() {
    // A scene event can call this before OnEnabled has made the properties.
    if (!_properties) _properties = std::make_unique<GameState::ScreenPropertiesImpl>();
    const int level = _properties->Level();
    // Level 7 becomes 8; the largest int stays as it is, since adding one would overflow, and the
    // scene still reloads.
    if (level < std::numeric_limits<int>::max()) _properties->SetLevel(level + 1);
    bw::Engine* engine = bw::Engine::Current();
    if (!engine) throw std::logic_error("No engine runs to reload the scene");
    bw::SceneManager& scenes = engine->Scenes();
    scenes.LoadScene(scenes.ActiveName());
}

void VipScreenNoThanksButton::Operations(bw::OperationVisitor& v) {
    v("SkipVipLevel", [this] { SkipVipLevel(); });
}

}  // namespace Packages::Scripts::Runtime::Offers
