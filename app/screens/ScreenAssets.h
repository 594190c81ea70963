#pragma once
// What the screens are made from besides code: the synthesised UI sounds, the picture of a
// flying diamond and the designer's daily missions table.
//
//     app::ScreenAssets assets = app::ScreenAssets::FromSounds(art::SoundSynth(seed).MakeAll());
//     assets.missionsTable = TextAsset::FromFile(assetsFolder / "daily_missions.tsv");

#include <memory>
#include <string>

namespace bw {
class SoundBank;
class SoundClip;
class Sprite;
}  // namespace bw

namespace Packages::Scripts::Runtime::DailyMissions {
class TextAsset;
}

namespace app {

struct ScreenAssets {
    // The diamond counter's tick and the flying diamonds' burst and flight.
    std::shared_ptr<bw::SoundClip> diamondTick;
    std::shared_ptr<bw::SoundClip> diamondCrumble;
    std::shared_ptr<bw::SoundClip> diamondWhoosh;
    // The chests of the chest box and the chest room.
    std::shared_ptr<bw::SoundClip> key;
    std::shared_ptr<bw::SoundClip> chestFall;
    std::shared_ptr<bw::SoundClip> chestOpen;
    std::shared_ptr<bw::SoundClip> chestOpenSmall;
    std::shared_ptr<bw::SoundClip> chestShow;
    std::shared_ptr<bw::SoundClip> panelShow;
    std::shared_ptr<bw::SoundClip> flash;
    // Buttons and purchases.
    std::shared_ptr<bw::SoundClip> click;

    // The flying diamonds' picture; the UI's gem shape when empty.
    std::shared_ptr<bw::Sprite> diamond;

    // Catalogue products that stand for diamond prizes (their models carry a DiamondPrize):
    // the chest box's prize when no product is left, and the chest room's diamond chests.
    int chestBoxDiamondsId = -303;
    int chestRoomDiamondsId = -302;
    // Diamonds the chest box's diamond prize pays.
    int chestBoxDiamonds = 150;

    // The page the consent screen's privacy link opens (http or https).
    std::string privacyUrl = "https://breezeway.example.com/privacy";

    // The daily missions table. Without one the missions data object is not built and the
    // missions screen has no cycle to show (the composition root may build its own).
    std::shared_ptr<Packages::Scripts::Runtime::DailyMissions::TextAsset> missionsTable;

    // The clips of the bank under their synthesised names ("diamond_tick", "chest_open", ...);
    // a name the bank lacks leaves its clip empty.
    static ScreenAssets FromSounds(const bw::SoundBank& bank);
};

}  // namespace app
