/*
 * Walks a model's JSON tree and returns a rebuilt copy, stopping with a CatalogueError at the
 * first thing it does not accept. Checked starts a Walk, whose Node calls itself for children and
 * Components for component lists; Components passes field values to CheckNumbers. The path to the
 * current place travels along as `where`, and the depth is handed down through all three. The copy
 * differs from the input only by the optional components left out.
 */
#include "app/catalogue/ModelTreeCheck.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include <nlohmann/json.hpp>

#include "app/catalogue/CatalogueError.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Layers.h"

namespace app {
namespace {

using nlohmann::json;

bool Contains(const std::vector<std::string_view>& list, std::string_view name) {
    return std::find(list.begin(), list.end(), name) != list.end();
}

// Marked noreturn because the callers carry straight on after a failed check, for example reading
// a value whose kind has just been tested.
[[noreturn]] void FailModelCheck(const std::string& where, const std::string& problem) {
    throw CatalogueError(where + ": " + problem);
}

// A short quote of a value for a message.
std::string Show(const json& j) {
    // Texts over 60 bytes are cut to 57 plus three dots, so the quote is at most 60 long.
    std::string text = j.dump();
    if (text.size() > 60) text = text.substr(0, 57) + "...";
    return text;
}

bool IsFloat(const json& j) {
    if (!j.is_number()) return false;
    // Integers need no range test: the largest 64-bit one is about 1.8e19, far below FLT_MAX at
    // about 3.4e38. A double such as 1e39 is finite but fails the test below.
    if (!j.is_number_float()) return true;
    const double v = j.get<double>();
    return std::isfinite(v) && std::fabs(v) <= FLT_MAX;
}

void CheckVector(const json& j, const std::string& where, bool scalarAllowed) {
    // Only "scale" allows a single number: "scale": 2 passes here, while "position": 2 falls
    // through to the list test and fails.
    if (scalarAllowed && j.is_number()) {
        if (!IsFloat(j)) FailModelCheck(where, "the number is out of range");
        return;
    }
    if (!j.is_array() || j.size() != 3 || !std::all_of(j.begin(), j.end(), IsFloat)) {
        FailModelCheck(where, "three numbers were expected, not " + Show(j));
    }
}

// One Walk serves one model: the object count runs over the whole tree, not per branch.
class Walk {
  public:
    Walk(const bw::ComponentRegistry& registry, std::vector<std::string>& dropped)
        : _registry(registry), _dropped(dropped) {}

    json Node(const json& node, const std::string& where, int depth) {
        // The root is at depth 0, so depth 24 is still accepted and 25 is not. Testing before
        // going further down bounds the recursion, whatever the file holds.
        if (depth > ModelTreeCheck::MaxDepth) FailModelCheck(where, "the model nests deeper than the limit");
        // The count rises before the comparison, so object 2048 passes and the next one stops the
        // walk before its children are visited.
        if (++_objects > ModelTreeCheck::MaxObjects)
            FailModelCheck(where, "the model has more objects than the limit");
        if (!node.is_object()) FailModelCheck(where, "an object was expected, not " + Show(node));
        json out = json::object();
        for (const auto& [key, value] : node.items()) {
            const std::string at = where + "." + key;
            if (key == "name" || key == "tag") {
                if (!value.is_string()) FailModelCheck(at, "a text was expected");
                out[key] = value;
            } else if (key == "layer") {
                const bool named =
                    value.is_string() && bw::Layers::NameToLayer(value.get<std::string>()) >= 0;
                // An unsigned value too large for int64 turns negative in the conversion and so
                // fails the lower bound.
                const bool numbered = value.is_number_integer() && value.get<std::int64_t>() >= 0 &&
                                      value.get<std::int64_t>() < bw::Layers::Count;
                if (!named && !numbered)
                    FailModelCheck(at, "a layer name or a number from 0 to 31 was expected");
                out[key] = value;
            } else if (key == "active") {
                if (!value.is_boolean()) FailModelCheck(at, "true or false was expected");
                out[key] = value;
            } else if (key == "position" || key == "rotation" || key == "scale") {
                CheckVector(value, at, key == "scale");
                out[key] = value;
            } else if (key == "components") {
                out[key] = Components(value, at, depth);
            } else if (key == "children") {
                if (!value.is_array()) FailModelCheck(at, "a list was expected");
                json children = json::array();
                for (std::size_t i = 0; i < value.size(); ++i) {
                    const json& child = value[i];
                    // The path uses the child's name when it has one and its index otherwise, as
                    // in "Model/Body" or "Model/2". The checks run in this order because
                    // operator[] on a const json needs the key to exist; a child that is not an
                    // object is rejected by Node itself.
                    const std::string name =
                        child.is_object() && child.contains("name") && child["name"].is_string()
                            ? child["name"].get<std::string>()
                            : std::to_string(i);
                    children.push_back(Node(child, where + "/" + name, depth + 1));
                }
                out[key] = std::move(children);
            } else {
                FailModelCheck(at, "a model object has no such key");
            }
        }
        return out;
    }

