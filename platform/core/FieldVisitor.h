#pragma once
// One list of a component's editor-set fields drives loading and saving scene data, the
// developer inspector and re-pointing references when a template is copied. A component
// lists its fields once:
//
//     void Fields(bw::FieldVisitor& v) override {
//         v("force", force);
//         v("botNumber", botNumber);
//         v("meshRenderer", meshRenderer);
//     }
//
// Supported field types: bool, int, float, std::string, Vec2, Vec3, Color, Quat, enums (as
// int), Ref<T>, std::shared_ptr<T> of assets, records with their own `Fields`, and
// std::vector of any of these.

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "platform/core/Asset.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace bw {

class FieldVisitor;

template <class T>
concept FieldRecord = requires(T& record, FieldVisitor& visitor) {
    record.Fields(visitor);
};

template <class T>
struct IsSharedAsset : std::false_type {};
template <class T>
struct IsSharedAsset<std::shared_ptr<T>> : std::bool_constant<std::is_base_of_v<Asset, T>> {
    using Type = T;
};

template <class T>
struct IsRef : std::false_type {};
template <class T>
struct IsRef<Ref<T>> : std::true_type {};

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};

// A shared-asset field seen without its type: visitors read the handle and may replace it
// with another asset that `accepts` allows.
struct AssetSlot {
    std::shared_ptr<Asset> value;
    const std::type_info& type;
    bool (*accepts)(const Asset*);
};

class FieldVisitor {
  public:
    virtual ~FieldVisitor() = default;

    virtual void Value(std::string_view, bool&) {}
    virtual void Value(std::string_view, int&) {}
    virtual void Value(std::string_view, float&) {}
    virtual void Value(std::string_view, std::string&) {}
    virtual void Value(std::string_view, Vec2&) {}
    virtual void Value(std::string_view, Vec3&) {}
    virtual void Value(std::string_view, Color&) {}
    virtual void Value(std::string_view, Quat&) {}
    virtual void Reference(std::string_view, RefBase&) {}
    virtual void AssetField(std::string_view, AssetSlot&) {}
    // A list field: the visitor may change `size` (the list is resized before its items are
    // visited, each with an empty name). Returning false skips the items.
    virtual bool BeginList(std::string_view, std::size_t&) { return true; }
    virtual void EndList() {}
    // A nested record; returning false skips its fields.
    virtual bool BeginRecord(std::string_view) { return true; }
    virtual void EndRecord() {}

    template <class T>
    void operator()(std::string_view name, T& field) {
        if constexpr (std::is_enum_v<T>) {
            int value = static_cast<int>(field);
            Value(name, value);
            field = static_cast<T>(value);
        } else if constexpr (IsRef<T>::value) {
            Reference(name, field);
        } else if constexpr (IsSharedAsset<T>::value) {
            using A = typename IsSharedAsset<T>::Type;
            AssetSlot slot{field, typeid(A),
                           [](const Asset* a) { return dynamic_cast<const A*>(a) != nullptr; }};
            AssetField(name, slot);
            field = std::dynamic_pointer_cast<A>(slot.value);
        } else if constexpr (std::is_same_v<T, std::vector<bool>>) {
            std::size_t size = field.size();
            if (BeginList(name, size)) {
                field.resize(size);
                for (std::size_t i = 0; i < size; ++i) {
                    bool item = field[i];
                    Value({}, item);
                    field[i] = item;
                }
                EndList();
            }
        } else if constexpr (IsVector<T>::value) {
            std::size_t size = field.size();
            if (BeginList(name, size)) {
                field.resize(size);
                for (auto& item : field)
                    (*this)({}, item);
                EndList();
            }
        } else if constexpr (FieldRecord<T>) {
            if (BeginRecord(name)) {
                field.Fields(*this);
                EndRecord();
            }
        } else {
            Value(name, field);
        }
    }
};

}  // namespace bw
