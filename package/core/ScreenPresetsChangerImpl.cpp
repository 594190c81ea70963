/*
 * Keeps a list of preset readers and one active reader. SetActivePreset adds a reader on its first
 * use and makes it active; showing walks the list to switch the active object on and the rest off,
 * and hiding walks it to switch all off. The list holds references that may have died, so each
 * walk skips those.
 */
#include "package/core/ScreenPresetsChangerImpl.h"

#include "package/core/SampleScreenAdsImpl.h"

namespace Packages::Scripts::Runtime::ScreenPreset {

ScreenPresetsChangerImpl::ScreenPresetsChangerImpl(std::shared_ptr<Screens::ScreenUtils::ScreenAds> screenAds)
    : _screenAds(screenAds ? std::move(screenAds)
                           : std::make_shared<Screens::ScreenUtils::SampleScreenAdsImpl>()) {}

void ScreenPresetsChangerImpl::SetActivePreset(bw::SceneObject* activePreset, bool isShow, bool /*isCrash*/) {
    if (!activePreset) return;
    ScreenStateReader* reader = activePreset->GetComponent<ScreenStateReader>();
    if (!reader) return;
    bool known = false;
    for (const auto& registered : _screePresets)
        known = known || registered == reader;
    // Registered once, so a repeated preset is not shown or hidden twice.
    if (!known) _screePresets.emplace_back(reader);
    _activePresetGo = activePreset;
    _activePreset = reader;
    if (isShow) ShowActivePreset();
}

void ScreenPresetsChangerImpl::ShowActivePreset() {
    // A copy: showing a preset may run code that registers another one.
    const std::vector<bw::Ref<ScreenStateReader>> presets = _screePresets;
    for (const auto& preset : presets) {
        ScreenStateReader* reader = preset.Get();
        if (!reader) continue;
        const bool isActive = preset == _activePreset.Get();
        reader->ThisGameObject().SetActive(isActive);
        if (!isActive) continue;
        // Asked on each show and set before Show, which plays the variant it selects.
        reader->SetIsLoadAds(_screenAds->RewardIsLoaded());
        reader->Show();
    }
}

// The active reader is kept, so a later ShowActivePreset brings the same preset back.
void ScreenPresetsChangerImpl::HideActivePreset() {
    const std::vector<bw::Ref<ScreenStateReader>> presets = _screePresets;
    for (const auto& preset : presets) {
        ScreenStateReader* reader = preset.Get();
        if (!reader) continue;
        reader->Hide();
        reader->ThisGameObject().SetActive(false);
    }
}

std::vector<ScreenStateReader*> ScreenPresetsChangerImpl::RegisteredPresets() const {
    std::vector<ScreenStateReader*> readers;
    for (const auto& preset : _screePresets) {
        if (ScreenStateReader* reader = preset.Get()) readers.push_back(reader);
    }
    return readers;
}

}  // namespace Packages::Scripts::Runtime::ScreenPreset
