/*
 * Picks and shows the chest's prize once, in OnStart, which also readies everything the choice
 * depends on. The layer name and the catalogue come first, then SetPrizeProduct tries the listed
 * products, a random draw and diamonds in that order. The outcome stays in _prize or
 * _prizeDiamondsCount for others to read. Apart from that, a routine started here polls the test
 * mode, and enabling and disabling the screen add and remove its button listeners in pairs.
 */
#include "package/daily_bonus/CustomChestBoxScreen.h"

#include <stdexcept>

#include "package/core/ChildObjectsFinder.h"
#include "package/core/UIScreensLayer.h"
#include "platform/core/Layers.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/core/Template.h"

namespace Packages::Scripts::Runtime::DailyBonus {

void CustomChestBoxScreen::OnEnabled() {
    // Unset buttons are skipped. Each subscription is kept with its button, because OnDisabled
    // needs both to remove exactly what was added here.
    for (const bw::Ref<bw::Button>& button : Buttons()) {
        if (button) _listeners.list.emplace_back(button, button->onClick.AddListener([] {}));
    }
}

void CustomChestBoxScreen::OnDisabled() {
    for (auto& [button, subscription] : _listeners.list) {
        if (button) button->onClick.RemoveListener(subscription);
    }
    // Emptied so that the next enable starts a fresh list and no subscription is removed twice.
    _listeners.list.clear();
}

void CustomChestBoxScreen::OnStart() {
    const auto* layer = GetComponent<ScreenPreset::UIScreensLayer>();
    if (!layer)
        throw bw::MissingReferenceError("The chest box screen " + Owner().Name() + " has no UIScreensLayer");
    // Must be set before SetPrizeProduct below: SetPrizePanel moves the prize model to the layer
    // of this name.
    _currentLayer = layer->LayerName;

    const bw::SceneNode& buttonNode = _getPrizeButton->Node();
    // Either image may be missing from the button; its reference then stays null and UpdateState
    // skips it.
    bw::SceneNode* off = buttonNode.Find(AdsOffImageName);
    bw::SceneNode* on = buttonNode.Find(AdsOnImageName);
    _adsOffImage = off ? &off->Owner() : nullptr;
    _adsOnImage = on ? &on->Owner() : nullptr;

    if (!_container) _container = GetScene()->FindObjectOf<Store::ProductsContainer>();
    if (!_container)
        throw bw::MissingReferenceError("The chest box screen finds no product catalogue in the scene");
    allProducts = _container->Products();

    SetPrizeProduct();
    StartRoutine(UpdateState());
    SetPreset();
    Invoke("OpenChestBox", OpenDelaySeconds);
}

void CustomChestBoxScreen::SetPrizeProduct() {
    // HaveStaticPrize stores its find in _prize itself, while HaveRandomPrize just fills
    // availableProducts, so the draw is made here. The && order means no candidates are gathered
    // once a listed product is found. With 3 candidates the call is Range(0, 3) and its result
    // indexes the vector, so this relies on Range leaving out its upper bound.
    if (!HaveStaticPrize() && HaveRandomPrize()) {
        _prize = availableProducts[static_cast<std::size_t>(
            bw::Random::Range(0, static_cast<int>(availableProducts.size())))];
    }
    if (_prize) {
        SetPrizePanel();
    } else {
        SetPrizeDiamonds();
    }
}

bool CustomChestBoxScreen::HaveStaticPrize() {
    for (const std::shared_ptr<Store::Product>& product : _scaticFirstProducts) {
        if (product && !Owned(*product)) {
            _prize = product;
            return true;
        }
    }
    return false;
}

bool CustomChestBoxScreen::HaveRandomPrize() {
    // Starts from an empty list, so candidates of an earlier call cannot return to the draw.
    availableProducts.clear();
    if (_useGroup) {
        for (const std::string& group : _prizeGroupId) {
            for (const std::shared_ptr<Store::Product>& product : allProducts) {
                if (product && product->GroupId() == group && !Owned(*product))
                    availableProducts.push_back(product);
            }
            // Stops at the first group with a product left, so groups are not mixed. With groups
            // A, B, C, where A is fully owned and B has two products left, the draw is between
            // those two. If no group yields anything, the prize falls through to diamonds.
            if (!availableProducts.empty()) break;
        }
    } else {
        for (const std::shared_ptr<Store::Product>& product : allProducts) {
            if (product && !Owned(*product)) availableProducts.push_back(product);
        }
    }
    return !availableProducts.empty();
}

void CustomChestBoxScreen::SetPrizePanel() {
    // A product without a model remains the prize; there is just nothing to show at the prize
    // point.
    if (!_prize->Object3D()) return;
    bw::SceneObject& object3D = bw::Instantiate(*_prize->Object3D(), *_prizePoint);
    bw::SceneNode& node = object3D.Node();
    // The catalogue values are multiplied by 250: an offset of 0.2 becomes 50 and a scale of 1
    // becomes 250. The rotation is an angle and is not scaled.
    node.SetLocalPosition(_prize->Object3DPosition() * PrizeModelScale);
    node.SetLocalScale(_prize->Object3DScale() * PrizeModelScale);
    node.SetRotation(bw::EulerToQuat(_prize->Object3DRotation()));
    // The model is moved with all its children, since the screens' lights light their own layer
    // alone.
    SetLayerTo3DObject(object3D, _currentLayer);
}

void CustomChestBoxScreen::SetPrizeDiamonds() {
    bw::Text& text = *_diamondPrizeText;
    text.Owner().SetActive(true);
    _prizeDiamondsCount = bw::Random::Range(_diamondsRange.x, _diamondsRange.y);
    text.text = std::to_string(_prizeDiamondsCount);
    text.Node().SetParent(&_prizePoint->Node());
    // Set after SetParent, because a local position is relative to the parent: zero now means
    // exactly at the prize point.
    text.Node().SetLocalPosition({0.0f, 0.0f, 0.0f});
}

// Turns one layout on and leaves the other as it is, so both are expected to be inactive
// beforehand.
void CustomChestBoxScreen::SetPreset() {
    if (_openForFree) {
        _openForFreePreset->SetActive(true);
    } else {
        _openForAdPreset->SetActive(true);
    }
}

void CustomChestBoxScreen::SetLayerTo3DObject(bw::SceneObject& object3D, const std::string& layerName) {
    const int layer = bw::Layers::NameToLayer(layerName);
    // Checked before the loop, so an unknown name throws with no object moved.
    if (layer < 0) throw std::runtime_error("No render layer is named " + layerName);
    for (bw::SceneObject* object : ScreenUtils::ChildObjectsFinder::FindDeepChildren(object3D))
        object->SetLayer(layer);
}

bw::Routine CustomChestBoxScreen::UpdateState() {
    while (true) {
        // Read on each pass, so switching the test mode on takes effect within about a second.
        // While it is on, the button is made clickable again every second, whatever else has
        // disabled it.
        if (_testMode) {
            _getPrizeButton->interactable = true;
            if (_adsOffImage) _adsOffImage->SetActive(false);
            if (_adsOnImage) _adsOnImage->SetActive(true);
        }
        co_await bw::Wait::Seconds(StateCheckSeconds);
    }
}

bool CustomChestBoxScreen::Owned(const Store::Product& product) const {
    // The catalogue's "available" means owned by the player here, the opposite of
    // availableProducts, which holds the products not yet owned.
    return _container->IsProductAvailable(product.GroupId(), product.Id());
}

// Entries may be null when a button is not set in the editor; callers check each one.
std::vector<bw::Ref<bw::Button>> CustomChestBoxScreen::Buttons() const {
    return {_getPrizeButton, _nextButton, _noThanksButton, _openForFreeButton};
}

void CustomChestBoxScreen::Fields(bw::FieldVisitor& v) {
    v("_openForFree", _openForFree);
    v("_openClickedPreset", _openClickedPreset);
    v("_openForFreePreset", _openForFreePreset);
    v("_openForAdPreset", _openForAdPreset);
    v("_openForFreeButton", _openForFreeButton);
    v("_nextButton", _nextButton);
    v("_noThanksButton", _noThanksButton);
    v("_getPrizeButton", _getPrizeButton);
    v("_prizePoint", _prizePoint);
    v("_diamondPrizeText", _diamondPrizeText);
    v("_testMode", _testMode);
    v("_diamondsRange", _diamondsRange);
    v("_useGroup", _useGroup);
    v("_prizeGroupId", _prizeGroupId);
    v("_scaticFirstProducts", _scaticFirstProducts);
    v("_container", _container);
}

void CustomChestBoxScreen::Operations(bw::OperationVisitor& v) {
    v("GetPrizeClicked", [this] { GetPrizeClicked(); });
    // The same name is passed to Invoke in OnStart; rename the two together.
    v("OpenChestBox", [this] { OpenChestBox(); });
    v("NextClicked", [this] { NextClicked(); });
}

}  // namespace Packages::Scripts::Runtime::DailyBonus
