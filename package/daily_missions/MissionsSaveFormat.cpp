/*
 * Turns a missions cycle into a graph of records and back. Each Write first makes what its record
 * refers to (strings, tasks, days) and then joins the parts into one record laid out by the
 * matching shape function. The readers go the other way, from the container down, checking the
 * class of each record and fetching its members by name. A new member therefore needs three edits
 * that agree: the shape, the value at the same position in Write, and the reader.
 */
#include "package/daily_missions/MissionsSaveFormat.h"

#include <string>
#include <utility>
#include <vector>

#include "platform/storage/nrbf/GraphError.h"
#include "platform/storage/nrbf/TypeNames.h"

namespace Packages::Scripts::Runtime::DailyMissions {
namespace {

namespace nrbf = bw::nrbf;
using nrbf::PrimitiveType;
using nrbf::TypeInfo;

// Joins the parts with a dot, so "Mission" becomes
// "Packages.Scripts.Runtime.DailyMissions.Mission". Shapes and member types both take their names
// from here, which keeps a record and the types that mention it in agreement.
std::string FullName(std::string_view className) {
    return std::string(MissionsSaveFormat::Namespace) + "." + std::string(className);
}

TypeInfo ClassType(std::string_view className) {
    return TypeInfo::Class(FullName(className), std::string(MissionsSaveFormat::Library));
}

TypeInfo Int32() {
    return TypeInfo::Primitive(PrimitiveType::Int32);
}
TypeInfo Int64() {
    return TypeInfo::Primitive(PrimitiveType::Int64);
}
TypeInfo Boolean() {
    return TypeInfo::Primitive(PrimitiveType::Boolean);
}

// The order must match the values in Write(const Mission&), which carry no names. If currencyId
// and finishValue were swapped in one place alone, each would be stored under the other's name,
// and the types would not show it, as both are Int32. The shape is built on the first call and
// then reused.
const nrbf::ClassShape& MissionShape() {
    static const nrbf::ClassShape shape{FullName(MissionsSaveFormat::MissionClass),
                                        std::string(MissionsSaveFormat::Library),
                                        {{"currentMissionName", TypeInfo::String()},
                                         {"currencyId", Int32()},
                                         {"finishValue", Int32()},
                                         {"currentValue", Int32()},
                                         {"productId", Int32()},
                                         {"rewardCount", Int32()},
                                         {"isTaken", Boolean()},
                                         {"isComplete", Boolean()},
                                         {"groupId", TypeInfo::String()}}};
    return shape;
}

// Twelve members, paired by position with the twelve values in Write(const MissionsForDay&).
// dateStart is the one Int64 here, and ReadDay asks for it as std::int64_t to match.
const nrbf::ClassShape& DayShape() {
    static const nrbf::ClassShape shape{
        FullName(MissionsSaveFormat::DayClass),
        std::string(MissionsSaveFormat::Library),
        {{"currentMissionName", TypeInfo::String()},
         {"dateStart", Int64()},
         {"umberAwardsReceived", Int32()},
         {"firstShow", Boolean()},
         {"firstShowing", Boolean()},
         {"missionsList",
          TypeInfo::SystemClass(nrbf::TypeNames::ListName(ClassType(MissionsSaveFormat::MissionClass)))},
         {"productId", Int32()},
         {"isTaken", Boolean()},
         {"rewardCount", Int32()},
         {"currencyId", Int32()},
         {"groupId", TypeInfo::String()},
         {"isComplete", Boolean()}}};
    return shape;
}

// The days form a plain array, hence the "[]" after the class name, while the tasks of a day form
// a system list. That is why Write uses MakeArray for one and MakeList for the other.
const nrbf::ClassShape& ContainerShape() {
    static const nrbf::ClassShape shape{
        FullName(MissionsSaveFormat::ContainerClass),
        std::string(MissionsSaveFormat::Library),
        {{"numberMissionsDay", Int32()},
         {"missionsForDay", TypeInfo::Class(FullName(MissionsSaveFormat::DayClass) + "[]",
                                            std::string(MissionsSaveFormat::Library))}}};
    return shape;
}

// The class of a value, checked to be the wanted one by its name after the last ".".
const nrbf::ClassNode& ClassNamed(const nrbf::Graph& graph, const nrbf::Value& value,
                                  std::string_view wanted) {
    const nrbf::ClassNode& node = graph.ClassOf(value);
    if (!node.NameMatches(wanted)) {
        throw nrbf::GraphError("expected a " + std::string(wanted) + " object, found one of class " +
                               node.name);
    }
    return node;
}

// A string member; a null string reads as empty, as the game treats both alike.
std::string Text(const nrbf::Graph& graph, const nrbf::ClassNode& node, std::string_view member) {
    return graph.TextOf(node.Get(member)).value_or(std::string());
}

}  // namespace

// Values in braces are evaluated left to right, so the label string is made before the group
// string, in member order.
nrbf::NodeRef MissionsSaveFormat::Write(const Mission& mission, nrbf::Graph& graph) {
    return graph.MakeClass(MissionShape(),
                           {graph.MakeString(mission.currentMissionName), mission.currencyId,
                            mission.finishValue, mission.currentValue, mission.productId, mission.rewardCount,
                            mission.isTaken, mission.isComplete, graph.MakeString(mission.groupId)});
}

nrbf::NodeRef MissionsSaveFormat::Write(const MissionsForDay& day, nrbf::Graph& graph) {
    // Strings and the list are made in member order, as the formatter meets them.
    const nrbf::NodeRef label = graph.MakeString(day.currentMissionName);
    std::vector<nrbf::Value> missions;
    missions.reserve(day.missionsList.size());
    for (const Mission& mission : day.missionsList)
        missions.emplace_back(Write(mission, graph));
    // The element type is passed explicitly, so a day without tasks still gets a list of Mission
    // rather than a null.
    const nrbf::NodeRef list = graph.MakeList(ClassType(MissionClass), std::move(missions));
    // Made after the list because groupId follows missionsList in the shape; moving it up would
    // change the order in which objects enter the graph.
    const nrbf::NodeRef group = graph.MakeString(day.groupId);
    return graph.MakeClass(
        DayShape(), {label, day.dateStart, day.umberAwardsReceived, day.firstShow, day.firstShowing, list,
                     day.productId, day.isTaken, day.rewardCount, day.currencyId, group, day.isComplete});
}

nrbf::NodeRef MissionsSaveFormat::Write(const MissionsForDayContainer& container, nrbf::Graph& graph) {
    std::vector<nrbf::Value> days;
    days.reserve(container.missionsForDay.size());
    for (const MissionsForDay& day : container.missionsForDay)
        days.emplace_back(Write(day, graph));
    const nrbf::NodeRef array = graph.MakeArray(ClassType(DayClass), std::move(days));
    return graph.MakeClass(ContainerShape(), {container.numberMissionsDay, array});
}

// Members are found by name, so these lines may stand in any order, unlike the values in Write.
// The type asked for must still be the one the shape declares.
Mission MissionsSaveFormat::ReadMission(const nrbf::Graph& graph, const nrbf::Value& value) {
    const nrbf::ClassNode& node = ClassNamed(graph, value, MissionClass);
    Mission mission;
    mission.currentMissionName = Text(graph, node, "currentMissionName");
    mission.currencyId = node.Get<std::int32_t>("currencyId");
    mission.finishValue = node.Get<std::int32_t>("finishValue");
    mission.currentValue = node.Get<std::int32_t>("currentValue");
    mission.productId = node.Get<std::int32_t>("productId");
    mission.rewardCount = node.Get<std::int32_t>("rewardCount");
    mission.isTaken = node.Get<bool>("isTaken");
    mission.isComplete = node.Get<bool>("isComplete");
    mission.groupId = Text(graph, node, "groupId");
    return mission;
}

MissionsForDay MissionsSaveFormat::ReadDay(const nrbf::Graph& graph, const nrbf::Value& value) {
    const nrbf::ClassNode& node = ClassNamed(graph, value, DayClass);
    MissionsForDay day;
    day.currentMissionName = Text(graph, node, "currentMissionName");
    day.dateStart = node.Get<std::int64_t>("dateStart");
    day.umberAwardsReceived = node.Get<std::int32_t>("umberAwardsReceived");
    day.firstShow = node.Get<bool>("firstShow");
    day.firstShowing = node.Get<bool>("firstShowing");
    // A null list reads as a day without tasks. Otherwise the items keep their stored order, and
    // each must be a Mission record, so one wrong item stops the whole read.
    const nrbf::Value& list = node.Get("missionsList");
    if (!list.IsNull()) {
        for (const nrbf::Value& item : graph.ListItems(list))
            day.missionsList.push_back(ReadMission(graph, item));
    }
    day.productId = node.Get<std::int32_t>("productId");
    day.isTaken = node.Get<bool>("isTaken");
    day.rewardCount = node.Get<std::int32_t>("rewardCount");
    day.currencyId = node.Get<std::int32_t>("currencyId");
    day.groupId = Text(graph, node, "groupId");
    day.isComplete = node.Get<bool>("isComplete");
    return day;
}

MissionsForDayContainer MissionsSaveFormat::ReadContainer(const nrbf::Graph& graph, nrbf::NodeRef node) {
    const nrbf::ClassNode& root = ClassNamed(graph, nrbf::Value(node), ContainerClass);
    MissionsForDayContainer container;
    container.numberMissionsDay = root.Get<std::int32_t>("numberMissionsDay");
    // A null array leaves the container without days, which the check below then refuses whatever
    // the index is.
    const nrbf::Value& days = root.Get("missionsForDay");
    if (!days.IsNull()) {
        for (const nrbf::Value& day : graph.ArrayOf(days).elements)
            container.missionsForDay.push_back(ReadDay(graph, day));
    }
    // A save always has a current day; anything else was damaged.
    if (container.numberMissionsDay < 0 ||
        static_cast<std::size_t>(container.numberMissionsDay) >= container.missionsForDay.size()) {
        // With three days saved, indexes 0 to 2 pass, while 3 or -1 ends here. Without this check
        // the trouble would surface later, as a MissionsForDayError from CurrentMissionsForDay.
        throw nrbf::GraphError("numberMissionsDay " + std::to_string(container.numberMissionsDay) +
                               " names no day of the " + std::to_string(container.missionsForDay.size()) +
                               " days saved");
    }
    return container;
}

}  // namespace Packages::Scripts::Runtime::DailyMissions
