/*
 * Builds a whole store screen in code and gives tests short ways to run, drag and inspect it. The
 * constructor stores the balance and network state, loads the catalogue, creates the screen with
 * its templates, and lets the shop factory copy the shelves from them. Adverts and the diamond
 * counter are connected after that, and one frame is run before a test takes over. The accessors
 * look objects up in the live scene on each call, while balance and saved values are read from
 * storage that the game code shares.
 */
#include "tests/package/store/StoreTestScene.h"

#include <stdexcept>

#include "package/core/ScreenPropertiesImpl.h"
#include "package/store/PrizeDiamondsController.h"
#include "package/store/RewardedAdvertMono.h"
#include "package/store/RewardedAdvertService.h"
#include "platform/core/Scene.h"
#include "platform/ui/Outline.h"
#include "tests/package/core/support/FieldSetter.h"
#include "tests/package/store/SetReference.h"

namespace shoptest {

// The catalogue reads from `setup`, not from `given`, which has been moved from by then. This
// works because `setup` is declared before `catalogue` in the class; swapping the two members
// would break it.
StoreScene::StoreScene(StoreSetup given) : setup(std::move(given)), catalogue(setup.groups, setup.products) {
    network.Set(setup.network);
    RegisterTypes(registry);
    // Stored before anything is built, so the counter and the buttons find the right balance when
    // they start.
    Packages::Scripts::Runtime::GameState::ScreenPropertiesImpl().SetAmount(setup.amount);
    bw::Scene& scene = s.Scene();
    {
        // Objects are created and their references and fields filled in within this one scope, so
        // that components are not started half wired.
        bw::SceneBuild build(scene);
        container = &catalogue.Load(scene, registry);
        diamonds = std::make_unique<DiamondsPanel>(s);

        bw::SceneObject& screen = s.AddScreen("StoreScreen");
        title = &s.AddText(screen, "TextGroupTitle", "", {0, 800});
        randomButton = &s.AddButton(screen, "ButtonUnlockRandom", {0, -700});
        costText = &s.AddText(randomButton->Owner(), "Text_Cost", setup.price);
        closeButton = &s.AddButton(screen, "ButtonClose", {400, 850});

        bw::UiRect& viewRect = s.AddRect(screen, "ShelvesView", {0, 0}, {820, 1000});
        viewRect.Owner().AddComponent<bw::Image>();
        content = &s.AddRect(viewRect.Owner(), "Content", {0, 0}, {820, 1000});
        view = &viewRect.Owner().AddComponent<bw::ScrollView>();
        view->content = content;
        view->vertical = false;
        // With no inertia and no limits on movement, the scroll view does not shift the content by
        // itself, leaving its position to the drag and the paging.
        view->inertia = false;
        view->movementType = bw::ScrollView::MovementType::Unrestricted;
        factory = &content->Owner().AddComponent<Store::ShopFactory>();
        scrolling = &content->Owner().AddComponent<Store::ShopScrolling>();
        scrolling->MinsignificantDeltaX = 100.0f;

        bw::UiRect& shelfTemplate =
            s.AddRect(content->Owner(), "ShelfTemplate", {setup.shelfX, 0}, {820, 1000});
        // Inactive, so the template is not itself a shelf on the strip, although it sits in the
        // content beside the real ones.
        shelfTemplate.Owner().SetActive(false);
        auto& shelfClass = shelfTemplate.Owner().AddComponent<Store::ShelfClass>();
        SetReference(shelfClass, "_getRandomButton", *randomButton);
        SetReference(shelfClass, "_closeButton", *closeButton);
        SetReference(shelfClass, "_groupTitleText", *title);

        bw::SceneObject& templates = s.AddRect(s.CanvasObject(), "Templates").Owner();
        templates.SetActive(false);
        bw::Button& cell = s.AddButton(templates, "Cell", {0, 0}, {200, 200});
        cell.Owner().AddComponent<bw::Outline>().SetEnabled(false);
        AddTriggers(cell.Owner(), {std::string(Store::ProductInit::HighlightTrigger)});
        cell.Owner().AddComponent<Store::ProductInit>();
        AddTriggers(s.AddRect(cell.Owner(), "3dObject").Owner(),
                    {std::string(Store::ProductInit::SelectTrigger)});
        s.AddImage(cell.Owner(), "LockedSprite");
        SetReference(*factory, "_shelfObject", shelfTemplate.Owner());
        SetReference(*factory, "_productObject", cell.Owner());

        bw::SceneObject& marksRow = s.AddRect(screen, "Marks", {0, -550}, {400, 40}).Owner();
        s.AddImage(marksRow, "Mark", {0, 0}, {30, 30});
        marks = &marksRow.AddComponent<Store::ShelfMark>();
        bwtest::package::SetField(*marks, "_baseScale", bw::Vec2{1, 1});
        bwtest::package::SetField(*marks, "_activeScale", bw::Vec2{2, 3});
        bwtest::package::SetField(*marks, "_baseColor", bw::Color{0.5f, 0.5f, 0.5f, 1});
        bwtest::package::SetField(*marks, "_activeColor", bw::Color{1, 0, 0, 1});

        getDiamondsButton = &s.AddButton(screen, "ButtonGetDiamonds", {-300, -850});
        bw::SceneObject& getObject = getDiamondsButton->Owner();
        s.AddText(getObject, std::string(Store::GetDiamondsButton::TextName));
        s.AddImage(getObject, std::string(Store::GetDiamondsButton::AdsOnImageName));
        s.AddImage(getObject, std::string(Store::GetDiamondsButton::AdsOffImageName));
        getDiamonds = &getObject.AddComponent<Store::GetDiamondsButton>();
        getDiamonds->textNumberActive = bw::Color{0, 1, 0, 1};
        getDiamonds->textNumberNotActive = bw::Color{0.3f, 0.3f, 0.3f, 1};
        bwtest::package::SetField(*getDiamonds, "_diamondNumberToGet", setup.fixedReward);
        // An empty table means no controller at all, and then the button falls back on the fixed
        // reward set above.
        if (!setup.costs.empty()) {
            bw::SceneObject& prizes = scene.CreateObject("GetDiamondsPrizes");
            prizes.AddComponent<Store::PrizeDiamondsController>().costs = setup.costs;
            SetReference(*getDiamonds, "_diamondsToGetController", prizes);
        }
        auto& advert = getObject.AddComponent<Store::RewardedAdvertMono>();
        // The handler is bound by its name as text, so renaming the method without changing this
        // string is not caught by the compiler.
        advert.onRewarded.AddCall(getObject, "RewardedShown");

        // Has to come after the references to both templates are set, since the shelves and cells
        // are made from them.
        factory->BuildShop();
    }
    diamonds->Connect(s);
    scene.System<Store::RewardedAdvertService>().SetAds(&ads);
    Frame();
}

// `at` throws for an index past the last shelf. Building the shop again replaces the shelves, so a
// returned reference must not be kept across that.
Store::ShelfClass& StoreScene::Shelf(std::size_t index) {
    return *factory->Shelfs().at(index)->GetComponent<Store::ShelfClass>();
}

Store::ProductInit& StoreScene::Cell(const std::string& productName) {
    for (Store::ProductInit* cell : s.Engine().ActiveScene()->FindObjectsOf<Store::ProductInit>()) {
        // Cells without a product, such as the template, are passed over.
        if (cell->GetProduct() && cell->GetProduct()->Name() == productName) return *cell;
    }
    throw std::invalid_argument("no cell for " + productName);
}

bw::AnimationController& StoreScene::CellAnimator(const std::string& productName) {
    return *Cell(productName).GetComponent<bw::AnimationController>();
}

bool StoreScene::ShowsModel(const std::string& productName) {
    const bw::SceneObject& cell = Cell(productName).Owner();
    // Both halves must agree: a cell that shows model and lock together, or neither, counts as not
    // showing its model.
    return cell.Node().Find("3dObject")->Owner().ActiveSelf() &&
           !cell.Node().Find("LockedSprite")->Owner().ActiveSelf();
}

float StoreScene::ContentX() const {
    return content->AnchoredPosition().x;
}

void StoreScene::Drag(float dx, double settle) {
    scrolling->Scroll(true);
    const float from = ContentX();
    for (int i = 1; i <= 4; ++i) {
        // Each step is measured from the start position, so the four steps end exactly at `from +
        // dx`. For `dx` = -400 the content moves to 100, 200, 300 and then 400 units left of its
        // start.
        content->SetAnchoredPosition(
            {from + dx * static_cast<float>(i) / 4.0f, content->AnchoredPosition().y});
        Frame();
    }
    scrolling->Scroll(false);
    RunFor(settle);
}

int StoreScene::Stored(const std::string& key, int absent) {
    // A missing key gives `absent`, so with the default a result of 0 may mean stored as 0 or not
    // stored.
    return env.Store().GetInt(key, absent);
}

int StoreScene::Amount() const {
    // A temporary object is enough because the balance is not kept in it; the constructor sets it
    // through another temporary.
    return Packages::Scripts::Runtime::GameState::ScreenPropertiesImpl().Amount();
}

}  // namespace shoptest
