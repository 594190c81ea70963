#pragma once
// The chest box of the bonus's last day. When it starts it chooses the chest's prize and
// shows it at the prize point: the first product of a designer's list the player does not
// own, else a random product not owned (optionally from preferred groups only, in priority
// order), else a random amount of diamonds. It also shows the layout for opening the chest
// for free or for an advert. Its buttons do nothing of their own: the scene's actions pay the
// prize (read through Prize() and PrizeDiamondsCount()) and leave the screen.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "package/core/Vector2Int.h"
#include "package/store/Product.h"
#include "package/store/ProductsContainer.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace Packages::Scripts::Runtime::DailyBonus {

class CustomChestBoxScreen : public bw::Behaviour {
    BW_COMPONENT(CustomChestBoxScreen)
  public:
    static constexpr std::string_view TypeName = "Packages.Scripts.Runtime.DailyBonus.CustomChestBoxScreen";
    static constexpr std::string_view AdsOnImageName = "image_adsOn";
    static constexpr std::string_view AdsOffImageName = "image_adsOff";
    // A product's model is shown this many times its catalogue position and scale.
    static constexpr float PrizeModelScale = 250.0f;
    static constexpr float StateCheckSeconds = 1.0f;
    static constexpr float OpenDelaySeconds = 2.0f;

    bool OpenForFree() const { return _openForFree; }
    void SetOpenForFree(bool value) { _openForFree = value; }

    // The chosen product; nullptr when the prize is diamonds (or before the choice).
    const std::shared_ptr<Store::Product>& Prize() const { return _prize; }
    // The drawn diamond amount; 0 when the prize is a product.
    int PrizeDiamondsCount() const { return _prizeDiamondsCount; }
    const std::vector<std::shared_ptr<Store::Product>>& AllProducts() const { return allProducts; }
    const std::vector<std::shared_ptr<Store::Product>>& AvailableProducts() const {
        return availableProducts;
    }
    const std::string& CurrentLayer() const { return _currentLayer; }
    // The catalogue the prize comes from. When none is set (in the editor or here) before the
    // screen starts, the scene's single catalogue is used.
    Store::ProductsContainer* Container() const { return _container.Get(); }
    void SetContainer(Store::ProductsContainer* container) { _container = container; }

    void OnEnabled() override;
    void OnStart() override;
    void OnDisabled() override;

    // Choose the prize and show it.
    void SetPrizeProduct();
    // The first listed product not owned becomes the prize; false when every one is owned.
    bool HaveStaticPrize();
    // Gathers the candidates of the random draw; false when there are none.
    bool HaveRandomPrize();
    // Shows the prize product's model at the prize point, on the screens' render layer.
    void SetPrizePanel();
    // Draws the diamond prize and shows its amount at the prize point.
    void SetPrizeDiamonds();
    // Shows the free or the advert opening layout.
    void SetPreset();
    // Puts `object3D` and everything below it on the layer named `layerName`; throws
    // std::runtime_error when no layer has that name.
    static void SetLayerTo3DObject(bw::SceneObject& object3D, const std::string& layerName);

    // The buttons' own actions: none.
    void GetPrizeClicked() {}
    void OpenChestBox() {}
    void NextClicked() {}
    bool SetChestRoomAfter() { return true; }

    void Fields(bw::FieldVisitor& v) override;
    void Operations(bw::OperationVisitor& v) override;

  private:
    bw::Routine UpdateState();
    bool Owned(const Store::Product& product) const;
    std::vector<bw::Ref<bw::Button>> Buttons() const;

    bool _openForFree = false;
    bw::Ref<bw::SceneObject> _openClickedPreset;
    bw::Ref<bw::SceneObject> _openForFreePreset;
    bw::Ref<bw::SceneObject> _openForAdPreset;
    bw::Ref<bw::Button> _openForFreeButton;
    bw::Ref<bw::Button> _nextButton;
    bw::Ref<bw::Button> _noThanksButton;
    bw::Ref<bw::Button> _getPrizeButton;
    bw::Ref<bw::SceneObject> _prizePoint;
    bw::Ref<bw::Text> _diamondPrizeText;
    bool _testMode = false;
    Vector2Int _diamondsRange;
    bool _useGroup = false;
    std::vector<std::string> _prizeGroupId;
    std::vector<std::shared_ptr<Store::Product>> _scaticFirstProducts;

    bw::Ref<bw::SceneObject> _adsOnImage;
    bw::Ref<bw::SceneObject> _adsOffImage;
    bw::Ref<Store::ProductsContainer> _container;
    // The screen's own names for its product lists, kept as they are known by.
    // NOLINTNEXTLINE(readability-identifier-naming)
    std::vector<std::shared_ptr<Store::Product>> allProducts;
    // NOLINTNEXTLINE(readability-identifier-naming)
    std::vector<std::shared_ptr<Store::Product>> availableProducts;
    std::shared_ptr<Store::Product> _prize;
    int _prizeDiamondsCount = 0;
    std::string _currentLayer;

    // The listeners this screen added, per button, removed again when it is disabled. A copy
    // of the screen has added none.
    struct AddedListeners {
        AddedListeners() = default;
        AddedListeners(const AddedListeners&) {}
        AddedListeners& operator=(const AddedListeners&) { return *this; }
        std::vector<std::pair<bw::Ref<bw::Button>, bw::Subscription>> list;
    };
    AddedListeners _listeners;
};

}  // namespace Packages::Scripts::Runtime::DailyBonus
