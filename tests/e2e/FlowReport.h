#pragma once
// A flow report written by `breezeway --flow-report`, read for the checks of a test: the
// screens in the order they came (with their times), the flow's marks, the adverts, the
// stored keys and what was on screen when the run ended.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace e2e {

class FlowReport {
  public:
    FlowReport() = default;
    explicit FlowReport(nlohmann::json report) : _json(std::move(report)) {}
    // Throws std::runtime_error for a file that is missing or not JSON.
    static FlowReport Load(const std::filesystem::path& file);

    const nlohmann::json& Json() const { return _json; }

    // Screen names in the order they were shown, a screen shown twice listed twice.
    std::vector<std::string> ScreenOrder() const;
    // When the `nth` showing (from 0) of `screen` began or ended.
    std::optional<double> ShownAt(const std::string& screen, int nth = 0) const;
    std::optional<double> HiddenAt(const std::string& screen, int nth = 0) const;
    // Whether `screen` was on display when the run ended.
    bool Showing(const std::string& screen) const;
    // Names of the screens on display when the run ended.
    std::vector<std::string> ShowingNow() const;

    // The flow's marks in order ("race started", "reward collected: 60" ...).
    std::vector<std::string> Marks() const;
    // The time of the `nth` mark that is `what`, or starts with it when `prefix` is set.
    std::optional<double> MarkAt(const std::string& what, int nth = 0, bool prefix = false) const;
    int MarkCount(const std::string& what) const;

    const nlohmann::json& Adverts() const { return _json.at("adverts"); }

    // A stored integer key; nullopt when it is not stored or not an integer.
    std::optional<long long> Int(const std::string& key) const;
    const nlohmann::json& Store() const { return _json.at("store"); }

    // The text shown at the end by the object whose path ends with `pathEnd` (the first such).
    std::optional<std::string> Text(const std::string& pathEnd) const;
    // Every text shown at the end whose path contains `part`, by path.
    std::vector<std::pair<std::string, std::string>> Texts(const std::string& part) const;
    // The state of the sliding switch whose path ends with `pathEnd`.
    std::optional<bool> Switch(const std::string& pathEnd) const;

    // The report in short, for failure messages.
    std::string Summary() const;

  private:
    nlohmann::json _json = nlohmann::json::object();
};

}  // namespace e2e
