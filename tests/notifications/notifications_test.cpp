/*
 * Tests how posts travel through the Darwin, distributed and local notification centres of a
 * simulated device, and what its post log records. For the first two, a callback registered in one
 * process appends what it receives to a global list, while the tests post from other processes,
 * suspend and resume the receiver by launching apps, and turn the queues with `runDue` or
 * `advance`. The local centre is tested inside one process with objects that count their calls,
 * since there delivery happens within the post. The global list outlives a single test, so the
 * fixture empties it before each one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/corefoundation/notification_functions.h"
#include "platform/runloop/notification_center.h"
#include "tests/device/device_fixture.h"

namespace device_test {
namespace {
namespace msg {
using namespace foundation::msg;
inline constexpr objc::Message<"noted:", void(Object*)> noted;
inline constexpr objc::Message<"poked", void()> poked;
// Not among the methods registered with Listener. The last test adds it to the class at run time.
inline constexpr objc::Message<"removeOther:", void(Object*)> removeOther;
}  // namespace msg

using namespace corefoundation;
using foundation::NSDictionary;
using foundation::NSNotification;
using foundation::NSNotificationCenter;
using foundation::NSNumber;
using foundation::NSStr;

// What a CF observer saw, checked in the receiving process while it ran.
struct Seen {
  std::string process;
  std::string name;
  std::string object;  // "" for none
  // A strong reference, so the dictionary can still be examined after the callback has returned.
  Ref<NSDictionary> userInfo;
  bool objectsOfReceiver;  // the name (and user info) were made in the receiving process
};
// The callback is a plain function with no state of its own, so its results go here. The address
// of this list also serves as the observer token for adding and removing registrations.
std::vector<Seen> gSeen;

void observe(CFNotificationCenterRef, void* observer, CFStringRef name, const void* object,
             CFDictionaryRef userInfo) {
  device::Process* process = device::Process::current();
  ASSERT_NE(process, nullptr);
  EXPECT_EQ(observer, &gSeen);
  // The class is looked up in the process that is running now, so comparing it with the name's
  // class tells whether the string was made here or came over from the poster. The user info is
  // checked in the same way through its runtime.
  const Class* stringClass = objc_getClass("NSString");
  bool own = name->isa() == stringClass;
  if (userInfo) own = own && userInfo->isa()->runtime() == &process->runtime();
  // The object is turned into text at once, so no pointer to it is kept beyond the callback.
  gSeen.push_back({process->bundleIdentifier(), name->utf8(),
                   object ? foundation::describe(static_cast<const Object*>(object)) : "",
                   const_cast<NSDictionary*>(userInfo), own});
}

class NotificationTest : public DeviceTest {
 protected:
  NotificationTest() { gSeen.clear(); }
  // The centre is passed as a function and called inside `run`, so it is the receiving process
  // that obtains its centre. A centre fetched by the caller would be asked for outside any
  // process.
  void addObserver(device::Process* process, CFNotificationCenterRef (*centre)(), const char* name,
                   CFNotificationSuspensionBehavior behavior = CFNotificationSuspensionBehaviorCoalesce) {
    process->run(
        [&] { CFNotificationCenterAddObserver(centre(), &gSeen, &observe, NSStr(name), nullptr, behavior); });
  }
  // Passes true for immediate delivery, yet posts sent this way still wait while the receiver is
  // suspended. On the Darwin centre that argument does not overrule suspension.
  void postDarwin(device::Process* process, const char* name) {
    process->run([&] {
      CFNotificationCenterPostNotification(CFNotificationCenterGetDarwinNotifyCenter(), NSStr(name), nullptr,
                                           nullptr, true);
    });
  }
  std::vector<std::string> seenNames() const {
    std::vector<std::string> names;
    for (const Seen& s : gSeen) names.push_back(s.process + " " + s.name);
    return names;
  }
  device::Device device{options()};
};

TEST_F(NotificationTest, DarwinPostsReachEveryObserverOnItsMainQueueWithoutPayload) {
  device::Process* springboard = device.launch(device::kSpringBoardBundleId);
  device::Process* alpha = device.launch(kAppA);
  addObserver(springboard, &CFNotificationCenterGetDarwinNotifyCenter, "com.test.reload");
  addObserver(alpha, &CFNotificationCenterGetDarwinNotifyCenter, "com.test.reload");
  addObserver(alpha, &CFNotificationCenterGetDarwinNotifyCenter, "com.test.other");

  alpha->run([&] {
    Ref<foundation::NSMutableDictionary> info = foundation::NSMutableDictionary::make();
    info->setObject(NSNumber::numberWithBool(true), "enabled");
    // An object and user info are handed over on purpose: the Darwin centre must drop both, so the
    // receivers see "" and null.
    CFNotificationCenterPostNotification(CFNotificationCenterGetDarwinNotifyCenter(),
                                         NSStr("com.test.reload"), NSStr("an object"), info, true);
    EXPECT_TRUE(gSeen.empty()) << "delivered later, on the main queue, not inside the post";
  });
  device.runDue();
  // One entry for each process registered under the posted name. Alpha's second registration, for
  // "com.test.other", adds nothing.
  ASSERT_EQ(seenNames(), (std::vector<std::string>{"com.apple.springboard com.test.reload",
                                                   "com.test.alpha com.test.reload"}));
  for (const Seen& s : gSeen) {
    EXPECT_EQ(s.object, "");
    EXPECT_EQ(s.userInfo, nullptr);
    EXPECT_TRUE(s.objectsOfReceiver);
  }
}

TEST_F(NotificationTest, NotifyPostReachesTheSameObserversAndIsLoggedByName) {
  device::Process* alpha = device.launch(kAppA);
  addObserver(alpha, &CFNotificationCenterGetDarwinNotifyCenter, "com.test.reload");
  EXPECT_EQ(alpha->run([] { return notify_post("com.test.reload"); }), NOTIFY_STATUS_OK);
  // The failed call must leave no trace: one delivery and one log record are expected below, both
  // from the post made inside alpha.
  EXPECT_EQ(notify_post("com.test.reload"), NOTIFY_STATUS_FAILED) << "outside any process";
  device.runDue();
  EXPECT_EQ(seenNames(), std::vector<std::string>{"com.test.alpha com.test.reload"});
  ASSERT_EQ(device.postLog().records().size(), 1u);
  EXPECT_TRUE(device.postLog().records()[0].byName);
  EXPECT_EQ(device.postLog().records()[0].centre, CentreKind::Darwin);
}

TEST_F(NotificationTest, PostsToASuspendedProcessAreCoalescedPerNameUntilItResumes) {
  device::Process* phone = device.launch(device::kPhoneBundleId);
  addObserver(phone, &CFNotificationCenterGetDarwinNotifyCenter, "com.test.first");
  addObserver(phone, &CFNotificationCenterGetDarwinNotifyCenter, "com.test.second");
  device::Process* settings = device.launch(device::kSettingsBundleId);
  ASSERT_TRUE(phone->isSuspended());

  // Seven posts are sent under two names: five and later one more for "first", and one for
  // "second". The phone gets two deliveries on resuming, in the order in which each name was first
  // posted, so the late repeat does not move "first" behind "second".
  for (int i = 0; i < 5; ++i) postDarwin(settings, "com.test.first");
  postDarwin(settings, "com.test.second");
  postDarwin(settings, "com.test.first");
  // Letting time pass must not release the waiting posts. Only resuming the phone does.
  device.advance(10);
  EXPECT_TRUE(gSeen.empty());

  device.launch(device::kPhoneBundleId);
  EXPECT_EQ(seenNames(), (std::vector<std::string>{"com.apple.mobilephone com.test.first",
                                                   "com.apple.mobilephone com.test.second"}));
  // A second trip to the background and back shows that the waiting posts were cleared when they
  // were delivered.
  device.launch(device::kSettingsBundleId);
  device.launch(device::kPhoneBundleId);
  EXPECT_EQ(gSeen.size(), 2u) << "nothing more is owed";
}

TEST_F(NotificationTest, DeliveryQueuedBeforeTheProcessWasSuspendedWaitsForItToResume) {
  device::Process* phone = device.launch(device::kPhoneBundleId);
  addObserver(phone, &CFNotificationCenterGetDarwinNotifyCenter, "com.test.first");
  // The phone is still in front here, so the delivery is queued as for a running process.
  // Launching Settings then suspends the phone before the queue is turned, and the queued delivery
  // must wait instead of running in a suspended process.
  postDarwin(phone, "com.test.first");
  device::Process* settings = device.launch(device::kSettingsBundleId);  // turns the run loops
  (void)settings;
  EXPECT_TRUE(gSeen.empty());
  device.launch(device::kPhoneBundleId);
  EXPECT_EQ(gSeen.size(), 1u);
}

TEST_F(NotificationTest, SuspensionBehaviourDecidesWhatASuspendedProcessGets) {
  struct Case {
    CFNotificationSuspensionBehavior behavior;
    bool deliverImmediately;
    std::size_t whileSuspended;
    std::size_t afterResume;
  };
  // Three posts are sent per row, and both counts are running totals. Hold therefore gives 0 and
  // then 3, Coalesce 0 and then 1, and immediate delivery 3 and still 3. The last row repeats
  // Coalesce with the poster's own flag set, which turns 0 and 1 into 3 and 3.
  const Case cases[] = {
      {CFNotificationSuspensionBehaviorDrop, false, 0, 0},
      {CFNotificationSuspensionBehaviorCoalesce, false, 0, 1},
      {CFNotificationSuspensionBehaviorHold, false, 0, 3},
      {CFNotificationSuspensionBehaviorDeliverImmediately, false, 3, 3},
      {CFNotificationSuspensionBehaviorCoalesce, true, 3, 3},  // the poster insists
  };
  for (const Case& c : cases) {
    gSeen.clear();
    // A new device for each row hides the fixture's one, so no observer from an earlier row can
    // add to the counts. The global list is not part of the device and is cleared separately.
    device::Device device(options());
    device::Process* beta = device.launch(kAppB);
    addObserver(beta, &CFNotificationCenterGetDistributedCenter, "com.test.dist", c.behavior);
    // Launching alpha sends beta to the background, so all three posts meet a suspended receiver.
    device::Process* alpha = device.launch(kAppA);
    for (int i = 0; i < 3; ++i) {
      alpha->run([&] {
        CFNotificationCenterPostNotification(CFNotificationCenterGetDistributedCenter(),
                                             NSStr("com.test.dist"), nullptr, nullptr, c.deliverImmediately);
      });
    }
    device.runDue();
    EXPECT_EQ(gSeen.size(), c.whileSuspended) << "behavior " << c.behavior;
    device.launch(kAppB);
    EXPECT_EQ(gSeen.size(), c.afterResume) << "behavior " << c.behavior;
  }
}

TEST_F(NotificationTest, DistributedPostsCarryObjectAndUserInfoIntoTheReceiver) {
  device::Process* alpha = device.launch(kAppA);
  device::Process* springboard = device.launch(device::kSpringBoardBundleId);
  // Both centres are observed under the same name. A single entry at the end shows that the
  // distributed post stayed on its own centre.
  addObserver(springboard, &CFNotificationCenterGetDistributedCenter, "com.test.items");
  addObserver(springboard, &CFNotificationCenterGetDarwinNotifyCenter, "com.test.items");
  device.launch(kAppA);
  alpha->run([&] {
    Ref<foundation::NSMutableDictionary> info = foundation::NSMutableDictionary::make();
    info->setObject(NSNumber::numberWithInteger(12), "barItem");
    info->setObject(NSNumber::numberWithBool(true), "enabled");
    CFNotificationCenterPostNotification(CFNotificationCenterGetDistributedCenter(), NSStr("com.test.items"),
                                         NSStr("string object"), info, true);
    // Changed after the post but before delivery. The receiver must still read true, so the
    // contents have to be taken at the moment of posting and not when the queue runs.
    info->setObject(NSNumber::numberWithBool(false), "enabled");  // what was sent is not changed after
  });
  device.runDue();
  ASSERT_EQ(gSeen.size(), 1u) << "a distributed post does not reach a Darwin observer";
  const Seen& seen = gSeen[0];
  EXPECT_EQ(seen.object, "string object");
  EXPECT_TRUE(seen.objectsOfReceiver);
  ASSERT_TRUE(seen.userInfo);
  auto* barItem = dynamic_cast<NSNumber*>(seen.userInfo->objectForKey("barItem"));
  auto* enabled = dynamic_cast<NSNumber*>(seen.userInfo->objectForKey("enabled"));
  ASSERT_TRUE(barItem && enabled);
  // The kind is checked as well as the value, because a number that crosses between processes
  // could keep its value and still lose the difference between an integer and a boolean.
  EXPECT_EQ(barItem->kind(), NSNumber::Kind::Integer);
  EXPECT_EQ(barItem->integerValue(), 12);
  EXPECT_EQ(enabled->kind(), NSNumber::Kind::Bool);
  EXPECT_TRUE(enabled->boolValue());
}

TEST_F(NotificationTest, RemovedObserversAndEndedProcessesGetNothing) {
  device::Process* alpha = device.launch(kAppA);
  device::Process* beta = device.launch(kAppB);
  device::Process* springboard = device.launch(device::kSpringBoardBundleId);
  addObserver(alpha, &CFNotificationCenterGetDarwinNotifyCenter, "com.test.n");
  addObserver(beta, &CFNotificationCenterGetDarwinNotifyCenter, "com.test.n");
  addObserver(springboard, &CFNotificationCenterGetDarwinNotifyCenter, "com.test.n");
  springboard->run(
      [] { CFNotificationCenterRemoveEveryObserver(CFNotificationCenterGetDarwinNotifyCenter(), &gSeen); });
  // At this point springboard has removed its observer, and alpha and beta are both in the
  // background. Alpha is then ended before it can resume, so its waiting post is lost, while beta
  // resumes and gets its own. One registration is left on the centre, beta's.
  postDarwin(springboard, "com.test.n");
  device.terminate(kAppA);
  device.launch(kAppB);
  EXPECT_EQ(seenNames(), std::vector<std::string>{"com.test.beta com.test.n"});
  EXPECT_EQ(device.darwinCenter().observerCount(), 1u);
}

// The post log.

TEST_F(NotificationTest, PostLogRecordsEveryPostOnEveryCentre) {
  device::Process* settings = device.launch(device::kSettingsBundleId);
  // Four posts by four routes in one visit: a Darwin post, `notify_post`, a distributed post and a
  // local one. The log must hold them in this order, as the expected rows are matched by index.
  settings->run([&] {
    CFNotificationCenterPostNotification(CFNotificationCenterGetDarwinNotifyCenter(),
                                         NSStr("com.test.respring"), NSStr("dropped"), nullptr, false);
    notify_post("com.test.settings");
    Ref<foundation::NSMutableDictionary> info = foundation::NSMutableDictionary::make();
    info->setObject(NSStr("folder"), "optionType");
    CFNotificationCenterPostNotification(CFNotificationCenterGetDistributedCenter(),
                                         NSStr("com.test.relayout"), NSStr("string object"), info, true);
    NSNotificationCenter::defaultCenter()->postNotificationName(NSStr("stepperValueChanged"),
                                                                NSStr("iconSize"));
  });
  const std::vector<PostRecord> records = device.postLog().takeNew();
  ASSERT_EQ(records.size(), 4u);
  struct Expected {
    CentreKind centre;
    const char* name;
    const char* object;  // null: none
    bool deliverImmediately;
    bool byName;
  };
  // The Darwin row has no object although "dropped" was passed, because that centre does not carry
  // one. `notify_post` takes no delivery flag and is recorded as immediate, and it is the one row
  // marked as posted by name.
  const Expected expected[] = {
      {CentreKind::Darwin, "com.test.respring", nullptr, false, false},
      {CentreKind::Darwin, "com.test.settings", nullptr, true, true},
      {CentreKind::Distributed, "com.test.relayout", "string object", true, false},
      {CentreKind::Local, "stepperValueChanged", "iconSize", false, false},
  };
  for (std::size_t i = 0; i < records.size(); ++i) {
    const PostRecord& r = records[i];
    EXPECT_EQ(r.centre, expected[i].centre) << i;
    EXPECT_EQ(r.name, expected[i].name);
    EXPECT_EQ(r.object.has_value(), expected[i].object != nullptr) << r.name;
    // Compares the texts only when both sides have one. A mismatch has already been reported by
    // the check above, and reading an empty optional would be undefined.
    if (expected[i].object && r.object) {
      EXPECT_EQ(*r.object, expected[i].object);
    }
    EXPECT_EQ(r.deliverImmediately, expected[i].deliverImmediately) << r.name;
    EXPECT_EQ(r.byName, expected[i].byName) << r.name;
    EXPECT_EQ(r.poster, device::kSettingsBundleId);
  }
  ASSERT_TRUE(records[2].userInfo);
  EXPECT_EQ(foundation::describe(records[2].userInfo->objectForKey("optionType")), "folder");
  EXPECT_EQ(describe(records[0]), "darwin com.test.respring deliverImmediately=NO");
  EXPECT_TRUE(device.postLog().records().empty()) << "what was handed out is no longer held";
  EXPECT_TRUE(device.postLog().takeNew().empty()) << "only posts since the last read";
  settings->run([] { notify_post("com.test.later"); });
  const std::vector<PostRecord> later = device.postLog().takeNew();
  ASSERT_EQ(later.size(), 1u);
  EXPECT_EQ(later[0].name, "com.test.later");

  // The record outlives the process that posted it.
  device.terminate(device::kSettingsBundleId);
  // Read after the poster has ended, so the record's user info must not depend on objects that
  // belong to that process.
  EXPECT_EQ(foundation::describe(records[2].userInfo->objectForKey("optionType")), "folder");
}

// The local centre.

class Listener : public foundation::NSObject {
 public:
  static constexpr const char* kClassName = "Listener";
  // Keeps a strong reference to each notification, so a test can examine it after the post has
  // returned.
  void noted(Object* notification) { received.push_back(notification); }
  void poked() { ++pokes; }
  std::vector<Ref<Object>> received;
  int pokes = 0;
};

void registerListener(device::Process& process) {
  process.runtime().addClasses({{"Listener",
                                 "NSObject",
                                 &makeInstance<Listener>,
                                 {method<&Listener::noted>(msg::noted), method<&Listener::poked>(msg::poked)},
                                 {}}});
}

class LocalCentreTest : public DeviceTest {
 protected:
  // The process scope keeps the new app current for the whole test, so the bodies can allocate
  // listeners and use the default centre without wrapping each step in `run`.
  LocalCentreTest() {
    device::DeviceOptions o = options();
    o.apps.push_back({"com.test.local", "Local", false, {{"Listener", &registerListener}}, false, {}});
    device = std::make_unique<device::Device>(std::move(o));
    process = device->launch("com.test.local");
    scope = std::make_unique<device::ProcessScope>(*process);
    center = NSNotificationCenter::defaultCenter();
  }
  // The reference to the centre is released while its process is still current, and the scope ends
  // before the device that owns the process is destroyed.
  ~LocalCentreTest() override {
    center = nullptr;
    scope.reset();
  }
  static Ref<Listener> listener() { return alloc<Listener>(); }
  std::unique_ptr<device::Device> device;
  // Owned by the device, so it is valid only as long as the device is.
  device::Process* process;
  std::unique_ptr<device::ProcessScope> scope;
  Ref<NSNotificationCenter> center;
};

TEST_F(LocalCentreTest, OnePerProcessAndSynchronousWithTheNotificationAsArgument) {
  EXPECT_EQ(NSNotificationCenter::defaultCenter(), center);
  EXPECT_EQ(process->localCenter(), center);
  Ref<Listener> one = listener();
  Ref<Listener> other = listener();
  Ref<Object> sender = NSStr("the row");
  Ref<foundation::NSMutableDictionary> info = foundation::NSMutableDictionary::make();
  info->setObject(NSNumber::numberWithFloat(0.5f), "newValue");
  // Registered by selector through the runtime, as pages do.
  send<void>(center, foundation::msg::addObserver_selector_name_object, one, msg::noted,
             NSStr("sliderValueChanged"), nullptr);
  // No name but a fixed sender, the mirror image of the registration above, which has a name and
  // no sender. Together they test both halves of the matching.
  center->addObserver(other, msg::poked, nullptr, sender);

  // Matches both registrations, one by its name and the other by its sender. The checks follow
  // with no queue turned in between, because a local post calls its observers before it returns.
  center->postNotificationName(NSStr("sliderValueChanged"), sender, info);
  ASSERT_EQ(one->received.size(), 1u);
  auto* notification = dynamic_cast<NSNotification*>(one->received[0].get());
  ASSERT_NE(notification, nullptr);
  EXPECT_EQ(notification->name()->utf8(), "sliderValueChanged");
  // Compares addresses, not contents: within one process the sender and the user info are handed
  // over as they are, without copying.
  EXPECT_EQ(notification->object(), sender.get());
  EXPECT_EQ(notification->userInfo(), info.get());
  EXPECT_EQ(send<Ref<Object>>(notification, foundation::msg::userInfo).get(), info.get());
  EXPECT_EQ(other->pokes, 1);

  center->postNotificationName(NSStr("stepperValueChanged"), NSStr("another sender"));
  EXPECT_EQ(one->received.size(), 1u) << "another name";
  EXPECT_EQ(other->pokes, 1) << "another sender";
  center->postNotificationName(NSStr("anything"), sender);
  EXPECT_EQ(other->pokes, 2) << "nil name observes every name from that sender";
}

TEST_F(LocalCentreTest, RemovalEndsEveryRegistrationOfTheObserver) {
  Ref<Listener> one = listener();
  Ref<Listener> stays = listener();
  center->addObserver(one, msg::poked, NSStr("a"), nullptr);
  center->addObserver(one, msg::poked, NSStr("b"), nullptr);
  center->addObserver(stays, msg::poked, NSStr("a"), nullptr);
  // Removes one of the two registrations of `one`. The post of "b" must then miss it while "a"
  // still reaches it. The later removal without a name ends the rest, and `stays` hears both posts
  // of "a".
  center->removeObserver(one, NSStr("b"), nullptr);
  center->postNotificationName(NSStr("b"), nullptr);
  EXPECT_EQ(one->pokes, 0);
  center->postNotificationName(NSStr("a"), nullptr);
  EXPECT_EQ(one->pokes, 1);
  send<void>(center, foundation::msg::removeObserver, one);
  center->postNotificationName(NSStr("a"), nullptr);
  EXPECT_EQ(one->pokes, 1);
  EXPECT_EQ(stays->pokes, 2);
}

TEST_F(LocalCentreTest, ObserversAreHeldWeaklyAndEndWithTheirObserver) {
  Weak<Listener> watched;
  {
    Ref<Listener> gone = listener();
    // The weak reference is taken while the listener is alive and read after the block has ended,
    // which shows whether the centre was holding a strong reference of its own.
    watched = gone.get();
    center->addObserver(gone, msg::poked, NSStr("a"), nullptr);
    EXPECT_EQ(center->observerCount(), 1u);
  }
  EXPECT_FALSE(watched) << "the centre does not keep its observers alive";
  EXPECT_EQ(center->observerCount(), 0u);
  center->postNotificationName(NSStr("a"), nullptr);  // must not reach the dead observer
}

TEST_F(LocalCentreTest, EndedRegistrationsDoNotPileUpWithoutAPost) {
  // Pages register observers when shown and end with nothing posted: however many come and go, the
  // centre holds no more than a bounded multiple of the live registrations.
  std::vector<Ref<Listener>> kept;
  for (int i = 0; i < 50; ++i) {
    kept.push_back(listener());
    center->addObserver(kept.back(), msg::poked, NSStr("a"), nullptr);
  }
  Ref<Listener> watching = listener();
  for (int i = 0; i < 10'000; ++i) {
    // The listener is a temporary and nothing else holds it, so it is gone by the end of this
    // statement and its registration is dead at once.
    center->addObserver(listener(), msg::poked, NSStr("a"), nullptr);   // its observer ends
    // Here the observer lives on, but the sender it was registered for is a temporary. The
    // registration has to end with the sender. If it turned into one for any sender, the post
    // below would reach `watching`.
    center->addObserver(watching, msg::poked, NSStr("a"), listener());  // its sender ends
  }
  EXPECT_EQ(center->observerCount(), 50u);
  // 20,000 dead registrations have been added beside 50 live ones, and at most 2 * 50 + 16 = 116
  // may remain. The slack allows dead entries to be cleared in batches, without a post to trigger
  // it.
  EXPECT_LE(center->registrationCount(), 2 * 50u + 16);
  center->postNotificationName(NSStr("a"), nullptr);
  for (const Ref<Listener>& live : kept) EXPECT_EQ(live->pokes, 1);
  EXPECT_EQ(watching->pokes, 0);
}

TEST_F(LocalCentreTest, AnObserverRemovedDuringAPostIsNotToldAfterwards) {
  Ref<Listener> first = listener();
  Ref<Listener> second = listener();
  // `first` removes `second` when told; `second` registered after it must then be skipped.
  struct Remover {
    static void run(id self, SEL, id) {
      // Runs as a method of Listener, so `self` can be cast to that type. The listener to remove
      // is taken from the front of `received`, which the test fills by hand for this purpose.
      auto* listener = static_cast<Listener*>(self);
      ++listener->pokes;
      NSNotificationCenter::defaultCenter()->removeObserver(listener->received.front());
    }
  };
  // The method is added before `first` is registered for it. In the type string, v is the void
  // result, @ the receiver, : the selector and the last @ the notification argument.
  class_addMethod(objc_getClass("Listener"), msg::removeOther, &Remover::run, "v@:@");
  first->received.push_back(second);
  // The order of registration matters: `first` has to be told before `second`, so that the removal
  // happens while the post is still under way.
  center->addObserver(first, msg::removeOther, NSStr("a"), nullptr);
  center->addObserver(second, msg::poked, NSStr("a"), nullptr);
  center->postNotificationName(NSStr("a"), nullptr);
  EXPECT_EQ(first->pokes, 1);
  EXPECT_EQ(second->pokes, 0);
}

}  // namespace
}  // namespace device_test
