#pragma once
// The daily bonus ("DailyBonus", not a screen of the table): switching its root on runs
// the day check; when a bonus is due its window shows, else nothing does. The collect
// button pays today's crystals (on the counter only: store them in Amount) or, on the
// fifth day, opens the chest page ("DailyBonus/DailyBonusChestBox"), whose prize (Prize() or
// PrizeDiamondsCount()) the flow pays out from its buttons.

#include "platform/core/Ref.h"

namespace bw {
class Button;
class SceneObject;
}  // namespace bw

namespace Packages::Scripts::Runtime::DailyBonus {
class CustomChestBoxScreen;
class DailyBonusController;
class DailyBonusScreen;
}  // namespace Packages::Scripts::Runtime::DailyBonus

namespace app::screen_handles {

struct DailyBonus {
    bw::Ref<bw::SceneObject> root;
    bw::Ref<Packages::Scripts::Runtime::DailyBonus::DailyBonusScreen> screen;
    bw::Ref<Packages::Scripts::Runtime::DailyBonus::DailyBonusController> controller;
    // Off once the bonus has gone (its hide animation ends by switching it off).
    bw::Ref<bw::SceneObject> window;
    bw::Ref<bw::Button> buttonCollect;
    bw::Ref<bw::SceneObject> chestRoot;
    bw::Ref<Packages::Scripts::Runtime::DailyBonus::CustomChestBoxScreen> chestBox;
    bw::Ref<bw::Button> chestOpenForFree;
    bw::Ref<bw::Button> chestGetPrize;
    bw::Ref<bw::Button> chestNext;
    bw::Ref<bw::Button> chestNoThanks;
};

}  // namespace app::screen_handles
