/*
 * Answers a test's questions by searching the parsed JSON of one finished run anew at every call;
 * nothing is cached or changed, so the calls may come in any order. Lists such as the screens and
 * marks are read through Section, the texts and switches through OnScreen, and both stand in an
 * empty value for a part the report lacks. A lookup that finds nothing therefore gives nullopt or
 * an empty list, and the test decides whether that is a failure.
 */
#include "tests/e2e/FlowReport.h"

#include <cstdio>
#include <fstream>
#include <stdexcept>

namespace e2e {
namespace {

// Compares characters, not whole path parts: "Text" also matches a path ending in "LoadingText",
// so a caller puts in enough of the path to be unambiguous.
bool EndsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

const nlohmann::json& Section(const nlohmann::json& report, const char* key) {
    // Static because a reference is returned: a local value would be gone before the caller's loop
    // reads it.
    static const nlohmann::json empty = nlohmann::json::array();
    auto it = report.find(key);
    return it == report.end() ? empty : *it;
}

const nlohmann::json& OnScreen(const nlohmann::json& report, const char* key) {
    static const nlohmann::json empty = nlohmann::json::object();
    auto it = report.find("onScreen");
    if (it == report.end()) return empty;
    auto part = it->find(key);
    return part == it->end() ? empty : *part;
}

std::optional<double> Visit(const nlohmann::json& report, const std::string& screen, int nth,
                            const char* key) {
    for (const nlohmann::json& visit : Section(report, "screens")) {
        if (visit.value("name", "") != screen) continue;
        // Counts down on visits of the wanted screen alone. With `nth` 1 the first StartScreen
        // lowers it to 0 and is passed over, and the second one answers.
        if (nth-- > 0) continue;
        // A visit still open has no "hiddenAt"; the search stops with nullopt here and does not go
        // on to a later visit.
        if (!visit.contains(key)) return std::nullopt;
        return visit.at(key).get<double>();
    }
    return std::nullopt;
}

}  // namespace

FlowReport FlowReport::Load(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) throw std::runtime_error("no flow report at '" + file.string() + "'");
    try {
        return FlowReport(nlohmann::json::parse(in));
    } catch (const nlohmann::json::exception& error) {
        // The JSON library's exceptions are not runtime_errors, so they are turned into one that
        // names the file.
        throw std::runtime_error("the flow report '" + file.string() + "' is not JSON: " + error.what());
    }
}

std::vector<std::string> FlowReport::ScreenOrder() const {
    std::vector<std::string> names;
    for (const nlohmann::json& visit : Section(_json, "screens"))
        names.push_back(visit.value("name", ""));
    return names;
}

std::optional<double> FlowReport::ShownAt(const std::string& screen, int nth) const {
    return Visit(_json, screen, nth, "shownAt");
}

std::optional<double> FlowReport::HiddenAt(const std::string& screen, int nth) const {
    return Visit(_json, screen, nth, "hiddenAt");
}

bool FlowReport::Showing(const std::string& screen) const {
    for (const std::string& name : ShowingNow()) {
        if (name == screen) return true;
    }
    return false;
}

std::vector<std::string> FlowReport::ShowingNow() const {
    std::vector<std::string> names;
    for (const nlohmann::json& visit : Section(_json, "screens")) {
        // No end time means that the screen was still up when the run ended.
        if (!visit.contains("hiddenAt")) names.push_back(visit.value("name", ""));
    }
    return names;
}

std::vector<std::string> FlowReport::Marks() const {
    std::vector<std::string> marks;
    for (const nlohmann::json& mark : Section(_json, "events"))
        marks.push_back(mark.value("what", ""));
    return marks;
}

std::optional<double> FlowReport::MarkAt(const std::string& what, int nth, bool prefix) const {
    for (const nlohmann::json& mark : Section(_json, "events")) {
        const std::string text = mark.value("what", "");
        // rfind from position 0 tests the start of the text only: with `prefix`, "reward
        // collected" finds "reward collected: 60".
        if (prefix ? text.rfind(what, 0) != 0 : text != what) continue;
        if (nth-- > 0) continue;
        return mark.at("t").get<double>();
    }
    return std::nullopt;
}

int FlowReport::MarkCount(const std::string& what) const {
    int count = 0;
    for (const std::string& mark : Marks())
        count += mark == what ? 1 : 0;
    return count;
}

std::optional<long long> FlowReport::Int(const std::string& key) const {
    auto store = _json.find("store");
    if (store == _json.end()) return std::nullopt;
    auto it = store->find(key);
    // A number stored as text ("100") or with a fraction part (100.0) counts as not stored.
    if (it == store->end() || !it->is_number_integer()) return std::nullopt;
    return it->get<long long>();
}

std::optional<std::string> FlowReport::Text(const std::string& pathEnd) const {
    // The library keeps object keys sorted, so the first match is the first path by name, not by
    // place on the screen.
    for (const auto& [path, text] : OnScreen(_json, "texts").items()) {
        if (EndsWith(path, pathEnd) && text.is_string()) return text.get<std::string>();
    }
    return std::nullopt;
}

std::vector<std::pair<std::string, std::string>> FlowReport::Texts(const std::string& part) const {
    std::vector<std::pair<std::string, std::string>> found;
    for (const auto& [path, text] : OnScreen(_json, "texts").items()) {
        if (path.find(part) != std::string::npos && text.is_string())
            found.emplace_back(path, text.get<std::string>());
    }
    return found;
}

std::optional<bool> FlowReport::Switch(const std::string& pathEnd) const {
    for (const auto& [path, on] : OnScreen(_json, "switches").items()) {
        if (EndsWith(path, pathEnd) && on.is_boolean()) return on.get<bool>();
    }
    // Keeps a switch that was not found apart from one that is off.
    return std::nullopt;
}

std::string FlowReport::Summary() const {
    std::string text = "screens:";
    for (const nlohmann::json& visit : Section(_json, "screens")) {
        char line[160];
        // Text too long for the buffer is cut, not written past its end. The end time is cut to
        // five characters, so 12.345678 shows as 12.34, and a screen still up ends in a bare dash.
        std::snprintf(
            line, sizeof line, " %s %.2f-%s", visit.value("name", "?").c_str(), visit.value("shownAt", -1.0),
            visit.contains("hiddenAt") ? std::to_string(visit.value("hiddenAt", -1.0)).substr(0, 5).c_str()
                                       : "");
        text += line;
    }
    text += "\nmarks:";
    for (const nlohmann::json& mark : Section(_json, "events")) {
        char line[160];
        std::snprintf(line, sizeof line, " %.2f %s |", mark.value("t", -1.0),
                      mark.value("what", "?").c_str());
        text += line;
    }
    text += "\nadverts: " + Section(_json, "adverts").dump();
    return text;
}

}  // namespace e2e
