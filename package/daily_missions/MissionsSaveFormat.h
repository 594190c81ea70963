#pragma once
// The missions cycle as an MS-NRBF object graph, as .NET's binary formatter writes these
// classes: a MissionsForDayContainer record holding numberMissionsDay and the missionsForDay
// array of MissionsForDay records, each day with its fields in declaration order and its
// tasks in a generic List`1 of Mission. The classes are written in the namespace
// Packages.Scripts.Runtime.DailyMissions of the library Breezeway.Package. Reading matches
// classes by the name after the last "." and members by name, so a save written under
// another namespace or library reads too; a member that is missing or of another type is a
// bw::nrbf::GraphError, and so is a current-day index outside the days.

#include <string_view>

#include "package/core/NrbfClass.h"
#include "package/daily_missions/Mission.h"
#include "package/daily_missions/MissionsForDay.h"
#include "package/daily_missions/MissionsForDayContainer.h"
#include "platform/storage/nrbf/Graph.h"

namespace Packages::Scripts::Runtime::DailyMissions {

class MissionsSaveFormat {
  public:
    MissionsSaveFormat() = delete;

    static constexpr std::string_view Namespace = "Packages.Scripts.Runtime.DailyMissions";
    static constexpr std::string_view Library =
        "Breezeway.Package, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";
    static constexpr std::string_view MissionClass = "Mission";
    static constexpr std::string_view DayClass = "MissionsForDay";
    static constexpr std::string_view ContainerClass = "MissionsForDayContainer";

    static bw::nrbf::NodeRef Write(const Mission& mission, bw::nrbf::Graph& graph);
    static bw::nrbf::NodeRef Write(const MissionsForDay& day, bw::nrbf::Graph& graph);
    static bw::nrbf::NodeRef Write(const MissionsForDayContainer& container, bw::nrbf::Graph& graph);

    static Mission ReadMission(const bw::nrbf::Graph& graph, const bw::nrbf::Value& value);
    static MissionsForDay ReadDay(const bw::nrbf::Graph& graph, const bw::nrbf::Value& value);
    static MissionsForDayContainer ReadContainer(const bw::nrbf::Graph& graph, bw::nrbf::NodeRef node);
};

}  // namespace Packages::Scripts::Runtime::DailyMissions

namespace Packages::Scripts::Runtime::ScreenUtils {

template <>
struct NrbfClass<DailyMissions::MissionsForDayContainer> {
    static constexpr std::string_view ClassName = DailyMissions::MissionsSaveFormat::ContainerClass;
    static bw::nrbf::NodeRef ToGraph(const DailyMissions::MissionsForDayContainer& container,
                                     bw::nrbf::Graph& graph) {
        return DailyMissions::MissionsSaveFormat::Write(container, graph);
    }
    static DailyMissions::MissionsForDayContainer FromGraph(const bw::nrbf::Graph& graph,
                                                            bw::nrbf::NodeRef node) {
        return DailyMissions::MissionsSaveFormat::ReadContainer(graph, node);
    }
};

}  // namespace Packages::Scripts::Runtime::ScreenUtils
