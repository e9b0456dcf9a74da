/*
 * Answers account queries from the current device's state, wrapping what it finds in new runtime
 * objects. A caller makes a store, turns an identifier into a type object, then hands that type
 * back to list accounts. The type carries the identifier used as the filter, and each account
 * keeps a reference to the type it was asked with. Registration has to come first, because objects
 * are created from the current runtime's classes by name.
 */
#include "platform/outside/accounts.h"

#include "platform/device/device.h"

namespace outside {

using objc::method;

std::string ACAccount::describe() const {
  return "<ACAccount " + (username_ ? username_->utf8() : std::string("nil")) + ">";
}

Ref<ACAccountStore> ACAccountStore::make() {
  return objc::ref_cast<ACAccountStore>(
      objc::send<Ref<objc::Object>>(objc::alloc<ACAccountStore>(), msg::init));
}

// Any non-empty identifier gets a new type object, even if the device has no such account. Two
// calls with one identifier give different pointers, so compare identifiers by text.
Ref<ACAccountType> ACAccountStore::accountTypeWithAccountTypeIdentifier(const NSString* identifier) {
  if (!identifier || identifier->utf8().empty()) return nullptr;
  Ref<ACAccountType> type = objc::alloc<ACAccountType>();
  type->identifier_ = const_cast<NSString*>(identifier);
  return type;
}

Ref<NSArray> ACAccountStore::accountsWithAccountType(const ACAccountType* type) {
  std::vector<Ref<objc::Object>> accounts;
  // Without a current device the answer is an empty array, not null, as for a null type.
  device::Device* device = device::Device::current();
  if (type && type->identifier_ && device) {
    for (const device::DeviceAccount& held : device->accounts()) {
      if (held.type != type->identifier_->utf8()) continue;
      Ref<ACAccount> account = objc::alloc<ACAccount>();
      account->username_ = NSString::make(held.username);
      account->type_ = const_cast<ACAccountType*>(type);
      accounts.push_back(account);
    }
  }
  return NSArray::make(std::move(accounts));
}

objc::ClassDefinition ACAccountType::definition() {
  return {kClassName,
          "NSObject",
          &objc::makeInstance<ACAccountType>,
          {method<&ACAccountType::identifier>(msg::identifier)},
          {}};
}

objc::ClassDefinition ACAccount::definition() {
  return {kClassName,
          "NSObject",
          &objc::makeInstance<ACAccount>,
          {method<&ACAccount::username>(msg::username), method<&ACAccount::accountType>(msg::accountType)},
          {}};
}

objc::ClassDefinition ACAccountStore::definition() {
  using S = ACAccountStore;
  return {kClassName,
          "NSObject",
          &objc::makeInstance<S>,
          {
              method<&S::accountTypeWithAccountTypeIdentifier>(msg::accountTypeWithAccountTypeIdentifier),
              method<&S::accountsWithAccountType>(msg::accountsWithAccountType),
          },
          {}};
}

void setUpAccountsFramework(device::Process& process) {
  // NSObject must already be registered here, as all three name it as superclass.
  process.runtime().addClasses(
      {ACAccountType::definition(), ACAccount::definition(), ACAccountStore::definition()});
}

}  // namespace outside
