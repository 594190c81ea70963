/*
 * Turns a finishing place into lit stars, a badge caption and a badge tint. Enabling the component
 * reads the place from the scene's standings if they are settled, and Show then updates the
 * pictures from that one number.
 */
#include "app/screens/layouts/PlaceBadge.h"

#include <algorithm>

#include "app/race/RaceStandings.h"
#include "platform/core/Scene.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace app::screens {

int PlaceBadge::StarsFor(int place) {
    if (place == 1) return 3;
    if (place == 2 || place == 3) return 2;
    return 1;
}

void PlaceBadge::Show(int place) {
    _place = std::max(0, place);
    // Negative places were raised to 0, which lights the full row. Place 2 earns two, so indexes 0
    // and 1 are lit and index 2 is not.
    const int earned = _place == 0 ? static_cast<int>(stars.size()) : StarsFor(_place);
    for (std::size_t i = 0; i < stars.size(); ++i) {
        if (bw::Image* star = stars[i].Get()) star->color = static_cast<int>(i) < earned ? lit : unlit;
    }
    if (bw::SceneObject* shown = badge.Get()) shown->SetActive(_place > 0);
    if (_place == 0) return;
    if (bw::Text* label = text.Get()) label->text = RaceStandings::Ordinal(_place);
    if (bw::Image* image = badgeImage.Get(); image && !medals.empty()) {
        // With four colours place 7 gives min(6, 3) = 3, so the last colour serves all later
        // places. The return for place 0 keeps the subtraction from wrapping.
        image->color = medals[std::min(static_cast<std::size_t>(_place - 1), medals.size() - 1)];
    }
}

void PlaceBadge::OnEnabled() {
    const RaceStandings* standings = GetScene() ? GetScene()->FindObjectOf<RaceStandings>() : nullptr;
    if (standings && standings->Settled()) Show(standings->PlayerPlace());
}

void PlaceBadge::Fields(bw::FieldVisitor& v) {
    v("badge", badge);
    v("badgeImage", badgeImage);
    v("text", text);
    v("stars", stars);
    v("lit", lit);
    v("unlit", unlit);
    v("medals", medals);
}

}  // namespace app::screens