  private:
    json Components(const json& list, const std::string& where, int depth) {
        if (!list.is_array()) FailModelCheck(where, "a list was expected");
        json out = json::array();
        for (std::size_t i = 0; i < list.size(); ++i) {
            const json& component = list[i];
            const std::string at = where + "[" + std::to_string(i) + "]";
            if (!component.is_object()) FailModelCheck(at, "a component record was expected");
            for (const auto& [key, value] : component.items()) {
                if (key != "type" && key != "fields")
                    FailModelCheck(at + "." + key, "a component has no such key");
            }
            const auto type = component.find("type");
            if (type == component.end() || !type->is_string())
                FailModelCheck(at, "the component's type name is missing");
            const std::string name = type->get<std::string>();
            // The allowed list is tested before the registry, so registering a type is not enough
            // to let a model use it.
            if (!Contains(ModelTreeCheck::AllowedTypes(), name)) {
                FailModelCheck(at, "component type '" + name + "' is not one a product model may carry");
            }
            if (const auto fields = component.find("fields"); fields != component.end()) {
                if (!fields->is_object()) FailModelCheck(at + ".fields", "a record was expected");
                // Fields continue from the node's own depth instead of starting at 0: on a node at
                // depth 20, field values may sit at most four levels below the record.
                ModelTreeCheck::CheckNumbers(*fields, at + ".fields", depth);
            }
            // This comes after the field checks, so an optional component with bad numbers fails
            // even when it would have been dropped.
            if (!_registry.Has(name)) {
                if (!Contains(ModelTreeCheck::OptionalTypes(), name)) {
                    FailModelCheck(at, "component type '" + name + "' is not registered");
                }
                // The list belongs to the caller and may already hold names from earlier models,
                // hence the search before adding.
                if (std::find(_dropped.begin(), _dropped.end(), name) == _dropped.end())
                    _dropped.push_back(name);
                continue;
            }
            out.push_back(component);
        }
        return out;
    }

    const bw::ComponentRegistry& _registry;
    std::vector<std::string>& _dropped;
    int _objects = 0;
};

}  // namespace

const std::vector<std::string_view>& ModelTreeCheck::AllowedTypes() {
    static const std::vector<std::string_view> types = {"MeshRenderer", "SkinnedMesh",    "UiRect",
                                                        "Text",         DiamondPrizeType, BladeTransformType};
    return types;
}

// Every name here has to be in AllowedTypes too; otherwise the earlier test rejects it before
// dropping is considered.
const std::vector<std::string_view>& ModelTreeCheck::OptionalTypes() {
    static const std::vector<std::string_view> types = {DiamondPrizeType, BladeTransformType};
    return types;
}

json ModelTreeCheck::Checked(const json& tree, const bw::ComponentRegistry& registry,
                             const std::string& where, std::vector<std::string>& dropped) {
    Walk walk(registry, dropped);
    return walk.Node(tree, where, 0);
}

void ModelTreeCheck::CheckNumbers(const json& value, const std::string& where, int depth) {
    if (depth > MaxDepth) FailModelCheck(where, "the value nests deeper than the limit");
    if (value.is_number()) {
        if (!IsFloat(value)) FailModelCheck(where, "the number " + Show(value) + " is out of range");
    } else if (value.is_structured()) {
        // Iterating an object gives its values without their keys, so the error names the
        // enclosing record and quotes the number. Texts, booleans and nulls pass unchecked.
        for (const json& item : value)
            CheckNumbers(item, where, depth + 1);
    }
}

}  // namespace app
