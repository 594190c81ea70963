#pragma once
// Progress as text, "{0}/{1}" with the count and the target, in the first text element below it.

#include <string_view>

#include "package/daily_missions/IProgressPanel.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"

namespace Packages::Scripts::Runtime::DailyMissions {

class TextProgressPanel : public bw::Behaviour, public IProgressPanel {
    BW_COMPONENT(TextProgressPanel)
  public:
    static constexpr std::string_view TypeName = "Packages.Scripts.Runtime.DailyMissions.TextProgressPanel";
    static constexpr std::string_view Format = "{0}/{1}";

    TextProgressPanel() = default;
    TextProgressPanel(const TextProgressPanel& other) : bw::Behaviour(other) {}

    void UpdateProgress(int currentProgress, int fullProgress) override;

  private:
    bw::Ref<bw::Text> _text;
};

}  // namespace Packages::Scripts::Runtime::DailyMissions
