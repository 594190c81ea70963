#pragma once
// A table of diamond amounts for rewarded uses: the n-th use pays `costs[n]`, and every use
// past the end of the table pays its last entry.

#include <string_view>
#include <vector>

#include "package/store/IDiamondsToGet.h"
#include "platform/core/Behaviour.h"

namespace Packages::Scripts::Runtime::Store {

class PrizeDiamondsController : public bw::Behaviour, public IDiamondsToGet {
    BW_COMPONENT(PrizeDiamondsController)
  public:
    static constexpr std::string_view TypeName = "Packages.Scripts.Runtime.Store.PrizeDiamondsController";

    // Editor-set; at least one entry.
    std::vector<int> costs;

    // A negative count (a damaged stored counter) reads as the first use. Throws
    // MissingArgumentError when `costs` is empty.
    int DiamondsToGet(int clicksNumber) override;

    void Fields(bw::FieldVisitor& v) override { v("costs", costs); }
};

}  // namespace Packages::Scripts::Runtime::Store
