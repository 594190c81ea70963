#pragma once
// Where the store and the shop find the player's diamonds: the scene object tagged
// "GlobalDiamonds", which carries the diamond counter and the wallet that pays through it.

#include <string_view>

namespace bw {
class Scene;
}  // namespace bw

namespace Packages::Scripts::Runtime::Store {

class IDiamondWallet;

class GlobalDiamonds {
  public:
    GlobalDiamonds() = delete;

    static constexpr std::string_view Tag = "GlobalDiamonds";
    static constexpr std::string_view MissingMessage = "game diamonds number not found or tag does not exist";
    static constexpr std::string_view MissingWalletMessage =
        "the object tagged GlobalDiamonds carries no diamond wallet (IDiamondWallet)";

    // The wallet on the active object tagged "GlobalDiamonds"; nullptr when there is no such
    // object or it carries no wallet.
    static IDiamondWallet* Wallet(const bw::Scene& scene);
    // The same; throws MissingArgumentError with MissingMessage when there is no tagged object
    // (or it carries neither counter nor wallet), with MissingWalletMessage when it carries a
    // counter but no wallet.
    static IDiamondWallet& RequireWallet(const bw::Scene& scene);
};

}  // namespace Packages::Scripts::Runtime::Store
