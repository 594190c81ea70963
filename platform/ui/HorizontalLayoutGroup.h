#pragma once
// Places its children in a row, left to right.

#include "platform/ui/LinearLayoutGroup.h"

namespace bw {

class HorizontalLayoutGroup : public LinearLayoutGroup {
    BW_COMPONENT(HorizontalLayoutGroup)
  public:
    HorizontalLayoutGroup() : LinearLayoutGroup(0) {}
};

}  // namespace bw
