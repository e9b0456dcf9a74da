// NSNotificationCenter and NSNotification: the process's local centre (`defaultCenter`, one per
// process), synchronous. Observers are held weakly, so a registration ends with its observer;
// the observed sender is compared by identity and held weakly too. Every post goes to the
// device's post log. The observer's selector is sent with the notification as its argument (a
// selector that takes none works too).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/foundation/dictionary.h"
#include "platform/foundation/nsobject.h"
#include "platform/foundation/string.h"

namespace foundation {

class NSNotification : public NSObject {
 public:
  static constexpr const char* kClassName = "NSNotification";

  static Ref<NSNotification> make(const NSString* name, Object* object, const NSDictionary* userInfo);

  NSString* name() const { return name_.get(); }
  Object* object() const { return object_.get(); }
  NSDictionary* userInfo() const { return userInfo_.get(); }

  std::string describe() const override;

 private:
  friend std::vector<objc::ClassDefinition> runLoopClasses();
  Ref<Object> nameValue() const { return name_; }
  Ref<Object> objectValue() const { return object_; }
  Ref<Object> userInfoValue() const { return userInfo_; }

  Ref<NSString> name_;
  Ref<Object> object_;
  Ref<NSDictionary> userInfo_;
};

class NSNotificationCenter : public NSObject {
 public:
  static constexpr const char* kClassName = "NSNotificationCenter";

  // The running process's centre (sent as `+defaultCenter`).
  static Ref<NSNotificationCenter> defaultCenter();

  // Wrappers that send, so a hook on the centre takes effect.
  void addObserver(Object* observer, SEL selector, const NSString* name, Object* object);
  void removeObserver(Object* observer);
  void removeObserver(Object* observer, const NSString* name, Object* object);
  void postNotificationName(const NSString* name, Object* object, const NSDictionary* userInfo = nullptr);
  void postNotification(NSNotification* notification);

  // Live registrations (observer and observed sender still there).
  std::size_t observerCount() const;
  // Registrations held, ended ones not yet dropped included.
  std::size_t registrationCount() const { return registrations_.size(); }

 private:
  friend std::vector<objc::ClassDefinition> runLoopClasses();
  struct Registration {
    std::uint64_t id;
    Weak<Object> observer;
    SEL selector;
    std::string name;  // empty with anyName
    bool anyName;
    Weak<Object> object;  // the observed sender
    bool anyObject;
  };

  static Ref<Object> defaultCenterImpl();
  void addObserverImpl(Object* observer, SEL selector, Object* name, Object* object);
  void removeObserverImpl(Object* observer);
  void removeObserverNameObjectImpl(Object* observer, Object* name, Object* object);
  void postNotificationImpl(Object* notification);
  void postNotificationNameImpl(Object* name, Object* object, Object* userInfo);
  void postNotificationNameObjectImpl(Object* name, Object* object);
  void prune();

  static constexpr std::size_t kFirstPruneAt = 16;

  std::vector<Registration> registrations_;
  std::uint64_t nextId_ = 1;
  std::size_t pruneAt_ = kFirstPruneAt;  // the list's size at which an add prunes it first
};

}  // namespace foundation
