#pragma once
// The wardrobe's stage: the 3D object its character preview is built on, drawn as one model in
// the preview's rectangle. The preview's character is a copy of the player as the player looks
// now, the equipped blade in its hand; the wardrobe also puts a copy of the blade on the stage
// by itself, which would show the blade a second time, so the stage keeps only the character.

#include <string_view>

#include "platform/core/Behaviour.h"

namespace app::screens {

class PreviewStage : public bw::Behaviour {
    BW_COMPONENT(PreviewStage)
  public:
    // The tag the character copy carries (the wardrobe copies the object with this tag).
    static constexpr std::string_view CharacterTag = "Player";

    PreviewStage() = default;
    PreviewStage(const PreviewStage& other) : bw::Behaviour(other) {}

    // Before the frame is drawn: everything on the stage but the character goes.
    void OnLateFrame() override;
};

}  // namespace app::screens
