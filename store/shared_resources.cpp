#include "store/shared_resources.h"

// Generated from store/resources.
std::span<const foundation::EmbeddedFile> storeSharedResources();

namespace store {

std::span<const foundation::EmbeddedFile> sharedResourceFiles() {
  return storeSharedResources();
}

}  // namespace store
