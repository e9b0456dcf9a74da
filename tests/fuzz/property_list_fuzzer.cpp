// libFuzzer entry for the property-list reader: whatever it decodes must write back and read again
// unchanged; anything else must be refused without a crash.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/foundation/foundation.h"

namespace {
objc::Runtime* processRuntime() {
  static objc::Runtime* runtime = [] {
    auto* made = new objc::Runtime();
    made->addClasses(foundation::foundationClasses());
    return made;
  }();
  return runtime;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  objc::RuntimeScope scope(processRuntime());
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  objc::Ref<objc::Object> value = foundation::decodePropertyList(bytes);
  if (!value) return 0;
  auto again = foundation::encodeBinaryPropertyList(value);
  if (!again) std::abort();
  objc::Ref<objc::Object> reread = foundation::decodePropertyList(*again);
  if (!reread || foundation::describe(reread) != foundation::describe(value)) std::abort();
  return 0;
}
