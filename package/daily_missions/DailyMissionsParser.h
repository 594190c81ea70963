#pragma once
// Builds the missions cycle from the designer's table, a tab-separated text as a spreadsheet
// exports it: rows split at line feeds, the first a header; each further row one day, split
// at tabs into the day label, the tasks (columns 2 .. second to last) and the main prize
// (column 5); each task and prize split at "." into at least six parts:
//
//     kind.target.text.rewardCount.productId.group     (a task: "0.3.Win levels x.1.2.Skins")
//     kind.-.-.rewardCount.productId.group             (the prize; parts 2 and 3 are not read)
//
// Numbers may carry a sign and surrounding white space; a task's group is trimmed, the
// prize's is taken as it stands. A row with fewer than five columns (an empty last row
// among them), a cell with fewer than six parts or a malformed number stops the parse with a
// DailyMissionsTableError, and the container is left as it was. So does a table without day
// rows (an empty cycle has no current day to play) or with more than MaxDays of them.

#include <string>
#include <string_view>
#include <vector>

#include "package/daily_missions/Mission.h"
#include "package/daily_missions/MissionsForDay.h"
#include "package/daily_missions/MissionsForDayContainer.h"

namespace Packages::Scripts::Runtime::DailyMissions {

class MissionsContainerMono;

class DailyMissionsParser {
  public:
    static constexpr char RowSeparator = '\n';
    static constexpr char CellSeparator = '\t';
    static constexpr char PartSeparator = '.';
    static constexpr std::size_t MinCells = 5;
    static constexpr std::size_t MinParts = 6;
    static constexpr std::size_t PrizeCell = 4;
    // A cycle of nearly three years; the standard table has seven days.
    static constexpr std::size_t MaxDays = 1000;

    DailyMissionsParser(MissionsContainerMono& container, std::string table);

    // Parses every day row and makes them the container's cycle.
    void FieldContainer();
    // Parses one day row and adds it to the days parsed so far.
    void CompleteDailyMission(const std::string& dayMission);
    // The tasks of a row split into its cells.
    std::vector<Mission> FillMissionsList(const std::vector<std::string>& cells);

    const std::vector<MissionsForDay>& MissionsForDays() const { return _missionsForDaysList; }

    // The table's days without a container (tools and checks of the shipped table).
    static std::vector<MissionsForDay> ParseTable(std::string_view table);

  private:
    explicit DailyMissionsParser(std::string table) : _table(std::move(table)) {}
    void ParseRows();
    Mission ParseTask(const std::string& cell, std::size_t column);
    int Number(const std::vector<std::string>& parts, std::size_t part, std::size_t column) const;
    std::vector<std::string> Parts(const std::string& cell, std::size_t column) const;
    std::string Where(std::size_t column) const;

    MissionsContainerMono* _containerMono = nullptr;
    std::string _table;
    MissionsForDayContainer* _missionsForDayContainer = nullptr;
    std::vector<MissionsForDay> _missionsForDaysList;
    // 1-based line of the row being parsed, for messages.
    std::size_t _line = 0;
};

}  // namespace Packages::Scripts::Runtime::DailyMissions
