#pragma once
// Places its children in a column, top to bottom.

#include "platform/ui/LinearLayoutGroup.h"

namespace bw {

class VerticalLayoutGroup : public LinearLayoutGroup {
    BW_COMPONENT(VerticalLayoutGroup)
  public:
    VerticalLayoutGroup() : LinearLayoutGroup(1) {}
};

}  // namespace bw
