// A device on a fresh temporary folder, with two plain test apps beside the default ones, and a
// `Probe` class every test app registers: it counts the actions and notifications it receives.
#pragma once

#include <gtest/gtest.h>

#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/device/device.h"
#include "platform/foundation/foundation.h"
#include "platform/runloop/notification_center.h"
#include "tests/support/temp_folder.h"
#include "tools/drivers/device_options.h"

namespace device_test {
namespace msg {
using namespace foundation::msg;
// The colon in a selector stands for its one argument, and the signature given here has to agree
// with the `Probe` method that `registerProbe` pairs with it.
inline constexpr objc::Message<"tick", void()> tick;
inline constexpr objc::Message<"tickWith:", void(Object*)> tickWith;
inline constexpr objc::Message<"setNote:", void(Object*)> setNote;
inline constexpr objc::Message<"stopWith:", void(Object*)> stopWith;
}  // namespace msg

using namespace objc;
using foundation::NSObject;

inline constexpr const char* kAppA = "com.test.alpha";
inline constexpr const char* kAppB = "com.test.beta";

class Probe : public NSObject {
 public:
  static constexpr const char* kClassName = "Probe";
  static Ref<Probe> make() { return alloc<Probe>(); }

  void tick() { ++ticks; }
  void tickWith(Object* sender) {
    ++ticks;
    lastSender = sender;
  }
  void setNote(Object* value) { note = value; }
  // Counts the call, then tells the sender to invalidate itself from inside its own callback. With
  // a repeating timer as sender, `ticks` should stay at 1.
  void stopWith(Object* sender) {
    ++ticks;
    send<void>(sender, foundation::msg::invalidate);
  }

  int ticks = 0;
  // Set by `tickWith` alone; `tick` and `stopWith` raise the count and leave the previous sender
  // here.
  Ref<Object> lastSender;
  Ref<Object> note;
};

// Classes go into the runtime of the process passed in, so the function is handed over as a
// framework of every app instead of being called once for the whole program.
inline void registerProbe(device::Process& process) {
  process.runtime().addClasses(
      {{"Probe",
        "NSObject",
        &makeInstance<Probe>,
        {method<&Probe::tick>(msg::tick), method<&Probe::tickWith>(msg::tickWith),
         method<&Probe::setNote>(msg::setNote), method<&Probe::stopWith>(msg::stopWith)},
        {}}});
}

using test_support::TempFolder;

class DeviceTest : public ::testing::Test {
 protected:
  // Builds a new value on each call, all on the same folder, so a test can add libraries or
  // bundles to its copy before it makes the device.
  device::DeviceOptions options() {
    return drivers::deviceOptions(folder.path(), {.moreApps = {{kAppA, "Alpha", false, {}, false, {}},
                                                               {kAppB, "Beta", false, {}, false, {}}},
                                                  .frameworksInEveryApp = {{"Probe", &registerProbe}},
                                                  .installed = drivers::Installed::nothing()});
  }
  // Owned by the base fixture, so a device held by a derived fixture is destroyed first, while its
  // folder still exists.
  TempFolder folder;
};

}  // namespace device_test
