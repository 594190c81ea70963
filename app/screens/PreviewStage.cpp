/*
 * On every late frame, sweeps the stage's direct children and switches off the active ones not
 * tagged as the character.
 */
#include "app/screens/PreviewStage.h"

#include "platform/core/SceneObject.h"

namespace app::screens {

void PreviewStage::OnLateFrame() {
    bw::SceneNode& stage = Node();
    for (std::size_t i = 0; i < stage.ChildCount(); ++i) {
        bw::SceneObject& shown = stage.Child(i).Owner();
        if (shown.ActiveSelf() && !shown.CompareTag(CharacterTag)) shown.SetActive(false);
    }
}

}  // namespace app::screens
