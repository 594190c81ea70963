/*
 * Ranks the player against the bots by the distance covered along the scene's path. OnStart makes
 * a Runner for each CharacterMove, OnFrame updates them through Follow, and PlayerPlace counts the
 * bots ahead from those records. The finish event then freezes the place.
 */
#include "app/race/RaceStandings.h"

#include <algorithm>

#include "app/race/RaceDesign.h"
#include "gameplay/CharacterMove.h"
#include "gameplay/GameLoop.h"
#include "platform/core/Scene.h"
#include "platform/physics/Body.h"

namespace app {

std::string RaceStandings::Ordinal(int place) {
    const int tens = place % 100;
    const char* suffix = "th";
    // 11 to 13 keep "th" whatever their last digit: 112 leaves 12 and gives "112th", while 122
    // leaves 22 and gives "122nd".
    if (tens < 11 || tens > 13) {
        switch (place % 10) {
            case 1:
                suffix = "st";
                break;
            case 2:
                suffix = "nd";
                break;
            case 3:
                suffix = "rd";
                break;
            default:
                break;
        }
    }
    return std::to_string(place) + suffix;
}

void RaceStandings::OnStart() {
    _path = CoursePath::OfScene(*GetScene());
    _runners.clear();
    _settled = false;
    for (Runtime::CharacterMove* move : GetScene()->FindObjectsOf<Runtime::CharacterMove>()) {
        Runner runner;
        runner.object = move->Owner();
        runner.isPlayer = move->Owner().Name() == RaceDesign::PlayerName;
        runner.best = _path.Empty() ? 0.0f : _path.Along(move->Node().Position());
        _runners.push_back(runner);
    }
    if (auto* loop = GetComponent<GameLoop>()) {
        // Holds a Ref and tests it, so a finish after this component is gone does nothing.
        loop->OnFinish.AddListener([self = bw::Ref<RaceStandings>(*this)] {
            if (!self || self->_settled) return;
            // The bots through the finish by the frame before count; the player wins a tie.
            int ahead = 0;
            for (const Runner& runner : self->_runners) {
                if (!runner.isPlayer && runner.through) ++ahead;
            }
            self->_place = 1 + ahead;
            self->_settled = true;
        });
    }
}

void RaceStandings::Follow() {
    // Without a path nobody is measured, and PlayerPlace gives 1.
    if (_path.Empty() || _settled) return;
    const float finish = _path.FinishDistance();
    for (Runner& runner : _runners) {
        // A bot already through is skipped before the test for removal, so it still counts if its
        // object goes later.
        if (runner.through || runner.out) continue;
        const bw::SceneObject* object = runner.object.Get();
        const auto* body = object ? object->GetComponent<bw::Body>() : nullptr;
        // Gone (a bot in the water is removed) or dropped out of the air: out of the race.
        if (!object || !body || body->Constraints() == bw::BodyConstraints::None) {
            runner.out = true;
            continue;
        }
        runner.best = std::max(runner.best, _path.Along(object->Node().Position(), runner.best));
        // The player is left out because its finish is the OnFinish event, not a distance.
        if (runner.best >= finish && !runner.isPlayer) runner.through = true;
    }
}

void RaceStandings::OnFrame() {
    Follow();
}

int RaceStandings::PlayerPlace() const {
    if (_settled) return _place;
    const Runner* player = nullptr;
    for (const Runner& runner : _runners) {
        if (runner.isPlayer) player = &runner;
    }
    int place = 1;
    for (const Runner& runner : _runners) {
        if (runner.isPlayer || runner.out) continue;
        // Only a strictly greater distance counts: with the player at 120 and bots at 130, 120 and
        // 90, the place is 2.
        if (runner.through || (player && runner.best > player->best)) ++place;
    }
    return place;
}

}  // namespace app
