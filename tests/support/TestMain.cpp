#include <gtest/gtest.h>

#include "engine/core/Random.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    // Tests that need particular draws seed for themselves; the rest run reproducibly.
    Random::Seed(12345);
    return RUN_ALL_TESTS();
}
