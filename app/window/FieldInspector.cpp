/*
 * Turns a component's visit of its fields into ImGui widgets, one call per field. Value edits the
 * caller's variable in place and counts changes, while references and assets are only shown. Lists
 * and records become tree nodes, whose End call is due only if Begin returned true. _listIndex
 * holds one counter per open list, from which Label numbers the unnamed items.
 */
#include "app/window/FieldInspector.h"

#include <imgui.h>
#include <imgui_stdlib.h>

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "platform/core/Asset.h"
#include "platform/core/Component.h"
#include "platform/core/SceneObject.h"

namespace app {
namespace {

// The demangler allocates its result with malloc, hence the free deleter; the text is copied into
// the returned string before that runs. On failure the raw name is returned.
std::string Demangled(const char* name) {
    int status = 0;
    std::unique_ptr<char, decltype(&std::free)> text(abi::__cxa_demangle(name, nullptr, nullptr, &status),
                                                     &std::free);
    return status == 0 && text ? text.get() : name;
}

}  // namespace

// Has a side effect: an unnamed item takes the next number of the innermost open list, "[0]", then
// "[1]". Call it just once per field, or numbers are skipped. Outside a list an unnamed field is
// called "value".
std::string FieldInspector::Label(std::string_view name) {
    if (!name.empty()) return std::string(name);
    if (_listIndex.empty()) return "value";
    return "[" + std::to_string(_listIndex.back()++) + "]";
}

void FieldInspector::Value(std::string_view name, bool& value) {
    // Counts reported changes, not fields: a drag that alters a value in ten frames adds ten.
    if (ImGui::Checkbox(Label(name).c_str(), &value)) ++_edits;
}

void FieldInspector::Value(std::string_view name, int& value) {
    // At 0.2 per pixel, five pixels of dragging move the number by one.
    if (ImGui::DragInt(Label(name).c_str(), &value, 0.2f)) ++_edits;
}

void FieldInspector::Value(std::string_view name, float& value) {
    // Equal limits of 0 tell ImGui not to clamp the value.
    if (ImGui::DragFloat(Label(name).c_str(), &value, 0.05f, 0.0f, 0.0f, "%.3f")) ++_edits;
}

void FieldInspector::Value(std::string_view name, std::string& value) {
    if (ImGui::InputText(Label(name).c_str(), &value)) ++_edits;
}

void FieldInspector::Value(std::string_view name, bw::Vec2& value) {
    if (ImGui::DragFloat2(Label(name).c_str(), &value.x, 0.05f)) ++_edits;
}

void FieldInspector::Value(std::string_view name, bw::Vec3& value) {
    if (ImGui::DragFloat3(Label(name).c_str(), &value.x, 0.05f)) ++_edits;
}

void FieldInspector::Value(std::string_view name, bw::Color& value) {
    if (ImGui::ColorEdit4(Label(name).c_str(), &value.r, ImGuiColorEditFlags_AlphaBar)) ++_edits;
}

void FieldInspector::Value(std::string_view name, bw::Quat& value) {
    // The angles are derived anew each frame, and the quaternion is written only after an edit, so
    // merely showing a rotation does not alter it through rounding.
    bw::Vec3 euler = bw::QuatToEuler(value);
    if (ImGui::DragFloat3(Label(name).c_str(), &euler.x, 0.5f)) {
        value = bw::EulerToQuat(euler);
        ++_edits;
    }
}

void FieldInspector::Reference(std::string_view name, bw::RefBase& reference) {
    const std::string label = Label(name);
    bw::Object* target = reference.GetObject();
    // Stays for a null target. An object shows its name, and a component its owner's name and its
    // own runtime type, as in "Door (bw::Button)".
    std::string shown = "(none)";
    if (auto* object = dynamic_cast<bw::SceneObject*>(target)) {
        shown = object->Name();
    } else if (auto* component = dynamic_cast<bw::Component*>(target)) {
        shown = component->Owner().Name() + " (" + Demangled(typeid(*component).name()) + ")";
    }
    ImGui::LabelText(label.c_str(), "%s", shown.c_str());
}

void FieldInspector::AssetField(std::string_view name, bw::AssetSlot& slot) {
    const std::string label = Label(name);
    // The slot's declared type is shown even when it is empty, telling which kind of asset belongs
    // there.
    const std::string type = Demangled(slot.type.name());
    if (slot.value) {
        ImGui::LabelText(label.c_str(), "%s (%s)", slot.value->Name().c_str(), type.c_str());
    } else {
        ImGui::LabelText(label.c_str(), "(none: %s)", type.c_str());
    }
}

// The label ends with the size, as in "points [3]"; the size itself is not changed. A closed node
// undoes its PushID here and returns false, so the caller must then skip both the items and
// EndList.
bool FieldInspector::BeginList(std::string_view name, std::size_t& size) {
    const std::string label = Label(name) + " [" + std::to_string(size) + "]";
    ImGui::PushID(label.c_str());
    const bool open = ImGui::TreeNode(label.c_str());
    if (!open) {
        ImGui::PopID();
        return false;
    }
    // Pushed after Label has numbered this list within its parent, so inner items start at 0 and
    // the outer count carries on afterwards.
    _listIndex.push_back(0);
    return true;
}

// Undoes an opened BeginList in reverse order; without one, the pop would hit an empty vector.
void FieldInspector::EndList() {
    _listIndex.pop_back();
    ImGui::TreePop();
    ImGui::PopID();
}

bool FieldInspector::BeginRecord(std::string_view name) {
    const std::string label = Label(name);
    // Gives the record its own ID scope, so equally named fields in two records do not clash.
    ImGui::PushID(label.c_str());
    const bool open = ImGui::TreeNode(label.c_str());
    if (!open) {
        ImGui::PopID();
        return false;
    }
    return true;
}

void FieldInspector::EndRecord() {
    ImGui::TreePop();
    ImGui::PopID();
}

}  // namespace app
