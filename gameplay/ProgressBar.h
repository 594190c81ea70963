#pragma once
// The small fat gauge over a character: a sprite whose width follows the fat.

#include "platform/core/Behaviour.h"
#include "platform/render/SpriteRenderer.h"

namespace Runtime {

class ProgressBar : public bw::Behaviour {
    BW_COMPONENT(ProgressBar)
  public:
    static constexpr float MaxSizeX = 2.7f;
    static constexpr float MinSizeX = 0.0f;
    static constexpr float Multiplier = 0.027f;

    // Editor-set: the gauge sprite, drawn at whatever size is set.
    bw::Ref<bw::SpriteRenderer> sprite;

    // 2.7 wide at 100, nothing at 0; the height stays as authored.
    void SetProgress(int fat);

    void Fields(bw::FieldVisitor& v) override { v("sprite", sprite); }
    void OnCreated() override;

  private:
    bw::Vec2 _spriteSize{0, 0};
};

}  // namespace Runtime
