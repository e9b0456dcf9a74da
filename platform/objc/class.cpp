/*
 * Searches the class chain for the method that answers a selector and remembers it at two levels.
 * Each class caches Method addresses and drops that cache once the runtime's generation has moved,
 * while send sites copy the implementation itself and have to be emptied explicitly. putMethod
 * takes care of both, and lookupAndCache does the full search when the inline probe in lookup
 * fails.
 */
#include "platform/objc/class.h"

#include <utility>

#include "platform/objc/runtime.h"

namespace objc {

Class::Class(Runtime* runtime, std::string name, Class* superclass, bool isMetaclass, InstanceFactory factory)
    : runtime_(runtime),
      methodGeneration_(&runtime->methodGeneration_),
      name_(std::move(name)),
      superclass_(superclass),
      isMetaclass_(isMetaclass),
      factory_(factory) {}

namespace {
SendSiteCache*& filledSendSites() {
  static SendSiteCache* first = nullptr;
  return first;
}
}  // namespace

void fillSendSite(SendSiteCache& site, const Class* cls, IMP imp, SEL selector) {
  site.cls = cls;
  site.imp = imp;
  site.selector = selector;
  // A listed site only has its contents refreshed; linking it again would overwrite nextFilled and
  // break the list.
  if (site.listed) return;
  site.listed = true;
  site.nextFilled = std::exchange(filledSendSites(), &site);
}

void emptySendSites() {
  for (SendSiteCache* site = std::exchange(filledSendSites(), nullptr); site;) {
    site->cls = nullptr;
    site->listed = false;
    site = std::exchange(site->nextFilled, nullptr);
  }
}

Method* Class::ownMethod(SEL selector) {
  auto it = methods_.find(selector);
  return it == methods_.end() ? nullptr : &it->second;
}

Method* Class::putMethod(SEL selector, IMP imp, const Signature* signature) {
  auto [it, inserted] = methods_.insert_or_assign(selector, Method{selector, imp, signature});
  // Caches hold the Method's address, so a replacement shows through them. A new method may shadow
  // an inherited one already cached, so it has to move the generation.
  if (inserted) ++*methodGeneration_;
  emptySendSites();  // a replaced method may have another implementation or signature
  return &it->second;
}

bool Class::isSubclassOf(const Class* other) const {
  for (const Class* c = this; c; c = c->superclass_)
    if (c == other) return true;
  return false;
}

Ivar Class::ivarNamed(std::string_view name) const {
  for (const Class* c = this; c; c = c->superclass_)
    for (const IvarDescription& ivar : c->ivars_)
      if (ivar.name == name) return &ivar;
  return nullptr;
}

void Class::addIvar(IvarDescription ivar) {
  ivars_.push_back(std::move(ivar));
}

Ref<Object> Class::createInstance() {
  if (!factory_) runtimeFailure("class " + name_ + " cannot make instances");
  Ref<Object> instance = adopt(factory_());
  instance->isa_ = this;
  return instance;
}

const Method* Class::lookupAndCache(SEL selector) {
  if (cacheGeneration_ != *methodGeneration_ || !cache_) {
    cacheMask_ = 15;
    cache_ = std::make_unique<CacheSlot[]>(cacheMask_ + 1);
    cacheCount_ = 0;
    cacheGeneration_ = *methodGeneration_;
  }
  const Method* found = nullptr;
  for (Class* c = this; c && !found; c = c->superclass_) found = c->ownMethod(selector);
  if (!found) return nullptr;  // misses are not cached: they are errors or rare queries

  // With 16 slots the 13th entry makes the table grow to 32, since 13 * 4 = 52 exceeds 48. The
  // probe loops end on a miss only because a free slot remains.
  if ((cacheCount_ + 1) * 4 > (cacheMask_ + 1) * 3) {  // keep the table at most three quarters full
    auto old = std::move(cache_);
    const std::size_t oldSize = cacheMask_ + 1;
    cacheMask_ = oldSize * 2 - 1;
    cache_ = std::make_unique<CacheSlot[]>(cacheMask_ + 1);
    for (std::size_t i = 0; i < oldSize; ++i) {
      if (!old[i].selector) continue;
      // The mask is already widened here, so every entry needs a new position.
      std::size_t j = slotIndex(old[i].selector);
      while (cache_[j].selector) j = (j + 1) & cacheMask_;
      cache_[j] = old[i];
    }
  }
  std::size_t i = slotIndex(selector);
  while (cache_[i].selector) i = (i + 1) & cacheMask_;
  cache_[i] = {selector, found};
  ++cacheCount_;
  return found;
}

}  // namespace objc
