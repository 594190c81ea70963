/*
 * Keeps the key pictures in step with a count of lit keys, _currentKeys, which stays within 0..3.
 * Lit keys fill the panel from the first picture, so the count is also the index of the first
 * dimmed one. UseKey and RestoreKeys change only the pictures and this count, not the stored
 * amount.
 */
#include "package/chest_room/KeysPanelImpl.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "package/core/RuntimeUtils.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"

namespace Packages::Scripts::Runtime::Screens::ChestRoom {

std::string KeysPanelImpl::NodeText(const bw::SceneObject& child) {
    return child.Name() + " (SceneNode)";
}

KeysPanelImpl::KeysPanelImpl(bw::SceneObject& keysPanelObject,
                             std::shared_ptr<GameState::ScreenProperties> screenProperties)
    : _screenProperties(std::move(screenProperties)) {
    if (!_screenProperties) throw std::invalid_argument("The keys panel needs the player state");
    _currentKeys = _screenProperties->ChestRoomKeysAmount();
    const bw::SceneNode& panel = keysPanelObject.Node();
    for (std::size_t i = 0; i < panel.ChildCount(); ++i) {
        const bw::SceneObject& child = panel.Child(i).Owner();
        bw::Image* image = child.GetComponent<bw::Image>();
        if (!image)
            UtilsPackage::RuntimeUtils::LogAndCrash("Element in panel with name " + NodeText(child) +
                                                    " does not exist Image component");
        _keysImage.emplace_back(image);
    }
    // Only logged, because Colour skips an index that has no picture.
    if (static_cast<int>(_keysImage.size()) < MaxKeys)
        bw::Log::Error("The keys panel " + keysPanelObject.Name() + " has " +
                       std::to_string(_keysImage.size()) + " key pictures; it needs " +
                       std::to_string(MaxKeys));
    SetCurrentCountKeys(_currentKeys);
    // Keys set through the caller's accessor relight the panel (its OnChestRoomKeysChanged).
    _keysChanged =
        _screenProperties->SubscribeOnChestRoomKeysChanged([this](int count) { SetCurrentCountKeys(count); });
}

// The subscribed callback holds a bare pointer to the panel, and the shared player state may
// outlive it, so the subscription must end here.
KeysPanelImpl::~KeysPanelImpl() {
    _screenProperties->UnsubscribeOnChestRoomKeysChanged(_keysChanged);
}

void KeysPanelImpl::Colour(int index, bw::Color color) {
    if (index < 0 || index >= static_cast<int>(_keysImage.size())) return;
    if (bw::Image* image = _keysImage[static_cast<std::size_t>(index)].Get()) image->color = color;
}

void KeysPanelImpl::SetCurrentCountKeys(int count) {
    // A count of 5 lights three keys and -1 lights none; 2 lights pictures 0 and 1 and dims
    // picture 2.
    const int lit = std::clamp(count, 0, MaxKeys);
    for (int i = 0; i < MaxKeys; ++i)
        Colour(i, i < lit ? _activeColor : _disableColor);
    _currentKeys = lit;
}

void KeysPanelImpl::UseKey() {
    if (_currentKeys == 0) return;
    // Lowering the count first makes it the index of the last lit key: from 3 it becomes 2, and
    // picture 2 is dimmed.
    --_currentKeys;
    Colour(_currentKeys, _disableColor);
}

void KeysPanelImpl::RestoreKeys() {
    _currentKeys = MaxKeys;
    for (int i = 0; i < MaxKeys; ++i)
        Colour(i, _activeColor);
}

}  // namespace Packages::Scripts::Runtime::Screens::ChestRoom
