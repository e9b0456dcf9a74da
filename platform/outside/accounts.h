// The Accounts framework as the Settings app has it: an account store that answers, synchronously,
// the device's accounts of one type (the user names are the device's settings, seeded by a
// scenario). Access is never asked for: the store lists what the device holds at that moment.
#pragma once

#include "platform/device/process.h"
#include "platform/foundation/foundation.h"
#include "platform/outside/messages.h"

namespace outside {

using foundation::NSArray;
using foundation::NSObject;
using foundation::NSString;
using objc::Ref;

inline constexpr char ACAccountTypeIdentifierTwitter[] = "com.apple.twitter";

class ACAccountType : public NSObject {
 public:
  static constexpr const char* kClassName = "ACAccountType";
  Ref<NSString> identifier() const { return identifier_; }
  static objc::ClassDefinition definition();

 private:
  friend class ACAccountStore;
  Ref<NSString> identifier_;
};

class ACAccount : public NSObject {
 public:
  static constexpr const char* kClassName = "ACAccount";
  Ref<NSString> username() const { return username_; }
  Ref<ACAccountType> accountType() const { return type_; }
  std::string describe() const override;
  static objc::ClassDefinition definition();

 private:
  friend class ACAccountStore;
  Ref<NSString> username_;
  Ref<ACAccountType> type_;
};

class ACAccountStore : public NSObject {
 public:
  static constexpr const char* kClassName = "ACAccountStore";

  // `[[ACAccountStore alloc] init]`.
  static Ref<ACAccountStore> make();
  // The type of that identifier, or nil for an empty identifier.
  Ref<ACAccountType> accountTypeWithAccountTypeIdentifier(const NSString* identifier);
  // The device's accounts of the type, in the order the device holds them; empty for nil.
  Ref<NSArray> accountsWithAccountType(const ACAccountType* type);

  static objc::ClassDefinition definition();
};

// Registers the framework's classes in a process (the Settings app's).
void setUpAccountsFramework(device::Process& process);

}  // namespace outside
