#pragma once
// Puts the equipped skin and blade on the racing player. Products raise their selected event
// when they are equipped (and the catalogue raises it for the equipped ones each time a scene
// loads); the look follows on the player of the scene loaded now. Diamond products pay their
// diamonds into the balance when they are given (a missions prize claimed), never when the
// catalogue puts them back on.

namespace bw {
class Scene;
}

namespace Packages::Scripts::Runtime::Store {
class Product;
}

namespace app {

struct Catalogue;

class PlayerLook {
  public:
    // The blob's body in catalogue models is one unit tall; the racing player is six.
    static constexpr float ModelScale = 6.0f;
    // Diamonds a diamond product gives when its model names no amount.
    static constexpr int DefaultDiamonds = 100;
    static constexpr const char* DiamondsTypeId = "diamonds";

    // Listens to every product of the catalogue (once per run: products outlive scenes).
    static void Listen(const Catalogue& catalogue);
    static void Apply(bw::Scene& scene, const Packages::Scripts::Runtime::Store::Product& product);
    // The wardrobe's character preview copies the object tagged "Player": a looks-only copy of
    // the racing player's body (its skin and the blade in its hand as they are now), kept out
    // of the world under PreviewSourceName, before every other object. Made afresh on every
    // call, and after every change of look while it exists.
    static constexpr const char* PreviewTag = "Player";
    static constexpr const char* PreviewSourceName = "PlayerPreviewSource";
    static void RefreshPreviewSource(bw::Scene& scene);
};

}  // namespace app
