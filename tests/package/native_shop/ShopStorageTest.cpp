// The storage wardrobe on a real scene: the grid of one type's products with their locked,
// owned and equipped looks, equipping with the character preview rebuilt around the new
// blade, a fresh grid on every opening, and the storage button's level rule.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "package/core/ScreenPropertiesImpl.h"
#include "package/native_shop/RegisterNativeShopTypes.h"
#include "package/native_shop/ShopStorageBladeTransform.h"
#include "package/native_shop/ShopStorageButtonSettings.h"
#include "package/native_shop/ShopStorageCharacterView.h"
#include "package/native_shop/ShopStorageProductChoose.h"
#include "package/native_shop/ShopStorageProductModel.h"
#include "package/native_shop/ShopStorageProductsInitial.h"
#include "package/store/MissingArgumentError.h"
#include "package/store/ShopWrapper.h"
#include "platform/core/Layers.h"
#include "platform/core/Scene.h"
#include "platform/core/Template.h"
#include "platform/render/Texture.h"
#include "platform/ui/ScrollView.h"
#include "tests/package/core/support/PackageTestEnvironment.h"
#include "tests/package/core/support/ScreenTestScene.h"
#include "tests/package/store/ShopTestParts.h"

namespace shoptest {
namespace {

namespace NativeShop = Packages::Scripts::Runtime::NativeShop;
using Store::ShopWrapper;

// Opens and closes a storage screen and checks its product grid, the character preview and the
// button that leads to it. StorageScene loads a small catalogue, builds the screen while it is
// inactive, and lets a test activate it with Open, which is when the grid and preview are filled.
// Pressing a cell's choose button writes the stored active keys and then changes both the cells
// and the preview, so tests compare all three. Cells and content belong to one opening, and
// pointers to them must be fetched again after Close and Open.
std::shared_ptr<bw::Sprite> Picture(const std::string& name) {
    return std::make_shared<bw::Sprite>(name, std::make_shared<bw::Texture>(name, 8, 8));
}

// Blades A (bought, equipped), B (bought) and C (locked), a skin that the grid leaves out,
// the storage screen with its grid templates, the character preview, and a character tagged
// "StorageCharacter" whose first two children hold the parts the preview moves to the UI
// layer.
struct StorageScene {
    // Takes the entries as a parameter so that a test can start without an equipped blade. The
    // sprites are member initialisers and therefore exist before this body hands them to the cell
    // template.
    explicit StorageScene(const std::vector<ProductEntry>& entries = Entries())
        : catalogue({{"Blades", "Blades"}}, entries) {
        RegisterTypes(registry);
        NativeShop::RegisterNativeShopTypes(registry);
        bw::Scene& scene = s.Scene();
        {
            bw::SceneBuild build(scene);
            catalogue.Load(scene, registry);

            character = &scene.CreateObject("Character");
            // Must match the tag given to the preview below, which is its only link to this
            // character.
            character->SetTag("StorageCharacter");
            bw::SceneObject& body = character->CreateChild("Body");
            body.CreateChild("Belly");
            body.CreateChild("Legs");
            character->CreateChild("Face").CreateChild("Eyes");
            // A third child, there to show that the preview's layer change stops after the first
            // two.
            character->CreateChild("Hat").CreateChild("Feather");

            storage = &s.AddScreen("ShopScreenStorage");
            // Inactive while it is built, so that nothing is filled before Open and each test
            // decides when the grid appears.
            storage->SetActive(false);
            bw::UiRect& scrollPanel = s.AddRect(*storage, "ScrollPanel", {0, 0}, {900, 1200});
            scroll = &scrollPanel.Owner().AddComponent<bw::ScrollView>();
            // A limited mode could pull the content back inside the panel, and a test checks the
            // exact x position the grid gives it.
            scroll->movementType = bw::ScrollView::MovementType::Unrestricted;
            bw::SceneObject& templates = s.AddRect(*storage, "Templates").Owner();
            // The templates are there to be copied. Keeping their parent inactive stops the
            // originals from acting as a cell or content of their own.
            templates.SetActive(false);
            bw::SceneObject& contentTemplate = s.AddRect(templates, "Content", {0, 0}, {2000, 1200}).Owner();
            bw::SceneObject& cellTemplate = s.AddRect(templates, "Cell", {0, 0}, {250, 250}).Owner();
            s.AddImage(cellTemplate, "Look");
            s.AddRect(cellTemplate, "Spawn", {0, 0});
            bw::SceneObject& buttonHolder = s.AddRect(cellTemplate, "ButtonHolder").Owner();
            bw::Button& choose = s.AddButton(buttonHolder, "ChooseButton");
            // Starts hidden, so an active button in a cell shows that the cell found its product
            // to be bought.
            choose.Owner().SetActive(false);
            choose.Owner().AddComponent<NativeShop::ShopStorageProductChoose>();
            choose.onClick.AddCall(choose.Owner(), "ChooseCurrentProductCallback");
            auto& cell = cellTemplate.AddComponent<NativeShop::ShopStorageProductModel>();
            cell.productModelSpawnPoint = &cellTemplate.Node().Find("Spawn")->Owner();
            cell.chooseProductButton = &choose.Owner();
            // Three different sprites stand for equipped, locked and owned, so comparing a cell's
            // sprite pointer is enough to tell its state.
            cell.activeProductIcon = equipped;
            cell.closedProductIcon = locked;
            cell.availableProductSprite = owned;
            grid = &storage->AddComponent<NativeShop::ShopStorageProductsInitial>();
            // Selects the blades; the skin in the catalogue must not get a cell.
            grid->targetTypeId = "blade-default";
            grid->scrollPanel = &scrollPanel.Owner();
            grid->contentView = &contentTemplate;
            grid->productView = &cellTemplate;

            bw::SceneObject& previewObject = s.AddRect(*storage, "StorageCharacterPreview").Owner();
            previewSpawn = &s.AddRect(previewObject, "Spawn").Owner();
            preview = &previewObject.AddComponent<NativeShop::ShopStorageCharacterView>();
            preview->characterModelTag = "StorageCharacter";
            preview->characterModelSpawnPoint = previewSpawn;
        }
        // Puts the placing component on the root of each blade's 3D object, from which the shown
        // models are made. It has to be there before the first Open, and skins are passed over.
        for (const auto& product : catalogue.products) {
            if (product->TypeId() == "blade-default")
                product->Object3D()->Root().AddComponent<NativeShop::ShopStorageBladeTransform>();
        }
        s.Frame();
    }

