#pragma once
// How a C++ type is saved as a class of an MS-NRBF object graph. A saved type specialises
// NrbfClass with the .NET class name it is stored under and the two conversions:
//
//     template <>
//     struct NrbfClass<Mission> {
//         static constexpr std::string_view ClassName = "Mission";
//         static bw::nrbf::NodeRef ToGraph(const Mission& mission, bw::nrbf::Graph& graph) {
//             return graph.MakeClass("Mission", "Assembly-CSharp",
//                                    {{"id", mission.id}, {"title", graph.MakeString(mission.title)}});
//         }
//         static Mission FromGraph(const bw::nrbf::Graph& graph, bw::nrbf::NodeRef node) {
//             const auto& c = graph.ClassAt(node);
//             return {c.Get<std::int32_t>("id"), graph.TextOf(c.Get("title")).value_or("")};
//         }
//     };
//
// FromGraph may throw bw::nrbf::GraphError for a member that is missing or of another type.

#include <concepts>
#include <string_view>

#include "platform/storage/nrbf/Graph.h"

namespace Packages::Scripts::Runtime::ScreenUtils {

template <class T>
struct NrbfClass;

template <class T>
concept NrbfSaved = requires(const T& value, bw::nrbf::Graph& graph, const bw::nrbf::Graph& readGraph,
                             bw::nrbf::NodeRef node) {
    { NrbfClass<T>::ClassName } -> std::convertible_to<std::string_view>;
    { NrbfClass<T>::ToGraph(value, graph) } -> std::same_as<bw::nrbf::NodeRef>;
    { NrbfClass<T>::FromGraph(readGraph, node) } -> std::same_as<T>;
};

}  // namespace Packages::Scripts::Runtime::ScreenUtils
