#include "app/harness/PointerScript.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>

#include <nlohmann/json.hpp>

#include "platform/ui/Screen.h"

namespace app {
namespace {

bw::PointerEventKind KindOf(const std::string& type, const std::string& where) {
    static const std::map<std::string, bw::PointerEventKind> kinds = {
        {"down", bw::PointerEventKind::PointerDown},   {"up", bw::PointerEventKind::PointerUp},
        {"drag", bw::PointerEventKind::Drag},          {"beginDrag", bw::PointerEventKind::BeginDrag},
        {"click", bw::PointerEventKind::PointerClick},
    };
    auto it = kinds.find(type);
    if (it == kinds.end()) {
        throw PointerScriptError(where + ": \"type\" is \"" + type +
                                 "\", not one of down, up, drag, beginDrag, click, tap");
    }
    return it->second;
}

// A movement in pixels: no pointer moves further than the window it is on.
float Movement(const nlohmann::json& event, const char* key, float most, const std::string& where) {
    auto it = event.find(key);
    if (it == event.end()) return 0.0f;
    if (!it->is_number() || !std::isfinite(it->get<double>())) {
        throw PointerScriptError(where + ": \"" + key + "\" must be a number");
    }
    const double value = it->get<double>();
    if (std::abs(value) > static_cast<double>(most)) {
        throw PointerScriptError(where + ": \"" + key + "\" is " + it->dump() +
                                 ", beyond the window (at most " + std::to_string(static_cast<int>(most)) +
                                 " pixels either way)");
    }
    return static_cast<float>(value);
}

}  // namespace

PointerScript PointerScript::FromJson(const nlohmann::json& events, const std::string& source,
                                      std::optional<bw::Vec2> window) {
    if (!events.is_array()) throw PointerScriptError(source + ": a list of pointer events was expected");
    const bw::Vec2 size = window.value_or(bw::Screen::Size());
    PointerScript script;
    for (std::size_t i = 0; i < events.size(); ++i) {
        const nlohmann::json& event = events[i];
        const std::string where = source + ": event " + std::to_string(i);
        if (!event.is_object()) throw PointerScriptError(where + " is not an object");
        auto t = event.find("t");
        if (t == event.end() || !t->is_number() || !(t->get<double>() >= 0.0) ||
            !std::isfinite(t->get<double>())) {
            throw PointerScriptError(where + ": \"t\" must be a time in seconds, 0 or more");
        }
        auto type = event.find("type");
        if (type == event.end() || !type->is_string())
            throw PointerScriptError(where + ": \"type\" is missing");
        if (type->get<std::string>() == "tap") {
            auto target = event.find("target");
            if (target == event.end() || !target->is_string() || target->get<std::string>().empty()) {
                throw PointerScriptError(where + ": a tap needs a \"target\", the path of an element");
            }
            script._events.push_back(
                {t->get<double>(), bw::PointerEventKind::PointerClick, 0.0f, 0.0f, target->get<std::string>()});
            continue;
        }
        script._events.push_back({t->get<double>(),
                                  KindOf(type->get<std::string>(), where),
                                  Movement(event, "dx", size.x, where),
                                  Movement(event, "dy", size.y, where),
                                  {}});
    }
    std::stable_sort(script._events.begin(), script._events.end(),
                     [](const ScriptedPointerEvent& a, const ScriptedPointerEvent& b) { return a.t < b.t; });
    return script;
}

PointerScript PointerScript::Load(const std::filesystem::path& file, std::optional<bw::Vec2> window) {
    std::ifstream in(file);
    if (!in) throw PointerScriptError("'" + file.string() + "' could not be opened");
    std::error_code error;
    if (const std::uintmax_t size = std::filesystem::file_size(file, error); !error && size > MaxFileBytes) {
        throw PointerScriptError("'" + file.string() + "' is " + std::to_string(size) +
                                 " bytes long; a pointer script is at most " + std::to_string(MaxFileBytes));
    }
    nlohmann::json events;
    try {
        in >> events;
    } catch (const nlohmann::json::exception& error) {
        throw PointerScriptError("'" + file.string() + "' is not valid JSON: " + error.what());
    }
    return FromJson(events, "'" + file.string() + "'", window);
}

}  // namespace app
