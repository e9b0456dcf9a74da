// Limits the test process's address space for a scope, so that reading a file far larger than the
// limit whole fails (bad_alloc) instead of slowly taking gigabytes. Under AddressSanitizer, whose
// shadow memory takes terabytes of address space, it limits nothing.
#pragma once

#include <sys/resource.h>

namespace test_support {

class AddressSpaceLimit {
 public:
  explicit AddressSpaceLimit(rlim_t bytes) {
#ifndef __SANITIZE_ADDRESS__
    ::getrlimit(RLIMIT_AS, &previous_);
    rlimit limited = previous_;
    limited.rlim_cur = bytes;
    limited_ = ::setrlimit(RLIMIT_AS, &limited) == 0;
#else
    (void)bytes;
#endif
  }
  ~AddressSpaceLimit() {
    if (limited_) ::setrlimit(RLIMIT_AS, &previous_);
  }
  AddressSpaceLimit(const AddressSpaceLimit&) = delete;
  AddressSpaceLimit& operator=(const AddressSpaceLimit&) = delete;

 private:
  rlimit previous_{};
  bool limited_ = false;
};

}  // namespace test_support
