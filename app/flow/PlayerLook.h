#pragma once
// Puts the equipped skin and blade on the racing player. Products raise their selected event
// when they are equipped (and the catalogue raises it for the equipped ones each time a scene
// loads); the look follows on the player of the scene loaded now. Diamond products pay their
// diamonds into the balance when they are given.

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

    // Listens to every product of the catalogue (once per run: products outlive scenes).
    static void Listen(const Catalogue& catalogue);
    static void Apply(bw::Scene& scene, const Packages::Scripts::Runtime::Store::Product& product);
};

}  // namespace app
