#pragma once
// The store screen as a scene builds it: a catalogue, the diamond counter with its wallet,
// the shelf strip (scroll view, content with the shelf builder and the paging, an inactive
// shelf template), a cell template, the title, the random, close and get-diamonds buttons,
// the page marks and an advert provider the test drives. Frames step 0.01 s, so every
// physics step comes after two frames.

#include <memory>
#include <string>
#include <vector>

#include "package/store/GetDiamondsButton.h"
#include "package/store/ProductInit.h"
#include "package/store/ShelfClass.h"
#include "package/store/ShelfMark.h"
#include "package/store/ShopFactory.h"
#include "package/store/ShopScrolling.h"
#include "platform/ui/Button.h"
#include "platform/ui/ScrollView.h"
#include "tests/package/core/support/FakeScreenAds.h"
#include "tests/package/core/support/PackageTestEnvironment.h"
#include "tests/package/core/support/ScreenTestScene.h"
#include "tests/package/store/ShopTestParts.h"

namespace shoptest {

struct StoreSetup {
    std::vector<GroupEntry> groups;
    std::vector<ProductEntry> products;
    // The price on the random button.
    std::string price = "100";
    // The stored diamond balance before the scene is built.
    int amount = 1000;
    // Local x of the shelf template (the first shelf's place in the content).
    float shelfX = 410.0f;
    // The get-diamonds amount table; empty: no controller, `fixedReward` every time.
    std::vector<int> costs;
    int fixedReward = 25;
    bool network = true;
};

class StoreScene {
  public:
    static constexpr float Dt = 0.01f;

    explicit StoreScene(StoreSetup setup);

    void Frame(int count = 1) { s.Frame(count, Dt); }
    void RunFor(double seconds) { s.RunFor(seconds, Dt); }

    Store::ShelfClass& Shelf(std::size_t index);
    std::size_t ShelfCount() const { return factory->Shelfs().size(); }
    Store::ProductInit& Cell(const std::string& productName);
    bw::AnimationController& CellAnimator(const std::string& productName);
    // Whether the cell shows its model (bought) rather than its lock.
    bool ShowsModel(const std::string& productName);
    float ContentX() const;
    // A drag of the strip by `dx` canvas units as the scroll view reports it: begin, the
    // content follows over a few frames, end; then `settle` seconds of snapping.
    void Drag(float dx, double settle = 1.5);
    int Stored(const std::string& key, int absent = 0);
    int Amount() const;

    StoreSetup setup;
    bwtest::package::PackageTestEnvironment env;
    // The network answer the store's advert button sees.
    bw::FixedReachability& network = env.Platform().Network();
    bwtest::package::ScreenTestScene s;
    bwtest::package::FakeScreenAds ads;
    bw::ComponentRegistry registry;
    CatalogueParts catalogue;
    std::unique_ptr<DiamondsPanel> diamonds;
    Store::ProductsContainer* container = nullptr;
    bw::Text* title = nullptr;
    bw::Button* randomButton = nullptr;
    bw::Text* costText = nullptr;
    bw::Button* closeButton = nullptr;
    bw::ScrollView* view = nullptr;
    bw::UiRect* content = nullptr;
    Store::ShopFactory* factory = nullptr;
    Store::ShopScrolling* scrolling = nullptr;
    Store::ShelfMark* marks = nullptr;
    Store::GetDiamondsButton* getDiamonds = nullptr;
    bw::Button* getDiamondsButton = nullptr;
};

}  // namespace shoptest
