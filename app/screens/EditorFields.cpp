/*
 * Writes one named field of a component through the component's own field walk. Each public setter
 * wraps its argument in a FieldValue and calls Assign, which sends an Assigner through
 * Component::Fields. The Assigner passes over fields that do not match the path, writes the one
 * that matches in both name and kind, and records the success. Assign throws if nothing was
 * recorded.
 */
#include "app/screens/EditorFields.h"

#include <stdexcept>
#include <variant>

#include "platform/core/FieldVisitor.h"
#include "platform/core/Object.h"

namespace app::screens {
namespace {

using FieldValue =
    std::variant<bool, int, float, std::string, bw::Vec2, bw::Vec3, bw::Color, bw::Object*,
                 std::shared_ptr<bw::Asset>, std::vector<bw::Object*>, std::vector<std::string>,
                 std::vector<int>, std::vector<std::shared_ptr<bw::Asset>>>;

// Walks a component's fields to the one named by `path` ("a" or "record.a") and assigns it.
class Assigner final : public bw::FieldVisitor {
  public:
    // Splits the path at its dots: "record.a" gives "record" and "a", and a name without a dot
    // gives a single part. The parts are views into the caller's text and the value is held by
    // reference, so both must outlive the Assigner.
    Assigner(std::string_view path, const FieldValue& value) : _value(value) {
        std::size_t start = 0;
        while (true) {
            const std::size_t dot = path.find('.', start);
            _path.push_back(path.substr(start, dot == std::string_view::npos ? dot : dot - start));
            if (dot == std::string_view::npos) break;
            start = dot + 1;
        }
    }

    bool Found() const { return _found; }

    void Value(std::string_view name, bool& f) override { Plain(name, f); }
    // Integers and strings can be items of a list as well as fields, so the list case is tried
    // first; the other plain kinds have no list form here.
    void Value(std::string_view name, int& f) override {
        if (ListItem<std::vector<int>>(f)) return;
        Plain(name, f);
    }
    void Value(std::string_view name, float& f) override { Plain(name, f); }
    void Value(std::string_view name, std::string& f) override {
        if (ListItem<std::vector<std::string>>(f)) return;
        Plain(name, f);
    }
    void Value(std::string_view name, bw::Vec2& f) override { Plain(name, f); }
    void Value(std::string_view name, bw::Vec3& f) override { Plain(name, f); }
    void Value(std::string_view name, bw::Color& f) override { Plain(name, f); }

    void Reference(std::string_view name, bw::RefBase& field) override {
        if (_inList) {
            const auto* targets = std::get_if<std::vector<bw::Object*>>(&_value);
            // Returning without advancing the index leaves the count short, which EndList then
            // treats as a failure.
            if (!targets || _index >= targets->size()) return;
            bw::Object* target = (*targets)[_index++];
            if (target) {
                // A target the field refuses fails the whole list, even if the other items fit. A
                // null entry is allowed and empties its item.
                if (!field.SetObject(target)) _listFailed = true;
            } else {
                field.Reset();
            }
            return;
        }
        if (!AtLeaf(name)) return;
        if (auto* const* target = std::get_if<bw::Object*>(&_value)) {
            if (field.SetObject(*target)) _found = true;
        }
    }

    void AssetField(std::string_view name, bw::AssetSlot& slot) override {
        if (_inList) {
            const auto* assets = std::get_if<std::vector<std::shared_ptr<bw::Asset>>>(&_value);
            if (!assets || _index >= assets->size()) return;
            const std::shared_ptr<bw::Asset>& asset = (*assets)[_index++];
            if (asset && !slot.accepts(asset.get())) _listFailed = true;
            slot.value = asset;
            return;
        }
        if (!AtLeaf(name)) return;
        if (const auto* asset = std::get_if<std::shared_ptr<bw::Asset>>(&_value)) {
            // An empty pointer clears the slot; any other asset must be of a kind the slot
            // accepts, or the field counts as not found.
            if (!*asset || slot.accepts(asset->get())) {
                slot.value = *asset;
                _found = true;
            }
        }
    }

    // Answers whether the walk should enter this list, and through `size` asks for as many items
    // as the value holds. Lists within lists are refused.
    bool BeginList(std::string_view name, std::size_t& size) override {
        if (_inList || !AtLeaf(name)) return false;
        const std::size_t wanted = std::visit(
            [](const auto& v) -> std::size_t {
                using T = std::decay_t<decltype(v)>;
                if constexpr (std::is_same_v<T, std::vector<bw::Object*>> ||
                              std::is_same_v<T, std::vector<std::string>> ||
                              std::is_same_v<T, std::vector<int>> ||
                              std::is_same_v<T, std::vector<std::shared_ptr<bw::Asset>>>) {
                    return v.size();
                } else {
                    // Marks a single value. Zero cannot serve for this, because an empty list is a
                    // valid request that empties the field.
                    return static_cast<std::size_t>(-1);
                }
            },
            _value);
        if (wanted == static_cast<std::size_t>(-1)) return false;
        size = wanted;
        _inList = true;
        _index = 0;
        return true;
    }
    // Three integers offered to a list of floats show the check at work: no item takes one, the
    // index stays at 0 against a size of 3, and the field counts as not found.
    void EndList() override {
        if (!_inList) return;
        _inList = false;
        // Every item must have been taken by an item of the list's own kind.
        if (!_listFailed && _index == ListSize()) _found = true;
    }

