/*
 * Fills a RaceReport while a race runs, partly from events and partly by looking at the scene.
 * Attach notes the setup, subscribes to the scene's events and pairs each character with its
 * record; AfterFrame then polls position, progress and fat, and Finish adds the totals. Both paths
 * write straight into the same report. The subscribed callbacks hold `this`, so the recorder and
 * its report must live as long as those events can fire.
 */
#include "app/harness/RaceRecorder.h"

#include <cmath>

#include "app/harness/RaceReport.h"
#include "app/race/RaceDesign.h"
#include "gameplay/ChangeCamPosAndRot.h"
#include "gameplay/ChangeColorSchemes.h"
#include "gameplay/EatFinish.h"
#include "gameplay/Farting.h"
#include "gameplay/Fat.h"
#include "gameplay/GameLoop.h"
#include "gameplay/LevelChanger.h"
#include "gameplay/Path.h"
#include "gameplay/SwipeControl.h"
#include "gameplay/Water.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/physics/BoxCollider.h"
#include "platform/storage/SettingsStore.h"

namespace app {

void RaceRecorder::Event(const std::string& name) {
    _report.events.push_back({bw::Time::Now(), name});
}

void RaceRecorder::End() {
    // Only the first end counts: after a drowning at 12 s, an OnFinish at 13 s leaves the end time
    // at 12.
    if (!_endTime) _endTime = bw::Time::Now();
}

// Call it once per recorder, since a second call would add every character and subscription again.
// Whatever the scene lacks is skipped and leaves the report's default in place.
void RaceRecorder::Attach(bw::Scene& scene) {
    if (const auto* levels = scene.FindObjectOf<LevelChanger>()) {
        _report.templateIndex = levels->CreatedIndex();
        if (const bw::SceneObject* course = levels->CreatedLevel()) _report.course = course->Name();
    }
    if (const auto* schemes = scene.FindObjectOf<ChangeColorSchemes>())
        _report.scheme = schemes->CurrentCount();
    if (const auto* poses = scene.FindObjectOf<ChangeCamPosAndRot>()) _report.camPose = poses->CurrentCount();

    if (Runtime::SwipeControl* surface = Runtime::SwipeControl::Init.Get()) {
        surface->GameStart.Subscribe([this] { Event("GameStart"); });
    }
    for (GameLoop* loop : scene.FindObjectsOf<GameLoop>()) {
        loop->OnFinish.AddListener([this] {
            Event("OnFinish");
            End();
            for (CharacterRecord& c : _report.characters) {
                // A repeated OnFinish keeps the player's first finish time.
                if (c.isPlayer && !c.finished) {
                    c.finished = true;
                    c.finishTime = bw::Time::Now();
                }
            }
        });
    }
    for (Water* water : scene.FindObjectsOf<Water>()) {
        water->OnPlayerDie.AddListener([this] {
            Event("OnPlayerDie");
            End();
            for (CharacterRecord& c : _report.characters) {
                // Covers the player only; the others are marked as drowned in AfterFrame, when
                // their object is gone.
                if (c.isPlayer) c.drowned = true;
            }
        });
    }

    for (Runtime::Farting* farting : scene.FindObjectsOf<Runtime::Farting>()) {
        bw::SceneObject& object = farting->Owner();
        // The size before push_back is the slot the new record will get. Records are kept by index
        // because the vector may move its elements as it grows, which would leave pointers
        // dangling.
        const std::size_t index = _report.characters.size();
        CharacterRecord record;
        record.name = object.Name();
        record.isPlayer = object.Name() == RaceDesign::PlayerName;
        record.position = object.Node().Position();
        _report.characters.push_back(record);
        _followed.push_back({bw::Ref<bw::SceneObject>(object), index});
        const std::string name = object.Name();
        farting->TookOff.Subscribe([this, name] { Event("TakeOff:" + name); });
        farting->Landed.Subscribe([this, name] { Event("Land:" + name); });
        farting->Ate.Subscribe([this, name] { Event("Eat:" + name); });
        if (auto* fat = object.GetComponent<Runtime::Fat>()) {
            fat->OnOutOfFat.Subscribe([this, name, index] {
                Event("OutOfFat:" + name);
                _report.characters[index].fell = true;
            });
        }
    }

    if (const Runtime::Path* path = Runtime::Path::Init.Get()) {
        for (const auto& point : path->GetPoints()) {
            // Empty points are skipped, so a character's pathIndex counts the waypoints kept here:
            // if point 2 is empty, point 3 gets index 2.
            if (const bw::SceneObject* p = point.Get()) _waypoints.push_back(p->Node().Position());
        }
    }
    if (const auto* finish = scene.FindObjectOf<EatFinish>()) {
        if (const auto* box = finish->GetComponent<bw::BoxCollider>()) {
            // Read once, so InFinish tests against the place where the finish stood at this
            // moment.
            _hasFinish = true;
            _finishToLocal = finish->Node().WorldToLocal();
            _finishCentre = box->Center();
            _finishHalf = 0.5f * box->Size() * finish->Node().LossyScale() + bw::Vec3{3, 3, 3};
        }
    }
    // Due at once, so the first AfterFrame already takes a fat sample.
    _nextSample = bw::Time::Now();
}

bool RaceRecorder::InFinish(bw::Vec3 position) const {
    // Without a finish box no bot is ever marked as finished; the player's finish comes from
    // OnFinish.
    if (!_hasFinish) return false;
    const bw::Vec3 local = bw::Vec3(_finishToLocal * bw::Vec4(position, 1.0f)) - _finishCentre;
    return std::abs(local.x) <= _finishHalf.x && std::abs(local.y) <= _finishHalf.y &&
           std::abs(local.z) <= _finishHalf.z;
}

void RaceRecorder::AfterFrame() {
    const double now = bw::Time::Now();
    // The small tolerance absorbs rounding: 0.1 added three times gives 0.30000000000000004, and a
    // frame at 0.3 would otherwise miss its sample.
    const bool sample = now + 1e-9 >= _nextSample;
    // Steps from the due time, not from `now`, so late frames do not make the pace drift. After a
    // long frame, the following frames each take one sample until the schedule has caught up.
    if (sample) _nextSample += FatSampleSeconds;
    for (const Followed& followed : _followed) {
        CharacterRecord& record = _report.characters[followed.record];
        const bw::SceneObject* object = followed.object.Get();
        if (!object) {
            // The flag makes the removal count once; the record keeps the last position seen.
            if (!record.removed) {
                record.removed = true;
                // Only water removes a character.
                record.drowned = true;
                Event("Removed:" + record.name);
            }
            continue;
        }
        record.position = object->Node().Position();
        // Looks at most three waypoints ahead, so a course that passes near itself cannot throw
        // progress far forward. The limit moves with the index: from 4 it tries 5, 6 and 7, and
        // reaching 6 lets it go on to 9. Progress never goes back, and height is left out of the
        // distance, as characters fly.
        for (int i = record.pathIndex + 1;
             i < static_cast<int>(_waypoints.size()) && i <= record.pathIndex + 3; ++i) {
            const bw::Vec3 d = _waypoints[static_cast<std::size_t>(i)] - record.position;
            if (std::sqrt(d.x * d.x + d.z * d.z) < WaypointReach) record.pathIndex = i;
        }
        if (!record.isPlayer && !record.finished && InFinish(record.position)) {
            record.finished = true;
            record.finishTime = now;
        }
        if (sample) {
            if (const auto* fat = object->GetComponent<Runtime::Fat>()) {
                record.fat.push_back({now, static_cast<double>(fat->CurrentFat())});
            }
        }
    }
}

// Call it after the last AfterFrame, which is where the final positions come from.
void RaceRecorder::Finish() {
    _report.seconds = bw::Time::Now();
    _report.store = bw::SettingsStore::Active().All();
}

}  // namespace app
