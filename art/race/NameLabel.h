#pragma once
// A picture of a racer's name for the label over its head: white letters with a dark rim,
// drawn with the game's font when the label is first drawn.

#include <memory>
#include <string>

#include "platform/render/Sprite.h"

namespace bw {
class Font;
class Texture;
}  // namespace bw

namespace art {

class NameLabel {
  public:
    // World units of the label's height.
    static constexpr float Height = 1.6f;

    // nullptr when the font cannot be read (the label then stays empty).
    static std::shared_ptr<bw::Sprite> Make(const std::string& name);

  private:
    static void Paint(const bw::Font& font, const std::string& name, bw::Texture& texture);
};

}  // namespace art
