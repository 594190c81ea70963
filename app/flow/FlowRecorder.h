#pragma once
// Follows what a player meets, for the flow report of headless runs: the screens as they come
// and go (with their times), the adverts shown and how they ended, and the stored keys.

#include <filesystem>
#include <string>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace app {

class AdvertProvider;

class FlowRecorder {
  public:
    struct ScreenVisit {
        std::string name;
        double shownAt = 0;
        double hiddenAt = -1;
    };
    struct Mark {
        double t = 0;
        std::string what;
    };

    // Watches the direct children of the screen provider of a new scene load (a screen made
    // afresh for a visit is the same screen).
    void Watch(bw::SceneObject& provider);
    // After every frame: notes screens that appeared or went.
    void AfterFrame();
    // Something the flow did ("race started", "level won" ...).
    void Note(const std::string& what);

    const std::vector<ScreenVisit>& Screens() const { return _visits; }
    const std::vector<Mark>& Marks() const { return _marks; }
    // Names of the screens on display now.
    std::vector<std::string> Showing() const;

    // The report as JSON text: screens, marks, adverts, stored keys.
    std::string ReportJson(const AdvertProvider* ads) const;
    void WriteReport(const std::filesystem::path& file, const AdvertProvider* ads) const;

  private:
    struct Watched {
        std::string name;
        int visit = -1;
    };
    bw::Ref<bw::SceneObject> _provider;
    std::vector<Watched> _watched;
    std::vector<ScreenVisit> _visits;
    std::vector<Mark> _marks;
};

}  // namespace app
