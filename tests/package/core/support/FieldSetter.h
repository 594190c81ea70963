#pragma once
// Sets an editor-set field of a component by its scene-data name, as loading scene data
// would, for fields a component keeps private ("_maxAlpha", "_SafeTop").
//
//     bwtest::package::SetField(backdrop, "_maxAlpha", 0.5f);

#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/core/Component.h"
#include "platform/core/FieldVisitor.h"

namespace bwtest::package {

// Assigns `value` to the plain field named `wanted` when its type holds it without narrowing
// (a float never lands in an int field, nor a number in a string as one character).
template <class T>
class FieldAssigner final : public bw::FieldVisitor {
  public:
    FieldAssigner(std::string_view wanted, const T& value) : _wanted(wanted), _value(value) {}

    void Value(std::string_view n, bool& f) override { Assign(n, f); }
    void Value(std::string_view n, int& f) override { Assign(n, f); }
    void Value(std::string_view n, float& f) override { Assign(n, f); }
    void Value(std::string_view n, std::string& f) override { Assign(n, f); }
    void Value(std::string_view n, bw::Vec2& f) override { Assign(n, f); }
    void Value(std::string_view n, bw::Vec3& f) override { Assign(n, f); }
    void Value(std::string_view n, bw::Color& f) override { Assign(n, f); }
    bool BeginList(std::string_view, std::size_t&) override { return false; }
    bool BeginRecord(std::string_view) override { return false; }

    bool Found() const { return _found; }

  private:
    template <class F>
    void Assign(std::string_view name, F& field) {
        if constexpr (requires(F & f, const T& v) {
                          F{v};
                          f = v;
                      }) {
            if (name == _wanted) {
                field = _value;
                _found = true;
            }
        }
    }

    std::string_view _wanted;
    const T& _value;
    bool _found = false;
};

// Throws std::invalid_argument when the component has no such field of a fitting type.
template <class T>
void SetField(bw::Component& component, std::string_view name, const T& value) {
    FieldAssigner<T> assigner(name, value);
    component.Fields(assigner);
    if (!assigner.Found()) throw std::invalid_argument("no field " + std::string(name) + " of that type");
}

}  // namespace bwtest::package
