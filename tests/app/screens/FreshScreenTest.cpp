// A screen that serves one visit (app/screens/FreshScreen.h): the first visit gets the screen as
// built, every later one a copy of it as built, in the same place among its siblings, with the
// caller's handles moved over to the copy.

#include <gtest/gtest.h>

#include "app/screens/FreshScreen.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiRect.h"

namespace {

TEST(FreshScreenTest, EveryVisitAfterTheFirstGetsTheScreenAsBuilt) {
    bw::Engine engine;
    engine.Scenes().Register("S", [](bw::Scene&) {});
    engine.Scenes().LoadNow("S");
    bw::Scene& scene = *engine.ActiveScene();
    bw::SceneObject& screens = scene.CreateObject("Screens");
    scene.CreateObject("Before", &screens);
    bw::SceneObject& room = scene.CreateObject("Room", &screens);
    scene.CreateObject("After", &screens);
    room.SetActive(false);
    bw::SceneObject& chests = scene.CreateObject("Chests", &room);
    scene.CreateObject("Chest1", &chests);
    bw::SceneObject& chest2 = scene.CreateObject("Chest2", &chests);
    bw::Ref<bw::Button> button = chest2.AddComponent<bw::Button>();

    app::screens::FreshScreen fresh(room);
    int moved = 0;
    const app::screens::FreshScreen::Repoint repoint =
        [&](const app::screens::FreshScreen::Counterparts& in) {
            if (bw::Button* old = button.Get()) button = in(*old);
            ++moved;
        };
    EXPECT_EQ(fresh.ForVisit(repoint), &room) << "the first visit gets the screen as built";
    EXPECT_EQ(moved, 0);
    // The visit changes its screen.
    room.SetActive(true);
    chest2.SetName("OpenedChest");
    button->interactable = false;

    bw::SceneObject* second = fresh.ForVisit(repoint);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, &room);
    EXPECT_EQ(moved, 1);
    EXPECT_FALSE(room.ActiveSelf()) << "the used screen is switched off at once";
    EXPECT_FALSE(second->ActiveSelf()) << "as the screen was built";
    EXPECT_EQ(second->Node().SiblingIndex(), 1) << "in the used screen's place";
    EXPECT_EQ(second->Node().Find("Chests/Chest2")->Owner().Name(), "Chest2");
    ASSERT_TRUE(button);
    EXPECT_EQ(&button->Owner(), &second->Node().Find("Chests/Chest2")->Owner()) << "the handle moved over";
    EXPECT_TRUE(button->interactable);

    engine.Frame(1.0f / 60);
    EXPECT_EQ(screens.Node().ChildCount(), 3u) << "the used screen is gone at the end of the frame";
    EXPECT_EQ(fresh.Current(), second);
}

}  // namespace
