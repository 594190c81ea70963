#pragma once
// The player's place on the final screen: a badge beside the stars ("1st", "2nd", …) and the
// stars it earns, three for first, two for second or third, one for any other place. When it
// shows it takes the place from the race (RaceStandings, once the player took the finish);
// without a race it leaves the three stars lit and the badge away.
//
//     badge.Show(2);   // "2nd", two stars lit

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"
#include "platform/core/SceneObject.h"

namespace bw {
class Image;
class Text;
}  // namespace bw

namespace app::screens {

class PlaceBadge : public bw::Behaviour {
    BW_COMPONENT(PlaceBadge)
  public:
    // The badge (switched on with a place) and its text.
    bw::Ref<bw::SceneObject> badge;
    bw::Ref<bw::Image> badgeImage;
    bw::Ref<bw::Text> text;
    // The stars in the order they are earned: the first for any finish, then the others.
    std::vector<bw::Ref<bw::Image>> stars;
    bw::Color lit = bw::Color::White();
    bw::Color unlit = bw::Color(0.35f, 0.37f, 0.45f, 0.9f);
    // Badge colours of the first three places, then of every other place.
    std::vector<bw::Color> medals;

    // Stars earned by a place (1 to 3); every place earns at least one.
    static int StarsFor(int place);

    // Shows `place` (1 for first); 0 shows no place and every star lit.
    void Show(int place);
    int Place() const { return _place; }

    void Fields(bw::FieldVisitor& v) override;
    void OnEnabled() override;

  private:
    int _place = 0;
};

}  // namespace app::screens
