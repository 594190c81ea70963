#pragma once
// The names of the task kinds, as the current texts of text elements indexed by kind id, so
// that whatever localizes those elements localizes the names. EnglishNames gives the texts
// of the game's own kinds.

#include <array>
#include <string_view>
#include <vector>

#include "package/daily_missions/IMissionL10N.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"

namespace Packages::Scripts::Runtime::DailyMissions {

class DailyL10n : public bw::Behaviour, public IMissionL10N {
    BW_COMPONENT(DailyL10n)
  public:
    static constexpr std::string_view TypeName = "Packages.Scripts.Runtime.DailyMissions.DailyL10n";

    // The game's kinds: 0 levels won, 1 food eaten, 2 water crossings, 3 diamonds earned,
    // 4 races started; 5 names the main prize of the day.
    static constexpr std::array<std::string_view, 6> EnglishNames = {
        "Win levels", "Eat food", "Fly over water", "Earn diamonds", "Start races", "Claim every task today"};

    // std::out_of_range for a kind without a text element.
    std::string GetL10NMissionName(int idCurrency) override;

    const std::vector<bw::Ref<bw::Text>>& Texts() const { return _text; }
    void SetTexts(std::vector<bw::Ref<bw::Text>> texts) { _text = std::move(texts); }

    void Fields(bw::FieldVisitor& v) override { v("_text", _text); }

  private:
    std::vector<bw::Ref<bw::Text>> _text;
};

}  // namespace Packages::Scripts::Runtime::DailyMissions
