#pragma once
// Shows a component's editor-set fields in the developer overlay (through its one Fields
// list) and lets the developer change them live: numbers, flags, text, vectors, colours,
// rotations as Euler angles; references and assets show what they point at.

#include <cstddef>
#include <string>
#include <vector>

#include "platform/core/FieldVisitor.h"

namespace app {

class FieldInspector : public bw::FieldVisitor {
  public:
    void Value(std::string_view name, bool& value) override;
    void Value(std::string_view name, int& value) override;
    void Value(std::string_view name, float& value) override;
    void Value(std::string_view name, std::string& value) override;
    void Value(std::string_view name, bw::Vec2& value) override;
    void Value(std::string_view name, bw::Vec3& value) override;
    void Value(std::string_view name, bw::Color& value) override;
    void Value(std::string_view name, bw::Quat& value) override;
    void Reference(std::string_view name, bw::RefBase& reference) override;
    void AssetField(std::string_view name, bw::AssetSlot& slot) override;
    bool BeginList(std::string_view name, std::size_t& size) override;
    void EndList() override;
    bool BeginRecord(std::string_view name) override;
    void EndRecord() override;

    // How many fields were changed through the overlay so far.
    int Edits() const { return _edits; }

  private:
    // The label of a field; list items are numbered.
    std::string Label(std::string_view name);

    std::vector<std::size_t> _listIndex;
    int _edits = 0;
};

}  // namespace app
