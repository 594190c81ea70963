/*
 * Creation reads the level once and listens for presses; each enabling then sets the button's
 * state from those two values.
 */
#include "package/daily_missions/DailyMissionButton.h"

#include "platform/storage/SettingsStore.h"
#include "platform/ui/Button.h"

namespace Packages::Scripts::Runtime::DailyMissions {

void DailyMissionButton::OnCreated() {
    _currentLevel = bw::SettingsStore::Active().GetInt(CurrentLevelKey, 0);
    if (bw::Button* button = GetComponent<bw::Button>()) {
        // The listener holds a Ref instead of a bare pointer and does nothing when it no longer
        // resolves.
        bw::Ref<DailyMissionButton> self(this);
        button->onClick.AddListener([self] {
            if (DailyMissionButton* missions = self.Get()) missions->_firstPress = true;
        });
    }
}

// With a threshold of 5, level 4 hides the button, 5 switches the badge on unless pressed before,
// and 6 changes nothing.
void DailyMissionButton::ShowButton(int level) {
    if (level < _levelWhichWhowButton) {
        Owner().SetActive(false);
    } else if (level == _levelWhichWhowButton && !_firstPress) {
        if (bw::SceneObject* badge = _notification.Get()) badge->SetActive(true);
    }
}

}  // namespace Packages::Scripts::Runtime::DailyMissions
