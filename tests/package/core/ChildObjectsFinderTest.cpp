// Breadth-first walk over descendants.

#include <gtest/gtest.h>

#include "package/core/ChildObjectsFinder.h"
#include "platform/core/Template.h"

using Packages::Scripts::Runtime::ScreenUtils::ChildObjectsFinder;

TEST(ChildObjectsFinderTest, ReturnsTheParentThenEachLevelInChildOrder) {
    bw::Template tree("A");
    bw::SceneObject& a = tree.Root();
    bw::SceneObject& b = a.CreateChild("B");
    a.CreateChild("C").SetActive(false);  // inactive objects are walked too
    // D hangs under B, so a depth-first walk would give A, B, D, C. Only a walk level by level
    // puts C before D.
    b.CreateChild("D");
    std::vector<std::string> names;
    for (bw::SceneObject* o : ChildObjectsFinder::FindDeepChildren(a))
        names.push_back(o->Name());
    EXPECT_EQ(names, (std::vector<std::string>{"A", "B", "C", "D"}));
}
