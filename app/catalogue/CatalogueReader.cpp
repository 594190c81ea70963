/*
 * Turns catalogue JSON into a Catalogue, refusing the whole of it at the first problem.
 * ReadCatalogueFile loads and parses the text, then ReadCatalogue makes sure the component types
 * and assets that models refer to are registered, and hands the data to a Reader. The Reader takes
 * the groups first, because each product is checked against them. Errors gather their place on the
 * way out: the helpers name the record and key, and ReadCatalogue puts the source in front.
 */
#include "app/catalogue/CatalogueReader.h"

#include <algorithm>
#include <climits>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "app/catalogue/CatalogueAssets.h"
#include "app/catalogue/CatalogueError.h"
#include "app/catalogue/ModelTreeCheck.h"
#include "package/store/Product.h"
#include "package/store/RegisterStoreTypes.h"
#include "platform/core/AssetLibrary.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Log.h"
#include "platform/render/RenderTypes.h"
#include "platform/storage/ObjectTreeJson.h"
#include "platform/ui/RegisterUiTypes.h"

namespace app {
namespace {

using nlohmann::json;
using Packages::Scripts::Runtime::Store::Product;

// Marked noreturn because callers rely on it: they use a pointer straight after the check that
// fails on null.
[[noreturn]] void Fail(const std::string& where, const std::string& problem) {
    throw CatalogueError(where + ": " + problem);
}

// Without this a misspelt optional key would pass unnoticed: "actve" would simply leave the
// product inactive.
void CheckKeys(const json& record, std::initializer_list<const char*> allowed, const std::string& where) {
    for (const auto& item : record.items()) {
        const std::string& key = item.key();
        if (std::none_of(allowed.begin(), allowed.end(), [&](const char* a) { return key == a; })) {
            Fail(where, "unknown key '" + key + "'");
        }
    }
}

// Returns a pointer into the record, valid only while the record lives and is unchanged. A key
// holding null is found, unlike a missing one, so the type checks of the callers refuse it.
const json* Find(const json& record, const char* key) {
    const auto it = record.find(key);
    return it == record.end() ? nullptr : &*it;
}

std::string Name(const json& record, const char* key, const std::string& where) {
    const json* j = Find(record, key);
    if (!j) Fail(where, "'" + std::string(key) + "' is missing");
    if (!j->is_string() || j->get<std::string>().empty())
        Fail(where, "'" + std::string(key) + "' must be a text");
    return j->get<std::string>();
}

// A missing optional value gives 0 without being compared with min. Numbers written with a
// fraction, even 5.0, are refused because JSON keeps them as floating point.
int Int32(const json& record, const char* key, const std::string& where, bool required, std::int64_t min) {
    const json* j = Find(record, key);
    if (!j) {
        if (required) Fail(where, "'" + std::string(key) + "' is missing");
        return 0;
    }
    // Unsigned values are compared as unsigned: 18446744073709551615 read as a signed number would
    // turn into -1 and could pass as an id. The test also has to come before the cast to int,
    // which would otherwise cut 3000000000 down to a wrong value.
    const bool fits = j->is_number_unsigned() ? j->get<std::uint64_t>() <= static_cast<std::uint64_t>(INT_MAX)
                                              : j->is_number_integer() && j->get<std::int64_t>() >= INT_MIN &&
                                                    j->get<std::int64_t>() <= INT_MAX;
    if (!fits || (j->get<std::int64_t>() < min)) {
        Fail(where, "'" + std::string(key) + "' must be a whole number from " + std::to_string(min) + " to " +
                        std::to_string(INT_MAX));
    }
    return static_cast<int>(j->get<std::int64_t>());
}

// Missing means false; null, 0 or "true" in quotes is an error.
bool Flag(const json& record, const char* key, const std::string& where) {
    const json* j = Find(record, key);
    if (!j) return false;
    if (!j->is_boolean()) Fail(where, "'" + std::string(key) + "' must be true or false");
    return j->get<bool>();
}

// A missing vector is all zeros, and that goes for scale as well as for position and rotation.
bw::Vec3 Vector(const json& record, const char* key, const std::string& where) {
    const json* j = Find(record, key);
    if (!j) return {0, 0, 0};
    if (!j->is_array() || j->size() != 3) Fail(where, "'" + std::string(key) + "' must be three numbers");
    ModelTreeCheck::CheckNumbers(*j, where + "." + key);
    for (const json& n : *j) {
        if (!n.is_number()) Fail(where, "'" + std::string(key) + "' must be three numbers");
    }
    return {(*j)[0].get<float>(), (*j)[1].get<float>(), (*j)[2].get<float>()};
}

// Returns a reference into the data, so nothing is copied. An empty list is accepted.
const json& List(const json& data, const char* key) {
    const json* j = Find(data, key);
    if (!j) Fail(key, "the list is missing");
    if (!j->is_array()) Fail(key, "a list was expected");
    return *j;
}

CatalogueGroup ReadGroup(const json& record, const std::string& where) {
    if (!record.is_object()) Fail(where, "a group record was expected");
    CheckKeys(record, {"id", "title", "startCost", "costStep", "maxCost"}, where);
    CatalogueGroup group;
    group.id = Name(record, "id", where);
    if (const json* title = Find(record, "title")) {
        if (!title->is_string()) Fail(where, "'title' must be a text");
        // Set only when the key is there, so an absent title stays distinct from an empty one.
        group.title = title->get<std::string>();
    }
    group.startCost = Int32(record, "startCost", where, true, 0);
    group.costStep = Int32(record, "costStep", where, true, 0);
    group.maxCost = Int32(record, "maxCost", where, true, 0);
    return group;
}

// Reads one catalogue. The registry and library are borrowed from the caller, and _dropped gathers
// over all models so that Read can report it once at the end.
class Reader {
  public:
    Reader(bw::ComponentRegistry& components, bw::AssetLibrary& assets)
        : _components(components), _assets(assets) {}

