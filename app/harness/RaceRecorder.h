#pragma once
// Follows a loaded race for its report: the scene events and the characters' take-offs,
// landings, meals, falls and removals as they happen, and after every frame their fat (every
// 0.1 seconds), where they are, the waypoints they reached and whether they crossed the finish.

#include <optional>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/SceneObject.h"

namespace bw {
class Scene;
}

namespace app {

struct RaceReport;

class RaceRecorder {
  public:
    static constexpr double FatSampleSeconds = 0.1;
    static constexpr float WaypointReach = 60.0f;

    explicit RaceRecorder(RaceReport& report) : _report(report) {}
    RaceRecorder(const RaceRecorder&) = delete;
    RaceRecorder& operator=(const RaceRecorder&) = delete;

    // Right after the scene has loaded, before its first frame.
    void Attach(bw::Scene& scene);
    void AfterFrame();
    // Writes the final positions, the run's length and the stored keys.
    void Finish();

    // When the race ended (won or the player drowned).
    std::optional<double> EndTime() const { return _endTime; }

  private:
    struct Followed {
        bw::Ref<bw::SceneObject> object;
        std::size_t record = 0;
    };
    void Event(const std::string& name);
    void End();
    bool InFinish(bw::Vec3 position) const;

    RaceReport& _report;
    std::vector<Followed> _followed;
    std::vector<bw::Vec3> _waypoints;
    bool _hasFinish = false;
    bw::Mat4 _finishToLocal{1.0f};
    bw::Vec3 _finishCentre{0, 0, 0};
    bw::Vec3 _finishHalf{0, 0, 0};
    double _nextSample = 0.0;
    std::optional<double> _endTime;
};

}  // namespace app
