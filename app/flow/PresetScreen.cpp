/*
 * Shows and hides a screen made of a root object and one preset; a missing root, preset or reader
 * is skipped without stopping the other steps.
 */
#include "app/flow/PresetScreen.h"

#include "package/core/ScreenStateReaderMono.h"

namespace app {

namespace {
Packages::Scripts::Runtime::ScreenPreset::ScreenStateReaderMono* ReaderOf(bw::SceneObject* preset) {
    return preset ? preset->GetComponent<Packages::Scripts::Runtime::ScreenPreset::ScreenStateReaderMono>()
                  : nullptr;
}
}  // namespace

void PresetScreen::Show() {
    if (bw::SceneObject* root = _root.Get()) root->SetActive(true);
    if (bw::SceneObject* preset = _preset.Get()) preset->SetActive(true);
    if (auto* reader = ReaderOf(_preset.Get())) reader->Show();
}

void PresetScreen::Hide() {
    // Comes before the root is switched off, so the reader is not asked to hide under an inactive
    // root.
    if (auto* reader = ReaderOf(_preset.Get())) reader->Hide();
    if (bw::SceneObject* root = _root.Get()) root->SetActive(false);
}

}  // namespace app
