/*
 * Runs the linked tests; exits nonzero if any fail.
 */
#include <gtest/gtest.h>

#include "engine/core/log.h"

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  // Comes first because tests run on this thread.
  engine::LogHub::SetMainThread();
  return RUN_ALL_TESTS();
}
