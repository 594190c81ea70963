/*
 * Turns pointer scripts from JSON into time-ordered events and back. Load opens the file, checks
 * its size and parses it, then hands the array to FromJson, which checks each event with the small
 * readers below and sorts the result by time. Whatever is wrong surfaces as a PointerScriptError
 * naming the file or the event's index, and no half-read script is returned. Append builds a
 * script event by event instead and keeps the same time order, and ToJson writes either kind out.
 */
#include "app/harness/PointerScript.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>

#include <nlohmann/json.hpp>

#include "platform/ui/Screen.h"

namespace app {
namespace {

// Read both ways: KindOf looks a kind up by name, ToJson searches for the name by kind, so each
// kind may stand here only once. "tap" and "relaunch" are absent because FromJson handles them
// before it asks KindOf.
const std::map<std::string, bw::PointerEventKind>& Kinds() {
    static const std::map<std::string, bw::PointerEventKind> kinds = {
        {"down", bw::PointerEventKind::PointerDown},   {"up", bw::PointerEventKind::PointerUp},
        {"drag", bw::PointerEventKind::Drag},          {"beginDrag", bw::PointerEventKind::BeginDrag},
        {"click", bw::PointerEventKind::PointerClick},
    };
    return kinds;
}

bw::PointerEventKind KindOf(const std::string& type, const std::string& where) {
    auto it = Kinds().find(type);
    if (it == Kinds().end()) {
        throw PointerScriptError(where + ": \"type\" is \"" + type +
                                 "\", not one of down, up, drag, beginDrag, click, tap, relaunch");
    }
    return it->second;
}

// A missing key counts as 0, while a key that is present with text, null or an infinite value
// throws. Callers that must tell "missing" from 0 have to look for the key themselves, as Point
// does.
float Number(const nlohmann::json& event, const char* key, const std::string& where) {
    auto it = event.find(key);
    if (it == event.end()) return 0.0f;
    if (!it->is_number() || !std::isfinite(it->get<double>())) {
        throw PointerScriptError(where + ": \"" + key + "\" must be a number");
    }
    return it->get<float>();
}

// A movement in pixels: no pointer moves further than the window it is on.
float Movement(const nlohmann::json& event, const char* key, float most, const std::string& where) {
    const float value = Number(event, key, where);
    // The limit itself is allowed: with a window 540 wide, "dx" of 540 or -540 passes and 541
    // throws.
    if (std::abs(value) > most) {
        throw PointerScriptError(where + ": \"" + key + "\" is " + event.at(key).dump() +
                                 ", beyond the window (at most " + std::to_string(static_cast<int>(most)) +
                                 " pixels either way)");
    }
    return value;
}

// A point of the window, in pixels from its lower left corner.
std::optional<bw::Vec2> Point(const nlohmann::json& event, bw::Vec2 window, const std::string& where) {
    const bool hasX = event.contains("x");
    const bool hasY = event.contains("y");
    if (!hasX && !hasY) return std::nullopt;
    // Caught here because Number would quietly read the missing coordinate as 0 and put the
    // pointer on the window's edge.
    if (hasX != hasY) throw PointerScriptError(where + ": a point needs both \"x\" and \"y\"");
    const bw::Vec2 point{Number(event, "x", where), Number(event, "y", where)};
    // Points on the edges count as inside, so x may equal the window's width.
    if (point.x < 0 || point.y < 0 || point.x > window.x || point.y > window.y) {
        throw PointerScriptError(where + ": the point (" + event.at("x").dump() + ", " +
                                 event.at("y").dump() + ") is outside the window (" +
                                 std::to_string(static_cast<int>(window.x)) + " by " +
                                 std::to_string(static_cast<int>(window.y)) + " pixels)");
    }
    return point;
}

// A missing key and an empty text come back alike, so a tap with an empty "target" is treated as
// one without a target.
std::string Text(const nlohmann::json& event, const char* key, const std::string& where) {
    auto it = event.find(key);
    if (it == event.end()) return {};
    if (!it->is_string()) throw PointerScriptError(where + ": \"" + key + "\" must be text");
    return it->get<std::string>();
}

}  // namespace

// Leaves out fields that hold their defaults, which FromJson fills in again when it reads the
// event.
nlohmann::json ScriptedPointerEvent::ToJson() const {
    nlohmann::json e = {{"t", t}};
    if (relaunch) {
        e["type"] = "relaunch";
        if (!ads.empty()) e["ads"] = ads;
        if (days != 0) e["days"] = days;
        return e;
    }
    // A click with a point and no movement is written as a tap, because FromJson turns a tap on a
    // point into just such an event. With any movement it has to stay a "click": the tap branch of
    // FromJson reads neither "dx" nor "dy".
    if (!target.empty() || (kind == bw::PointerEventKind::PointerClick && at && dx == 0 && dy == 0)) {
        e["type"] = "tap";
        if (!target.empty()) e["target"] = target;
    } else {
        for (const auto& [name, k] : Kinds()) {
            if (k == kind) e["type"] = name;
        }
        if (dx != 0) e["dx"] = dx;
        if (dy != 0) e["dy"] = dy;
    }
    // For a tap on a named element the point is only a note to the reader, since FromJson drops it
    // in favour of the target.
    if (at) {
        e["x"] = at->x;
        e["y"] = at->y;
    }
    if (!what.empty()) e["what"] = what;
    return e;
}

void PointerScript::Append(ScriptedPointerEvent event) {
    // Keeps the list in time order without sorting: an event at 1.5 appended after one at 2.0 is
    // moved to 2.0.
    if (!_events.empty()) event.t = std::max(event.t, _events.back().t);
    _events.push_back(std::move(event));
}

nlohmann::json PointerScript::ToJson() const {
    nlohmann::json events = nlohmann::json::array();
    for (const ScriptedPointerEvent& e : _events)
        events.push_back(e.ToJson());
    return events;
}

PointerScript PointerScript::FromJson(const nlohmann::json& events, const std::string& source,
                                      std::optional<bw::Vec2> window) {
    if (!events.is_array()) throw PointerScriptError(source + ": a list of pointer events was expected");
    // Fixed once for the whole script, so all its points and movements are measured against the
    // same window.
    const bw::Vec2 size = window.value_or(bw::Screen::Size());
    PointerScript script;
    for (std::size_t i = 0; i < events.size(); ++i) {
        const nlohmann::json& event = events[i];
        // The index counts from 0 in the order of the file, as the sort comes only after every
        // event has been read.
        const std::string where = source + ": event " + std::to_string(i);
        if (!event.is_object()) throw PointerScriptError(where + " is not an object");
        auto t = event.find("t");
        // Written as a negated comparison so that NaN, for which every comparison is false, is
        // refused as well.
        if (t == event.end() || !t->is_number() || !(t->get<double>() >= 0.0) ||
            !std::isfinite(t->get<double>())) {
            throw PointerScriptError(where + ": \"t\" must be a time in seconds, 0 or more");
        }
        auto type = event.find("type");
        if (type == event.end() || !type->is_string())
            throw PointerScriptError(where + ": \"type\" is missing");
        ScriptedPointerEvent read;
        read.t = t->get<double>();
        read.what = Text(event, "what", where);
        const std::string kind = type->get<std::string>();
        if (kind == "relaunch") {
            read.relaunch = true;
            read.ads = Text(event, "ads", where);
            // Empty means that the script does not say which adverts the next launch uses, so it
            // passes.
            if (!read.ads.empty() && read.ads != "simulated" && read.ads != "instant" && read.ads != "none")
                throw PointerScriptError(where + ": \"ads\" is \"" + read.ads +
                                         "\", not simulated, instant or none");
            const float days = Number(event, "days", where);
            // The range and the whole-number test come before the cast to int, which would
            // otherwise cut 1.5 down to 1 without a word.
            if (days < 0 || days > 3650 || days != std::floor(days))
                throw PointerScriptError(where + ": \"days\" must be a whole number of days, 0 or more");
            read.days = static_cast<int>(days);
        } else if (kind == "tap") {
            read.kind = bw::PointerEventKind::PointerClick;
            read.target = Text(event, "target", where);
            read.at = Point(event, size, where);
            if (read.target.empty() && !read.at) {
                throw PointerScriptError(where +
                                         ": a tap needs a \"target\", the path of an element, or a point "
                                         "\"x\", \"y\"");
            }
            // The target wins over a point given with it. The point has been checked by then, so
            // one outside the window still fails the script.
            if (!read.target.empty()) read.at.reset();
        } else {
            read.kind = KindOf(kind, where);
            read.dx = Movement(event, "dx", size.x, where);
            read.dy = Movement(event, "dy", size.y, where);
            read.at = Point(event, size, where);
        }
        script._events.push_back(std::move(read));
    }
    // Must be stable: a "down" and an "up" at the same time have to stay in the order they were
    // written, or the press would end before it began.
    std::stable_sort(script._events.begin(), script._events.end(),
                     [](const ScriptedPointerEvent& a, const ScriptedPointerEvent& b) { return a.t < b.t; });
    return script;
}

PointerScript PointerScript::Load(const std::filesystem::path& file, std::optional<bw::Vec2> window) {
    std::ifstream in(file);
    if (!in) throw PointerScriptError("'" + file.string() + "' could not be opened");
    std::error_code error;
    // Checked before parsing, so that an oversized file is never read into memory. The error code
    // keeps file_size from throwing; when the size cannot be told, the file is parsed all the
    // same.
    if (const std::uintmax_t size = std::filesystem::file_size(file, error); !error && size > MaxFileBytes) {
        throw PointerScriptError("'" + file.string() + "' is " + std::to_string(size) +
                                 " bytes long; a pointer script is at most " + std::to_string(MaxFileBytes));
    }
    nlohmann::json events;
    try {
        in >> events;
    } catch (const nlohmann::json::exception& invalid) {
        // Rethrown as the script's own error type, so callers have one exception to catch and its
        // text names the file.
        throw PointerScriptError("'" + file.string() + "' is not valid JSON: " + invalid.what());
    }
    return FromJson(events, "'" + file.string() + "'", window);
}

}  // namespace app
