/*
 * Builds one chest object per child of the panel and wires it to the room: a tap goes out to the
 * presenter, animation moments play sounds. An opening runs in two stages. OpenChest starts the
 * animation and subscribes to the chest's flash; at the flash CreatePrize asks the presenter for
 * the product, puts a copy of its model on the chest and gives it to the prize setter, which then
 * pays it out. Callbacks that use the view go through _lifetime, and those that use a chest hold
 * it weakly.
 */
#include "package/chest_room/ChestRoomViewImpl.h"

#include <stdexcept>

#include "package/chest_room/ChestRoomAnimationEvents.h"
#include "package/chest_room/ChestRoomPrizeSetter.h"
#include "package/chest_room/SmallChestReferenceHolder.h"
#include "package/chest_room/SmallChestViewImpl.h"
#include "package/core/RuntimeUtils.h"
#include "package/reward_ui/DiamondPrize.h"
#include "package/store/Product.h"
#include "platform/core/Log.h"
#include "platform/core/SceneNode.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Template.h"

namespace Packages::Scripts::Runtime::Screens::ChestRoom {

namespace {

// Gives null when the object's tree has no DiamondPrize, so a caller must test the result before
// reading a reward.
RewardUI::DiamondPrize* DiamondPrizeOn(const bw::SceneObject& object) {
    return object.GetComponentInChildren<RewardUI::DiamondPrize>(true);
}

}  // namespace

ChestRoomViewImpl::ChestRoomViewImpl(ChestRoomSettings& chestRoomSettings,
                                     ChestRoomPresenter& chestRoomPresenter, bw::SceneNode& panelChests,
                                     Runtime::ScreenUtils::Pending& pending,
                                     std::shared_ptr<Runtime::Sound::AudioPlayer> audioPlayer,
                                     std::shared_ptr<Screens::ChestRoom::ChestRoomSound> chestRoomSound,
                                     std::shared_ptr<Screens::ScreenUtils::ScreenAds> screenAds)
    : _chestRoomSettings(chestRoomSettings),
      _chestRoomPresenter(&chestRoomPresenter),
      _pending(pending),
      _chestRoomSound(std::move(chestRoomSound)),
      _screenAds(std::move(screenAds)),
      _audioPlayer(std::move(audioPlayer)) {
    // The references come out empty when the settings or the scheduler are not scene components,
    // so both are checked here, before a later callback would use them.
    if (!_chestRoomSettings)
        throw std::invalid_argument("The chest room's settings must be a component of a scene object");
    if (!_pending)
        throw std::invalid_argument("The chest room's scheduler must be a component of a scene object");
    if (!_chestRoomSound || !_audioPlayer)
        throw std::invalid_argument("The chest room needs its sounds and player");

    // Child order becomes the order of _smallChests, and with it the order in which ShowChests
    // brings the chests in.
    for (std::size_t i = 0; i < panelChests.ChildCount(); ++i) {
        bw::SceneObject& child = panelChests.Child(i).Owner();
        auto* holder = child.GetComponent<SmallChestReferenceHolder>();
        // The next statement dereferences the holder, so it relies on this call not returning.
        if (!holder)
            UtilsPackage::RuntimeUtils::LogAndCrash("Object with name " + child.Name() +
                                                    " does not have SmallChestView component ");
        auto chest = std::make_shared<SmallChestViewImpl>(*holder);
        _smallChests.push_back(chest);

        if (bw::Button* button = holder->ChestButton()) {
            // The button's listener holds the chest weakly, so a listener left on a button does
            // not keep the chest alive.
            std::weak_ptr<SmallChestView> tapped = chest;
            const bw::Subscription subscription = button->onClick.AddListener(_lifetime.Guard([this, tapped] {
                if (std::shared_ptr<SmallChestView> target = tapped.lock())
                    _chestRoomPresenter->ChesClicked(target);
            }));
            // The subscription is kept with its button so that the destructor can remove exactly
            // this listener.
            _buttonListeners.push_back({bw::Ref<bw::Button>(button), subscription});
        } else {
            bw::Log::Error("The small chest " + child.Name() + " has no button to tap");
        }

        if (ChestRoomAnimationEvents* events = holder->ChestRoomAnimationEvent()) {
            // A room built again on the same chests replaces this one: its sounds stop with it.
            auto play = [this](Sound sound) {
                // The player and the sounds are captured by shared pointer. The clip is looked up
                // only when the moment comes, so a missing clip is reported then and not while the
                // room is built.
                return _lifetime.Guard([player = _audioPlayer, sounds = _chestRoomSound, sound] {
                    player->PlaySound(sounds->GetAudioClip(sound), 1, false);
                });
            };
            events->OnChestFall().Subscribe(play(Sound::FallChest));
            events->OnKeyOpened().Subscribe(play(Sound::Key));
            events->OnFlashShowed().Subscribe(play(Sound::Flash));
            events->OnChestOpened().Subscribe(play(Sound::OpenChest));
            events->OnSmallChestShowed().Subscribe(play(Sound::ShowChest));
        }
    }
}

ChestRoomViewImpl::~ChestRoomViewImpl() {
    for (const ButtonListener& listener : _buttonListeners) {
        // The reference is empty if the scene destroyed the button before the view; there is then
        // nothing to unsubscribe from.
        if (bw::Button* button = listener.button.Get()) button->onClick.RemoveListener(listener.subscription);
    }
}

// One closed chest is enough for false; a panel without chests counts as all opened.
bool ChestRoomViewImpl::IsAllChestOpened() const {
    for (const auto& chest : _smallChests) {
        if (!chest->IsOpened()) return false;
    }
    return true;
}

void ChestRoomViewImpl::SetOpenForAds(bool isOpenForAds) {
    for (const auto& chest : _smallChests)
        chest->SetOpenForAds(isOpenForAds);
}

void ChestRoomViewImpl::ShowChests() {
    for (std::size_t i = 0; i < _smallChests.size(); ++i) {
        std::weak_ptr<SmallChestView> chest = _smallChests[i];
        // The delay grows with the index: the first chest is due at 0 s, the second at 0.1 s, the
        // ninth at 0.8 s. The callbacks capture only the chest, not the view, so they need no
        // lifetime guard.
        _pending->ExecuteInSeconds(static_cast<float>(i) * ShowStep, [chest] {
            if (auto shown = chest.lock()) shown->Show();
        });
        // The idle loops of all chests are scheduled at once, without the stagger above; 500 moves
        // at 0.5 s last about 250 s.
        _pending->ExecuteLoopInSeconds(IdlePeriod, IdleCount, [chest] {
            if (auto idle = chest.lock()) idle->ChangeIdleAnimation();
        });
    }
}

void ChestRoomViewImpl::OpenChest(const std::shared_ptr<SmallChestView>& smallChestView) {
    // Turning away opened chests also keeps a second tap from adding another flash subscription,
    // which would pay a second prize.
    if (!smallChestView || smallChestView->IsOpened()) return;
    smallChestView->Open();
    // The setter is fetched at the opening and kept by the flash callback, whereas the product is
    // asked for only at the flash.
    std::shared_ptr<ChestRoomPrizeSetter> prizeSetter = _chestRoomPresenter->GetPrizeSetter();
    ChestRoomAnimationEvents* events = smallChestView->ReferenceHolder().ChestRoomAnimationEvent();
    if (!events) return;
    std::weak_ptr<SmallChestView> opened = smallChestView;
    events->OnFlashShowed().Subscribe(_lifetime.Guard([this, opened, prizeSetter] {
        std::shared_ptr<SmallChestView> chest = opened.lock();
        if (!chest) return;
        bw::SceneNode* place = chest->ReferenceHolder().ThisTransform();
        if (!place) return;
        // CreatePrize must run first: it sets the prize that ApplyPrize pays, and ApplyPrize
        // without one pays nothing.
        CreatePrize(*chest, *prizeSetter);
        prizeSetter->ApplyPrize(*place, _radius);
    }));
}

// The chest's transform must not be null; OpenChest checks it before calling.
void ChestRoomViewImpl::CreatePrize(SmallChestView& smallChest, ChestRoomPrizeSetter& prizeSetter) {
    std::shared_ptr<Store::Product> prize = _chestRoomPresenter->GetProduct();
    bw::SceneNode& place = *smallChest.ReferenceHolder().ThisTransform();
    if (prize && prize->Object3D()) {
        bw::SceneObject& copy = bw::Instantiate(*prize->Object3D(), place.Owner());
        bw::SceneNode& node = copy.Node();
        node.SetLocalScale(prize->Object3DScale() *
                           static_cast<float>(_chestRoomSettings->MultiplierScale()));
        // The copy is first moved onto the chest, then shifted by the two offsets. In the other
        // order this call would overwrite the shift. With offsets (0, 1, 0) and (0, 0, -5) the
        // copy ends (0, 1, -5) from the chest in local units.
        node.SetPosition(place.Position());
        node.SetLocalPosition(node.LocalPosition() + prize->Object3DPosition() +
                              _chestRoomSettings->OffsetPosition());
        node.SetRotation(bw::EulerToQuat(prize->Object3DRotation()));
        // The copy's label shows the amount drawn on the catalogue's model.
        if (RewardUI::DiamondPrize* shown = DiamondPrizeOn(copy)) {
            if (RewardUI::DiamondPrize* drawn = DiamondPrizeOn(prize->Object3D()->Root()))
                shown->SetReward(drawn->Reward());
        }
    } else {
        bw::Log::Error("The chest room's prize " + (prize ? prize->Name() : std::string("(none)")) +
                       " has no model to show");
    }
    // Reached from both branches, so a product that has no model to show is still handed to the
    // payout.
    prizeSetter.SetPrize(prize);
}

}  // namespace Packages::Scripts::Runtime::Screens::ChestRoom
