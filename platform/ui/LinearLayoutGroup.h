#pragma once
// Places the children one after another along one axis (a row or a column), with spacing;
// optionally sizes them (to their preferred size, or sharing the free space) and spreads
// them over the group.

#include "platform/ui/LayoutGroup.h"

namespace bw {

class LinearLayoutGroup : public LayoutGroup {
  public:
    float spacing = 0;
    // Whether the group sets the children's width / height.
    bool childControlWidth = false;
    bool childControlHeight = false;
    // Whether the children share the free space.
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;

    void SetLayout() override;
    Vec2 PreferredSize() const override;
    void Fields(FieldVisitor& v) override;

  protected:
    explicit LinearLayoutGroup(int axis) : _axis(axis) {}

  private:
    float ChildSize(const UiRect& child, int axis) const;
    int _axis;
};

}  // namespace bw
