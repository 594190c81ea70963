#include <gtest/gtest.h>

#include "package/core/RuntimeUtils.h"

TEST(RuntimeUtilsDeathTest, Placeholder) { SUCCEED(); }
