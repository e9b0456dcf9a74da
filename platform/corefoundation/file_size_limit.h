// While a FileSizeLimitAsError lives, a write past the file-size limit (`ulimit -f`) fails with
// EFBIG, to be reported as any failed write is, instead of ending the process by SIGXFSZ with the
// write half done.
#pragma once

#include <signal.h>

namespace corefoundation {

class FileSizeLimitAsError {
 public:
  FileSizeLimitAsError() {
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    ::sigaction(SIGXFSZ, &ignore, &before_);
  }
  ~FileSizeLimitAsError() { ::sigaction(SIGXFSZ, &before_, nullptr); }
  FileSizeLimitAsError(const FileSizeLimitAsError&) = delete;
  FileSizeLimitAsError& operator=(const FileSizeLimitAsError&) = delete;

 private:
  struct sigaction before_ {};
};

}  // namespace corefoundation
