#pragma once
// The shop of offers: the offer slots (from the start screen, and after the 4th, 12th ... win)
// or the reward cases (after the 8th, 16th ... win). The shop fills the variant asked for once
// per life of its object and each slot draws its product when it starts, so every visit gets
// the shop as it was built.

#include <functional>

#include "app/flow/steps/WindowStep.h"

namespace app {

class NativeShopStep final : public WindowStep {
  public:
    enum Kind { Offers = 0, RewardCases = 1 };

    // `kind` is asked at every opening.
    NativeShopStep(FlowServices& services, std::function<int()> kind);

    // After every fourth won level.
    static bool DueAfter(int levelsWon) { return levelsWon > 0 && levelsWon % 4 == 0; }
    // Which shop comes then: the offers after the 4th, 12th ... win, the reward cases after
    // the 8th, 16th ...
    static int KindAfter(int levelsWon) { return (levelsWon / 4) % 2 == 0 ? RewardCases : Offers; }

  private:
    bool Prepare() override;
    std::string VisitNote() const override { return _shownKind == Offers ? "native shop" : "reward cases"; }

    std::function<int()> _kind;
    int _shownKind = Offers;
};

}  // namespace app
