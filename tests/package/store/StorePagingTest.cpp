// Paging the store's shelf strip: drags shorter than the threshold fall back, longer ones move
// one shelf, the ends hold, a drag from content x = 0 is not recorded, real pointer drags go
// through the scroll view; the page marks follow the shelf in view and hand it the title and
// the random button.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "package/store/ShopWrapper.h"
#include "platform/core/Scene.h"
#include "platform/ui/InputQueue.h"
#include "tests/package/store/StoreTestScene.h"

namespace shoptest {
namespace {

// Skins on shelves 0 and 1 (12 products), Blades on shelf 2; shelves stand at x = 410, 1230
// and 2050 in the content, so the strip rests at x = -410, -1230 and -2050.
StoreSetup ThreeShelves(float shelfX = 410.0f) {
    StoreSetup setup;
    setup.groups = {{"Skins", "Skins"}, {"Blades", "Blades"}};
    // A shelf holds nine products, so twelve skins give nine on shelf 0 and three on shelf 1. The
    // blades belong to another group and start shelf 2 instead of filling the gap.
    std::vector<ProductEntry> products = Products("S", 12, 1, "skin", "Skins");
    for (const ProductEntry& blade : Products("B", 3, 101, "blade-default", "Blades"))
        products.push_back(blade);
    setup.products = products;
    setup.shelfX = shelfX;
    return setup;
}

float RestingX(int shelf, float shelfX = 410.0f) {
    // The content moves left to bring a later shelf into view, hence the minus sign. Shelf 2 rests
    // at -(410 + 820 * 2) = -2050; with shelfX 0, shelf 1 rests at -820.
    return -(shelfX + 820.0f * static_cast<float>(shelf));
}

TEST(StorePaging, DragsMoveOneShelfPastTheThresholdAndTheEndsHold) {
    StoreScene store(ThreeShelves());
    store.RunFor(0.3);
    ASSERT_EQ(store.scrolling->Shelves().size(), 3u);
    EXPECT_FLOAT_EQ(store.ContentX(), RestingX(0));

    struct Case {
        float dx;
        int shelf;
        const char* what;
    };
    // The cases are one continuous sequence on a single scene: each drag starts from the shelf
    // where the previous one ended, so reordering them changes the expected shelves.
    const Case cases[] = {
        {-60, 0, "a short drag to the left falls back"},
        {-300, 1, "a long drag to the left moves on"},
        {90, 1, "a short drag to the right falls back"},
        {300, 0, "a long drag to the right moves back"},
        {400, 0, "the first shelf holds"},
        {-300, 1, "on again"},
        {-300, 2, "to the last shelf"},
        {-700, 2, "the last shelf holds, however long the drag"},
    };
    for (const Case& c : cases) {
        store.Drag(c.dx);
        EXPECT_EQ(store.scrolling->SelectedPanID(), c.shelf) << c.what;
        EXPECT_NEAR(store.ContentX(), RestingX(c.shelf), 0.5f) << c.what;
    }
}

TEST(StorePaging, ADragThatStartsAtContentXZeroIsNotRecorded) {
    // With shelfX 0 the first shelf rests at exactly 0, the one start position that the paging
    // code cannot tell from having no drag pending.
    StoreScene store(ThreeShelves(0.0f));
    store.RunFor(0.3);
    ASSERT_FLOAT_EQ(store.ContentX(), 0.0f);
    store.Drag(-300);
    EXPECT_EQ(store.scrolling->SelectedPanID(), 0);
    EXPECT_NEAR(store.ContentX(), 0.0f, 0.5f) << "0 is the value for no pending drag";

    // From anywhere else the same drag moves on.
    store.content->SetAnchoredPosition({-1.0f, 0.0f});
    store.Drag(-300);
    EXPECT_EQ(store.scrolling->SelectedPanID(), 1);
    EXPECT_NEAR(store.ContentX(), RestingX(1, 0.0f), 0.5f);
}

TEST(StorePaging, APointerDragThroughTheScrollViewPagesTheStrip) {
    StoreScene store(ThreeShelves());
    store.RunFor(0.3);
    // The drag starts in the middle of the view so that the pointer press lands on the scroll view
    // itself.
    const bw::Vec2 centre =
        bwtest::package::ScreenTestScene::CentreOf(*store.view->GetComponent<bw::UiRect>());
    bw::InputQueue& input = bw::InputQueue::Main();
    input.PointerDown(centre);
    store.Frame();
    // Ten moves of 40 units, one per frame, add up to the 400 units at which the pointer is
    // released.
    for (int i = 1; i <= 10; ++i) {
        input.PointerMove(centre - bw::Vec2{40.0f * static_cast<float>(i), 0.0f});
        store.Frame();
    }
    EXPECT_TRUE(store.scrolling->IsScrolling());
    input.PointerUp(centre - bw::Vec2{400.0f, 0.0f});
    store.RunFor(1.5);
    EXPECT_EQ(store.scrolling->SelectedPanID(), 1);
    EXPECT_NEAR(store.ContentX(), RestingX(1), 0.5f);
}

TEST(StorePaging, DuringAnUnlockTheStripDoesNotPage) {
    StoreScene store(ThreeShelves());
    store.RunFor(0.3);
    store.randomButton->Press();
    store.RunFor(0.2);
    EXPECT_FALSE(store.scrolling->CanScroll());
    EXPECT_FALSE(store.view->Enabled());
    // Beginning and ending the scroll by direct calls gets past the disabled view, so it is the
    // paging code itself that has to refuse. The 400 units moved in between would be enough to
    // change shelf at any other time.
    store.scrolling->Scroll(true);
    store.content->SetAnchoredPosition({RestingX(0) - 400.0f, 0.0f});
    store.scrolling->Scroll(false);
    // Long enough for the unlock to finish and give scrolling back.
    store.RunFor(3.0);
    // Scrolling is back and the strip snaps only after the next drag ends.
    EXPECT_TRUE(store.scrolling->CanScroll());
    EXPECT_EQ(store.scrolling->SelectedPanID(), 0);
    // Too short to change shelf, but its end triggers the snap that was held back, which brings
    // the strip home from 400 units away.
    store.Drag(10);
    EXPECT_NEAR(store.ContentX(), RestingX(0), 0.5f);
}

struct Look {
    bw::Vec3 scale;
    bw::Color color;
};

Look LookOf(const bw::Image& mark) {
    return {mark.Node().LocalScale(), mark.color};
}

TEST(StorePaging, MarksFollowTheShelfInViewAndTheActiveOneGrowsOverTenPhysicsSteps) {
    StoreScene store(ThreeShelves());
    store.RunFor(0.3);
    ASSERT_EQ(store.marks->Marks().size(), 3u) << "one mark per shelf";
    EXPECT_EQ(store.marks->Owner().Node().ChildCount(), 3u);

    store.Drag(-300);  // shelf 1, and let its mark finish
    ASSERT_EQ(store.marks->CurrentActiveShelfId(), 1);

    // Toward shelf 2: record every look mark 2 takes once it is the shelf in view.
    store.scrolling->Scroll(true);
    store.content->SetAnchoredPosition({RestingX(1) - 300.0f, 0.0f});
    store.Frame();
    store.scrolling->Scroll(false);
    std::vector<Look> looks;
    bool baseAtOnce = false;
    for (int frame = 0; frame < 200; ++frame) {
        store.Frame();
        // Mark 2 is ignored until its shelf is in view, so the first look recorded belongs to the
        // first growth step.
        if (store.marks->CurrentActiveShelfId() != 2) continue;
        const Look look = LookOf(*store.marks->Marks()[2]);
        // Taken in the same frame as the first look. Mark 1 was the active one until now, so its
        // colour as well as its scale must have dropped back to the base look.
        if (looks.empty()) {
            const Look first = LookOf(*store.marks->Marks()[0]);
            const Look second = LookOf(*store.marks->Marks()[1]);
            baseAtOnce = first.scale == bw::Vec3{1, 1, 0} && second.scale == bw::Vec3{1, 1, 0} &&
                         second.color == bw::Color{0.5f, 0.5f, 0.5f, 1};
        }
        // Several frames can pass between two physics steps, so a look is kept only when the scale
        // has changed.
        if (looks.empty() || looks.back().scale != look.scale) looks.push_back(look);
    }
    EXPECT_TRUE(baseAtOnce) << "the other marks take the base look as soon as shelf 2 is in view";
    ASSERT_EQ(looks.size(), 10u) << "ten steps, then the mark rests";
    for (std::size_t k = 0; k < looks.size(); ++k) {
        // Each step closes a tenth of the remaining distance, so 0.9^n of it is left after n
        // steps. Scale x goes from 1 towards 2 and y from 1 towards 3: step 1 gives 1.1 and 1.2,
        // step 10 about 1.65 and 2.30. The mark rests there, short of its targets, while the
        // colour moves from grey towards red.
        const float left = std::pow(0.9f, static_cast<float>(k + 1));
        EXPECT_NEAR(looks[k].scale.x, 2.0f - left, 1e-4f) << "step " << k + 1;
        EXPECT_NEAR(looks[k].scale.y, 3.0f - 2.0f * left, 1e-4f) << "step " << k + 1;
        EXPECT_FLOAT_EQ(looks[k].scale.z, 0.0f);
        EXPECT_NEAR(looks[k].color.r, 1.0f - 0.5f * left, 1e-4f) << "step " << k + 1;
        EXPECT_NEAR(looks[k].color.g, 0.5f * left, 1e-4f) << "step " << k + 1;
    }

    // Shelf 2 has taken the title and the random button.
    EXPECT_EQ(store.title->text, "Blades");
    store.randomButton->Press();
    store.RunFor(1.0);
    // The button sold one of the three blades and left the nine locked skins on shelf 0 alone, so
    // it acts on the shelf in view.
    EXPECT_EQ(store.Shelf(2).DisabledProducts().size(), 2u);
    EXPECT_EQ(store.Shelf(0).DisabledProducts().size(), 9u);
}

TEST(StorePaging, ReopeningTheStoreReturnsToTheFirstShelfAndRebuildsTheMarks) {
    StoreScene store(ThreeShelves());
    store.RunFor(0.3);
    store.Drag(-300);
    store.Drag(-300);
    ASSERT_EQ(store.scrolling->SelectedPanID(), 2);

    bw::SceneObject& screen = *store.s.Scene().Find("StoreScreen");
    // Switching the screen off and on again stands for closing and reopening the store, with a
    // frame in between so the closed state is processed.
    screen.SetActive(false);
    store.Frame();
    screen.SetActive(true);
    store.RunFor(0.3);
    EXPECT_FLOAT_EQ(store.ContentX(), RestingX(0));
    EXPECT_EQ(store.scrolling->TargetShelfID(), 0);
    EXPECT_EQ(store.marks->Marks().size(), 3u);
    // Marks left over from the first opening would make this six.
    EXPECT_EQ(store.marks->Owner().Node().ChildCount(), 3u) << "the old copies are gone";
    EXPECT_EQ(store.title->text, "Skins");
}

}  // namespace
}  // namespace shoptest
