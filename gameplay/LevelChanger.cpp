#include "gameplay/LevelChanger.h"

#include "gameplay/GameLoop.h"
#include "platform/core/Scene.h"
#include "platform/storage/SettingsStore.h"

void LevelChanger::Fields(bw::FieldVisitor& v) {
    v("level", level);
    v("changeColorSchemes", changeColorSchemes);
}

void LevelChanger::OnCreated() {
    const int n = bw::SettingsStore::Active().GetInt(GameLoop::LevelKey, 0);
    const int count = static_cast<int>(level.size());
    if (count == 0) return;
    // A negative stored level (written by hand or by an older build) counts as the first.
    const int index = n > 0 ? n % count : 0;
    if (index == count - 1 && changeColorSchemes) changeColorSchemes->ChangeColor();
    const std::shared_ptr<bw::Template>& chosen = level[static_cast<std::size_t>(index)];
    if (!chosen || !GetScene()) return;
    _createdIndex = index;
    _createdLevel = &bw::Instantiate(chosen->Root(), *GetScene());
}
