#pragma once
// The level label: its authored text, a space and the stored level number.

#include <string>

#include "platform/core/Behaviour.h"
#include "platform/ui/Text.h"

namespace UI {

class LevelNumber : public bw::Behaviour {
    BW_COMPONENT(LevelNumber)
  public:
    void OnCreated() override;

  private:
    bw::Ref<bw::Text> _text;
    // The authored text and one space, kept so the label can be rebuilt.
    std::string _levelTranslate;
};

}  // namespace UI
