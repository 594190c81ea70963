#pragma once
// The game's icons, in their own colours (they are not tinted): the faceted gem of the
// player's crystals, the golden key and lock, and the treasure chest. They are painted into
// the UI's shape atlas (bw::UiShapes), so that an image shows them like any built-in shape
// and they draw in one batch with the panels around them:
//
//     node.Icon(art::Icons::Gem());
//     bw::UiShapes::Get(art::Icons::Chest());

#include "platform/ui/UiShapes.h"

namespace art {

class Icons {
  public:
    // Each adds all four to the atlas the first time any is asked for.
    static bw::UiShape Gem();
    static bw::UiShape Key();
    static bw::UiShape Lock();
    static bw::UiShape Chest();
    // Adds them now (at start-up, before UiShapes::PaintAll paints the atlas).
    static void AddAll();
};

}  // namespace art