    // The skin stands between two blades, so the grid has to skip an entry and still keep the
    // order. It is also equipped, which lets a test show that equipping a blade leaves other types
    // alone.
    static std::vector<ProductEntry> Entries() {
        return {{"A", 1, "blade-default", "Blades", true, true},
                {"S", 9, "skin", "Skins", true, true},
                {"B", 2, "blade-default", "Blades", true, false},
                {"C", 3, "blade-default", "Blades", false, false}};
    }

    // The frame after activation gives the screen time to fill before a test reads it.
    void Open() {
        storage->SetActive(true);
        s.Frame();
    }
    // The frame lets the removal of the old grid finish, so a following Open starts from an empty
    // scroll panel.
    void Close() {
        storage->SetActive(false);
        s.Frame();
    }

    // Searches the current grid by product name and throws when there is no match, so a missing
    // cell fails with its name. The reference is good until the grid is rebuilt.
    NativeShop::ShopStorageProductModel& Cell(const std::string& product) {
        for (NativeShop::ShopStorageProductModel* cell : grid->ProductsView()) {
            if (cell->CurrentProductInfo()->Name() == product) return *cell;
        }
        throw std::invalid_argument("no cell for " + product);
    }
    // Looks the button up by its path inside the cell, so it also returns a hidden button, as it
    // does for the locked product.
    bw::SceneObject& ChooseButton(const std::string& product) {
        return Cell(product).Owner().Node().Find("ButtonHolder/ChooseButton")->Owner();
    }
    // A missing key reads as -1, so a check for 0 proves that a zero was really stored.
    int Stored(const std::string& key) { return env.Store().GetInt(key, -1); }

