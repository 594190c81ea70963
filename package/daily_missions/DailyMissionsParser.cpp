/*
 * Turns the designer's table text into a list of days and hands it to the missions container. Work
 * runs downwards: ParseRows splits the rows, CompleteDailyMission splits one row into cells, and
 * each cell is cut up by Parts and its figures read by Number. The row being read is shared
 * through `_line`, so an error raised deep down can still name its place. Errors are thrown rather
 * than collected, so the first bad cell ends the parse.
 */
#include "package/daily_missions/DailyMissionsParser.h"

#include <charconv>
#include <utility>

#include "package/daily_missions/DailyMissionsTableError.h"
#include "package/daily_missions/MissionsContainerMono.h"

namespace Packages::Scripts::Runtime::DailyMissions {
namespace {

// Empty pieces are kept, so an index matches its column and the result has at least one element:
// "a\t\tb" gives "a", "" and "b", and empty text gives one empty piece.
std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find(separator, start);
        if (end == std::string_view::npos) {
            pieces.emplace_back(text.substr(start));
            return pieces;
        }
        pieces.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
}

// The white space .NET's number parsing and String.Trim skip for these texts.
bool IsSpace(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && IsSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back()))
        text.remove_suffix(1);
    return text;
}

// A decimal integer with an optional sign and surrounding white space, as int.Parse takes it.
bool ParseInt(std::string_view text, int& value) {
    text = Trimmed(text);
    // std::from_chars takes a minus but no plus, so the plus is removed here. A second sign is
    // refused, or "+-5" would pass as -5.
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        if (!text.empty() && (text.front() == '-' || text.front() == '+')) return false;
    }
    if (text.empty()) return false;
    const char* end = text.data() + text.size();
    const auto [rest, error] = std::from_chars(text.data(), end, value);
    // Both tests are needed: a number too large for int sets the error, while "12x" converts to 12
    // without one and is caught by its unread rest.
    return error == std::errc() && rest == end;
}

}  // namespace

DailyMissionsParser::DailyMissionsParser(MissionsContainerMono& container, std::string table)
    : _containerMono(&container),
      _table(std::move(table)),
      _missionsForDayContainer(&container.MissionsForDayContainerGet()) {}

std::vector<MissionsForDay> DailyMissionsParser::ParseTable(std::string_view table) {
    // This parser has no container and its pointers stay null, so ParseRows is called directly
    // instead of FieldContainer.
    DailyMissionsParser parser{std::string(table)};
    parser.ParseRows();
    return std::move(parser._missionsForDaysList);
}

void DailyMissionsParser::FieldContainer() {
    ParseRows();
    _missionsForDayContainer->SetMissionsForDays(_missionsForDaysList);
}

void DailyMissionsParser::ParseRows() {
    // Without this a second parse would add the same days again. After a failed parse the list
    // holds the days before the bad row.
    _missionsForDaysList.clear();
    const std::vector<std::string> rows = Split(_table, RowSeparator);
    if (rows.size() < 2) {
        throw DailyMissionsTableError(
            "Daily missions table: no day rows below the header; an empty cycle "
            "has no day to play");
    }
    if (rows.size() - 1 > MaxDays) {
        throw DailyMissionsTableError("Daily missions table: " + std::to_string(rows.size() - 1) +
                                      " day rows, at most " + std::to_string(MaxDays) + " are read");
    }
    for (std::size_t row = 1; row < rows.size(); ++row) {
        _line = row + 1;
        CompleteDailyMission(rows[row]);
    }
}

void DailyMissionsParser::CompleteDailyMission(const std::string& dayMission) {
    const std::vector<std::string> cells = Split(dayMission, CellSeparator);
    if (cells.size() < MinCells) {
        throw DailyMissionsTableError("Daily missions table, line " + std::to_string(_line) + ": " +
                                      std::to_string(cells.size()) + " columns, at least " +
                                      std::to_string(MinCells) + " are needed (label, tasks, prize)");
    }
    MissionsForDay day;
    day.currentMissionName = cells[0];
    day.missionsList = FillMissionsList(cells);
    const std::vector<std::string> prize = Parts(cells[PrizeCell], PrizeCell);
    day.currencyId = Number(prize, 0, PrizeCell);
    day.rewardCount = Number(prize, 3, PrizeCell);
    day.productId = Number(prize, 4, PrizeCell);
    day.groupId = prize[5];
    // Added only once every field has been read, so a row that throws leaves no half-filled day.
    _missionsForDaysList.push_back(std::move(day));
}

std::vector<Mission> DailyMissionsParser::FillMissionsList(const std::vector<std::string>& cells) {
    std::vector<Mission> missions;
    // Starts after the label and stops before the last cell: five cells give tasks at 1, 2 and 3.
    // Written as a sum because size() - 1 would wrap for an empty list.
    for (std::size_t column = 1; column + 1 < cells.size(); ++column)
        missions.push_back(ParseTask(cells[column], column));
    return missions;
}

Mission DailyMissionsParser::ParseTask(const std::string& cell, std::size_t column) {
    const std::vector<std::string> parts = Parts(cell, column);
    Mission mission;
    mission.currencyId = Number(parts, 0, column);
    mission.finishValue = Number(parts, 1, column);
    // The target is appended as its text: "0.3.Win levels x.1.2.Skins" gives the name "Win levels
    // x3", finishValue 3, rewardCount 1 and productId 2.
    mission.currentMissionName = parts[2] + parts[1];
    mission.rewardCount = Number(parts, 3, column);
    mission.productId = Number(parts, 4, column);
    mission.groupId = std::string(Trimmed(parts[5]));
    return mission;
}

std::vector<std::string> DailyMissionsParser::Parts(const std::string& cell, std::size_t column) const {
    std::vector<std::string> parts = Split(cell, PartSeparator);
    // Further parts are accepted and not read. A dot inside the task's text therefore shifts every
    // part after it.
    if (parts.size() < MinParts) {
        throw DailyMissionsTableError(Where(column) + ": '" + cell + "' has " + std::to_string(parts.size()) +
                                      " parts separated by '.', at least " + std::to_string(MinParts) +
                                      " are needed");
    }
    return parts;
}

int DailyMissionsParser::Number(const std::vector<std::string>& parts, std::size_t part,
                                std::size_t column) const {
    int value = 0;
    if (!ParseInt(parts[part], value)) {
        throw DailyMissionsTableError(Where(column) + ", part " + std::to_string(part + 1) + ": '" +
                                      parts[part] + "' is not a whole number");
    }
    return value;
}

std::string DailyMissionsParser::Where(std::size_t column) const {
    // Columns are counted from 0 in the code and from 1 in messages, so PrizeCell 4 is reported as
    // column 5.
    return "Daily missions table, line " + std::to_string(_line) + ", column " + std::to_string(column + 1);
}

}  // namespace Packages::Scripts::Runtime::DailyMissions
