/*
 * Finds the wallet through the scene tag and searches again on each call, so a caller that needs
 * it often should keep the result. A missing wallet is null from one lookup and an exception from
 * the other.
 */
#include "package/store/GlobalDiamonds.h"

#include <string>

#include "package/reward_ui/DynamicChangeableNumber.h"
#include "package/store/IDiamondWallet.h"
#include "package/store/MissingArgumentError.h"
#include "platform/core/Scene.h"

namespace Packages::Scripts::Runtime::Store {

IDiamondWallet* GlobalDiamonds::Wallet(const bw::Scene& scene) {
    bw::SceneObject* holder = scene.FindWithTag(Tag);
    return holder ? holder->GetComponent<IDiamondWallet>() : nullptr;
}

IDiamondWallet& GlobalDiamonds::RequireWallet(const bw::Scene& scene) {
    bw::SceneObject* holder = scene.FindWithTag(Tag);
    IDiamondWallet* wallet = holder ? holder->GetComponent<IDiamondWallet>() : nullptr;
    if (wallet) return *wallet;
    // Reached only without a wallet; the counter is looked up just to choose the message.
    if (holder && holder->GetComponent<RewardUI::DynamicChangeableNumber>())
        throw MissingArgumentError(std::string(MissingWalletMessage));
    throw MissingArgumentError(std::string(MissingMessage));
}

}  // namespace Packages::Scripts::Runtime::Store
