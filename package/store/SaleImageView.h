#pragma once
// The sale badge: shown when the player has completed `maxLevelCompleted` levels without
// opening the store. The count lives in the settings store; the composition root counts each
// won level (CountCompletedLevel) and the store resets it whenever it opens.

#include <string_view>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace Packages::Scripts::Runtime::Store {

class SaleImageView : public bw::Behaviour {
    BW_COMPONENT(SaleImageView)
  public:
    static constexpr std::string_view TypeName = "Packages.Scripts.Runtime.Store.SaleImageView";
    static constexpr std::string_view CompletedLevelsKey = "CompletedLevelsWithoutOpeningStore";

    // Editor-set.
    bw::Ref<bw::SceneObject> saleImage;
    int maxLevelCompleted = 3;

    // Levels completed since the store was last opened (0 when never counted).
    static int CompletedLevels();
    // One more level won without opening the store.
    static void CountCompletedLevel();
    // The store has been opened.
    static void ResetCompletedLevels();

    void OnStart() override;
    void Fields(bw::FieldVisitor& v) override;
};

}  // namespace Packages::Scripts::Runtime::Store