    // Enters a record only if it is the next part of the path and at least one more part follows.
    // For "record.a" the depth goes from 0 to 1, where AtLeaf then matches "a". Records inside
    // lists are not entered.
    bool BeginRecord(std::string_view name) override {
        if (_inList || _depth + 1 >= _path.size() || name != _path[_depth]) return false;
        ++_depth;
        return true;
    }
    // Relies on being called only after a BeginRecord that returned true; the depth is unsigned
    // and would wrap below zero.
    void EndRecord() override { --_depth; }

  private:
    // True only at the full depth of the path, so a field of the same name at another level is
    // left alone.
    bool AtLeaf(std::string_view name) const { return _depth + 1 == _path.size() && name == _path.back(); }

    template <class F>
    void Plain(std::string_view name, F& field) {
        // Inside a list the items are not named fields, so a name that happens to match must not
        // be written.
        if (_inList || !AtLeaf(name)) return;
        // The kind must match exactly, with no conversion: the integer 1 given to a float field is
        // not stored, and Assign throws, so callers pass 1.0f.
        if (const F* value = std::get_if<F>(&_value)) {
            field = *value;
            _found = true;
        }
    }

    // Returns true for every item met inside a list, taken or not, so that the caller does not go
    // on to treat it as a named field. The index moves only when a value is really taken.
    template <class List, class F>
    bool ListItem(F& field) {
        if (!_inList) return false;
        if (const auto* list = std::get_if<List>(&_value)) {
            if (_index < list->size()) field = (*list)[_index++];
        }
        return true;
    }

    // The zero for single values is not reached through EndList, since BeginList has already
    // refused them.
    std::size_t ListSize() const {
        return std::visit(
            [](const auto& v) -> std::size_t {
                using T = std::decay_t<decltype(v)>;
                if constexpr (std::is_same_v<T, std::vector<bw::Object*>> ||
                              std::is_same_v<T, std::vector<std::string>> ||
                              std::is_same_v<T, std::vector<int>> ||
                              std::is_same_v<T, std::vector<std::shared_ptr<bw::Asset>>>) {
                    return v.size();
                } else {
                    return 0;
                }
            },
            _value);
    }

    std::vector<std::string_view> _path;
    const FieldValue& _value;
    // Number of records on the path entered so far.
    std::size_t _depth = 0;
    bool _inList = false;
    // Once set it stays set, which suits an Assigner made for a single assignment.
    bool _listFailed = false;
    std::size_t _index = 0;
    bool _found = false;
};

// The walk finishes before the check, so the exception comes after all fields have been visited.
void Assign(bw::Component& component, std::string_view name, const FieldValue& value) {
    Assigner assigner(name, value);
    component.Fields(assigner);
    if (!assigner.Found())
        throw std::invalid_argument("no editor-set field \"" + std::string(name) +
                                    "\" of that kind on this component");
}

}  // namespace

void EditorFields::Set(bw::Component& c, std::string_view name, bool value) {
    Assign(c, name, value);
}
void EditorFields::Set(bw::Component& c, std::string_view name, int value) {
    Assign(c, name, value);
}
void EditorFields::Set(bw::Component& c, std::string_view name, float value) {
    Assign(c, name, value);
}
void EditorFields::Set(bw::Component& c, std::string_view name, const std::string& value) {
    Assign(c, name, value);
}
void EditorFields::Set(bw::Component& c, std::string_view name, bw::Vec2 value) {
    Assign(c, name, value);
}
void EditorFields::Set(bw::Component& c, std::string_view name, bw::Vec3 value) {
    Assign(c, name, value);
}
void EditorFields::Set(bw::Component& c, std::string_view name, bw::Color value) {
    Assign(c, name, value);
}
// Only the target's address travels in the value; ownership stays with the caller.
void EditorFields::Set(bw::Component& c, std::string_view name, bw::Object& target) {
    Assign(c, name, FieldValue(std::in_place_type<bw::Object*>, &target));
}
// An empty pointer is accepted and clears the field.
void EditorFields::SetAsset(bw::Component& c, std::string_view name, std::shared_ptr<bw::Asset> asset) {
    Assign(c, name, FieldValue(std::in_place_type<std::shared_ptr<bw::Asset>>, std::move(asset)));
}
void EditorFields::SetList(bw::Component& c, std::string_view name, const std::vector<bw::Object*>& targets) {
    Assign(c, name, targets);
}
void EditorFields::SetList(bw::Component& c, std::string_view name, const std::vector<std::string>& values) {
    Assign(c, name, values);
}
void EditorFields::SetList(bw::Component& c, std::string_view name, const std::vector<int>& values) {
    Assign(c, name, values);
}
void EditorFields::SetAssetList(bw::Component& c, std::string_view name,
                                const std::vector<std::shared_ptr<bw::Asset>>& assets) {
    Assign(c, name, assets);
}

}  // namespace app::screens
