// The screen provider: element lookup with its cache, "/" paths, child lookup, the preset
// readers, hiding the screens, and the fatal messages of a missing element or button.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "package/core/OrvaneScreensName.h"
#include "package/core/ScreenProviderImpl.h"
#include "package/core/ScreenStateReaderMono.h"
#include "tests/package/core/support/ScreenTestScene.h"

namespace {

using Packages::Scripts::Runtime::ScreenPreset::ScreenStateReader;
using Packages::Scripts::Runtime::StaticFields::OrvaneScreensName;

// Exercises lookups on a live scene whose screens are direct children of the provider's owner.
// Names given to the provider are paths from that owner, and successful lookups are remembered, so
// the tests rename and destroy objects between calls to tell a remembered result from a new
// search. The Try forms report failure by returning false and clearing the result, while the Get
// forms end the process, which is why their failures are checked as deaths. Each test has its own
// scene and so its own cache.
class ScreenProviderTest : public ::testing::Test {
  protected:
    bwtest::package::ScreenTestScene s;
};

TEST_F(ScreenProviderTest, ALookupIsCachedSoARenamedObjectIsStillFound) {
    bw::SceneObject& settings = s.AddScreen(std::string(OrvaneScreensName::Settings));
    bw::SceneObject* found = nullptr;
    ASSERT_TRUE(s.Provider().TryGetElement(found, "Settings"));
    EXPECT_EQ(found, &settings);

    settings.SetName("Renamed");
    // Cleared so that the second call has to supply the object itself.
    found = nullptr;
    EXPECT_TRUE(s.Provider().TryGetElement(found, "Settings"));
    EXPECT_EQ(found, &settings);
    EXPECT_EQ(&s.Provider().GetElementByName("Settings"), &settings);
}

TEST_F(ScreenProviderTest, NamesArePathsOfChildNamesAndInactiveObjectsAreFound) {
    bw::SceneObject& final = s.AddScreen("FinalScreen");
    bw::SceneObject& result = s.AddRect(final, "DiamondResult").Owner();
    bw::SceneObject& number = s.AddText(result, "TextDiamondsNumber").Owner();
    // Switches off the root of the whole path, so each successful case below also passes through
    // an inactive object.
    final.SetActive(false);

    struct Case {
        std::string name;
        bw::SceneObject* expected;
    };
    // DiamondResult alone fails although such an object exists, because a path starts at the
    // provider's direct children and the search does not go deeper by itself. The empty name finds
    // nothing either.
    for (const Case& c :
         {Case{"FinalScreen", &final}, Case{"FinalScreen/DiamondResult", &result},
          Case{"FinalScreen/DiamondResult/TextDiamondsNumber", &number}, Case{"DiamondResult", nullptr},
          Case{"FinalScreen/Missing", nullptr}, Case{"", nullptr}}) {
        // Starts non-null so that a failed lookup is seen to clear it.
        bw::SceneObject* found = &final;
        EXPECT_EQ(s.Provider().TryGetElement(found, c.name), c.expected != nullptr) << "'" << c.name << "'";
        EXPECT_EQ(found, c.expected) << "'" << c.name << "'";
    }
}

TEST_F(ScreenProviderTest, ADestroyedCachedElementIsLookedUpAgain) {
    bw::SceneObject& first = s.AddScreen("GDPR");
    bw::SceneObject* found = nullptr;
    ASSERT_TRUE(s.Provider().TryGetElement(found, "GDPR"));
    // Removes the object at once, so the next lookup meets a remembered element that no longer
    // exists and must not return it.
    bw::DestroyImmediate(first);
    EXPECT_FALSE(s.Provider().TryGetElement(found, "GDPR"));
    EXPECT_EQ(found, nullptr);
    bw::SceneObject& second = s.AddScreen("GDPR");
    EXPECT_TRUE(s.Provider().TryGetElement(found, "GDPR"));
    // The failed lookup in between was not remembered, or the new screen would stay unseen.
    EXPECT_EQ(found, &second);
}

TEST_F(ScreenProviderTest, ChildLookupSearchesOnlyTheDirectChildrenInOrderAndIsNotCached) {
    bw::SceneObject& parent = s.AddScreen("Parent");
    bw::SceneObject& a = s.AddRect(parent, "A").Owner();
    s.AddRect(parent, "B");
    s.AddRect(a, "C");  // a grandchild
    bw::SceneObject& secondA = s.AddRect(parent, "A").Owner();

    bw::SceneObject* found = &parent;
    EXPECT_FALSE(s.Provider().TryGetElementInChild(found, parent, "C"));
    EXPECT_EQ(found, nullptr);
    // Two children are called A; the first in child order wins.
    EXPECT_TRUE(s.Provider().TryGetElementInChild(found, parent, "A"));
    EXPECT_EQ(found, &a);

    a.SetName("Renamed");
    // With the first one renamed, the second A becomes the match. A remembered result would still
    // give the renamed object.
    EXPECT_EQ(&s.Provider().GetElementInChild(parent, "A"), &secondA);
}

TEST_F(ScreenProviderTest, TheReadersOfTheDirectChildrenComeInChildOrder) {
    bw::SceneObject& one = s.AddScreen("One");
    s.AddScreen("NoReader");
    bw::SceneObject& two = s.AddScreen("Two");
    auto& readerOne = one.AddComponent<Packages::Scripts::Runtime::ScreenPreset::ScreenStateReaderMono>();
    auto& readerTwo = two.AddComponent<Packages::Scripts::Runtime::ScreenPreset::ScreenStateReaderMono>();
    // Readers deeper down are not the provider's.
    s.AddPreset(one, "Nested");

    // The screen without a reader between the two is skipped and leaves no null entry.
    const std::vector<ScreenStateReader*> readers = s.Provider().GetScreenStateReaders();
    EXPECT_EQ(readers, (std::vector<ScreenStateReader*>{&readerOne, &readerTwo}));
}

TEST_F(ScreenProviderTest, ButtonsAreFoundByNameAndHideChildrenSwitchesEveryScreenOff) {
    bw::SceneObject& start = s.AddScreen("StartScreen");
    bw::Button& button = s.AddButton(start, "ButtonStartGame");
    bw::SceneObject& pause = s.AddScreen("PauseScreen");
    EXPECT_EQ(&s.Provider().GetButtonByName("StartScreen/ButtonStartGame"), &button);

    EXPECT_TRUE(s.Provider().Owner().SendMessage("HideChildren"));
    EXPECT_FALSE(start.ActiveSelf());
    EXPECT_FALSE(pause.ActiveSelf());
    // ActiveSelf reads the object's own flag, which stays on even though its screen is now off.
    EXPECT_TRUE(button.Owner().ActiveSelf()) << "only the direct children";
    EXPECT_TRUE(s.Provider().Owner().ActiveSelf());
}

using ScreenProviderDeathTest = ScreenProviderTest;

TEST_F(ScreenProviderDeathTest, MissingElementsAndButtonsEndTheGameWithTheirMessages) {
    bw::SceneObject& start = s.AddScreen("StartScreen");
    s.AddRect(start, "Logo");
    EXPECT_DEATH(s.Provider().GetElementByName("Settings"),
                 "\\[error\\]  The object named Settings does not exist in the parent hierarchy");
    // An absent object is reported as such before any button is looked for, so this message
    // matches the one for elements.
    EXPECT_DEATH(s.Provider().GetButtonByName("RateUs"),
                 "\\[error\\]  The object named RateUs does not exist in the parent hierarchy");
    // Here the object exists but carries no Button, which gives the other message, with the full
    // path in it.
    EXPECT_DEATH(s.Provider().GetButtonByName("StartScreen/Logo"),
                 "\\[error\\] Button component does not exist for object with name StartScreen/Logo");
    // The message names only the child that was sought, not the parent it was sought in.
    EXPECT_DEATH(s.Provider().GetElementInChild(start, "ButtonStartGame"),
                 "\\[error\\]  The object named ButtonStartGame does not exist in the parent hierarchy");
}

}  // namespace
