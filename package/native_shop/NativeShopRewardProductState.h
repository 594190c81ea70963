#pragma once
// One reward case of the native shop. Opened for free it pays diamonds by the first amount
// table and the free-open counter; opened for an advert it pays by the second table and the
// advert counter; the case wired as the last one gives the best prize instead (or a fixed
// amount when no product is left). Both counters are kept per device and only grow. The
// diamonds go through the scene's diamond wallet.

#include <memory>
#include <string_view>

#include "package/native_shop/NativeShopRewardProductTitle.h"
#include "package/store/IDiamondWallet.h"
#include "package/store/IDiamondsToGet.h"
#include "platform/animation/AnimationController.h"
#include "platform/audio/SoundClip.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/render/ParticleEffect.h"

namespace Packages::Scripts::Runtime::NativeShop {

class NativeShopRewardProductsInfo;

class NativeShopRewardProductState : public bw::Behaviour {
    BW_COMPONENT(NativeShopRewardProductState)
  public:
    static constexpr std::string_view TypeName =
        "Packages.Scripts.Runtime.NativeShop.NativeShopRewardProductState";
    static constexpr int UpdateCasePositionTrigger =
        bw::AnimationController::Hash("UpdateCasePositionTrigger");
    static constexpr int OpenCaseTrigger = bw::AnimationController::Hash("OpenCaseTrigger");
    static constexpr std::string_view TotalPrizesReceived = "NativeShopRewardTotalPrizesReceivedPrefs";
    static constexpr std::string_view TotalPrizesReceived2 = "NativeShopRewardTotalPrizesReceivedPrefs2";

    NativeShopRewardProductState() = default;
    NativeShopRewardProductState(const NativeShopRewardProductState& other);

    // Editor-set.
    bw::Ref<NativeShopRewardProductTitle> nativeShopRewardProductTitle;
    bool productReceived = false;
    bw::Ref<bw::SceneObject> diamondsToGetController1;
    bw::Ref<bw::SceneObject> diamondsToGetController2;
    int fixedRewardCrystals = 100;
    // Plays "UpdateCasePositionTrigger".
    bw::Ref<bw::SceneObject> animatedHolder;
    // Plays "OpenCaseTrigger".
    bw::Ref<bw::SceneObject> currentCaseModel;
    bw::Ref<bw::SceneObject> rewardButton;
    bw::Ref<bw::SceneObject> freeButton;
    bw::Ref<bw::SceneObject> crystalsImage;
    bw::Ref<bw::SceneObject> bestPrizeIcon;
    bw::Ref<bw::SceneObject> checkMarkIcon;
    bw::Ref<bw::ParticleEffect> starsParticles;
    std::shared_ptr<bw::SoundClip> productBoughtSound;

    bool ProductReceived() const { return productReceived; }
    // Received, or its opening has begun (it pays once).
    bool Opened() const { return productReceived || _opening; }
    int DiamondNumberToGet() const { return _diamondNumberToGet; }
    void SetDiamondNumberToGet(int value) { _diamondNumberToGet = value; }
    int ClicksNumber() const { return _clicksNumber; }
    NativeShopRewardProductsInfo* Row() const;

    // Marks the case as opening; false when it has been opened before.
    bool BeginOpening();

    void DisableAllFreeButtons();
    // The amount of a free open, by the first table and the free-open counter (raised by one).
    void UpdateNumberReceivedCrystals();
    // The amount of an advert open, by the second table and the advert counter (raised by one).
    void UpdateNumberReceivedCrystals2();
    // The last case's fixed amount; the advert counter is raised by one.
    void UpdateNumberReceivedCrystals3();
    void GiveOutCrystals();
    void StartOpenCaseAnimation();
    void EnableCrystalsImage();
    void CreateStarsParticleEffect();
    void EnableBestPrizeIcon();
    void EnableCheckMark();
    void RemoveRewardButton();
    void EnableRewardButton();
    void DisableFreeButton();
    void UpdateProductPosition();
    // The opening animation has ended: the case is received and the row moves on.
    void UpdateProductState();
    void BeginPurchaseEffects();
    void PlayProductSound();

    void OnStart() override;
    void Fields(bw::FieldVisitor& v) override;
    void Operations(bw::OperationVisitor& v) override;

  private:
    static void Show(const bw::Ref<bw::SceneObject>& object, bool shown);
    static void Fire(const bw::Ref<bw::SceneObject>& object, int trigger);
    int NextCount(std::string_view key, Store::IDiamondsToGet* table, std::string_view tableName);

    int _clicksNumber = 0;
    int _diamondNumberToGet = 0;
    bw::Ref<Store::IDiamondsToGet> _diamondsToGet;
    bw::Ref<Store::IDiamondsToGet> _diamondsToGet2;
    bw::Ref<Store::IDiamondWallet> _wallet;
    bool _opening = false;
};

}  // namespace Packages::Scripts::Runtime::NativeShop
