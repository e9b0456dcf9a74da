// A UIKit process of the tests' own: a runtime with Foundation, the run-loop classes and UIKit, a
// main queue on a scheduler the test moves, and a device root in a temporary folder.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/dispatch/main_queue.h"
#include "platform/dispatch/scheduler.h"
#include "platform/runloop/timer.h"
#include "platform/uikit/uikit.h"

namespace uikit_test {

using namespace uikit;

using foundation::operator""_ns;

class UIKitTest : public ::testing::Test {
 protected:
  explicit UIKitTest(std::vector<objc::ClassDefinition> extraClasses = {}) {
    runtime.addClasses(foundation::foundationClasses());
    foundation::registerRunLoopClasses(runtime);
    runtime.addClasses(uikitClasses());
    runtime.addClasses(extraClasses);
    root = std::filesystem::temp_directory_path() /
           ("uikit-test-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root);
    fileSystem.root = root;
    foundation::setCurrentFileSystem(&fileSystem);
  }
  ~UIKitTest() override {
    foundation::setCurrentFileSystem(nullptr);
    std::filesystem::remove_all(root);
  }

  // Lets `seconds` of device time pass.
  void advance(double seconds) { scheduler.advance(seconds); }
  std::int64_t now() const { return scheduler.now(); }
  static std::int64_t at(double seconds) {
    return static_cast<std::int64_t>(seconds * dispatch::NSEC_PER_SEC);
  }

  objc::Runtime runtime;
  objc::RuntimeScope scope{&runtime};
  dispatch::Scheduler scheduler;
  dispatch::MainQueue queue{scheduler, "uikit-test"};
  dispatch::QueueScope queueScope{&queue};
  std::filesystem::path root;
  foundation::FileSystem fileSystem;
};

}  // namespace uikit_test
