// A runtime class: a name, a superclass, a method table with a per-class cache, an ivar table, and
// the factory that builds the C++ storage of its instances. Class objects are objects too: their
// class is their metaclass, whose table holds the class methods.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/objc/object.h"

namespace objc {

class Runtime;

struct Method {
  SEL selector;
  IMP imp;
  const Signature* signature;
};

// One send site's cache (platform/objc/send.h): the implementation its last receiver's class
// answered, already checked against the site's signature. A filled site is listed, and every
// listed site is emptied whenever a method is added, replaced or hooked in any runtime, or a runtime
// goes away, so a cached implementation is always the one a lookup would find.
struct SendSiteCache {
  const Class* cls = nullptr;  // null: empty
  IMP imp = nullptr;
  SEL selector = nullptr;
  SendSiteCache* nextFilled = nullptr;
  bool listed = false;
};

// Fills `site` for `cls` and lists it.
void fillSendSite(SendSiteCache& site, const Class* cls, IMP imp, SEL selector);
// Empties every filled site.
void emptySendSites();

// An instance variable reached by name: typed accessors over the C++ member, never a raw offset.
struct IvarDescription {
  std::string name;
  Ref<Object> (*get)(Object* self);
  void (*set)(Object* self, Object* value);
};
using Ivar = const IvarDescription*;

using InstanceFactory = Object* (*)();

class Class final : public Object {
 public:
  Class(Runtime* runtime, std::string name, Class* superclass, bool isMetaclass, InstanceFactory factory);

  const std::string& name() const { return name_; }
  Class* superclass() const { return superclass_; }
  bool isMetaclass() const { return isMetaclass_; }
  Runtime* runtime() const { return runtime_; }
  InstanceFactory factory() const { return factory_; }

  // The method that answers `selector` for instances of this class, own or inherited; null if none.
  const Method* lookup(SEL selector) {
    if (cacheGeneration_ == *methodGeneration_) {
      for (std::size_t i = slotIndex(selector);; i = (i + 1) & cacheMask_) {
        const CacheSlot& slot = cache_[i];
        if (slot.selector == selector) return slot.method;
        if (!slot.selector) break;
      }
    }
    return lookupAndCache(selector);
  }
  // This class's own method (not inherited); null if none. Changing it in place calls
  // emptySendSites.
  Method* ownMethod(SEL selector);
  // Adds a method to this class's own table; an existing own method is replaced.
  Method* putMethod(SEL selector, IMP imp, const Signature* signature);
  bool isSubclassOf(const Class* other) const;

  Ivar ivarNamed(std::string_view name) const;
  void addIvar(IvarDescription ivar);

  // Builds an instance: the C++ storage from the factory, this class as its class.
  Ref<Object> createInstance();

 private:
  friend class Runtime;
  struct CacheSlot {
    SEL selector = nullptr;
    const Method* method = nullptr;
  };
  std::size_t slotIndex(SEL selector) const {
    return (reinterpret_cast<std::uintptr_t>(selector) >> 4) & cacheMask_;
  }
  const Method* lookupAndCache(SEL selector);

  Runtime* runtime_;
  // The runtime's method-table generation: bumped whenever a method appears in or leaves any of its
  // tables; a class whose cache was filled under an older generation empties it before use.
  // Replacing an implementation in place needs no bump.
  std::uint64_t* methodGeneration_;
  std::string name_;
  Class* superclass_;
  bool isMetaclass_;
  InstanceFactory factory_;
  std::unordered_map<SEL, Method> methods_;  // node-based: Method addresses stay valid
  std::vector<IvarDescription> ivars_;
  std::unique_ptr<CacheSlot[]> cache_;
  std::size_t cacheMask_ = 0;
  std::size_t cacheCount_ = 0;
  std::uint64_t cacheGeneration_ = 0;
};

}  // namespace objc
