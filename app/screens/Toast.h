#pragma once
// A short message over every screen, under its title, for what a tap could not do ("Not
// enough diamonds"): it shows for a couple of seconds and fades. It takes no touches, so it
// never stands between a finger and a button.

#include <string>

#include "platform/core/Behaviour.h"
#include "platform/ui/Text.h"

namespace bw {
class Image;
class SceneObject;
}  // namespace bw

namespace app::screens {

class Toast : public bw::Behaviour {
    BW_COMPONENT(Toast)
  public:
    // Seconds a message stays fully shown, then seconds it takes to fade.
    static constexpr float ShownSeconds = 2.0f;
    static constexpr float FadeSeconds = 0.4f;

    // Builds the message, hidden, as the last child of `canvas` (above every screen).
    static Toast& Create(bw::SceneObject& canvas);

    // Shows `text` now (a message already on screen gives way to it).
    void Show(const std::string& text);
    bool Showing() const;
    std::string Text() const;

    void OnFrame() override;

  private:
    void SetAlpha(float alpha);

    bw::Ref<bw::SceneObject> _panel;
    bw::Ref<bw::Image> _backing;
    bw::Ref<bw::Text> _text;
    float _left = 0;
};

}  // namespace app::screens
