// Pointer input: what a point hits, and the event sequences handlers receive.

#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventTrigger.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/UiRaycaster.h"
#include "tests/platform/ui/UiTestScene.h"

namespace bw::test {
namespace {

// Writes down every pointer event it receives, with its delta.
class Recorder : public Behaviour,
                 public PointerDownHandler,
                 public PointerUpHandler,
                 public PointerClickHandler,
                 public BeginDragHandler,
                 public DragHandler,
                 public EndDragHandler {
    BW_COMPONENT(Recorder)
  public:
    std::vector<std::string> events;
    // Adds up the delta of each drag event. When no motion is lost, the sum equals the last
    // position minus the press position.
    Vec2 dragSum{0, 0};
    // Holds the count the last click event carried, overwritten and not added up. Two quick taps
    // leave 2 here because the second event says 2.
    int clickCount = 0;
    void OnPointerDown(PointerEventData&) override { events.push_back("down"); }
    void OnPointerUp(PointerEventData&) override { events.push_back("up"); }
    void OnPointerClick(PointerEventData& e) override {
        events.push_back("click");
        clickCount = e.clickCount;
    }
    void OnBeginDrag(PointerEventData&) override { events.push_back("begin"); }
    void OnDrag(PointerEventData& e) override {
        events.push_back("drag");
        dragSum += e.delta;
    }
    void OnEndDrag(PointerEventData&) override { events.push_back("end"); }
};

// Handles clicks only.
class ClickCounter : public Behaviour, public PointerClickHandler {
    BW_COMPONENT(ClickCounter)
  public:
    int clicks = 0;
    void OnPointerClick(PointerEventData&) override { ++clicks; }
};

// Handles presses and clicks, not drags.
class PressRecorder : public Behaviour,
                      public PointerDownHandler,
                      public PointerUpHandler,
                      public PointerClickHandler {
    BW_COMPONENT(PressRecorder)
  public:
    // There is no drag handler in this class, so a drag that starts on its object has to find one
    // further up the hierarchy.
    std::vector<std::string> events;
    void OnPointerDown(PointerEventData&) override { events.push_back("down"); }
    void OnPointerUp(PointerEventData&) override { events.push_back("up"); }
    void OnPointerClick(PointerEventData&) override { events.push_back("click"); }
};

// Handles drags only.
class DragRecorder : public Behaviour, public BeginDragHandler, public DragHandler, public EndDragHandler {
    BW_COMPONENT(DragRecorder)
  public:
    std::vector<std::string> events;
    void OnBeginDrag(PointerEventData&) override { events.push_back("begin"); }
    void OnDrag(PointerEventData&) override { events.push_back("drag"); }
    void OnEndDrag(PointerEventData&) override { events.push_back("end"); }
};

using Strings = std::vector<std::string>;

// Fixture for the pointer tests. They feed presses, moves and releases into the scene through its
// helpers, then compare the full list a handler recorded, which checks order, missing events and
// extra events at once.
class EventSystemTest : public UiTestScene {
  protected:
    // The middle of the 1080 x 1920 screen. A picture placed at {0, 0} is centred here, so an
    // offset from this point compares directly with half a picture's size.
    Vec2 Centre() const { return {540, 960}; }
};

TEST_F(EventSystemTest, TheTopmostTargetWins) {
    // Back reaches 200 pixels to each side of the centre and Front only 100. An offset of 150
    // therefore hits Back alone, and 300 misses both.
    Image& back = Picture("Back", {0, 0}, {400, 400});
    Image& front = Picture("Front", {0, 0}, {200, 200});
    EXPECT_EQ(UiRaycaster::Raycast(*scene, Centre()).object.Get(), &front.Owner()) << "the later sibling";
    EXPECT_EQ(UiRaycaster::Raycast(*scene, Centre() + Vec2{150, 0}).object.Get(), &back.Owner());
    EXPECT_FALSE(UiRaycaster::Raycast(*scene, Centre() + Vec2{300, 0})) << "nothing there";

    // Front is taken out in three ways, by flag, by inactive object and by disabled component.
    // Each is undone before the next, so each check depends on one cause only.
    front.raycastTarget = false;
    EXPECT_EQ(UiRaycaster::Raycast(*scene, Centre()).object.Get(), &back.Owner()) << "passes through";
    front.raycastTarget = true;
    front.Owner().SetActive(false);
    EXPECT_EQ(UiRaycaster::Raycast(*scene, Centre()).object.Get(), &back.Owner()) << "inactive";
    front.Owner().SetActive(true);
    front.SetEnabled(false);
    EXPECT_EQ(UiRaycaster::Raycast(*scene, Centre()).object.Get(), &back.Owner()) << "disabled";
    front.SetEnabled(true);

    // A transparent picture still catches the pointer (the full-screen input surface).
    front.color = Color::Clear();
    EXPECT_EQ(UiRaycaster::Raycast(*scene, Centre()).object.Get(), &front.Owner());
    auto& group = front.Owner().AddComponent<CanvasGroup>();
    // The picture itself is still an enabled raycast target here, so it is the group on the same
    // object that lets the pointer through.
    group.blocksRaycasts = false;
    EXPECT_EQ(UiRaycaster::Raycast(*scene, Centre()).object.Get(), &back.Owner()) << "group lets it through";

    // An offset of 50 lies within both pictures. A list of one shows that RaycastAll drops blocked
    // targets too, not just Raycast.
    const auto all = UiRaycaster::RaycastAll(*scene, Centre() + Vec2{50, 0});
    ASSERT_EQ(all.size(), 1u);
}

// Canvas order decides before anything inside a canvas does. Low sits on the fixture's canvas,
// whose order must lie between -5 and 5 for both checks to hold.
TEST_F(EventSystemTest, HigherCanvasesCoverLowerOnes) {
    Image& low = Picture("Low", {0, 0}, {200, 200});
    SceneObject& overlay = scene->CreateObject("Overlay");
    overlay.AddComponent<UiRect>();
    Canvas& top = overlay.AddComponent<Canvas>();
    Image& high = Picture("High", {0, 0}, {200, 200}, &overlay);
    top.sortingOrder = 5;
    EXPECT_EQ(UiRaycaster::Raycast(*scene, Centre()).object.Get(), &high.Owner());
    // No frame runs between the change and the next raycast, so the order has to be read at the
    // time of the query.
    top.sortingOrder = -5;
    EXPECT_EQ(UiRaycaster::Raycast(*scene, Centre()).object.Get(), &low.Owner());
}

TEST_F(EventSystemTest, MasksHideWhatLiesOutsideThem) {
    // The viewport covers -100 to 100 across and the cell 50 to 250. At 80 the point is in both.
    // At 200 it is in the cell but beyond the mask, so nothing is hit.
    UiRect& viewport = Element("Viewport", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 200});
    viewport.Owner().AddComponent<RectMask>();
    Image& cell = Picture("Cell", {150, 0}, {200, 200}, &viewport.Owner());
    EXPECT_EQ(UiRaycaster::Raycast(*scene, Centre() + Vec2{80, 0}).object.Get(), &cell.Owner()) << "inside";
    EXPECT_FALSE(UiRaycaster::Raycast(*scene, Centre() + Vec2{200, 0})) << "outside the mask";
}

TEST_F(EventSystemTest, PressAndReleaseOnTheSameObjectClick) {
    Image& button = Picture("Button", {0, 0}, {200, 200});
    auto& recorder = button.Owner().AddComponent<Recorder>();
    Down(Centre());
    // The offset is 5 pixels long (4, 3), against a threshold of 10 at the reference density, so
    // the press stays a click.
    Move(Centre() + Vec2{4, 3});  // below the threshold
    Up(Centre() + Vec2{4, 3});
    Frame();
    EXPECT_EQ(recorder.events, (Strings{"down", "up", "click"}));
    EXPECT_EQ(recorder.clickCount, 1);

    // Released somewhere else: up, but no click.
    recorder.events.clear();
    Down(Centre());
    // No Move is sent: the release itself carries the new position. That jump is handled as
    // movement first, which gives begin and drag, then comes up, and end is last.
    Up(Centre() + Vec2{300, 300});
    Frame();
    EXPECT_EQ(recorder.events, (Strings{"down", "begin", "drag", "up", "end"}));
}

TEST_F(EventSystemTest, QuickPressesCountUp) {
    Image& button = Picture("Button", {0, 0}, {200, 200});
    auto& recorder = button.Owner().AddComponent<Recorder>();
    Tap(Centre());
    Tap(Centre());
    EXPECT_EQ(recorder.clickCount, 2);
    // Frames run at 60 a second, so 30 of them are enough to break the series. The next tap then
    // counts as 1 and not 3.
    Frame(30);  // half a second later
    Tap(Centre());
    EXPECT_EQ(recorder.clickCount, 1);
}

TEST_F(EventSystemTest, DragsPastTheThresholdReportTheirWholeMovement) {
    // The surface fills the screen, so every point of the path stays on the object that was
    // pressed.
    Image& surface = Picture("Surface", {0, 0}, {1080, 1920});
    auto& recorder = surface.Owner().AddComponent<Recorder>();
    Down(Centre());
    Frame();
    // The first two points lie about 3 and 8 pixels from the press, under the threshold of 10. The
    // third crosses it and raises begin and a drag together, and the last two add one drag each,
    // three in all.
    const Vec2 path[] = {{3, 0}, {8, 1}, {25, 2}, {60, -5}, {90, 0}};
    for (Vec2 p : path) {
        Move(Centre() + p);
        Frame();
    }
    // Released where the last move ended. No distance is covered, so no fourth drag is raised.
    Up(Centre() + Vec2{90, 0});
    Frame();
    // No click follows although press and release are on the same object, because the gesture has
    // become a drag.
    EXPECT_EQ(recorder.events, (Strings{"down", "begin", "drag", "drag", "drag", "up", "end"}));
    // The first drag must carry the motion since the press, (25, 2). With (35, -7) and (30, 5)
    // after it, the sum is (90, 0). Counting only from the crossing point would come out short.
    EXPECT_NEAR(recorder.dragSum.x, 90, 1e-4f) << "nothing below the threshold is lost";
    EXPECT_NEAR(recorder.dragSum.y, 0, 1e-4f);
}

TEST_F(EventSystemTest, TheThresholdScalesWithDensity) {
    Image& surface = Picture("Surface", {0, 0}, {1080, 1920});
    auto& recorder = surface.Owner().AddComponent<Recorder>();
    Screen::SetDpi(480);  // three times the reference: 30 pixels
    Down(Centre());
    // At the reference density 20 pixels would already be a drag. Here it stays below 30, and the
    // later move to 31 goes just past it.
    Move(Centre() + Vec2{20, 0});
    Frame();
    EXPECT_EQ(recorder.events, (Strings{"down"}));
    Move(Centre() + Vec2{31, 0});
    Frame();
    EXPECT_EQ(recorder.events, (Strings{"down", "begin", "drag"}));
}

TEST_F(EventSystemTest, EventsBubbleToTheNearestHandler) {
    Image& panel = Picture("Panel", {0, 0}, {600, 600});
    auto& recorder = panel.Owner().AddComponent<Recorder>();
    Image& icon = Picture("Icon", {0, 0}, {100, 100}, &panel.Owner());
    auto& counter = icon.Owner().AddComponent<ClickCounter>();

    // The icon handles clicks only: the press goes to the panel, and so the click does not
    // come back to the icon (it is not the object that was pressed).
    Tap(Centre());
    // The panel handles clicks as well but receives none. The search for a click handler starts at
    // the icon and stops there, and the icon is not the object that took the press.
    EXPECT_EQ(recorder.events, (Strings{"down", "up"}));
    EXPECT_EQ(counter.clicks, 0);

    // Without a down handler above, the click handler takes the press and the click.
    scene->DestroyImmediate(recorder);
    Tap(Centre());
    EXPECT_EQ(counter.clicks, 1);

    // A disabled handler is skipped.
    counter.SetEnabled(false);
    Tap(Centre());
    EXPECT_EQ(counter.clicks, 1);
}

TEST_F(EventSystemTest, DragsGoToTheDragHandlerAndReleaseThePress) {
    Image& list = Picture("List", {0, 0}, {600, 600});
    // The list handles drags but no presses, and the cell presses but no drags, so the two parts
    // of the gesture must end up on different objects.
    auto& drags = list.Owner().AddComponent<DragRecorder>();
    Image& cell = Picture("Cell", {0, 0}, {100, 100}, &list.Owner());
    auto& presses = cell.Owner().AddComponent<PressRecorder>();

    // The cell takes the press; once the finger drags, the list takes over and the cell is
    // let go at once, without a click.
    Down(Centre());
    Move(Centre() + Vec2{0, 50});
    // The finger returns to the centre on release, which is 50 pixels of movement and gives the
    // second drag. The release point is over the cell again, yet it still gets no click.
    Up(Centre());
    Frame();
    // A single up: the cell got it when the drag began, and the real release does not send
    // another.
    EXPECT_EQ(presses.events, (Strings{"down", "up"}));
    EXPECT_EQ(drags.events, (Strings{"begin", "drag", "drag", "end"}));
}

TEST_F(EventSystemTest, TouchesAreIndependent) {
    Image& left = Picture("Left", {-300, 0}, {200, 200});
    Image& right = Picture("Right", {300, 0}, {200, 200});
    auto& a = left.Owner().AddComponent<Recorder>();
    auto& b = right.Owner().AddComponent<Recorder>();
    // The last argument tells the fingers apart. Finger 1 goes down and up while finger 0 is still
    // held, so a state shared between them would mix the two lists.
    Down(Centre() + Vec2{-300, 0}, 0);
    Down(Centre() + Vec2{300, 0}, 1);
    Up(Centre() + Vec2{300, 0}, 1);
    // Moving 40 pixels passes the threshold but stays inside the picture, which reaches 100 above
    // its centre. The left picture therefore sees a drag and no click.
    Move(Centre() + Vec2{-300, 40}, 0);
    Up(Centre() + Vec2{-300, 40}, 0);
    Frame();
    EXPECT_EQ(b.events, (Strings{"down", "up", "click"}));
    EXPECT_EQ(a.events, (Strings{"down", "begin", "drag", "up", "end"}));
    EXPECT_NEAR(a.dragSum.y, 40, 1e-4f);
}

TEST_F(EventSystemTest, TriggersRaiseSceneEvents) {
    Image& strip = Picture("Strip", {0, 0}, {400, 400});
    auto& trigger = strip.Owner().AddComponent<EventTrigger>();
    // The listeners capture this local list by reference, so no pointer event may reach the strip
    // once the list has gone out of scope.
    std::vector<std::string> seen;
    trigger.onBeginDrag.AddListener([&](const PointerEventData&) { seen.push_back("begin"); });
    trigger.onEndDrag.AddListener([&](const PointerEventData&) { seen.push_back("end"); });
    trigger.onPointerClick.AddListener([&](const PointerEventData&) { seen.push_back("click"); });
    Down(Centre());
    Move(Centre() + Vec2{-100, 0});
    // The release is still on the strip, which reaches 200 to the left, but after a drag it raises
    // no click. The one click in the list comes from the Tap.
    Up(Centre() + Vec2{-100, 0});
    Tap(Centre());
    EXPECT_EQ(seen, (Strings{"begin", "end", "click"}));
}

TEST_F(EventSystemTest, ReadyMadeEventsReachTheNearestHandler) {
    Image& surface = Picture("Surface", {0, 0}, {400, 400});
    auto& recorder = surface.Owner().AddComponent<Recorder>();
    Image& child = Picture("Child", {0, 0}, {10, 10}, &surface.Owner());
    PointerEventData data;
    data.delta = {12, 0};
    // Send takes no hit test and needs no gesture in progress. It starts at the given object,
    // walks up to the first handler of that kind and returns the object that had it.
    EXPECT_EQ(EventSystem::Send(PointerEventKind::Drag, child.Owner(), data), &surface.Owner());
    EXPECT_EQ(recorder.events, (Strings{"drag"}));
    EXPECT_EQ(recorder.dragSum, Vec2(12, 0));
    // Recorder has no handler for this kind, so the search runs out of parents and the result is
    // null.
    EXPECT_EQ(EventSystem::Send(PointerEventKind::PointerEnter, child.Owner(), data), nullptr)
        << "nobody handles it";
}

TEST_F(EventSystemTest, AHandlerThatDestroysItsObjectEndsTheGestureCleanly) {
    Image& button = Picture("Button", {0, 0}, {200, 200});
    auto& recorder = button.Owner().AddComponent<Recorder>();
    Down(Centre());
    Frame();
    EXPECT_EQ(recorder.events, (Strings{"down"}));
    // The object dies while pointer 0 is still pressed on it. The recorder goes with it, so from
    // here on only the pointer state can be checked.
    scene->DestroyImmediate(button.Owner());
    // Far enough to begin a drag, so both the drag and the release have to cope with a target that
    // is gone.
    Move(Centre() + Vec2{50, 0});
    Up(Centre() + Vec2{50, 0});
    Frame();  // nothing left to receive; nothing breaks
    // The pointer's record remains after the release, but its reference to the destroyed button
    // must read as null.
    EXPECT_EQ(Events().Pointer(0)->pointerPress.Get(), nullptr);
}

}  // namespace
}  // namespace bw::test
