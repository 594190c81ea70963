/*
 * Keeps a timeline of screen visits by comparing, after each frame, which watched screens are
 * active with which had an open visit. Watch sets the names for a scene load and AfterFrame opens
 * and closes visits, while Note adds marks in between. Visits and marks build up across loads, and
 * ReportJson puts them together with the adverts and the stored keys.
 */
#include "app/flow/FlowRecorder.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <variant>

#include "app/ads/AdvertProvider.h"
#include "platform/core/Time.h"
#include "platform/storage/SettingsStore.h"
#include "platform/storage/StorageError.h"

namespace app {

void FlowRecorder::Watch(bw::SceneObject& provider) {
    // Screens still open from the last load ended with it.
    for (Watched& w : _watched) {
        if (w.visit >= 0 && _visits[w.visit].hiddenAt < 0) _visits[w.visit].hiddenAt = bw::Time::Now();
    }
    _watched.clear();
    _provider = provider;
    bw::SceneNode& node = provider.Node();
    // The names are taken once per load, so a child added later under a new name is not followed.
    // "ReusableUI" is left out of the record.
    for (std::size_t i = 0; i < node.ChildCount(); ++i) {
        const std::string& name = node.Child(i).Owner().Name();
        if (name != "ReusableUI") _watched.push_back({name, -1});
    }
}

void FlowRecorder::AfterFrame() {
    const double now = bw::Time::Now();
    bw::SceneObject* provider = _provider.Get();
    for (Watched& w : _watched) {
        // By name: a screen renewed for a visit is a new object in the same place.
        bool shown = false;
        // Without a provider no screen counts as shown, so visits still open are closed on this
        // frame.
        if (provider) {
            bw::SceneNode& node = provider->Node();
            for (std::size_t i = 0; i < node.ChildCount() && !shown; ++i) {
                const bw::SceneObject& screen = node.Child(i).Owner();
                shown = screen.Name() == w.name && screen.ActiveInHierarchy();
            }
        }
        // Only changes are recorded. A screen first seen active at 2.0 and inactive at 5.5 gives
        // one visit with those times; showing it again starts a new one.
        if (shown && w.visit < 0) {
            // An index is kept rather than a pointer because _visits may move its elements as it
            // grows.
            w.visit = static_cast<int>(_visits.size());
            _visits.push_back({w.name, now, -1});
        } else if (!shown && w.visit >= 0) {
            _visits[w.visit].hiddenAt = now;
            w.visit = -1;
        }
    }
}

void FlowRecorder::Note(const std::string& what) {
    _marks.push_back({bw::Time::Now(), what});
}

// Reflects the last AfterFrame, not changes made since.
std::vector<std::string> FlowRecorder::Showing() const {
    std::vector<std::string> names;
    for (const Watched& w : _watched) {
        if (w.visit >= 0) names.push_back(w.name);
    }
    return names;
}

std::string FlowRecorder::ReportJson(const AdvertProvider* ads) const {
    nlohmann::json report;
    report["screens"] = nlohmann::json::array();
    for (const ScreenVisit& v : _visits) {
        nlohmann::json visit = {{"name", v.name}, {"shownAt", v.shownAt}};
        // A visit still open has hiddenAt at -1, and the key is then left out of the report.
        if (v.hiddenAt >= 0) visit["hiddenAt"] = v.hiddenAt;
        report["screens"].push_back(visit);
    }
    report["events"] = nlohmann::json::array();
    for (const Mark& m : _marks)
        report["events"].push_back({{"t", m.t}, {"what", m.what}});
    report["adverts"] = nlohmann::json::array();
    if (ads) {
        for (const AdvertProvider::Record& r : ads->History()) {
            report["adverts"].push_back({{"placement", r.placement},
                                         {"shownAt", r.shownAt},
                                         {"endedAt", r.endedAt},
                                         {"rewarded", r.rewarded},
                                         {"closedEarly", r.closedEarly}});
        }
    }
    nlohmann::json store = nlohmann::json::object();
    for (const auto& entry : bw::SettingsStore::Active().All()) {
        // The stored value is a variant; visiting it lets each kind become its matching JSON type.
        std::visit([&](const auto& value) { store[entry.key] = value; }, entry.value);
    }
    report["store"] = store;
    return report.dump(2);
}

void FlowRecorder::WriteReport(const std::filesystem::path& file, const AdvertProvider* ads) const {
    // Opening replaces an earlier report but does not create missing folders; that case ends in
    // the StorageError below.
    std::ofstream out(file);
    if (!out) throw bw::StorageError("The flow report '" + file.string() + "' could not be written");
    out << ReportJson(ads) << "\n";
}

}  // namespace app
