/*
 * Gives the window step the storage window's parts and refreshes the character preview's source
 * before each showing.
 */
#include "app/flow/steps/StorageStep.h"

#include "app/flow/PlayerLook.h"
#include "platform/core/Scene.h"

namespace app {

StorageStep::StorageStep(FlowServices& services)
    : WindowStep(services, "storage", [&services] {
          const ScreenSet::Storage& s = services.screens.storage;
          return Parts{s.root, s.preset, s.buttonClose};
      }) {}

bool StorageStep::Prepare() {
    bw::SceneObject* root = Services().screens.storage.root.Get();
    // Without a root, false ends the visit before anything is shown.
    if (!root) return false;
    PlayerLook::RefreshPreviewSource(*root->GetScene());
    return true;
}

}  // namespace app