    Catalogue Read(const json& data) {
        if (!data.is_object())
            Fail("catalogue", "a JSON object with \"groups\" and \"products\" was expected");
        CheckKeys(data, {"groups", "products"}, "catalogue");

        // The map serves lookups by id but sorts its keys, so listedOrder keeps the order of the
        // file for the check on unused groups.
        std::map<std::string, CatalogueGroup> groups;
        std::vector<std::string> listedOrder;
        const json& groupList = List(data, "groups");
        for (std::size_t i = 0; i < groupList.size(); ++i) {
            CatalogueGroup group = ReadGroup(groupList[i], "groups[" + std::to_string(i) + "]");
            if (groups.count(group.id))
                Fail("groups[" + std::to_string(i) + "]", "group '" + group.id + "' is listed twice");
            listedOrder.push_back(group.id);
            groups.emplace(group.id, std::move(group));
        }

        Catalogue catalogue;
        std::set<std::string> names;
        std::map<std::int32_t, std::string> ids;
        // Maps a product type to the name of the product that starts active in it, which limits
        // each type to one and lets the error name the other.
        std::map<std::string, std::string> activeOfType;
        const json& productList = List(data, "products");
        for (std::size_t i = 0; i < productList.size(); ++i) {
            std::string where = "products[" + std::to_string(i) + "]";
            const json& record = productList[i];
            if (!record.is_object()) Fail(where, "a product record was expected");
            // Read before the keys are checked, so that later errors can say "products[3] 'Hat'"
            // and not just the index.
            const std::string name = Name(record, "name", where);
            where += " '" + name + "'";
            CheckKeys(
                record,
                {"name", "id", "type", "group", "bought", "active", "position", "rotation", "scale", "model"},
                where);
            if (!names.insert(name).second) Fail(where, "another product has the same name");

            Product::Values values;
            values.id = Int32(record, "id", where, true, INT_MIN);
            values.typeId = Name(record, "type", where);
            values.groupId = Name(record, "group", where);
            values.position = Vector(record, "position", where);
            values.rotation = Vector(record, "rotation", where);
            values.scale = Vector(record, "scale", where);
            // When the id is taken, emplace leaves the map alone and returns the existing entry,
            // whose name goes into the message.
            if (const auto [it, added] = ids.emplace(values.id, name); !added) {
                Fail(where, "id " + std::to_string(values.id) + " is already the id of '" + it->second + "'");
            }
            const auto group = groups.find(values.groupId);
            if (group == groups.end())
                Fail(where, "group '" + values.groupId + "' is not in the groups list");
            // Copies a group over the first time a product names it. With groups A and B listed,
            // and products in B, A, B, the catalogue holds B and then A.
            if (std::none_of(catalogue.groups.begin(), catalogue.groups.end(),
                             [&](const CatalogueGroup& g) { return g.id == values.groupId; })) {
                catalogue.groups.push_back(group->second);
            }

            CatalogueEntry entry;
            entry.bought = Flag(record, "bought", where);
            entry.active = Flag(record, "active", where);
            if (entry.active && !entry.bought) Fail(where, "a product that starts active must start bought");
            if (entry.active) {
                const auto [it, added] = activeOfType.emplace(values.typeId, name);
                if (!added) Fail(where, "'" + it->second + "' already starts as the active " + values.typeId);
            }
            // A model of null is treated like a missing one, and object3D is left untouched.
            if (const json* model = Find(record, "model"); model && !model->is_null()) {
                values.object3D = Model(*model, where + ".model");
            }
            // The values are moved away here, so every check that reads them has to come earlier.
            entry.product = std::make_shared<Product>(name, std::move(values));
            catalogue.entries.push_back(std::move(entry));
        }
        // A group without products would never reach catalogue.groups and would vanish silently,
        // so it is an error. Going through listedOrder names the first such group in the file.
        for (const std::string& id : listedOrder) {
            if (std::none_of(catalogue.groups.begin(), catalogue.groups.end(),
                             [&](const CatalogueGroup& g) { return g.id == id; })) {
                Fail("groups", "group '" + id + "' has no products");
            }
        }
        // Reached only when the whole catalogue was accepted; a refused one logs none of this.
        for (const std::string& type : _dropped) {
            bw::Log::Info("Catalogue: product models are built without " + type +
                          ", which is not registered");
        }
        return catalogue;
    }

