#pragma once
// The pieces every screen is made of, in the game's one look (app/ui/Theme.h): windows,
// title ribbons, big captioned buttons with icons, round icon buttons, tiles, advert badges,
// quiet "no thanks" buttons, headings readable over the race, the dimming backdrop.
//
// Positions are anchored positions in canvas units (1080 x 1920 reference); `anchor` is the
// point of the parent the element hangs from ({0.5, 0.5} the centre, {1, 1} the top right).

#include <optional>
#include <string>

#include "app/ui/UiNode.h"
#include "platform/core/Math.h"

namespace bw {
class SceneObject;
}

namespace app::screens {

class ScreenKit {
  public:
    ScreenKit() = delete;

    static constexpr bw::Vec2 Centre{0.5f, 0.5f};
    static constexpr bw::Vec2 Top{0.5f, 1.0f};
    static constexpr bw::Vec2 Bottom{0.5f, 0.0f};
    static constexpr bw::Vec2 TopLeft{0.0f, 1.0f};
    static constexpr bw::Vec2 TopRight{1.0f, 1.0f};
    static constexpr bw::Vec2 Left{0.0f, 0.5f};
    static constexpr bw::Vec2 Right{1.0f, 0.5f};

    // A UI element of `size` hanging from `anchor` of its parent, its centre at `position`.
    static ui::UiNode Place(bw::SceneObject& parent, const std::string& name, bw::Vec2 anchor,
                            bw::Vec2 position, bw::Vec2 size);

    // The dimming backdrop of a pop-up: a DarkBackground whose first child is the image it
    // fades in. The image reaches well past the screen's edges, so a screen fitted into the
    // safe area still dims the notch. `blocksTouches` keeps taps from what lies behind.
    static bw::SceneObject& Backdrop(bw::SceneObject& screen, bw::Color color, float maxAlpha,
                                     bool blocksTouches = true);
    // A full-screen picture behind a whole screen (not faded), reaching past the edges too.
    static ui::UiNode Background(bw::SceneObject& screen, const std::string& name, bw::Color color);

    // A cream window with a golden rim and a soft shadow.
    static ui::UiNode Window(bw::SceneObject& parent, const std::string& name, bw::Vec2 anchor,
                             bw::Vec2 position, bw::Vec2 size);
    // A title ribbon: a coloured band with a white heading.
    static ui::UiNode Ribbon(bw::SceneObject& parent, const std::string& name, const std::string& text,
                             bw::Color color, bw::Vec2 anchor, bw::Vec2 position, float width);
    // A heading in white with a dark edge, readable over the race and over dimmed screens.
    static ui::UiNode Heading(bw::SceneObject& parent, const std::string& name, const std::string& text,
                              float textSize, bw::Vec2 anchor, bw::Vec2 position, bw::Vec2 size,
                              bw::Color color = bw::Color::White());
    // A plain label in the panel ink.
    static ui::UiNode Label(bw::SceneObject& parent, const std::string& name, const std::string& text,
                            float textSize, bw::Vec2 anchor, bw::Vec2 position, bw::Vec2 size,
                            bw::Color color);

    // A big round-cornered button; with an icon, icon and caption are centred together (sized
    // for `widestCaption` when the caption will grow). The caption is the button's first text
    // element (child "Text").
    static ui::UiNode ActionButton(bw::SceneObject& parent, const std::string& name,
                                   const std::string& caption, ui::ButtonStyle style, bw::Vec2 anchor,
                                   bw::Vec2 position, bw::Vec2 size, bool withIcon = false,
                                   bw::UiShape icon = bw::UiShape::Play,
                                   const std::string& widestCaption = {});
    // A round button showing an icon (none for std::nullopt: the caller draws its own sign).
    static ui::UiNode RoundButton(bw::SceneObject& parent, const std::string& name,
                                  std::optional<bw::UiShape> icon, ui::ButtonStyle style, bw::Vec2 anchor,
                                  bw::Vec2 position, float diameter);
    // A square tile button with an icon and a short caption under it.
    static ui::UiNode TileButton(bw::SceneObject& parent, const std::string& name, bw::UiShape icon,
                                 const std::string& caption, bw::Color fill, bw::Vec2 anchor,
                                 bw::Vec2 position, float side = 170.0f);
    // A quiet text-only button ("No thanks").
    static ui::UiNode QuietButton(bw::SceneObject& parent, const std::string& name,
                                  const std::string& caption, bw::Vec2 anchor, bw::Vec2 position,
                                  bw::Color color = bw::Color(1, 1, 1, 0.85f));

    // The small orange film badge on the upper right corner of a button that plays an advert.
    static ui::UiNode AdBadge(bw::SceneObject& button, const std::string& name = "AdBadge");
    // The red dot with an exclamation mark that marks news on a button.
    static ui::UiNode NoticeDot(bw::SceneObject& button, const std::string& name = "Notification");
    // Two rounded bars: a pause sign (the shapes have none).
    static void PauseSign(bw::SceneObject& parent, bw::Color color);
    // A circular arrow: the restart sign.
    static void RestartSign(bw::SceneObject& parent, bw::Color color);
    // Light rays turning slowly behind a prize.
    static ui::UiNode Rays(bw::SceneObject& parent, const std::string& name, bw::Vec2 anchor,
                           bw::Vec2 position, float size, bw::Color color);
    // A gem icon followed by an amount ("+50") in a pill.
    static ui::UiNode DiamondAmount(bw::SceneObject& parent, const std::string& name,
                                    const std::string& amount, bw::Vec2 anchor, bw::Vec2 position,
                                    float height = 110.0f);
};

}  // namespace app::screens
