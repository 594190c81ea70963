// The consent screen over its holder, the privacy link of its rich-text body, and the store
// page openers of the rate-us prompt, with a recording URL opener at the device edge.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "package/screens/AppStore.h"
#include "package/screens/GDPRScreenImpl.h"
#include "package/screens/GDPRScreenReferenceHolderMono.h"
#include "package/screens/GooglePlayStore.h"
#include "package/screens/RichTextLinkHandlerMono.h"
#include "package/screens/StoreFactory.h"
#include "platform/core/Log.h"
#include "platform/system/AppIdentifier.h"
#include "platform/system/UrlOpener.h"
#include "tests/package/core/support/ScreenTestScene.h"
#include "tests/support/TestPlatform.h"

namespace {

namespace Consent = Packages::Scripts::Runtime::Screens::GDPRScreen;
namespace RateUs = Packages::Scripts::Runtime::Screens::RateUs;

const char* const PrivacyUrl = "https://breezeway.example/privacy";

// Pages open through a recording opener; the app identifier is put back afterwards.
class UrlOpenerFixture : public ::testing::Test {
  protected:
    // The identifier set by a test is static state that outlives the fixture, and a destructor
    // also runs when a failed ASSERT leaves the test body early, so later tests in the same
    // process still start from the default.
    ~UrlOpenerFixture() override { bw::AppIdentifier::Set(bw::AppIdentifier::Default); }

    // Declared before `opener`, whose initialiser calls platform.Urls(). `s` is built last and
    // therefore destroyed first, while the platform still exists.
    bwtest::TestPlatform platform;
    // A reference, so assigning a new RecordingUrlOpener to it, as the App Store test does,
    // empties the platform's own recorder instead of pointing the tests at another one.
    bw::RecordingUrlOpener& opener = platform.Urls();
    bwtest::package::ScreenTestScene s;
};

class ConsentScreenTest : public UrlOpenerFixture {
  protected:
    ConsentScreenTest() {
        bw::SceneObject& screen = s.AddScreen("GDPR");
        holder = &screen.AddComponent<Consent::GDPRScreenReferenceHolderMono>();
        holder->darkBackground = s.AddRect(screen, "DarkBackground").Owner();
        bw::SceneObject& window = s.AddRect(screen, "PanelGDPRWindow", {0, 0}, {900, 1000}).Owner();
        holder->panelGDPRWindow = window;
        holder->textHead = s.AddText(window, "TextHead", "Your privacy", {0, 350}).Owner();
        // PointOn searches this text: it needs both link ids as well as plain words around them,
        // since the click test taps one point of each kind.
        body =
            &s.AddText(window, "TextBody",
                       "We use data to improve the game. Read our <link=\"privacy\">Privacy Policy</link> or "
                       "our <link=\"terms\">Terms</link>.",
                       {0, 0}, {800, 300});
        holder->textBody = body->Owner();
        link = &body->Owner().AddComponent<Consent::RichTextLinkHandlerMono>();
        link->privacyUrl = PrivacyUrl;
        link->SubscribeMoreInfoClicked([this] { ++moreInfo; });
        holder->buttonPlay = s.AddButton(window, "ButtonPlay", {0, -350}).Owner();
        // The window is registered as an element of the preset, which is why the holder test can
        // judge Show and Hide by the window's active flag.
        bwtest::package::PresetBuilder preset = s.AddPreset(screen, "ScreenPresetGDPR");
        preset.Variant(true).Element(window);
        holder->screenPresetGDPR = preset.Object();
        s.Frame();
    }

    // A screen point over the body that lies on the link `id`, or on no link when empty.
    std::optional<bw::Vec2> PointOn(const std::string& id) const {
        const bw::Rectangle area = body->Owner().GetComponent<bw::UiRect>()->ScreenRect();
        // Every 4 pixels, 2 in from the edges.
        for (int row = 0; 2.0f + 4.0f * static_cast<float>(row) < area.height; ++row) {
            // With a height of 10 the rows lie at offsets 2 and 6; the next would be 10, which is
            // no longer below the height, so no sampled point falls on or past the far edge.
            const float y = area.y + 2.0f + 4.0f * static_cast<float>(row);
            for (int column = 0; 2.0f + 4.0f * static_cast<float>(column) < area.width; ++column) {
                const float x = area.x + 2.0f + 4.0f * static_cast<float>(column);
                const std::optional<std::string> hit = body->LinkAt({x, y});
                // An empty optional equals no string, so a point off the links never matches a
                // non-empty id; only an empty id accepts it.
                if (id.empty() ? !hit : hit == id) return bw::Vec2{x, y};
            }
        }
        // No sampled point matched. The caller has to check for this before it dereferences the
        // result.
        return std::nullopt;
    }