  private:
    std::shared_ptr<bw::Template> Model(const json& tree, const std::string& where) {
        // The order matters: on a const object, reading a key that is not there is undefined, so
        // contains has to come before tree["name"].
        if (!tree.is_object() || !tree.contains("name") || !tree["name"].is_string() ||
            tree["name"].get<std::string>().empty()) {
            Fail(where, "a model is an object tree whose root has a name");
        }
        const json checked = ModelTreeCheck::Checked(tree, _components, where, _dropped);
        // Whatever the loader throws becomes a CatalogueError that carries the model's place. The
        // check above stays outside, so its own errors are not wrapped a second time.
        try {
            return bw::ObjectTreeJson::LoadTemplate(checked, {&_components, &_assets});
        } catch (const std::exception& error) {
            Fail(where, error.what());
        }
    }

    bw::ComponentRegistry& _components;
    bw::AssetLibrary& _assets;
    std::vector<std::string> _dropped;
};

}  // namespace

Catalogue ReadCatalogue(const json& data, const CatalogueContext& context, const std::string& source) {
    // A context without a registry or library means the global ones, which the registrations below
    // then change for the whole program.
    bw::ComponentRegistry& components =
        context.components ? *context.components : bw::ComponentRegistry::Global();
    bw::AssetLibrary& assets = context.assets ? *context.assets : bw::AssetLibrary::Global();
    // Has to happen before reading, as models are loaded against this registry and library. One
    // type stands for each set, so a registry that already has MeshRenderer or Text is not given
    // that set again. What is added stays even if the read fails.
    if (!components.Has("MeshRenderer")) bw::RegisterRenderTypes(components);
    if (!components.Has("Text")) bw::RegisterUiTypes(components);
    if (!HasCatalogueAssets(assets)) AddCatalogueAssets(assets);
    try {
        return Reader(components, assets).Read(data);
    } catch (const CatalogueError& error) {
        // Rethrown with the source in front, as in "'shop.json': groups[1]: 'id' is missing".
        throw CatalogueError(source + ": " + error.what());
    } catch (const json::exception& error) {
        throw CatalogueError(source + ": " + error.what());
    }
}

Catalogue ReadCatalogueFile(const std::filesystem::path& file, const CatalogueContext& context) {
    const std::string source = "'" + file.string() + "'";
    std::ifstream in(file, std::ios::binary);
    if (!in) throw CatalogueError(source + ": the file could not be opened");
    std::error_code error;
    // Looked at before the content is read into memory. If the size cannot be told the limit is
    // skipped and reading goes on; a file of exactly the limit is accepted.
    if (const std::uintmax_t size = std::filesystem::file_size(file, error);
        !error && size > MaxCatalogueFileBytes) {
        throw CatalogueError(source + ": the file is " + std::to_string(size) +
                             " bytes long; a catalogue is at most " + std::to_string(MaxCatalogueFileBytes));
    }
    std::stringstream text;
    text << in.rdbuf();
    if (in.bad()) throw CatalogueError(source + ": the file could not be read");
    json data;
    try {
        // An empty file also ends here, since an empty text is not valid JSON.
        data = json::parse(text.str());
    } catch (const json::exception& invalid) {
        throw CatalogueError(source + ": the file is not valid JSON (" + std::string(invalid.what()) + ")");
    }
    // Outside the try block, so a problem in the content is not reported as invalid JSON.
    return ReadCatalogue(data, context, source);
}

}  // namespace app
