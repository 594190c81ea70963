/*
 * Walks the tree with a queue instead of recursion. For a parent A with children B and C, where B
 * has a child D, the result is A, B, C, D. The pointers are not owned and hold only while the
 * objects live.
 */
#include "package/core/ChildObjectsFinder.h"

#include <deque>

namespace Packages::Scripts::Runtime::ScreenUtils {

std::vector<bw::SceneObject*> ChildObjectsFinder::FindDeepChildren(bw::SceneObject& parent) {
    std::vector<bw::SceneObject*> result;
    std::deque<bw::SceneObject*> queue{&parent};
    while (!queue.empty()) {
        bw::SceneObject* current = queue.front();
        queue.pop_front();
        result.push_back(current);
        bw::SceneNode& node = current->Node();
        for (std::size_t i = 0; i < node.ChildCount(); ++i)
            queue.push_back(&node.Child(i).Owner());
    }
    return result;
}

}  // namespace Packages::Scripts::Runtime::ScreenUtils
