/*
 * Scales the sprite's width with the fat, 50 giving 1.35, and reuses the authored height read at
 * creation.
 */
#include "gameplay/ProgressBar.h"

namespace Runtime {

void ProgressBar::OnCreated() {
    if (bw::SpriteRenderer* renderer = sprite.Get()) _spriteSize = renderer->Size();
}

void ProgressBar::SetProgress(int fat) {
    if (bw::SpriteRenderer* renderer = sprite.Get()) {
        renderer->SetSize({static_cast<float>(fat) * Multiplier, _spriteSize.y});
    }
}

}  // namespace Runtime
