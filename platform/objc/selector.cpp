#include "platform/objc/selector.h"

#include <memory>
#include <mutex>
#include <unordered_map>

namespace objc {

SEL sel_registerName(std::string_view name) {
  // Never destroyed: selectors outlive every runtime and every static object that holds one.
  static auto* table = new std::unordered_map<std::string, std::unique_ptr<Selector>>();
  static auto* guard = new std::mutex();
  std::lock_guard lock(*guard);
  auto [it, inserted] = table->try_emplace(std::string(name));
  if (inserted) it->second = std::make_unique<Selector>(Selector{std::string(name)});
  return it->second.get();
}

}  // namespace objc
