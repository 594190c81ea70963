// Lists lent for scratch work come back empty with their storage, also when lent again while
// one is still out (a callback that starts another delivery).

#include <gtest/gtest.h>

#include "platform/core/SpareLists.h"

namespace {

TEST(SpareListsTest, AListGivenBackIsLentAgainEmptyWithItsStorage) {
    bw::SpareLists<int> pool;
    const int* storage = nullptr;
    {
        auto list = pool.Lend();
        for (int i = 0; i < 100; ++i)
            list->push_back(i);
        storage = list->data();
    }
    EXPECT_EQ(pool.Spare(), 1u);
    auto again = pool.Lend();
    EXPECT_TRUE(again->empty());
    EXPECT_GE(again->capacity(), 100u);
    again->push_back(7);
    EXPECT_EQ(again->data(), storage) << "no new storage while it fits";
    EXPECT_EQ(pool.Spare(), 0u);
}

TEST(SpareListsTest, ListsLentWhileOneIsOutAreListsOfTheirOwn) {
    bw::SpareLists<int> pool;
    auto outer = pool.Lend();
    outer->assign({1, 2, 3});
    for (int depth = 0; depth < 3; ++depth) {
        auto inner = pool.Lend();
        EXPECT_TRUE(inner->empty());
        inner->assign(10, depth);
        EXPECT_EQ(*outer, (std::vector<int>{1, 2, 3})) << "the outer list is untouched";
    }
    EXPECT_EQ(pool.Spare(), 1u);
    auto moved = std::move(outer);
    EXPECT_EQ(moved->size(), 3u);
}

}  // namespace
