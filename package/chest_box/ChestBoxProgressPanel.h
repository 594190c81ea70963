#pragma once
// How full the chest box is: a fill bar with a percent text.

namespace Packages::Scripts::Runtime::Screens::ChestBox {

class ChestBoxProgressPanel {
  public:
    virtual ~ChestBoxProgressPanel() = default;

    // Animates the bar from the stored percent by `deltaPercent` percent. It stores nothing:
    // the caller keeps the new percent.
    virtual void SetProgress(float deltaPercent) = 0;
};

}  // namespace Packages::Scripts::Runtime::Screens::ChestBox
