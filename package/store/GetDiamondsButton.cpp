/*
 * Pays diamonds for a finished rewarded advert and keeps the button's look in step with the
 * network. Enabling finds the wallet, button and text and starts a polling routine, and start then
 * works out the first amount. When the reward is reported, the amount already on show is paid, the
 * stored click count is updated and the next amount is worked out from it.
 */
#include "package/store/GetDiamondsButton.h"

#include <string>

#include "package/store/GlobalDiamonds.h"
#include "package/store/MissingArgumentError.h"
#include "package/store/ShelfMark.h"
#include "package/store/ShopWrapper.h"
#include "platform/core/Scene.h"
#include "platform/system/NetworkReachability.h"

namespace Packages::Scripts::Runtime::Store {
namespace {

bw::SceneObject* Child(const bw::SceneObject& parent, std::string_view name) {
    bw::SceneNode* node = parent.Node().Find(name);
    return node ? &node->Owner() : nullptr;
}

}  // namespace

// The click count is not copied: it stays 0 until UpdateReward reads the stored one.
GetDiamondsButton::GetDiamondsButton(const GetDiamondsButton& other)
    : bw::Behaviour(other),
      textNumberNotActive(other.textNumberNotActive),
      textNumberActive(other.textNumberActive),
      _diamondsToGetController(other._diamondsToGetController),
      _diamondNumberToGet(other._diamondNumberToGet) {}

void GetDiamondsButton::OnEnabled() {
    _gameDiamondsNumber = &GlobalDiamonds::RequireWallet(*GetScene());
    _buttonComponent = GetComponent<bw::Button>();
    if (!_buttonComponent)
        throw MissingArgumentError("GetDiamondsButton '" + Owner().Name() + "' has no button");
    bw::SceneObject* text = Child(Owner(), TextName);
    _textNumber = text ? text->GetComponent<bw::Text>() : nullptr;
    // Both piece checks throw before the listener and the routine are added, so a failed enabling
    // leaves neither behind.
    if (!_textNumber)
        throw MissingArgumentError("GetDiamondsButton: can't find the text of " + std::string(TextName));
    // The two pictures are optional: a missing one stays null and ShowReachable skips it.
    _adsOffImage = Child(Owner(), AdsOffImageName);
    _adsOnImage = Child(Owner(), AdsOnImageName);
    // The advert itself is started by the scene's advert component on the same button.
    _buttonComponent->onClick.AddListener([this] { _buttonComponent->interactable = false; });
    StartRoutine(WatchNetwork());
}

void GetDiamondsButton::OnStart() {
    UpdateReward();
}

void GetDiamondsButton::OnDisabled() {
    StopAllRoutines();
    // Each enabling adds a click listener, so without this a button switched off and on again
    // would carry it twice.
    if (bw::Button* button = _buttonComponent.Get()) button->onClick.RemoveAllListeners();
}

// The loop has no end of its own; OnDisabled stops it through StopAllRoutines.
bw::Routine GetDiamondsButton::WatchNetwork() {
    while (true) {
        ShowReachable(bw::NetworkReachability::Active().IsReachable());
        co_await bw::Wait::Seconds(StateSeconds);
    }
}

void GetDiamondsButton::ShowReachable(bool reachable) {
    if (bw::Button* button = _buttonComponent.Get()) button->interactable = reachable;
    if (bw::SceneObject* off = _adsOffImage.Get()) off->SetActive(!reachable);
    if (bw::SceneObject* on = _adsOnImage.Get()) on->SetActive(reachable);
    if (bw::Text* text = _textNumber.Get()) text->color = reachable ? textNumberActive : textNumberNotActive;
}

void GetDiamondsButton::UpdateReward() {
    // Without a controller object the editor-set amount is kept and shown, and the click count is
    // not read.
    if (bw::SceneObject* controller = _diamondsToGetController.Get()) {
        _diamondsToGet = controller->GetComponent<IDiamondsToGet>();
        if (!_diamondsToGet) {
            throw MissingArgumentError("GetDiamondsButton: '" + controller->Name() +
                                       "' carries no IDiamondsToGet");
        }
        _clicksNumber = ShopWrapper::GetGetDiamondsButtonClicksNumber();
        _diamondNumberToGet = _diamondsToGet->DiamondsToGet(_clicksNumber);
    }
    if (bw::Text* text = _textNumber.Get()) text->text = "+" + std::to_string(_diamondNumberToGet);
}

void GetDiamondsButton::RewardedShown() {
    if (bw::Button* button = _buttonComponent.Get()) button->interactable = true;
    // Has to come before UpdateReward, which replaces _diamondNumberToGet with the next amount;
    // the other way round the player would get a sum the button had not shown.
    if (IDiamondWallet* wallet = _gameDiamondsNumber.Get()) wallet->Add(_diamondNumberToGet);
    ShopWrapper::SetGetDiamondsButtonClicksNumber();
    // Reads the click count back from storage, so it has to follow the call that updates it.
    UpdateReward();
    if (bw::Scene* scene = GetScene()) {
        if (ShelfMark* marks = scene->FindObjectOf<ShelfMark>()) marks->UpdateActiveShelf();
    }
}

void GetDiamondsButton::Fields(bw::FieldVisitor& v) {
    v("_diamondsToGetController", _diamondsToGetController);
    v("_diamondNumberToGet", _diamondNumberToGet);
    v("textNumberNotActive", textNumberNotActive);
    v("textNumberActive", textNumberActive);
}

void GetDiamondsButton::Operations(bw::OperationVisitor& v) {
    v("RewardedShown", [this] { RewardedShown(); });
    v("UpdateReward", [this] { UpdateReward(); });
}

}  // namespace Packages::Scripts::Runtime::Store
