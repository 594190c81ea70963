// Choosing the next popup: the highest priority among those that want to show wins, the
// others are postponed, and every call asks all popups again.

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include "package/screens/PopupResolverImpl.h"
#include "package/screens/SimplePopup.h"

namespace {

namespace Popups = Packages::Scripts::Runtime::Screens::Popups;

class CountingPopup final : public Popups::Popup {
  public:
    CountingPopup(int priority, bool wantsToShow) : wants(wantsToShow), _priority(priority) {}

    int Priority() const override { return _priority; }
    bool ShouldShow() override {
        ++asked;
        return wants;
    }
    void Postpone() override { ++postponed; }
    void Show() override { ++shown; }

    bool wants;
    int asked = 0;
    int postponed = 0;
    int shown = 0;

  private:
    int _priority;
};

TEST(PopupResolverTest, TheHighestPriorityWinsAndTheOthersArePostponedOnEveryCall) {
    auto low = std::make_shared<CountingPopup>(1, true);
    auto high = std::make_shared<CountingPopup>(5, true);
    auto middle = std::make_shared<CountingPopup>(3, true);
    auto quiet = std::make_shared<CountingPopup>(9, false);
    Popups::PopupResolverImpl resolver({low, high, middle, quiet});

    EXPECT_EQ(resolver.Next(), high);
    EXPECT_EQ(high->postponed, 0);
    EXPECT_EQ(low->postponed, 1);
    EXPECT_EQ(middle->postponed, 1);
    EXPECT_EQ(quiet->postponed, 0) << "a popup that does not want to show is not a candidate";
    EXPECT_EQ(high->shown + low->shown + middle->shown, 0) << "Next only selects";

    // A later call asks all of them again.
    high->wants = false;
    EXPECT_EQ(resolver.Next(), middle);
    for (const auto& popup : {low, high, middle, quiet})
        EXPECT_EQ(popup->asked, 2);
    EXPECT_EQ(low->postponed, 2);
    EXPECT_EQ(middle->postponed, 1);

    // A single candidate is returned without postponing anyone.
    middle->wants = false;
    EXPECT_EQ(resolver.Next(), low);
    EXPECT_EQ(low->postponed, 2);

    low->wants = false;
    EXPECT_EQ(resolver.Next(), nullptr);
}

TEST(PopupResolverTest, PopupsThatNeverShowGiveNone) {
    Popups::PopupResolverImpl none({});
    EXPECT_EQ(none.Next(), nullptr);

    std::vector<std::shared_ptr<Popups::Popup>> simple(3);
    for (auto& popup : simple)
        popup = std::make_shared<Popups::SimplePopup>();
    Popups::PopupResolverImpl resolver(simple);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(resolver.Next(), nullptr);
    EXPECT_EQ(simple[0]->Priority(), -1);

    // Beside a real candidate they are never chosen.
    auto real = std::make_shared<CountingPopup>(-5, true);
    simple.push_back(real);
    Popups::PopupResolverImpl mixed(simple);
    EXPECT_EQ(mixed.Next(), real);

    EXPECT_THROW(Popups::PopupResolverImpl({real, nullptr}), std::invalid_argument);
}

TEST(PopupResolverTest, TheResolverKeepsItsOwnCopyOfTheList) {
    std::vector<std::shared_ptr<Popups::Popup>> popups = {std::make_shared<CountingPopup>(2, true),
                                                          std::make_shared<CountingPopup>(2, true)};
    Popups::PopupResolverImpl resolver(popups);
    // The caller may drop its array: the resolver keeps its own list.
    popups.clear();
    const std::shared_ptr<Popups::Popup> chosen = resolver.Next();
    ASSERT_NE(chosen, nullptr);
    EXPECT_EQ(chosen->Priority(), 2);
}

}  // namespace