    // These point at objects living in `s`, which belongs to the base class and so is built before
    // these members and destroyed after them.
    Consent::GDPRScreenReferenceHolderMono* holder = nullptr;
    bw::Text* body = nullptr;
    Consent::RichTextLinkHandlerMono* link = nullptr;
    int moreInfo = 0;
};

TEST_F(ConsentScreenTest, AClickBesideTheLinksOpensNothingAndAnyLinkOpensThePrivacyPage) {
    const std::optional<bw::Vec2> beside = PointOn("");
    const std::optional<bw::Vec2> privacy = PointOn("privacy");
    const std::optional<bw::Vec2> terms = PointOn("terms");
    ASSERT_TRUE(beside && privacy && terms);

    s.Tap(*beside);
    EXPECT_TRUE(opener.Opened().empty());
    EXPECT_EQ(moreInfo, 0);

    s.Tap(*privacy);
    EXPECT_EQ(opener.Opened(), std::vector<std::string>{PrivacyUrl});
    EXPECT_EQ(moreInfo, 1);

    // The body has one destination, whichever link was hit.
    s.Tap(*terms);
    // Opened() keeps growing over the test, so the second tap shows up as a second copy of the
    // same address.
    EXPECT_EQ(opener.Opened(), (std::vector<std::string>{PrivacyUrl, PrivacyUrl}));
    EXPECT_EQ(moreInfo, 2);

    // An address the opener does not hand on (only http and https are) opens nothing.
    link->privacyUrl = "file:///etc/passwd";
    // The capture has to exist before the tap, because the refusal is logged while the tap is
    // handled.
    bw::LogCapture log;
    s.Tap(*privacy);
    EXPECT_EQ(opener.Opened().size(), 2u);
    EXPECT_TRUE(log.Contains("Refused to open 'file:///etc/passwd'", bw::LogLevel::Error));
}

TEST_F(ConsentScreenTest, TheScreenForwardsToItsHolderAndShowsItsDefaultPreset) {
    Consent::GDPRScreenImpl screen(*holder);
    // Checked before any Show call: constructing the screen is enough to make the default preset
    // the active one.
    EXPECT_EQ(screen.ScreenPresetsChanger().ActivePresetGo(), holder->screenPresetGDPR.Get());
    EXPECT_EQ(screen.DarkBackground(), holder->darkBackground.Get());
    EXPECT_EQ(screen.PanelGDPRWindow(), holder->panelGDPRWindow.Get());
    EXPECT_EQ(screen.TextHead(), holder->textHead.Get());
    EXPECT_EQ(screen.TextBody(), &body->Owner());
    EXPECT_EQ(screen.ScreenPresetGDPR(), holder->screenPresetGDPR.Get());
    EXPECT_EQ(screen.ButtonPlay(), holder->buttonPlay->GetComponent<bw::Button>());
    // The holder is changed after the screen was built, so the null below shows that ButtonPlay
    // looks the component up through the holder on each call, and that an object without a Button
    // gives null.
    holder->buttonPlay = s.AddRect(*holder->panelGDPRWindow, "NoButton").Owner();
    EXPECT_EQ(screen.ButtonPlay(), nullptr);

    // Switched off by hand so that Show has a visible change to make.
    holder->panelGDPRWindow->SetActive(false);
    screen.Show();
    s.Frame();
    EXPECT_TRUE(holder->panelGDPRWindow->ActiveSelf());
    screen.Hide();
    EXPECT_FALSE(holder->panelGDPRWindow->ActiveSelf());
    EXPECT_FALSE(holder->screenPresetGDPR->ActiveSelf());
}

class StorePageTest : public UrlOpenerFixture {};

TEST_F(StorePageTest, TheGooglePlayPageIsTheDetailsPageOfThePackageIdentifierWhateverItHolds) {
    struct Case {
        const char* identifier;
        const char* id;
    };
    // Letters, digits and . _ - ~ stay as they are, and each other byte becomes % and two
    // upper-case hex digits: "&hl=fr" turns into "%26hl%3Dfr", and the two UTF-8 bytes of the
    // accented letter into "%C3%A9".
    const std::vector<Case> cases = {
        {"com.breezeway.racer", "com.breezeway.racer"},
        {"com.breezeway_2.game-x~", "com.breezeway_2.game-x~"},
        // Text that would add query keys, a fragment or path steps stays the value of "id".
        {"com.x&hl=fr", "com.x%26hl%3Dfr"},
        {"com.x#reviews", "com.x%23reviews"},
        {"com.x/../../../evil?id=y", "com.x%2F..%2F..%2F..%2Fevil%3Fid%3Dy"},
        {"com.x id\n-q", "com.x%20id%0A-q"},
        {"https://evil.example/", "https%3A%2F%2Fevil.example%2F"},
        {"caf\xC3\xA9", "caf%C3%A9"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.identifier);
        // Has to come before PageUrl() and OpenAppPage(), which take the identifier from here and
        // not from an argument.
        bw::AppIdentifier::Set(c.identifier);
        const std::string expected = std::string("https://play.google.com/store/apps/details?id=") + c.id;
        EXPECT_EQ(RateUs::GooglePlayStore::PageUrl(), expected);

        RateUs::GooglePlayStore store;
        const bw::RoutineHandle routine = s.Pending().StartRoutine(store.OpenAppPage());
        EXPECT_FALSE(routine.IsRunning()) << "it ends at once";
        ASSERT_FALSE(opener.Opened().empty());
        // The recorder is not emptied between cases, so the newest entry is the one to compare;
        // the total after the loop then proves one opening per case.
        EXPECT_EQ(opener.Opened().back(), expected);
    }
    EXPECT_EQ(opener.Opened().size(), cases.size());
    EXPECT_EQ(RateUs::GooglePlayStore::PageUrl(""), std::nullopt);

    // The factory makes the Google Play opener, whatever id it is given.
    std::unique_ptr<RateUs::Store> made = RateUs::StoreFactory::CreateStore("id1234567890");
    // The cast gives null for another store type and for an empty pointer alike, so this one check
    // covers both.
    EXPECT_NE(dynamic_cast<RateUs::GooglePlayStore*>(made.get()), nullptr);
}

TEST_F(StorePageTest, TheAppStorePageIsTheAppPageOfItsIdAndAnIdThatIsNoPathStepIsRefused) {
    struct Case {
        const char* appId;
        std::optional<std::string> url;
    };
    // A slash inside an id is encoded and stays within one path step. "." and ".." contain nothing
    // that encoding would change, yet a URL reads them as steps, so they are expected to give no
    // address.
    const std::vector<Case> cases = {
        {"id1234567890", "https://apps.apple.com/app/id1234567890"},
        {"id1/../../x?y#z", "https://apps.apple.com/app/id1%2F..%2F..%2Fx%3Fy%23z"},
        {"..", std::nullopt},
        {".", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.appId);
        // Emptied for each case, so the checks below can compare the whole record.
        opener = bw::RecordingUrlOpener();
        RateUs::AppStore store(c.appId);
        EXPECT_EQ(store.PageUrl(), c.url);
        bw::LogCapture log;
        const bw::RoutineHandle routine = s.Pending().StartRoutine(store.OpenAppPage());
        if (c.url) {
            // No frame has passed yet: the page opens while StartRoutine runs the routine up to
            // its yield.
            EXPECT_EQ(opener.Opened(), std::vector<std::string>{*c.url});
        } else {
            EXPECT_TRUE(opener.Opened().empty());
            EXPECT_TRUE(log.Contains("The App Store page was not opened", bw::LogLevel::Error));
        }
        // Holds for refused ids too, unlike the Google Play routine, which has finished by the
        // time StartRoutine returns.
        EXPECT_TRUE(routine.IsRunning()) << "it yields once";
        s.Frame();
        EXPECT_FALSE(routine.IsRunning());
    }

    // The id is a settable field; the routine keeps what it was made with.
    RateUs::AppStore store("id1");
    store.SetAppId("id2");
    EXPECT_EQ(store.AppId(), "id2");
    {
        auto temporary = std::make_unique<RateUs::AppStore>("id3");
        bw::Routine routine = temporary->OpenAppPage();
        // The store is gone before the routine takes its first step, so the routine must carry
        // "id3" itself and not read it from the store.
        temporary.reset();
        // Emptied after the routine was made but before it starts, so the entry checked below can
        // only come from running it.
        opener = bw::RecordingUrlOpener();
        s.Pending().StartRoutine(std::move(routine));
        EXPECT_EQ(opener.Opened(), std::vector<std::string>{"https://apps.apple.com/app/id3"});
    }
    // Lets the routine started above get past its yield and end before the scene is torn down.
    s.Frame();
}

}  // namespace
