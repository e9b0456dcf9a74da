// A test with a runtime of Foundation's classes, current while the test runs. A fixture that needs
// more classes adds them to `runtime` in its own constructor.
#pragma once

#include <gtest/gtest.h>

#include "platform/foundation/foundation.h"

namespace test_support {

class FoundationRuntimeTest : public ::testing::Test {
 protected:
  FoundationRuntimeTest() { runtime.addClasses(foundation::foundationClasses()); }
  objc::Runtime runtime;
  objc::RuntimeScope scope{&runtime};
};

}  // namespace test_support