    // Declared first, so the storage exists before the scene and catalogue and is destroyed after
    // them.
    bwtest::package::PackageTestEnvironment env;
    bwtest::package::ScreenTestScene s;
    bw::ComponentRegistry registry;
    CatalogueParts catalogue;
    std::shared_ptr<bw::Sprite> equipped = Picture("Equipped");
    std::shared_ptr<bw::Sprite> owned = Picture("Owned");
    std::shared_ptr<bw::Sprite> locked = Picture("Locked");
    bw::SceneObject* character = nullptr;
    bw::SceneObject* storage = nullptr;
    bw::ScrollView* scroll = nullptr;
    NativeShop::ShopStorageProductsInitial* grid = nullptr;
    bw::SceneObject* previewSpawn = nullptr;
    NativeShop::ShopStorageCharacterView* preview = nullptr;
};

TEST(ShopStorage, CellsShowLockedOwnedAndEquippedLooks) {
    StorageScene storage;
    storage.Open();
    const std::vector<NativeShop::ShopStorageProductModel*> cells = storage.grid->ProductsView();
    // The catalogue has four entries and the skin is dropped, leaving A, B and C.
    ASSERT_EQ(cells.size(), 3u) << "one cell per product of the type, in catalogue order";
    EXPECT_EQ(cells[0]->CurrentProductInfo()->Name(), "A");
    EXPECT_EQ(cells[2]->CurrentProductInfo()->Name(), "C");
    bw::SceneObject* content = storage.grid->ContentView();
    ASSERT_TRUE(content);
    EXPECT_EQ(content->Parent(), &storage.scroll->Owner());
    // The scroll view must be pointed at the new copy, or dragging would have nothing to move.
    EXPECT_EQ(storage.scroll->content.Get(), content->GetComponent<bw::UiRect>());
    EXPECT_FLOAT_EQ(content->GetComponent<bw::UiRect>()->AnchoredPosition().x, 1708.07f);

    EXPECT_EQ(storage.Cell("C").LookSprite(), storage.locked);
    // A locked product shows its picture alone, with no model and no button to choose it.
    EXPECT_FALSE(storage.Cell("C").ShownModel());
    EXPECT_FALSE(storage.ChooseButton("C").ActiveSelf());

    EXPECT_EQ(storage.Cell("B").LookSprite(), storage.owned);
    ASSERT_TRUE(storage.Cell("B").ShownModel());
    EXPECT_TRUE(storage.ChooseButton("B").ActiveSelf());
    const bw::SceneNode& model = storage.Cell("B").ShownModel()->Node();
    EXPECT_EQ(model.Owner().Name(), "BModel");
    EXPECT_EQ(model.LocalScale(), (bw::Vec3{172, 172, 172}));
    // The product's own offset has y 2, so a model in a cell stands 60 higher than that offset.
    EXPECT_EQ(model.LocalPosition(), (bw::Vec3{1, 62, 3}));

    EXPECT_EQ(storage.Cell("A").LookSprite(), storage.equipped);

    // Refreshing a cell adds no second model.
    storage.Cell("B").InitialProductViewStatus();
    EXPECT_EQ(storage.Cell("B").ShownModel()->Parent()->Node().ChildCount(), 1u);
}

TEST(ShopStorage, ThePreviewHoldsTheEquippedBladeLiftedByItsMarker) {
    StorageScene storage;
    storage.Open();
    // The preview must hold the catalogue's own product and not a copy of it.
    ASSERT_EQ(storage.preview->ActiveProduct(), storage.catalogue.Get("A"));
    bw::SceneObject* blade = storage.preview->BladeModel();
    ASSERT_TRUE(blade);
    EXPECT_EQ(blade->Name(), "AModel");
    EXPECT_EQ(blade->Parent(), storage.previewSpawn);
    EXPECT_EQ(blade->Node().LocalScale(), (bw::Vec3{172, 172, 172}));
    // The marker sits 0.5 below the blade's origin: at the product's offset y 2 and scale 172,
    // 84 below the spawn point, so the blade is lifted to 84.
    EXPECT_NEAR(blade->Node().LocalPosition().y, 84.0f, 1e-3f);
    // For y the sum is 2 - 0.5 x 172 = -84, and the blade's height is that value with its sign
    // turned. Sideways the blade is centred on the spawn point.
    EXPECT_NEAR(blade->Node().LocalPosition().x, 0.0f, 1e-6f);
    EXPECT_EQ(blade->GetComponent<NativeShop::ShopStorageBladeTransform>()->SpawnPoint(),
              storage.previewSpawn);
    EXPECT_EQ(blade->Node().Find("SpawnPoint"), nullptr);
    // Looked for in both places, since a marker taken off the blade could have been left behind
    // under the spawn point.
    EXPECT_EQ(storage.previewSpawn->Node().Find("SpawnPoint"), nullptr) << "the marker is destroyed";

    bw::SceneObject* copy = storage.preview->CharacterModel();
    ASSERT_TRUE(copy);
    // The character copy shares its parent with the blade, which is why the spawn point later
    // counts two children.
    EXPECT_EQ(copy->Parent(), storage.previewSpawn);
    EXPECT_EQ(copy->Node().LocalScale(), (bw::Vec3{160, 160, 160}));
    EXPECT_EQ(copy->Node().LocalPosition(), (bw::Vec3{0, 155, 0}));
    // The change reaches the parts inside the first two children; the Body object that holds them
    // keeps its layer.
    EXPECT_EQ(copy->Node().Find("Body/Belly")->Owner().Layer(), bw::Layers::UI);
    EXPECT_EQ(copy->Node().Find("Face/Eyes")->Owner().Layer(), bw::Layers::UI);
    EXPECT_EQ(copy->Node().Find("Hat/Feather")->Owner().Layer(), bw::Layers::Default)
        << "only the first two parts";
    EXPECT_EQ(copy->Node().Find("Body")->Owner().Layer(), bw::Layers::Default);
    EXPECT_EQ(storage.character->Node().Find("Body/Belly")->Owner().Layer(), bw::Layers::Default)
        << "the character itself is untouched";
}

TEST(ShopStorage, EquippingBAfterAMovesTheEquippedLookAndThePreview) {
    StorageScene storage;
    storage.Open();
    // Remembered first because loading or opening may already have selected the product; what
    // matters is one selection more.
    const int selectedBefore = storage.catalogue.Selected("B");
    storage.ChooseButton("B").GetComponent<bw::Button>()->Press();

    EXPECT_EQ(storage.Stored(ShopWrapper::ActiveKey("blade-default", 2)), 1);
    EXPECT_EQ(storage.Stored(ShopWrapper::ActiveKey("blade-default", 1)), 0);
    // Locked C has a stored 0 too, so exactly one of the three blades is active.
    EXPECT_EQ(storage.Stored(ShopWrapper::ActiveKey("blade-default", 3)), 0);
    EXPECT_EQ(storage.Stored(ShopWrapper::ActiveKey("skin", 9)), 1) << "other types keep theirs";
    EXPECT_EQ(storage.catalogue.Selected("B"), selectedBefore + 1);
    EXPECT_EQ(storage.Cell("B").LookSprite(), storage.equipped);
    EXPECT_EQ(storage.Cell("A").LookSprite(), storage.owned);
    EXPECT_EQ(storage.Cell("C").LookSprite(), storage.locked);
    // Checked without running a frame: the press itself has already swapped the blade.
    ASSERT_TRUE(storage.preview->BladeModel());
    EXPECT_EQ(storage.preview->BladeModel()->Name(), "BModel");
    // The old blade and character are counted out only after a frame, so the child count has to
    // wait for it.
    storage.s.Frame();
    EXPECT_EQ(storage.previewSpawn->Node().ChildCount(), 2u)
        << "one blade and one character, the old ones gone";
}

TEST(ShopStorage, ReopeningBuildsAFreshGridThatTheNextEquipRefreshes) {
    StorageScene storage;
    storage.Open();
    // A Ref turns false once its object is destroyed. A plain pointer would dangle here and could
    // not be tested.
    const bw::Ref<bw::SceneObject> firstContent = storage.grid->ContentView();
    const bw::Ref<NativeShop::ShopStorageProductModel> oldCell = &storage.Cell("A");
    storage.Close();
    storage.Open();
    EXPECT_FALSE(firstContent) << "the old grid is gone";
    EXPECT_FALSE(oldCell);
    ASSERT_EQ(storage.grid->ProductsView().size(), 3u);
    // One child means that the first grid's content was removed and not merely hidden behind the
    // second.
    EXPECT_EQ(storage.scroll->Owner().Node().ChildCount(), 1u);

    // The press must refresh the cells of the second grid, although the first grid's cells had
    // been there to be refreshed before.
    storage.ChooseButton("B").GetComponent<bw::Button>()->Press();
    EXPECT_EQ(storage.Cell("B").LookSprite(), storage.equipped);
    EXPECT_EQ(storage.Cell("A").LookSprite(), storage.owned);
}

TEST(ShopStorage, WithoutAnEquippedBladeThePreviewShowsTheCharacterAlone) {
    StorageScene storage(
        {{"A", 1, "blade-default", "Blades", true, false}, {"C", 3, "blade-default", "Blades"}});
    // A is bought but not equipped, so owning a blade is not enough for the preview to show it.
    // The character does not depend on a blade.
    storage.Open();
    EXPECT_FALSE(storage.preview->ActiveProduct());
    EXPECT_FALSE(storage.preview->BladeModel());
    EXPECT_TRUE(storage.preview->CharacterModel());
}

TEST(ShopStorage, ABladeWithoutItsMarkerIsReported) {
    // Has no SpawnPoint child, unlike the catalogue's blades. It is declared before the scene so
    // that it outlives the object made from it.
    bw::Template blade("Plain");
    StorageScene storage;
    bw::SceneObject& object = bw::Instantiate(blade, *storage.previewSpawn);
    auto& placement = object.AddComponent<NativeShop::ShopStorageBladeTransform>();
    // The screen was not opened, so the parent is inactive and the placing is called by hand,
    // where the error can be caught.
    EXPECT_THROW(placement.PlaceBlade(), Store::MissingArgumentError);
}

TEST(ShopStorage, TheStorageButtonWaitsForItsLevel) {
    struct LevelCase {
        int storedLevel;
        int targetLevel;
        bool shown;
    };
    // The button appears when the stored level plus one reaches the target: 3 gives 4, short of 5,
    // while 4 gives 5 and is enough. The cases starting at 0 check the same edge for a new player.
    const LevelCase cases[] = {{3, 5, false}, {4, 5, true}, {0, 1, true}, {0, 2, false}, {10, 5, true}};
    for (const LevelCase& c : cases) {
        // A new environment for each row, so that no stored level carries over to the next.
        bwtest::package::PackageTestEnvironment env;
        // Stored before the scene is built, since the button makes its choice during the first
        // frame.
        Packages::Scripts::Runtime::GameState::ScreenPropertiesImpl().SetLevel(c.storedLevel);
        bwtest::package::ScreenTestScene s;
        bw::Button* button = nullptr;
        {
            bw::SceneBuild build(s.Scene());
            button = &s.AddButton(s.CanvasObject(), "ButtonStorage");
            button->Owner().AddComponent<NativeShop::ShopStorageButtonSettings>().targetLevel = c.targetLevel;
        }
        s.Frame();
        EXPECT_EQ(button->Owner().ActiveSelf(), c.shown)
            << "Level " << c.storedLevel << ", target " << c.targetLevel;
    }
}

}  // namespace
}  // namespace shoptest
