#pragma once
// Breadth-first walk over an object and its descendants.

#include <vector>

#include "platform/core/SceneObject.h"

namespace Packages::Scripts::Runtime::ScreenUtils {

class ChildObjectsFinder {
  public:
    // `parent` and all its descendants, level by level, each level in child order.
    static std::vector<bw::SceneObject*> FindDeepChildren(bw::SceneObject& parent);
};

}  // namespace Packages::Scripts::Runtime::ScreenUtils
