/*
 * Appends each analytics event to a file as one line of JSON, after passing the same event to
 * _log. The event methods with arguments pack them as JSON text; Record parses that text, adds the
 * time from the active clock and the level, and writes the line.
 */
#include "app/analytics/JsonLinesAnalytics.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "package/core/ScreenPropertiesImpl.h"
#include "platform/core/Log.h"
#include "platform/system/Clock.h"

namespace app {

using Packages::Scripts::Runtime::GameState::ScreenPropertiesImpl;

JsonLinesAnalytics::JsonLinesAnalytics(std::filesystem::path file)
    : _file(std::move(file)), _log(std::make_shared<ScreenPropertiesImpl>()) {}

void JsonLinesAnalytics::Record(const std::string& event, const std::string& argumentsJson) {
    nlohmann::json line;
    line["time"] = bw::Clock::Active().Now().ToIso();
    line["event"] = event;
    line["arguments"] = nlohmann::json::parse(argumentsJson, nullptr, false);
    // Text that is not valid JSON parses to a discarded value without throwing; an empty object
    // takes its place so that the line stays valid.
    if (line["arguments"].is_discarded()) line["arguments"] = nlohmann::json::object();
    line["level"] = ScreenPropertiesImpl().Level();
    // Opened for each event and closed on return, so a written line does not wait in the stream's
    // buffer.
    std::ofstream out(_file, std::ios::app);
    if (!out) {
        bw::Log::Error("Analytics: cannot append to '" + _file.string() + "'");
        return;
    }
    out << line.dump() << '\n';
}

void JsonLinesAnalytics::GetMoreKeysClicked() {
    _log.GetMoreKeysClicked();
    Record("GetMoreKeysClicked");
}

void JsonLinesAnalytics::GetMoreKeysReceived() {
    _log.GetMoreKeysReceived();
    Record("GetMoreKeysReceived");
}

void JsonLinesAnalytics::NewItemApplied(const std::string& prizeId) {
    _log.NewItemApplied(prizeId);
    // Built through the library so that quotes in the id are escaped and Record can parse the text
    // back.
    Record("NewItemApplied", nlohmann::json{{"prizeId", prizeId}}.dump());
}

void JsonLinesAnalytics::ChestBoxOpened(const std::string& prizeId) {
    _log.ChestBoxOpened(prizeId);
    Record("ChestBoxOpened", nlohmann::json{{"prizeId", prizeId}}.dump());
}

void JsonLinesAnalytics::GetMoreCrystalsClicked() {
    _log.GetMoreCrystalsClicked();
    Record("GetMoreCrystalsClicked");
}

void JsonLinesAnalytics::MoreCrystalsReceived(int amount) {
    _log.MoreCrystalsReceived(amount);
    Record("MoreCrystalsReceived", nlohmann::json{{"amount", amount}}.dump());
}

}  // namespace app
