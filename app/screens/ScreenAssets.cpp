/*
 * Fills the eleven sound fields of the assets by looking up fixed names in a sound bank; the
 * diamond picture, the missions table and the prize settings keep their defaults, so a caller sets
 * those on the returned value afterwards.
 */
#include "app/screens/ScreenAssets.h"

#include "package/daily_missions/TextAsset.h"
#include "platform/audio/SoundBank.h"
#include "platform/render/Sprite.h"

namespace app {

ScreenAssets ScreenAssets::FromSounds(const bw::SoundBank& bank) {
    ScreenAssets assets;
    assets.diamondTick = bank.Find("diamond_tick");
    assets.diamondCrumble = bank.Find("diamond_crumble");
    assets.diamondWhoosh = bank.Find("diamond_whoosh");
    assets.key = bank.Find("key");
    assets.chestFall = bank.Find("chest_fall");
    assets.chestOpen = bank.Find("chest_open");
    assets.chestOpenSmall = bank.Find("chest_open_small");
    assets.chestShow = bank.Find("chest_show");
    assets.panelShow = bank.Find("panel_show");
    assets.flash = bank.Find("flash");
    assets.click = bank.Find("click");
    return assets;
}

}  // namespace app
