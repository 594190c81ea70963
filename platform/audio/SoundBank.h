#pragma once
// A set of named clips (the synthesised sounds of the game), looked up by name.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/SoundClip.h"

namespace bw {

class SoundBank {
  public:
    // Adds a clip under its own name, replacing one of the same name.
    void Add(std::shared_ptr<SoundClip> clip);
    // nullptr when the bank has no clip of that name.
    std::shared_ptr<SoundClip> Find(std::string_view name) const;
    // Throws std::out_of_range naming the clip when the bank has none of that name.
    std::shared_ptr<SoundClip> Get(std::string_view name) const;
    // Every clip whose name starts with `prefix` ("step_" gives all the steps), in bank order.
    std::vector<std::shared_ptr<SoundClip>> WithPrefix(std::string_view prefix) const;
    const std::vector<std::shared_ptr<SoundClip>>& Clips() const { return _clips; }
    std::size_t Size() const { return _clips.size(); }

  private:
    std::vector<std::shared_ptr<SoundClip>> _clips;
};

}  // namespace bw
