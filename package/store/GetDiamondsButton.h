#pragma once
// The store's rewarded get-diamonds button. It shows the amount the next advert pays ("+"
// and the number), growing with each use by its amount table, and pays it when the scene's
// advert component reports the reward (`RewardedShown`). A click blocks the button until the
// reward comes; every second the button is unblocked while the network can be reached and
// blocked, with its no-adverts picture, while it cannot.

#include <string_view>

#include "package/store/IDiamondWallet.h"
#include "package/store/IDiamondsToGet.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace Packages::Scripts::Runtime::Store {

class GetDiamondsButton : public bw::Behaviour {
    BW_COMPONENT(GetDiamondsButton)
  public:
    static constexpr std::string_view TypeName = "Packages.Scripts.Runtime.Store.GetDiamondsButton";
    static constexpr std::string_view TextName = "Text_UnlockRandom";
    static constexpr std::string_view AdsOnImageName = "image_adsOn";
    static constexpr std::string_view AdsOffImageName = "image_adsOff";
    static constexpr float StateSeconds = 1.0f;

    GetDiamondsButton() = default;
    // A copy keeps the editor-set values and finds its pieces when it is switched on.
    GetDiamondsButton(const GetDiamondsButton& other);

    // Editor-set colours of the amount text.
    bw::Color textNumberNotActive{0.5f, 0.5f, 0.5f, 1.0f};
    bw::Color textNumberActive = bw::Color::White();

    // The advert started from this button has paid out.
    void RewardedShown();
    // Reads the amount the next use pays and shows it.
    void UpdateReward();

    int DiamondNumberToGet() const { return _diamondNumberToGet; }
    int ClicksNumber() const { return _clicksNumber; }

    // Throws MissingArgumentError when the wallet, the button or the amount text is missing.
    void OnEnabled() override;
    void OnStart() override;
    void OnDisabled() override;
    void Fields(bw::FieldVisitor& v) override;
    void Operations(bw::OperationVisitor& v) override;

  private:
    bw::Routine WatchNetwork();
    void ShowReachable(bool reachable);

    bw::Ref<bw::Button> _buttonComponent;
    int _clicksNumber = 0;
    bw::Ref<bw::Text> _textNumber;
    bw::Ref<bw::SceneObject> _adsOnImage;
    bw::Ref<bw::SceneObject> _adsOffImage;
    // The game's diamonds: the wallet that pays through the counter tagged "GlobalDiamonds".
    bw::Ref<IDiamondWallet> _gameDiamondsNumber;
    bw::Ref<IDiamondsToGet> _diamondsToGet;
    bw::Ref<bw::SceneObject> _diamondsToGetController;
    int _diamondNumberToGet = 0;
};

}  // namespace Packages::Scripts::Runtime::Store
