#pragma once
// Asks every popup afresh on each Next(): of those that want to show, the one with the highest
// priority wins and the others are postponed. A single candidate is returned as it is.

#include <memory>
#include <vector>

#include "package/screens/PopupResolver.h"

namespace Packages::Scripts::Runtime::Screens::Popups {

class PopupResolverImpl final : public PopupResolver {
  public:
    // Keeps the popups in this order. Throws std::invalid_argument for an empty entry.
    explicit PopupResolverImpl(const std::vector<std::shared_ptr<Popup>>& popup);

    std::shared_ptr<Popup> Next() override;

  private:
    std::vector<std::shared_ptr<Popup>> _popups;
};

}  // namespace Packages::Scripts::Runtime::Screens::Popups
