/*
 * Maps classes to bundle paths in the current runtime's local storage, where registration fills
 * the map and lookup climbs the superclass chain through it.
 */
#include "platform/preferences/bundle_registry.h"

#include <map>

namespace preferences {

namespace {
struct BundlesByClass {
  std::map<const objc::Class*, std::string> paths;
};
BundlesByClass& bundlesByClass() {
  return objc::Runtime::current()->local<BundlesByClass>();
}
}  // namespace

void registerBundleForClass(const objc::Class* cls, std::string bundlePath) {
  // Registering a class again replaces its path; a null class is ignored.
  if (cls) bundlesByClass().paths[cls] = std::move(bundlePath);
}

std::optional<std::string> bundlePathForClass(const objc::Class* cls) {
  const auto& paths = bundlesByClass().paths;
  // Starts at the class itself, so its own record wins over an inherited one. A null class skips
  // the loop and gives nothing.
  for (const objc::Class* c = cls; c; c = c->superclass())
    if (auto it = paths.find(c); it != paths.end()) return it->second;
  return std::nullopt;
}

}  // namespace preferences
