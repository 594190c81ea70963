/*
 * Recolours up to three materials from a scheme whose index lives in the settings store. OnCreated
 * applies the stored scheme without changing the index, while ChangeColor advances the index
 * first. The colours are written into the material objects themselves, so whatever else uses the
 * same materials changes too.
 */
#include "gameplay/ChangeColorSchemes.h"

#include "platform/storage/SettingsStore.h"

namespace {

// A stored index from an older, longer list falls back to the first entry.
template <class T>
const T* EntryAt(const std::vector<T>& list, int index) {
    // The result points into the list, so it is valid only while the list is not modified.
    if (list.empty()) return nullptr;
    if (index < 0 || index >= static_cast<int>(list.size())) return &list.front();
    return &list[static_cast<std::size_t>(index)];
}

}  // namespace

int ChangeColorSchemes::CurrentCount() const {
    return bw::SettingsStore::Active().GetInt(CurrentSchemeName, 0);
}

void ChangeColorSchemes::SetCurrentCount(int value) {
    bw::SettingsStore::Active().SetInt(CurrentSchemeName, value);
}

void ChangeColorSchemes::SetColorScheme(const ColorScheme& colorScheme) {
    // Each slot is checked on its own: a short list or an empty slot skips that material and still
    // paints the others.
    if (materials.size() > 0 && materials[0]) materials[0]->SetMainColor(colorScheme.Road1);
    if (materials.size() > 1 && materials[1]) materials[1]->SetMainColor(colorScheme.Road2);
    if (materials.size() > 2 && materials[2]) materials[2]->SetColor("_Color", colorScheme.Water1);
}

void ChangeColorSchemes::ChangeColor() {
    // With four schemes, a stored 2 becomes 3 and a stored 3 becomes 0.
    const int next = CurrentCount() + 1 < static_cast<int>(colorSchemes.size()) ? CurrentCount() + 1 : 0;
    SetCurrentCount(next);
    if (const ColorScheme* scheme = EntryAt(colorSchemes, CurrentCount())) SetColorScheme(*scheme);
}

void ChangeColorSchemes::Fields(bw::FieldVisitor& v) {
    v("colorSchemes", colorSchemes);
    v("materials", materials);
}

void ChangeColorSchemes::Operations(bw::OperationVisitor& v) {
    // Makes the change callable by name as an operation.
    v("ChangeColor", [this] { ChangeColor(); });
}

void ChangeColorSchemes::OnCreated() {
    if (const ColorScheme* scheme = EntryAt(colorSchemes, CurrentCount())) SetColorScheme(*scheme);
}
