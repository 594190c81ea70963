/*
 * Turns a button style into its look: fill, caption colour and shape, with colours from the shared
 * palette. UiNode::Button paints itself from it and IconButton tints its icon with the text
 * colour, so a change here reaches the buttons built through them.
 */
#include "app/ui/Theme.h"

namespace app::ui {

ButtonLook LookOf(ButtonStyle style) {
    switch (style) {
        case ButtonStyle::Primary:
            return {Palette::Primary, Palette::Paper, bw::UiShape::Rounded64};
        case ButtonStyle::Accent:
            return {Palette::Accent, Palette::Paper, bw::UiShape::Rounded64};
        case ButtonStyle::Secondary:
            return {Palette::Secondary, Palette::Paper, bw::UiShape::Rounded64};
        case ButtonStyle::Danger:
            return {Palette::Danger, Palette::Paper, bw::UiShape::Rounded64};
        case ButtonStyle::Muted:
            return {Palette::Muted, Palette::Ink, bw::UiShape::Rounded64};
        case ButtonStyle::Round:
            return {Palette::Paper, Palette::Ink, bw::UiShape::Circle};
        case ButtonStyle::Ghost:
            return {bw::Color::Clear(), Palette::InkSoft, bw::UiShape::Rect};
    }
    // Reached by a value that matches none of the cases, which then looks like Secondary.
    return {Palette::Secondary, Palette::Paper, bw::UiShape::Rounded64};
}

}  // namespace app::ui
