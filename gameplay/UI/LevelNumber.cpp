/*
 * Builds the label once, on creation: the authored text "Level" with a stored level of 7 becomes
 * "Level 7".
 */
#include "gameplay/UI/LevelNumber.h"

#include "gameplay/GameLoop.h"
#include "platform/storage/SettingsStore.h"

namespace UI {

void LevelNumber::OnCreated() {
    _text = GetComponent<bw::Text>();
    bw::Text& text = _text.Checked();
    _levelTranslate = text.text + " ";
    text.text = _levelTranslate + std::to_string(bw::SettingsStore::Active().GetInt(GameLoop::LevelKey));
}

}  // namespace UI
