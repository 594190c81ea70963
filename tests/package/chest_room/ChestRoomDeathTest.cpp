// The chest room's fatal configuration errors end the game with their exact messages.

#include <gtest/gtest.h>

#include "package/chest_room/ChestRoomPresenterImpl.h"
#include "package/chest_room/ChestRoomSoundImpl.h"
#include "tests/package/chest_room/ChestRoomTestScene.h"

namespace {

using namespace chestroomtest;

// The stray object is added before the room is built, since Build is what goes through the
// children of the panel and stops at one without a chest view.
TEST(ChestRoomDeathTest, AChildOfThePanelOfChestsWithoutAChestHolder) {
    RoomScene r;
    r.s.AddRect(*r.panelChests, "Stray");
    EXPECT_DEATH(r.Build(), "\\[error\\] Object with name Stray does not have SmallChestView component \n");
}

// The keys panel is checked during Build as well. The parentheses in the message are escaped
// because the expected text is a regular expression.
TEST(ChestRoomDeathTest, AChildOfTheKeysPanelWithoutAnImage) {
    RoomScene r;
    r.s.AddRect(*r.keysPanel, "Key4");
    EXPECT_DEATH(
        r.Build(),
        "\\[error\\] Element in panel with name Key4 \\(SceneNode\\) does not exist Image component");
}

TEST(ChestRoomDeathTest, ASoundWithoutAClipEndsTheGameWhenItIsPlayed) {
    GameState::ScreenPropertiesImpl().SetIsSound(false);
    {
        RoomScene r;
        r.sounds->fallChest = nullptr;
        GameState::ScreenPropertiesImpl().SetIsSound(true);
        // Build runs outside the death check, which shows that a null clip does no harm until the
        // sound is asked for.
        r.Build();
        EXPECT_DEATH(r.ShowAndSettle(), "\\[error\\] Audio clip with name FallChest does not exists");
    }
    {
        // The room's OpenChest sound is the small chest's clip; the holder's own OpenChest is not used.
        RoomScene r;
        r.sounds->openSmallChest = nullptr;
        GameState::ScreenPropertiesImpl().SetIsSound(true);
        r.Build();
        // Showing the room must succeed with this clip missing, so the failure is tied to opening
        // a chest.
        r.ShowAndSettle();
        EXPECT_DEATH(r.OpenAndReveal(0), "\\[error\\] Audio clip with name OpenChest does not exists");
    }
    // Every sound, asked for directly.
    CR::ChestRoomSoundReferenceHolderMono empty;
    // A holder with no clips and a null holder end in the same message, which names the sound.
    const CR::ChestRoomSoundImpl sounds(empty);
    for (CR::Sound sound : {CR::Sound::Key, CR::Sound::OpenChest, CR::Sound::ShowPanel, CR::Sound::Flash,
                            CR::Sound::ShowChest, CR::Sound::FallChest}) {
        EXPECT_DEATH(sounds.GetAudioClip(sound), std::string("\\[error\\] Audio clip with name ") +
                                                     CR::SoundName(sound) + " does not exists");
    }
    // A room without its sound holder.
    const CR::ChestRoomSoundImpl none(nullptr);
    EXPECT_DEATH(none.GetAudioClip(CR::Sound::Key), "\\[error\\] Audio clip with name Key does not exists");
}

TEST(ChestRoomDeathTest, ShowingWithoutTheDefaultLayout) {
    RoomScene r;
    r.holder->screenPresetChestRoom = nullptr;
    // The missing layout goes unnoticed in Build and is fatal only when the room is shown.
    r.Build();
    EXPECT_DEATH(r.room->Show(), "\\[error\\] No active preset set");
}

TEST(ChestRoomDeathTest, TheRoomsDiamondProductWithoutADiamondPrize) {
    RoomScene r;
    r.properties->SetChestRoomFirstLaunch(true);
    // With both chances at zero the choice falls to the diamond product, here one whose model has
    // no diamond component.
    r.settings->firstChance = 0;
    r.settings->secondChance = 0;
    r.settings->idDiamondProduct = PlainId;
    r.Build();
    // The first death happens in a child process, so the same room can go on to the second route,
    // opening a chest.
    EXPECT_DEATH(r.room->Presenter().GetProduct(),
                 "\\[error\\] Product object with id: 7 does not have DiamondPrize component");
    // At the flash of a chest opened in the room.
    r.ShowAndSettle();
    EXPECT_DEATH(r.OpenAndReveal(0),
                 "\\[error\\] Product object with id: 7 does not have DiamondPrize component");
}

TEST(ChestRoomDeathTest, NoCatalogueProductHasTheRoomsDiamondId) {
    RoomScene r;
    r.properties->SetChestRoomFirstLaunch(true);
    r.settings->firstChance = 0;
    r.settings->secondChance = 0;
    // No product has this id, so the search itself fails, with a different message from that of a
    // product found without its component.
    r.settings->idDiamondProduct = 12345;
    r.Build();
    EXPECT_DEATH(r.room->Presenter().GetProduct(), "\\[error\\] No suitable product found");
}

}  // namespace
